#include <sys/resource.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <nlohmann/json.hpp>

#include "competition/boards/leader_board_dialog.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "match/tutorial/tutorial_datas.h"
#include "platform/engine/text.h"
#include "player_data/save/game_data_manager.h"
#include "shell/core/game_manager.h"
#include "support/home_tour.h"
#include "support/huge_pictures.h"
#include "support/match_driver.h"
#include "support/newcomer.h"
#include "support/stand_in_play.h"
#include "support/test_http_server.h"
#include "table/bot/ai_decider.h"
#include "workbench/lab.h"

namespace {

constexpr TestPlayer kVeteran{.coins = 50'000'000, .cash = 5000, .level = 60};
/// The cosmetics of each kind that a veteran has bought.
constexpr int kCosmeticsOwned = 40;
constexpr int kRepeats = 50;
constexpr int kBreakFrames = 300;
/// Board members, each wearing a picture of their own at the largest size a download may have.
constexpr int kHostileAvatars = 60;
/// How long a frame of the hostile case lasts at most, work and wait, as in a window at 60 Hz.
constexpr int kPacedFrameMs = 16;

const QStringList kHomeDialogButtons{"profile", "settings", "missions", "achievements", "challenge", "shop",
                                     "cues",    "daily",    "ranks",    "boxShop",      "vip",       "cardShop"};
/// Frames of the home screen at rest over which its processor time is taken, at 60 a second.
constexpr int kRestFrames = 300;

/// Gives the veteran what a year of play leaves in a record: every cue owned and upgraded, a shelf of cosmetics, and
/// the home screen's lessons behind them.
void GrowOld(Harness& game) {
    using Json = nlohmann::json;
    Json save = Json::parse(Harness::SavedText().toStdString());
    Json& user = save["userDatas"];
    for (Json& tier : user["cueDatas"]["listsCue"]) {
        for (Json& cue : tier["datas"]) {
            cue["level"] = 5;
            cue["cards"] = 40;
        }
    }
    for (int id = 1; id < kCosmeticsOwned; ++id) {
        user["borderData"]["idBorders"].push_back(id);
        user["tableDatas"]["listTables"].push_back(id);
        user["tableDatas"]["stikerDatas"]["stickers"].push_back(id);
    }
    game.StartFromSave(QByteArray::fromStdString(save.dump()));
    TutorialDatas::DoneTutorialFreeCard();
}

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The processor time that the whole program has had, on all its threads.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs `frame` and then waits out the rest of a frame at 60 Hz, as a window would.
void Paced(const std::function<void()>& frame) {
    QElapsedTimer timer;
    timer.start();
    frame();
    QThread::msleep(std::max<qint64>(0, kPacedFrameMs - timer.elapsed()));
}

/// The time that `percent` of `count` runs of `work` stay within.
double Percentile(int percent, int count, const std::function<void()>& work) {
    std::vector<double> times(count);
    std::ranges::generate(times, [&work] { return Milliseconds(work); });
    std::ranges::sort(times);
    return times[(count - 1) * percent / 100];
}

/// Takes the game through start-up, home and a break, and times each against its goal.
class Bench {
public:
    explicit Bench(Lab& lab) : lab_(lab) {}

    void Run() {
        FirstFrame();
        StartToHome();
        FrameRate("home_frames_per_second");
        const double restBefore = RestCpuSeconds();
        Dialogs();
        RestAfterDialogs(restBefore);
        AtMost("save_ms", Percentile(50, kRepeats, SaveGame), 2);
        Break();
        PeakMemory("peak_memory_mb");
        HostileAvatars();
        PeakMemory("hostile_avatars_peak_memory_mb");
        lab_.ReportErrors(*game_);
    }

private:
    void AtMost(const QString& name, double value, double most) {
        lab_.Report(name, value, Format("{0} or less in a release build", most),
                    value <= most || !Lab::IsReleaseBuild());
    }

    void FirstFrame() {
        const auto start = [this] {
            game_.emplace();
            World::Current().LoadScene(SceneName::SCENE_LOADING);
            World::Current().Grab();
        };
        AtMost("first_frame_ms", Milliseconds(start), 1000);
    }

    /// Frames follow each other at once here, so waits and fades cost only their work.
    void StartToHome() {
        game_->Restart();
        game_->StartPlayer(kVeteran);
        GrowOld(*game_);
        SaveGame();
        game_->Restart();
        const auto start = [this] {
            if (!Newcomer(*game_).Launch()) lab_.Fail("the game does not start");
            World::Current().Grab();
        };
        AtMost("start_to_home_ms", Milliseconds(start), 1000);
        CloseDialogs();
    }

    /// Each frame is also read back from the rasteriser, which a window is spared.
    void FrameRate(const QString& name) {
        const double rate = 1000 / Percentile(50, kRepeats, [this] {
                                game_->Step();
                                World::Current().Grab();
                            });
        lab_.Report(name, rate, "60 or more in a release build", rate >= 60 || !Lab::IsReleaseBuild());
    }

    void Dialogs() {
        double slowestFirst = 0;
        double slowestLater = 0;
        for (const QString& button : kHomeDialogButtons) {
            const double first = OpenDialog(button);
            const double later = OpenDialog(button);
            Lab::Print(Format("  {0}: {1} ms, then {2} ms", button, qRound(first), qRound(later)));
            slowestFirst = std::max(slowestFirst, first);
            slowestLater = std::max(slowestLater, later);
        }
        AtMost("dialog_first_opening_ms", slowestFirst, 100);
        AtMost("dialog_later_opening_ms", slowestLater, 16);
    }

