#pragma once

#include <optional>
#include <vector>

#include "platform/standins/ad_mediation.h"

/// One ad network that the mediation could use.
struct AdsInformation {
    QString Name;
    bool Available = false;
    /// The placement or ad unit.
    QString Id;
    /// The placement's configuration, as the network gave it.
    QString Detail;
};

/// Reads which network will serve the next ad, for the ad logs.
namespace MediationInfo {

/// A record that cannot be read is left out, with an error.
std::vector<AdsInformation> GetAdsInformation(AdMediation::Format format);
std::optional<AdsInformation> GetAvailableAdsInformation(AdMediation::Format format);

}  // namespace MediationInfo
