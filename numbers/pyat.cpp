/*
 * Hands the counting its shadows, landing sound and fox, and leaves for the next scene without
 * consulting the count.
 */
#include "numbers/pyat.h"

#include "platform/engine.h"

using namespace eng;

void PyatController::Awake() {
    mesta = massivTeney;
    magicClip = magic;
    geroyAnim = lisaAnim;
}

void PyatController::DobavitSortOrder(SpriteRenderer* sprite) {
    // Each call adds again: order 3 becomes 53, then 103.
    if (sprite) sprite->sortingOrder += 50;
}

void PyatController::NextButtonClick() { engine().LoadScene("6"); }
