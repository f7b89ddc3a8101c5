#include "platform/standins/store.h"

#include "platform/standins/facility_slot.h"
#include "platform/standins/stand_in_store.h"

Store& Store::Instance() {
    return FacilitySlot<Store>::Get<StandInStore>();
}

void Store::Install(std::unique_ptr<Store> store) {
    FacilitySlot<Store>::Install(std::move(store));
}
