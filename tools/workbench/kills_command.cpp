#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
/// Seconds that the traced run lives: long enough to start and flush its first save.
constexpr double kTracedLife = 9;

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

/// What one run did to the files of its data folder, read from the system calls of its main thread, where saves are
/// written: whether each file that replaced another had its data on the disk first, and the folder's entry after.
class SaveTrace {
public:
    explicit SaveTrace(QString folder) : folder_(std::move(folder)) {}

    void Read(const QString& line) {
        static const QRegularExpression opened(R"re(^openat\(AT_FDCWD, "([^"]*)", ([A-Z_|]+).*\)\s+=\s+(\d+)$)re");
        static const QRegularExpression synced(R"re(^f(?:data)?sync\((\d+)\)\s+=\s+0$)re");
        static const QRegularExpression linked(
            R"re(^linkat\(AT_FDCWD, "/proc/self/fd/(\d+)", AT_FDCWD, "([^"]*)".*\s=\s+0$)re");
        static const QRegularExpression renamed(
            R"re(^rename(?:at2?)?\((?:AT_FDCWD, )?"([^"]*)", (?:AT_FDCWD, )?"([^"]*)".*\s=\s+0$)re");
        if (const auto match = opened.match(line); match.hasMatch()) {
            const int handle = match.captured(3).toInt();
            const bool isFolder = match.captured(2).contains("O_DIRECTORY") && !match.captured(2).contains("O_TMPFILE");
            handles_[handle] = {.path = match.captured(1), .isFolder = isFolder};
            byName_[match.captured(1)] = handle;
        } else if (const auto match = synced.match(line); match.hasMatch()) {
            Synced(handles_[match.captured(1).toInt()]);
        } else if (const auto match = linked.match(line); match.hasMatch()) {
            // An unnamed file gets its name: the save's own, or a temporary one that is then renamed to it.
            Saved(match.captured(2), handles_[match.captured(1).toInt()]);
            linked_.insert(match.captured(2));
        } else if (const auto match = renamed.match(line); match.hasMatch()) {
            if (!linked_.remove(match.captured(1)) && byName_.contains(match.captured(1)))
                Saved(match.captured(2), handles_[byName_.take(match.captured(1))]);
        }
    }

    int Saves() const { return saves_; }
    /// Saves whose data or name could still be missing after a power cut.
    int Unsynced() const { return dataUnsynced_ + awaitingFolderSync_; }

private:
    struct Handle {
        QString path;
        bool isFolder = false;
        bool synced = false;
    };

    void Saved(const QString& path, const Handle& file) {
        if (!path.startsWith(folder_ + '/')) return;
        ++saves_;
        if (!file.synced) ++dataUnsynced_;
        ++awaitingFolderSync_;
    }

    void Synced(Handle& handle) {
        handle.synced = true;
        if (handle.isFolder && handle.path == folder_) awaitingFolderSync_ = 0;
    }

    QString folder_;
    QHash<int, Handle> handles_;
    QHash<QString, int> byName_;
    QSet<QString> linked_;
    int saves_ = 0;
    int dataUnsynced_ = 0;
    int awaitingFolderSync_ = 0;
};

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
        TraceSaves();
    }

private:
    /// One more run, under strace, that lives through a flush and is then asked to quit.
    void TraceSaves() {
        const QString data = folder_.path() + "/data";
        const QString traceFile = folder_.filePath("saves.trace");
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("strace",
                      {"-o", traceFile, "-s", "4096", "-e",
                       "trace=openat,fsync,fdatasync,linkat,rename,renameat,renameat2", program_, "--data-dir", data});
        if (!process.waitForStarted()) return lab_.Fail("cannot start strace");
        process.waitForFinished(int(kTracedLife * 1000));
        QFile children(Format("/proc/{0}/task/{0}/children", process.processId()));
        const pid_t game = children.open(QIODevice::ReadOnly) ? pid_t(children.readAll().trimmed().toLongLong()) : 0;
        if (game <= 0 || ::kill(game, SIGTERM) != 0) return lab_.Fail("the traced program is gone");
        process.waitForFinished();

        QFile trace(traceFile);
        if (!trace.open(QIODevice::ReadOnly)) return lab_.Fail("strace wrote nothing");
        SaveTrace saves(data);
        while (!trace.atEnd()) saves.Read(QString::fromUtf8(trace.readLine()).trimmed());
        lab_.Report("saves_traced", double(saves.Saves()), "some", saves.Saves() > 0);
        lab_.Report("saves_not_synced", double(saves.Unsynced()), "none", saves.Unsynced() == 0);
    }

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
