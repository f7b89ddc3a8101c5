#include <sys/resource.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <nlohmann/json.hpp>

#include "competition/boards/leader_board_dialog.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/text.h"
#include "player_data/save/game_data_manager.h"
#include "shell/core/game_manager.h"
#include "support/huge_pictures.h"
#include "support/match_driver.h"
#include "support/newcomer.h"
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

/// Gives the veteran what a year of play leaves in a record: every cue owned and upgraded, and a shelf of cosmetics.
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
}

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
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
        Dialogs();
        AtMost("save_ms", Percentile(50, kRepeats, SaveGame), 2);
        Break();
        PeakMemory("peak_memory_mb");
        HostileAvatars();
        PeakMemory("hostile_avatars_peak_memory_mb");
        lab_.ReportErrors(*game_);
    }

private:
    void AtMost(const QString& name, double value, int most) {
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

    double OpenDialog(const QString& button) {
        const double time = Milliseconds([&] { game_->Tap(button); });
        game_->Wait(0.5f);
        if (GameManager::Instance().OpenDialogs().isEmpty()) lab_.Fail(button + " opens no dialog");
        CloseDialogs();
        return time;
    }

    void CloseDialogs() {
        GameManager::Instance().CloseAllDialog();
        game_->Wait(0.5f);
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
            QElapsedTimer frame;
            frame.start();
            list.SetNormalizedPosition(std::max(0.0f, list.NormalizedPosition() - 0.01f));
            game_->Step();
            worst = std::max(worst, double(frame.nsecsElapsed()) / 1e6);
            World::Current().Grab();
            QThread::msleep(std::max<qint64>(0, kPacedFrameMs - frame.elapsed()));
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
