/*
 * Holds the table of packages for sale and works out which of them can serve as the special offer.
 * UserPackageOffer names the kind of offer and the day, and GetLimitedBonusByType turns these into
 * a package or into nothing. Limited offers are built from a template and a freshly drawn cue,
 * while the other kinds are taken from the table as they stand. Results are copies, apart from
 * GetShopConfigById, which points into the table.
 */
#include "shop/offers/package_bonus_configs.h"

#include "cues/collection/cue_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/offers/user_package_offer.h"

namespace {

constexpr int kFirstLimitedTemplate = 114;
constexpr int kRegularBuyerTemplate = 115;
constexpr int kPurchasesOfRegularBuyer = 3;
/// How often a cue that a regular package already sells is drawn again.
constexpr int kCueRedraws = 2;

}  // namespace

const PackageBonusConfigs& PackageBonusConfigs::Instance() {
    return LoaderUtility::GetConfig<PackageBonusConfigs>("Games/Configs/PackageBonuConfigs");
}

std::vector<PackageBonusConfig> PackageBonusConfigs::GetAllPackage() const {
    if (packages.empty()) Log::Warning("brelin: ZERO PACKAGE CONFIG");
    std::vector<PackageBonusConfig> all = packages;
    all.push_back(beginerPackage);
    all.insert(all.end(), masteryPackages.begin(), masteryPackages.end());
    all.insert(all.end(), limitedPackages.begin(), limitedPackages.end());
    return all;
}

std::vector<PackageBonusConfig> PackageBonusConfigs::GetAllPackageForDisplay(bool isExceptLimitedPack) const {
    return isExceptLimitedPack ? packages : GetAllPackage();
}

const PackageBonusConfig* PackageBonusConfigs::GetShopConfigById(int id) const {
    return GameUtils::FindBy(packages, &PackageBonusConfig::id, id);
}

std::optional<PackageBonusConfig> PackageBonusConfigs::GetLimitedBonusByType(LimitedPackageType type, int days) const {
    switch (type) {
        case LimitedPackageType::LIMITED: return CreateNewLimitedOfferV2();
        case LimitedPackageType::BEGINER: return beginerPackage;
        case LimitedPackageType::MARTERY: return GetMasteryConfigByDay(days);
        // NONE lands here too. Only the mastery case uses `days`.
        default: return GetRandomPackage();
    }
}

std::optional<PackageBonusConfig> PackageBonusConfigs::GetMasteryConfigByDay(int days) const {
    if (masteryPackages.empty()) Log::Warning("brelin: ZERO MASTERY PACKAGE CONFIG");
    // With four mastery packages, day 6 gives week 0 and so no offer, day 15 gives week 2 and the
    // second package, and day 60 gives 8, which is cut to 4 and the last package. An empty table
    // cuts every week to 0, so the index below stays in range.
    const int week = std::min(days / kDaysInWeek, int(masteryPackages.size()));
    if (week < 1) return std::nullopt;
    return masteryPackages[week - 1];
}

std::optional<PackageBonusConfig> PackageBonusConfigs::CreateNewLimitedOfferV2() const {
    // Two purchases still choose template 114; the third switches to 115.
    const bool regularBuyer = UserPackageOffer::Instance().timeBuy >= kPurchasesOfRegularBuyer;
    const PackageBonusConfig* blank = GameUtils::FindBy(limitedPackages, &PackageBonusConfig::iapId,
                                                        regularBuyer ? kRegularBuyerTemplate : kFirstLimitedTemplate);
    const QString cueId = PickLimitedCue();
    if (!blank || cueId.isEmpty()) return std::nullopt;
    // The template is copied before the cue goes in, so the shared table keeps its blank.
    PackageBonusConfig offer = *blank;
    offer.cueid = cueId;
    return offer;
}

QString PackageBonusConfigs::PickLimitedCue() const {
    CueManager& cues = CueManager::Instance();
    QString cueId = cues.GetRandomCueForPackage();
    // The loop ends early once the cue is not among the regular packages. The second redraw is
    // kept whatever it gives, which bounds the work when few cues are left to draw.
    for (int redraws = 0; redraws < kCueRedraws && GameUtils::FindBy(packages, &PackageBonusConfig::cueid, cueId);
         ++redraws) {
        cueId = cues.GetRandomCardId(CueTier::Legendary, CueKind::NotUnlocked);
    }
    return cueId;
}

std::optional<PackageBonusConfig> PackageBonusConfigs::GetRandomPackage() const {
    for (const PackageBonusConfig& package : packages) {
        if (!package.CueData()) break;
        if (package.HasLockedCue()) return package;
    }
    return std::nullopt;
}

const CueData* PackageBonusConfig::CueData() const {
    return cueid.isEmpty() ? nullptr : CueManager::Instance().GetDataById(cueid);
}

bool PackageBonusConfig::HasLockedCue() const {
    // Within the struct's scope the name CueData means the method, hence `auto`. A package with no
    // cue, or one whose id has no record, counts as not locked.
    const auto* cue = CueData();
    return cue && cue->kind == CueKind::NotUnlocked;
}
