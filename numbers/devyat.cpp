/*
 * Hands the fish, their shadows and the arrival scale to the shared counting before showing the
 * first fish.
 */
#include "numbers/devyat.h"

void DevyatController::Awake() {
    SetObjects(veschi, massivRib);
    SetObjects(mesta, massivTenRib);
    magicClip = magic;
    for (FlightLeg& leg : plan.flight) leg.scale = ribScale.x;
    PokazatPervuyu();
}
