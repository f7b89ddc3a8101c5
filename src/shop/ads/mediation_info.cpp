/*
 * Turns the mediation's text description of its networks into `AdsInformation` records.
 * `GetAdsInformation` splits the text into records and fields, reads each placement's JSON and
 * settles on an id; `GetAvailableAdsInformation` then picks one that is marked available.
 */
#include "shop/ads/mediation_info.h"

#include "platform/engine/log.h"
#include "platform/storage/record.h"
#include "shell/utilities/game_utils.h"

namespace {

// Positions of the fields in a record, as in `rank~~~name~~~1~~~{json}`; the order must follow the
// text.
enum NetworkField { kRankField, kNameField, kStateField, kPlacementField };
constexpr int kAvailableState = 1;

struct IS_instancesConfig {
    std::vector<QString> instances;
    RECORD(instances)
};

struct IS_instancesMap {
    std::vector<IS_instancesConfig> rewardedVideo;
    std::vector<IS_instancesConfig> interstitial;
    RECORD(rewardedVideo, interstitial)
};

struct IS_controllerConfig {
    IS_instancesMap instancesMap;
    RECORD(instancesMap)
};

/// A placement's configuration. Each network has its own name for the id, and one lists its ids instead.
struct AdsInfoJsonObject {
    std::optional<QString> placementId, PlacementId, adUnitId, zoneId, unitId;
    IS_controllerConfig controllerConfig;
    RECORD(placementId, PlacementId, adUnitId, zoneId, unitId, controllerConfig)

    QString NamedId() const {
        // The first id present wins, even an empty one; the caller then falls back to the list.
        for (const auto& id : {placementId, PlacementId, adUnitId, zoneId, unitId}) {
            if (id) return *id;
        }
        return {};
    }

    /// Records that share a list take its entries in turn; `taken` counts them.
    QString TakeListedId(AdMediation::Format format, size_t& taken) const {
        const IS_instancesMap& map = controllerConfig.instancesMap;
        const auto& groups = format == AdMediation::Format::RewardedVideo ? map.rewardedVideo : map.interstitial;
        // Only the first group is read, and `taken` moves on only when an entry is handed out. If
        // the records share a list of two ids, the first two without a named id get one each and a
        // third gets none.
        return groups.empty() || taken >= groups.front().instances.size() ? QString()
                                                                          : groups.front().instances[taken++];
    }
};

}  // namespace

std::vector<AdsInformation> MediationInfo::GetAdsInformation(AdMediation::Format format) {
    std::vector<AdsInformation> networks;
    size_t listedIdsTaken = 0;
    for (const QString& record : AdMediation::Instance().DescribeNetworks(format).split("$$$", Qt::SkipEmptyParts)) {
        const QStringList fields = record.split("~~~");
        AdsInfoJsonObject placement;
        // `value` gives an empty string for a record with too few fields, where `[]` would be out
        // of range.
        if (const ReadResult read = FromJson(fields.value(kPlacementField).toUtf8(), placement); !read) {
            Log::Error("GetAdsInformation: " + read.error);
            continue;
        }
        QString id = placement.NamedId();
        if (id.trimmed().isEmpty()) id = placement.TakeListedId(format, listedIdsTaken);
        // Keeps the id in the log from being blank.
        if (id.trimmed().isEmpty()) id = "default";
        networks.push_back(
            {fields[kNameField], fields[kStateField].toInt() == kAvailableState, id, fields[kPlacementField]});
    }
    return networks;
}

std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation(AdMediation::Format format) {
    const std::vector<AdsInformation> networks = GetAdsInformation(format);
    const AdsInformation* available = GameUtils::FindBy(networks, &AdsInformation::Available, true);
    // Copied out, because `available` points into the local vector.
    return available ? std::optional(*available) : std::nullopt;
}
