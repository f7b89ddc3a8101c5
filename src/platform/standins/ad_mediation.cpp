/*
 * Reaches the advertising source through a FacilitySlot, which creates a StandInAds on first use
 * if nothing was installed.
 */
#include "platform/standins/ad_mediation.h"

#include "platform/standins/facility_slot.h"
#include "platform/standins/stand_in_ads.h"

AdMediation& AdMediation::Instance() {
    return FacilitySlot<AdMediation>::Get<StandInAds>();
}

void AdMediation::Install(std::unique_ptr<AdMediation> mediation) {
    FacilitySlot<AdMediation>::Install(std::move(mediation));
}
