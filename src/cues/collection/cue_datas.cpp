/*
 * Keeps the player's cues as three lists, one for each kind, and moves a record between them as
 * the cue is unlocked and reaches its last level. After a load the lists are completed, linked to
 * the catalogue and then corrected, in that order, since the lookups find only linked records and
 * the level rules need the catalogue entry. Records are held by shared pointers, so a `CueData*`
 * stays valid when its record changes list.
 */
#include "cues/collection/cue_datas.h"

#include <QSet>
#include <algorithm>
#include <array>

#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_define.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

// From least to most advanced; `LinkToCatalogue` relies on this order.
constexpr std::array kListKinds{CueKind::NotUnlocked, CueKind::UnlockedNonMaxed, CueKind::Maxed};

}  // namespace

CueData* ListCueData::GetCueData(const QString& id) const {
    // Unlinked records are passed over, so a cue that left the catalogue, or a duplicate, is not
    // handed out.
    const auto found = std::ranges::find_if(datas, [&](const auto& cue) { return cue->config && cue->id == id; });
    return found == datas.end() ? nullptr : found->get();
}

bool ListCueData::CheckContainId(const QString& id) const {
    // Unlike `GetCueData`, this sees unlinked records too. The import of new cues needs that, as
    // it runs before linking.
    return GameUtils::FindBy(datas, &CueData::id, id) != nullptr;
}

void ListCueData::TakeCueFrom(ListCueData& otherList, const CueData& cue) {
    const auto found = std::ranges::find(otherList.datas, &cue, &std::shared_ptr<CueData>::get);
    if (found == otherList.datas.end()) return;
    // The extra owner keeps the record alive through the erase, which matters because `cue` refers
    // to it.
    std::shared_ptr<CueData> taken = *found;
    otherList.datas.erase(found);
    taken->kind = kind;
    datas.push_back(std::move(taken));
}

CueDatas& CueDatas::Instance() {
    return *UserDatas::Instance().cueDatas;
}

void CueDatas::ParseDataFirstTime() {
    currentCueId = GameDefine::ID_CUE_DEFAULT;
    listsCue.clear();
    AddMissingLists();
    for (const ShopCueConfig& config : ShopCueConfigs::Instance().configs) AddLockedCue(config.id);
    LinkToCatalogue();
}

void CueDatas::ParseDatasNotFirstTime() {
    if (listsCue.empty()) {
        Log::Warning("The save holds no cue collection; starting a new one");
        ParseDataFirstTime();
        // Linking has made the default cue findable but it is still locked, so it is unlocked here
        // without taking cards.
        BuyCue(currentCueId, false);
        return;
    }
    AddMissingLists();
    ImportNewReleasedCues();
    LinkToCatalogue();
    SettleLevels();
}

CueList CueDatas::GetListSimple(CueKind kind) const {
    CueList cues;
    if (const ListCueData* list = GameUtils::FindBy(listsCue, &ListCueData::kind, kind)) {
        for (const auto& cue : list->datas) {
            if (cue->config) cues.push_back(cue.get());
        }
    }
    return cues;
}

CueList CueDatas::GetListComplex(CueKind kinds) const {
    CueList cues;
    for (const CueKind kind : CueManager::SplitKind(kinds)) {
        const CueList ofKind = GetListSimple(kind);
        cues.insert(cues.begin(), ofKind.begin(), ofKind.end());
    }
    return cues;
}

CueData* CueDatas::GetCue(const QString& id) const {
    for (const ListCueData& list : listsCue) {
        if (CueData* cue = list.GetCueData(id)) return cue;
    }
    return nullptr;
}

void CueDatas::BuyCue(const QString& id, bool minusCards) {
    CueData* cue = GetCue(id);
    if (!cue || cue->kind != CueKind::NotUnlocked) return Log::Error("CueDatas:BuyCue failed - cue is null");
    // Must come before the level changes, since the requirement is that of the current level: 12
    // cards with 10 required leave 2.
    if (minusCards) cue->cards = std::max<qint64>(0, cue->cards - cue->RequirementCard());
    cue->level = 1;
    ListOf(cue->IsMaxLevel() ? CueKind::Maxed : CueKind::UnlockedNonMaxed).TakeCueFrom(ListOf(cue->kind), *cue);
}

