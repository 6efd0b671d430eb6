/*
 * Fills the counting base with the scene's fish, shadows and sound before the first fish is shown.
 */
#include "numbers/devyat.h"

void DevyatController::Awake() {
    SetObjects(veschi, massivRib);
    SetObjects(mesta, massivTenRib);
    magicClip = magic;
    for (Perelet& leg : plan.polet) leg.scale = ribScale.x;
    PokazatPervuyu();
}
