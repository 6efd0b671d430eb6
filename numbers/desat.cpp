#include "numbers/desat.h"

#include "platform/engine.h"

using namespace eng;

void DesatController::Awake() {
    SetObjects(veschi, massivPchelok);
    SetObjects(mesta, massivMeda);
    magicClip = magic;
    geroyAnim = medvedAnim;
    // The two points the bees fly to (the plan's points 0 and 1), at z 0, in the scene's own units.
    Object* fin = engine().CreateObject("pchelaFinPos", &transform());
    fin->transform().setLocalPosition({pchelaFinPos.x, pchelaFinPos.y, 0});
    Object* pos = engine().CreateObject("pchelaPos", &transform());
    pos->transform().setLocalPosition({pchelaPos.x, pchelaPos.y, 0});
    tochki = {fin, pos};
    PokazatPervuyu();
}