void CueDatas::UpgradeCue(const QString& id) {
    CueData* cue = GetCue(id);
    if (!cue || cue->kind != CueKind::UnlockedNonMaxed) return Log::Error("CueDatas:UpgradeCue failed - cue is null");
    cue->cards -= cue->RequirementCard();
    ++cue->level;
    if (cue->IsMaxLevel()) ListOf(CueKind::Maxed).TakeCueFrom(ListOf(cue->kind), *cue);
}

CueData* CueDatas::AddCard(const QString& id, qint64 count) {
    CueData* cue = GetCue(id);
    if (!cue) {
        Log::Error("Cue not found: " + id);
        return nullptr;
    }
    cue->cards += count;
    // A requirement of 0 counts as 1. It is 0 at the last level, so a maxed cue with a card can
    // come back too, and the caller still checks the kind.
    return cue->cards >= std::max<qint64>(1, cue->RequirementCard()) ? cue : nullptr;
}

ListCueData& CueDatas::ListOf(CueKind kind) {
    // The kind asked for must have its list, which `AddMissingLists` provides.
    return *GameUtils::FindBy(listsCue, &ListCueData::kind, kind);
}

void CueDatas::AddMissingLists() {
    for (const CueKind kind : kListKinds) {
        if (!GameUtils::FindBy(listsCue, &ListCueData::kind, kind)) listsCue.push_back({kind});
    }
}

void CueDatas::AddLockedCue(const QString& id) {
    ListOf(CueKind::NotUnlocked).datas.push_back(std::make_shared<CueData>(CueData{.id = id}));
}

void CueDatas::ImportNewReleasedCues() {
    const NewCuePack* released = LoaderUtility::GetAsset<NewCuePack>(NewCuePack::kPath);
    if (!released) return;
    for (const QString& id : released->newIds) {
        if (std::ranges::none_of(listsCue, [&](const ListCueData& list) { return list.CheckContainId(id); }))
            AddLockedCue(id);
    }
}

void CueDatas::LinkToCatalogue() {
    // Of an id that a damaged save holds twice, only the most advanced record is linked.
    QSet<QString> linked;
    // Backwards, so an id held as both maxed and locked links the maxed record and leaves the
    // locked one without a config.
    for (auto kind = kListKinds.rbegin(); kind != kListKinds.rend(); ++kind) {
        for (const auto& cue : ListOf(*kind).datas) {
            cue->kind = *kind;
            cue->config = linked.contains(cue->id) ? nullptr : ShopCueConfigs::Instance().GetConfig(cue->id);
            linked.insert(cue->id);
        }
    }
}

// A release may give a cue more levels or fewer, and a damaged save may hold a level that its list rules out. The list
// says whether the player owns the cue; the level, kept within the cue's levels, says whether it is at its last.
void CueDatas::SettleLevels() {
    for (const auto& cue : ListOf(CueKind::NotUnlocked).datas) {
        if (cue->config) cue->level = 0;
    }
    std::vector<const CueData*> misplaced;
    for (const CueKind kind : {CueKind::UnlockedNonMaxed, CueKind::Maxed}) {
        for (const auto& cue : ListOf(kind).datas) {
            if (!cue->config) continue;
            // With 5 levels, a saved 7 becomes 5 and a 0 becomes 1. The inner max keeps the upper
            // bound from falling below the lower, which `std::clamp` does not allow.
            cue->level = std::clamp(cue->level, 1, std::max(1, cue->config->MaxLevel()));
            if (cue->IsMaxLevel() != (kind == CueKind::Maxed)) misplaced.push_back(cue.get());
        }
    }
    // Moved only now, because taking a cue out of a list while looping over it would invalidate
    // the loop.
    for (const CueData* cue : misplaced) {
        const CueKind from = cue->kind;
        ListOf(from == CueKind::Maxed ? CueKind::UnlockedNonMaxed : CueKind::Maxed).TakeCueFrom(ListOf(from), *cue);
    }
}