    /// The processor time of a stretch of the home screen at rest, whose frames are drawn only when something has
    /// changed, as a window draws them.
    double RestCpuSeconds() {
        game_->Wait(1);
        const double start = CpuSeconds();
        for (int frame = 0; frame < kRestFrames; ++frame) {
            Paced([this] {
                game_->Step();
                if (World::Current().HasChangedSinceGrab()) World::Current().Grab();
            });
        }
        return CpuSeconds() - start;
    }

    /// A closed dialog has nothing that moves or draws, so the home screen at rest costs no more once every one of its
    /// dialogs has been opened and closed.
    void RestAfterDialogs(double before) {
        if (const QStringList idle = OpenAndCloseEveryHomeDialog(*game_); !idle.isEmpty())
            lab_.Fail(idle.join(", ") + " open no dialog");
        const double after = RestCpuSeconds();
        Lab::Print(Format("  the home screen at rest: {0} s of processor time over {1} frames, then {2} s", before,
                          kRestFrames, after));
        AtMost("rest_cpu_after_dialogs_ratio", after / std::max(before, 1e-3), 1.2);
    }

    double OpenDialog(const QString& button) {
        const double time = Milliseconds([&] { game_->Tap(button); });
        game_->Wait(0.5f);
        if (GameManager::Instance().OpenDialogs().isEmpty()) lab_.Fail(button + " opens no dialog");
        CloseDialogs();
        return time;
    }

    /// Closes every open dialog, and the ad that their closing may bring.
    void CloseDialogs() {
        GameManager::Instance().CloseAllDialog();
        game_->Wait(0.5f);
        if (game_->Find("closeAd")) CloseAd(*game_);
    }

    void Break() {
        MatchDriver match(*game_);
        match.Start();
        FrameRate("match_frames_per_second");
        const int breakTurn = match.Rule().TurnIndex();
        match.Strike({0, 0}, 1);
        AtMost("break_frame_p99_ms", Percentile(99, kBreakFrames, [this] { game_->Step(); }), 2);

        game_->WaitUntil([&] { return match.Rule().TurnIndex() != breakTurn; });
        const PoolPlayer* seat = match.Rule().CurrentPlayer();
        if (!seat) return lab_.Fail("no turn follows the break");
        const auto plan = [seat] { AI::AIDecider::Decide(AI::AICollector(*seat).Collect()); };
        AtMost("shot_planning_ms", Percentile(50, kRepeats, plan), 2);
    }

    /// Scrolls a board whose members all wear huge pictures from a server on loopback, a frame every 16 ms, from the
    /// first page's arrival until every picture has been fetched and a second more. A frame is timed without its
    /// drawing, whose read-back from the software rasteriser alone takes about as long as a frame may.
    void HostileAvatars() {
        TestHttpServer server;
        const QByteArray picture = HugePicture();
        const QString avatars = server.Url() + "avatars/";
        server.handler = [&](const HttpRequest& request) {
            if (request.url.startsWith("avatars/")) return HttpResponse{200, picture};
            return BoardsOfHugeAvatars(request, avatars, kHostileAvatars);
        };
        game_->options.settings = QJsonDocument(QJsonObject{{"gameApi", server.Url()}}).toJson();
        game_->StartFromSave("{}");
        game_->GoHome();
        if (!game_->WaitForNetwork([] { return LeaderboardManager::Instance().TopCoinLeaderboard().has_value(); }))
            return lab_.Fail("the boards do not arrive");
        game_->Tap("ranks");
        // The board is held across frames, in which it may close.
        const QPointer dialog = game_->Find<LeaderBoardDialog>();
        game_->WaitForNetwork([&dialog] { return !dialog || !dialog->gLoadingPanel->IsActive(); });
        if (!dialog || dialog->gLoadingPanel->IsActive()) return lab_.Fail("the board does not open");

        const auto fetched = [&server] { return server.requests.filter("GET avatars/").size(); };
        double worst = 0;
        for (auto [deadline, framesAfterLast] = std::pair(QDeadlineTimer(30'000), 0);
             framesAfterLast < 60 && !deadline.hasExpired(); framesAfterLast += fetched() >= kHostileAvatars) {
            if (!dialog) return lab_.Fail("the board closes by itself");
            ScrollView& list = *dialog->tabBase->recyclerView->scrollRect;
            Paced([&] {
                worst = std::max(worst, Milliseconds([&] {
                                     list.SetNormalizedPosition(std::max(0.0f, list.NormalizedPosition() - 0.01f));
                                     game_->Step();
                                 }));
                World::Current().Grab();
            });
        }
        if (fetched() < kHostileAvatars) lab_.Fail(Format("only {0} avatars are fetched", fetched()));
        AtMost("hostile_avatars_worst_frame_ms", worst, 16);
        GameManager::Instance().CloseAllDialog();
        game_->Wait(0.5f);
    }

    void PeakMemory(const QString& name) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        AtMost(name, double(usage.ru_maxrss) / 1024, 350);
    }

    Lab& lab_;
    std::optional<Harness> game_;
};

}  // namespace

LAB_COMMAND(bench, "") {
    Bench(lab).Run();
}
