/*
 * Reads the schedule of challenges and answers what is open, what opens soon and what each goal is
 * called. Nothing here changes the schedule; the player's counts are kept in copies of these rows.
 * Times are compared in Unix seconds against the clock at the moment of the call, so the same
 * question can get another answer later.
 */
#include "progression/challenges/challenge_configs.h"

#include "match/entry/game_room_configs.h"
#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr qint64 kSecondsInDay = 86400;
constexpr qint64 kAnnouncedDaysAhead = 2;

const GameRoomConfig* RoomOf(const Challenge& goal) {
    switch (goal.type) {
        case ChallengeType::WinRoom: return GameRoomConfigs::Instance().GetRoomConfigById(goal.actionid);
        case ChallengeType::WinTournament: return TournamentRoomConfigs::Instance().GetRoomConfigById(goal.actionid);
        default: return nullptr;
    }
}

// The pointers lead into `rows` and keep its order, so they hold only while that vector is neither
// changed nor destroyed.
template <class Predicate>
std::vector<const ChallengeConfig*> SelectChallenges(const std::vector<ChallengeConfig>& rows, Predicate wanted) {
    std::vector<const ChallengeConfig*> selected;
    for (const ChallengeConfig& row : rows) {
        if (wanted(row)) selected.push_back(&row);
    }
    return selected;
}

}  // namespace

// A goal whose type has no room, or whose room is not found, gets an empty heading.
QString Challenge::GetName() const {
    const GameRoomConfig* room = RoomOf(*this);
    return room ? Format(LanguageManager::GetString("CHALLENGE_GOAL_NAME", LanguageCategory::Feature),
                         room->DisplayName())
                : QString();
}

QString Challenge::GetChallenge() const {
    if (type == ChallengeType::None) return {};
    // Anything but WinRoom takes the tournament text, so a new goal type needs a case of its own
    // here and in RoomOf.
    const char* key = type == ChallengeType::WinRoom ? "CHALLENGE_WIN_ROOM" : "CHALLENGE_WIN_TOURNAMENT";
    return Format(LanguageManager::GetString(key, LanguageCategory::Feature), total);
}

const Challenge* ChallengeConfig::GetChallenge(int goalId) const {
    return GameUtils::FindBy(challenges, &Challenge::id, goalId);
}

const Challenge* ChallengeConfig::GetChallenge(int actionId, ChallengeType type) const {
    // Id and type must both match, because room 3 and tournament 3 are different goals.
    const auto place = [](const Challenge& goal) { return std::pair(goal.actionid, goal.type); };
    return GameUtils::FindBy(challenges, place, std::pair(actionId, type));
}

bool ChallengeConfig::IsComplete() const {
    // A challenge without goals counts as complete, since all_of is true for an empty list.
    return std::ranges::all_of(challenges, &Challenge::IsComplte);
}

bool ChallengeConfig::IsComming(qint64 day) const {
    // For two days the limit is 172800 seconds: a wait of exactly that counts, one second more
    // does not. At the opening instant the wait is 0, so the challenge is no longer coming but
    // active.
    const qint64 wait = timeStart - Clock::UnixSeconds();
    return wait > 0 && wait <= day * kSecondsInDay;
}

float ChallengeConfig::GetTimeRemain() const {
    const qint64 now = Clock::UnixSeconds();
    // The subtraction is done in whole seconds before the conversion, as a float is too coarse to
    // hold a present-day Unix time to the second.
    return timeStart >= now ? 0 : float(timeEnd - now);
}

const ChallengeConfigs& ChallengeConfigs::Instance() {
    return LoaderUtility::GetConfig<ChallengeConfigs>("Games/Configs/ChallengeConfigs");
}

const ChallengeConfig* ChallengeConfigs::GetChallengeConfig(int id) const {
    return GameUtils::FindBy(challenges, &ChallengeConfig::id, id);
}

std::vector<const ChallengeConfig*> ChallengeConfigs::GetActiveChallenges() const {
    // The clock is read once, so that all rows are judged at the same instant.
    return SelectChallenges(challenges,
                            [now = Clock::UnixSeconds()](const ChallengeConfig& row) { return row.IsActive(now); });
}

const ChallengeConfig* ChallengeConfigs::GetActiveChallenge() const {
    const std::vector<const ChallengeConfig*> active = GetActiveChallenges();
    // When several are open at once, the first in the schedule's order wins.
    return active.empty() ? nullptr : active.front();
}

std::vector<const ChallengeConfig*> ChallengeConfigs::GetCommingChallenge() const {
    return SelectChallenges(challenges, [](const ChallengeConfig& row) { return row.IsComming(kAnnouncedDaysAhead); });
}
