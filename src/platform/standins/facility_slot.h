#pragma once

#include "platform/engine/world.h"

/// Holds the world's provider of an outside facility: the one that was installed, else its stand-in.
template <class Facility>
class FacilitySlot {
public:
    template <class StandIn>
    static Facility& Get() {
        std::unique_ptr<Facility>& provider = World::Local<FacilitySlot>().provider_;
        if (!provider) provider = std::make_unique<StandIn>();
        return *provider;
    }

    /// Call it before the facility's first use: listeners stay with the provider that they were added to.
    static void Install(std::unique_ptr<Facility> provider) {
        World::Local<FacilitySlot>().provider_ = std::move(provider);
    }

private:
    std::unique_ptr<Facility> provider_;
};
