#pragma once

#include "match/puzzle/level_data.h"

/// The puzzle levels, in the order in which they are played.
class LevelDataIndex {
public:
    RECORD(m_Indexes)

    static const LevelDataIndex& Instance();

    /// -1, 0 or 1, by chapter and then by level. A name of another form is an error, and equal to all.
    static int Comp(const QString& left, const QString& right);
    static int GetChapter(const QString& name) { return name.section('-', 0, 0).toInt(); }

    int Count() const { return int(m_Indexes.size()); }
    // Each is null when there is no such level.
    const LevelData* At(int position) const;
    const LevelData* Find(const QString& name) const;
    /// The first level follows one that is not listed.
    const LevelData* Next(const LevelData& level) const;
    std::vector<LevelData> DumpLevelDatasWithChapter(int chapter) const;

    /// Does nothing when a level of that name is listed.
    void Add(const LevelData& level);
    void Clear() { m_Indexes.clear(); }

private:
    std::vector<LevelData> m_Indexes;
};

