#pragma once

#include "cues/collection/cue_data.h"

/// The cues of one kind, in the order in which they reached it.
struct ListCueData {
    CueKind kind = CueKind::None;
    /// May hold cues that have left the catalogue. They have no `config` and are kept only to be saved again.
    RecordList<CueData> datas = {};
    RECORD(kind, datas)

    CueData* GetCueData(const QString& id) const;
    bool CheckContainId(const QString& id) const;
    /// Moves a cue to the end of this list and gives it this list's kind.
    void TakeCueFrom(ListCueData& otherList, const CueData& cue);
};

/// The player's saved cue collection: a record for each cue of the catalogue. Play changes it through `CueManager`.
class CueDatas {
public:
    QString currentCueId;
    std::vector<ListCueData> listsCue;
    RECORD(currentCueId, listsCue)

    static CueDatas& Instance();

    /// Builds a new player's collection, with every cue locked.
    void ParseDataFirstTime();
    /// Completes a collection read from the save: adds newly released cues, links all to the catalogue and keeps each
    /// level within its list.
    void ParseDatasNotFirstTime();

    /// The cues of exactly one kind; empty for a combination.
    CueList GetListSimple(CueKind kind) const;
    /// The cues of all the kinds in `kinds`, the most advanced kind first.
    CueList GetListComplex(CueKind kinds) const;
    CueData* GetCue(const QString& id) const;
    CueData* GetCurrentCue() const { return GetCue(currentCueId); }
    void ChangeCurrentCue(const QString& id) { currentCueId = id; }

    /// Unlocks a locked cue.
    void BuyCue(const QString& id, bool minusCards);
    /// Raises an unlocked cue by one level and takes the cards; the caller has checked that there are enough.
    void UpgradeCue(const QString& id);
    /// Returns the cue when it now holds enough cards for its next step.
    CueData* AddCard(const QString& id, qint64 count);

private:
    ListCueData& ListOf(CueKind kind);
    void AddMissingLists();
    void AddLockedCue(const QString& id);
    void ImportNewReleasedCues();
    void LinkToCatalogue();
    void SettleLevels();
};
