// Runs the economy simulator for many players who never pay, and checks that they keep advancing.

#include <array>

#include "platform/engine/text.h"
#include "shop/simulator/simulator_case_configs.h"
#include "workbench/lab.h"

namespace {

constexpr int kDaysInWeek = 7;
// Must stay in ascending order, since the report stops at the first day that the run did not
// reach.
constexpr std::array kReportedDays{3, 7, 14, 35};

// A way of playing to simulate. The name heads the lines of the report and is also what the log
// option is compared with.
struct PlayerKind {
    const char* name;
    typeOfUser rule;
};

constexpr auto kPlayerKinds = std::to_array<PlayerKind>({{"careful", typeOfUser::User_Play_1k_Room},
                                                         {"steady", typeOfUser::User_play_10k_Room},
                                                         {"all-in", typeOfUser::User_Play_Highest_Room}});

/// What became of one simulated player.
struct Career {
    /// Index 0 is the start.
    std::vector<int> levelByDay;
    int daysWithoutMatch = 0;
    // Starts at the largest value, so the first day's holding always replaces it.
    qint64 lowestCoins = std::numeric_limits<qint64>::max();
    qint64 coins = 0;
    qint64 cards = 0;
    qint64 cues = 0;

    // Compares the levels at the ends of whole weeks: day 7 with day 0, day 14 with day 7. In a
    // run of 20 days the list has 21 entries, so the last six days form no full week and are left
    // out.
    int WeeksWithoutLevel() const {
        int weeks = 0;
        for (size_t day = kDaysInWeek; day < levelByDay.size(); day += kDaysInWeek) {
            weeks += levelByDay[day] == levelByDay[day - kDaysInWeek];
        }
        return weeks;
    }
};

// Relies on the room cases standing next to each other in the enum, from PlayRoom_1k to
// PlayRoom_1M. A room case added outside that range would make its days count as days without a
// match.
bool IsRoomMatch(const SimulateResultView& action) {
    return action.casesimulate >= caseName::PlayRoom_1k && action.casesimulate <= caseName::PlayRoom_1M;
}

// Plays one player from a fresh start on the shared simulator, under whatever typeUser the caller
// has set. The reset comes before the first level is read, or the career would begin with the
// previous player's level.
Career PlayCareer(SimulatorCaseConfigs& simulator, int days) {
    simulator.ResetData();
    Career career{.levelByDay = {simulator.levelInfo.currentLevel}};
    for (int day = 1; day <= days; ++day) {
        // Emptied each day so that the search for a room match below sees this day's actions
        // alone.
        simulator.listViewObj.clear();
        simulator.DES_SIMULATE_SESSION = day;
        simulator.AutoSimulate();
        career.levelByDay.push_back(simulator.levelInfo.currentLevel);
        career.daysWithoutMatch += std::ranges::none_of(simulator.listViewObj, IsRoomMatch);
        // Sampled once a day, after the day's play, so a dip that is made good within the day does
        // not show.
        career.lowestCoins = std::min(career.lowestCoins, simulator.Holding(BoosterType::COIN));
    }
    career.coins = simulator.Holding(BoosterType::COIN);
    career.cards = simulator.Holding(BoosterType::CUE_CARD);
    career.cues = simulator.Holding(BoosterType::CUE);
    return career;
}

// Takes a field, a member function or a lambda as the measure, thanks to std::invoke. The figures
// ascend, so the front is the lowest and the back the highest.
template <class Measure>
std::vector<double> SortedFigures(const std::vector<Career>& careers, Measure measure) {
    std::vector<double> figures;
    for (const Career& career : careers) figures.push_back(double(std::invoke(measure, career)));
    std::ranges::sort(figures);
    return figures;
}

void ReportCareers(Lab& lab, const QString& kind, const std::vector<Career>& careers) {
    // Takes the upper of the two middle figures for an even number: with 100 careers it is index
    // 50, the 51st. There must be at least one career.
    const auto median = [&](auto measure) { return SortedFigures(careers, measure)[careers.size() / 2]; };
    for (const int day : kReportedDays) {
        // The list also holds the start, so a run of 10 days has 11 entries: days 3 and 7 are
        // reported and day 14 ends the loop.
        if (day >= std::ssize(careers.front().levelByDay)) break;
        lab.Report(Format("{0}: median level on day {1}", kind, day),
                   median([day](const Career& career) { return career.levelByDay[day]; }));
    }
    lab.Report(kind + ": median coins", median(&Career::coins));
    lab.Report(kind + ": median cards", median(&Career::cards));
    lab.Report(kind + ": median cues", median(&Career::cues));

    // The goals are judged by the worst career of all, not the median, so a single stuck player is
    // enough to miss one.
    const double lowestCoins = SortedFigures(careers, &Career::lowestCoins).front();
    const double idleDays = SortedFigures(careers, &Career::daysWithoutMatch).back();
    const double stalledWeeks = SortedFigures(careers, &Career::WeeksWithoutLevel).back();
    lab.Report(kind + ": fewest coins at a day's end", lowestCoins, "0 or more", lowestCoins >= 0);
    lab.Report(kind + ": most days without a match", idleDays, "0", idleDays == 0);
    lab.Report(kind + ": most weeks without a new level", stalledWeeks, "0", stalledWeeks == 0);
}

}  // namespace

LAB_COMMAND(economy, "[--players N] [--days N] [--seed S] [--log all-in|steady|careful]") {
    Harness game({.seed = quint64(lab.Number("seed", 1))});
    game.StartPlayer();
    SimulatorCaseConfigs& simulator = SimulatorCaseConfigs::Instance();
    // Read before any career is played, because PlayCareer overwrites this field with the current
    // day.
    const int days = int(lab.Number("days", simulator.DES_SIMULATE_SESSION));

    for (const PlayerKind& kind : kPlayerKinds) {
        simulator.typeUser = kind.rule;
        // At least one career is played, even for 0 players, since the report reads the first and
        // the middle one.
        std::vector<Career> careers(std::max<qint64>(1, lab.Number("players", 100)));
        std::ranges::generate(careers, [&] { return PlayCareer(simulator, days); });
        if (lab.Option("log") == kind.name) Lab::Print(simulator.log);
        ReportCareers(lab, kind.name, careers);
    }
    lab.ReportErrors(game);
}
