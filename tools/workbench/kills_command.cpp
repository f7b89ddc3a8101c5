#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "workbench/lab.h"

namespace {

/// A run is killed at a random moment between these, in seconds.
constexpr double kShortestLife = 0.2;
constexpr double kLongestLife = 14;
/// What the program logs once it has opened the saved game and counted the run in it.
constexpr char kOpenedLine[] = "Open game";
/// A change reaches the disk within five seconds; a run killed this long after it opened the game has it there.
constexpr double kSecondsThatMustBeSaved = 5.5;

/// What a killed run left in the data folder.
struct Leftover {
    bool readable = false;
    QString playerId;
    qint64 sessions = 0;
};

Leftover ReadLeftover(const QString& folder) {
    QFile file(folder + "/preferences.json");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QJsonObject store = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject game = QJsonDocument::fromJson(store["KEY_USER_DATA"].toString().toUtf8()).object();
    if (game.isEmpty()) return {};
    return {.readable = true,
            .playerId = game["userDatas"].toObject()["info"].toObject()["id"].toString(),
            .sessions = game["userBehavior"].toObject()["totalSession"].toInteger()};
}

/// Starts the real program on one data folder again and again, kills it without warning at random moments, and checks
/// that every next start finds the same player with no more than the last few seconds lost.
class Killer {
public:
    Killer(Lab& lab, quint64 seed) : lab_(lab), random_(seed) {
        program_ = QCoreApplication::applicationDirPath() + "/billiards";
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("XDG_RUNTIME_DIR", folder_.path());
        environment_.insert("ALSOFT_DRIVERS", "null");
    }

    void Run(int kills) {
        for (int kill = 1; kill <= kills; ++kill) {
            const double life = random_.Range(float(kShortestLife), float(kLongestLife));
            const std::optional<double> sinceOpened = LiveAndDie(life);
            if (!sinceOpened) return;
            Check(kill, life, *sinceOpened >= kSecondsThatMustBeSaved);
        }
        lab_.Report("kills", double(kills_));
        lab_.Report("starts_on_disk", double(previous_.sessions));
        lab_.Report("starts_that_lost_the_player", double(lostPlayers_), "none", lostPlayers_ == 0);
        lab_.Report("saves_older_than_5s_lost", double(lostSaves_), "none", lostSaves_ == 0);
        lab_.Report("error_lines", double(errorLines_), "none", errorLines_ == 0);
    }

private:
    /// How long before its death the run had opened the saved game (negative when it never had); none when the run
    /// could not be done.
    std::optional<double> LiveAndDie(double seconds) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program_, {"--data-dir", folder_.path() + "/data"});
        if (!process.waitForStarted()) {
            lab_.Fail("cannot start " + program_);
            return std::nullopt;
        }
        QElapsedTimer lived;
        lived.start();
        QByteArray output;
        double openedAt = -1;
        while (lived.elapsed() < qint64(seconds * 1000) && process.state() == QProcess::Running) {
            process.waitForReadyRead(20);
            output += process.readAll();
            if (openedAt < 0 && output.contains(kOpenedLine)) openedAt = double(lived.elapsed()) / 1000;
        }
        if (process.state() != QProcess::Running) {
            lab_.Fail(Format("the program ended by itself after {0} s", double(lived.elapsed()) / 1000));
            return std::nullopt;
        }
        process.kill();
        process.waitForFinished();
        ++kills_;
        CountErrorLines(output + process.readAll());
        return openedAt < 0 ? -1 : double(lived.elapsed()) / 1000 - openedAt;
    }

    void CountErrorLines(const QByteArray& output) {
        for (const QByteArray& line : output.split('\n')) {
            if (!line.startsWith("error: ")) continue;
            ++errorLines_;
            lab_.Fail(Format("run {0}: {1}", kills_, QString::fromUtf8(line)));
        }
    }

    void Check(int kill, double life, bool startMustBeSaved) {
        const Leftover now = ReadLeftover(folder_.path() + "/data");
        if (!now.readable) {
            // Only a first run killed before its first write may leave nothing.
            if (previous_.readable || startMustBeSaved) Lost(kill, life, "no readable save");
            return;
        }
        if (previous_.readable && now.playerId != previous_.playerId) {
            ++lostPlayers_;
            lab_.Fail(Format("run {0}: the player {1} became {2}", kill, previous_.playerId, now.playerId));
        }
        const bool startSaved = now.sessions == previous_.sessions + 1;
        if (now.sessions < previous_.sessions || (startMustBeSaved && !startSaved))
            Lost(kill, life, Format("{0} sessions after {1}", now.sessions, previous_.sessions));
        previous_ = now;
    }

    void Lost(int kill, double life, const QString& what) {
        ++lostSaves_;
        lab_.Fail(Format("run {0}, killed after {1} s: {2}", kill, life, what));
    }

    Lab& lab_;
    Random random_;
    QTemporaryDir folder_;
    QString program_;
    QProcessEnvironment environment_;
    Leftover previous_;
    int kills_ = 0;
    int lostPlayers_ = 0;
    int lostSaves_ = 0;
    int errorLines_ = 0;
};

}  // namespace

LAB_COMMAND(kills,
            "[--kills N] [--seed S]  kills the real program at random moments, and checks what each start finds") {
    Killer killer(lab, quint64(lab.Number("seed", 1)));
    killer.Run(int(lab.Number("kills", 200)));
}
