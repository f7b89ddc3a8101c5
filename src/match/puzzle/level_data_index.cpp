/*
 * Keeps the puzzle levels sorted by chapter and level and finds them by position, name or
 * succession. Add is what maintains the order, through Comp; At and Next rely on it to give the
 * playing order. The pointers returned point into the list itself, so Add or Clear may leave them
 * dangling.
 */
#include "match/puzzle/level_data_index.h"

#include "platform/engine/text.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

const LevelDataIndex& LevelDataIndex::Instance() {
    return LoaderUtility::GetConfig<LevelDataIndex>("LevelDatas/LevelDataIndex");
}

int LevelDataIndex::Comp(const QString& left, const QString& right) {
    if (left.count('-') != 1 || right.count('-') != 1) {
        Log::Error(Format("Occur error . left name : {0} , right name : {1}", left, right));
        return 0;
    }
    // Compares numbers, not text, so "2-10" comes after "2-5", and chapter 3 after both.
    const auto numbers = [](const QString& name) { return std::pair(GetChapter(name), name.section('-', 1).toInt()); };
    return int(numbers(left) > numbers(right)) - int(numbers(left) < numbers(right));
}

const LevelData* LevelDataIndex::At(int position) const {
    return position >= 0 && position < Count() ? &m_Indexes[position] : nullptr;
}

const LevelData* LevelDataIndex::Find(const QString& name) const {
    return GameUtils::FindBy(m_Indexes, &LevelData::FileName, name);
}

const LevelData* LevelDataIndex::Next(const LevelData& level) const {
    const auto listed = std::ranges::find(m_Indexes, level);
    // An unlisted level leads to position 0. The last listed one leads to position Count(), for
    // which At returns null.
    return At(listed == m_Indexes.end() ? 0 : int(listed - m_Indexes.begin()) + 1);
}

std::vector<LevelData> LevelDataIndex::DumpLevelDatasWithChapter(int chapter) const {
    std::vector<LevelData> levels = m_Indexes;
    // Filters a copy, so the index keeps its other chapters.
    std::erase_if(levels, [chapter](const LevelData& level) { return GetChapter(level.FileName) != chapter; });
    return levels;
}

void LevelDataIndex::Add(const LevelData& level) {
    if (Find(level.FileName)) return;
    m_Indexes.push_back(level);
    // Stable, so names that Comp calls equal, such as malformed ones, keep the order in which they
    // were added.
    std::ranges::stable_sort(
        m_Indexes, [](const QString& left, const QString& right) { return Comp(left, right) < 0; },
        &LevelData::FileName);
}
