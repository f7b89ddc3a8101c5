/*
 * Adds up the stars earned, over all levels or within one chapter, and turns a score into stars.
 */
#include "match/puzzle/mission_records.h"

#include "match/puzzle/level_data_index.h"
#include "platform/engine/text.h"
#include "platform/storage/preferences.h"
#include "table/scene/constant_data.h"

namespace {

constexpr int kLevelsInChapter = 20;

}  // namespace

int MissionRecords::GetTotleStar() const {
    int stars = 0;
    for (const MRecord& result : records_) stars += result.Star;
    return stars;
}

int MissionRecords::GetChapterStars(int chapter) const {
    const QString furthest = Preferences::Instance().GetString(ConstantData::MissionProgressKeyName);
    if (furthest.isEmpty()) return 0;
    int stars = 0;
    // Level numbers start at 0. With "2-5" as the furthest, chapter 2 adds up 2-0 to 2-5, chapter
    // 1 all twenty levels, and chapter 3 stops at once.
    for (int level = 0; level < kLevelsInChapter; ++level) {
        const QString name = Format("{0}-{1}", chapter, level);
        if (LevelDataIndex::Comp(name, furthest) > 0) break;
        stars += GetStar(name);
    }
    return stars;
}

int LayoutInfo::GetStarWithScore(int score) const {
    // Tested from the top down, so the thresholds must not decrease from Star1 to Star3.
    if (score >= Star3) return 3;
    if (score >= Star2) return 2;
    return score >= Star1 ? 1 : 0;
}
