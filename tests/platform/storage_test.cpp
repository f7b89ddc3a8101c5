/*
 * Checks how data is turned into JSON and back, how preferences survive damage, a failed write and
 * a killed process, and how the built program treats its command line. The record tests work on
 * text alone. The preference tests compare the shared store in memory with a second store opened
 * on the same folder. The option tests start real child processes and judge them by exit code and
 * output.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

#include "platform/storage/file_utility.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record.h"
#include "support/game_test.h"

namespace {

struct Purse {
    qint64 coins = 5;
    float share = 0.1f;
    RECORD(coins, share)
};

struct Wardrobe {
    QString owner;
    int size = 3;
    RecordList<Purse> purses;
    RECORD(owner, size, purses)
};

TEST(RecordTest, KeepsKeyOrderDefaultsAndLargeNumbers) {
    Wardrobe wardrobe;
    // One text holds several cases: the null purse is dropped, the null size keeps its default of
    // 3, and the unknown key is ignored. The coins are 2^53 + 1, which a double would round to
    // 9007199254740992.
    ASSERT_TRUE(
        FromJson(R"({"purses":[{"coins":9007199254740993},null],"other":1,"size":null,"owner":"Zoë"})", wardrobe));
    // Keys follow the order of the RECORD list, not that of the input, and the float is written as
    // 0.1 rather than with the digits of its binary value.
    EXPECT_EQ(ToJson(wardrobe), R"({"owner":"Zoë","size":3,"purses":[{"coins":9007199254740993,"share":0.1}]})");
}

TEST(RecordTest, AnErrorNamesTheKey) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"purses":[{"coins":"many"}]})", "purses/coins must be a whole number"},
        {R"({"size":4294967296})", "size must be a whole number from -2147483648 to 2147483647"},
        {R"({"purses":7})", "purses must be a list"},
        {R"({"size":)", "the text is not valid JSON"},
        {QByteArray(100'000, '[') + QByteArray(100'000, ']'), "the text is not valid JSON"},
    };
    for (const auto& [text, error] : cases) {
        Wardrobe wardrobe;
        EXPECT_EQ(FromJson(text, wardrobe).error, error);
    }
}

class PreferencesTest : public GameTest {
protected:
    void Save(int value) {
        Preferences::Instance().SetInt("value", value);
        Preferences::Instance().Flush();
    }

    // A new store has to read the file, so this sees what was really written and not the value
    // held by the shared instance.
    int OnDisk() const { return Preferences(options.dataDir).GetInt("value"); }
    static QString StoreFile() { return World::Current().DataPath("preferences.json"); }
};

TEST_F(PreferencesTest, ATruncatedFileIsSetAsideAndThePreviousCopyUsed) {
    Save(1);
    // The second save is what leaves an earlier copy, holding 1, to fall back on.
    Save(2);
    EXPECT_FALSE(QFile::permissions(StoreFile()) & (QFile::ReadGroup | QFile::ReadOther));
    QFile::resize(StoreFile(), 9);
    Restart();
    ExpectError("is damaged");
    EXPECT_EQ(Preferences::Instance().GetInt("value"), 1);
    // The damaged file is moved aside as it was, still 9 bytes long, and not overwritten.
    EXPECT_EQ(QFile(StoreFile() + ".damaged").size(), 9);
}

TEST_F(PreferencesTest, AWriteToAFullDiskIsReportedAndRetried) {
    Save(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 4 bytes on file size plays the full disk. The hard limit stays as it was, because
    // an ordinary process could not raise it again afterwards.
    const rlimit full{4, usual.rlim_max};
    // The default action of this signal ends the process; when it is ignored, the write fails with
    // an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Save(2);
    // Lifted before the checks, since the limit holds for each file this process writes, and the
    // retry needs room too.
    setrlimit(RLIMIT_FSIZE, &usual);

    ExpectError("Cannot save");
    EXPECT_EQ(OnDisk(), 1);
    // Nothing is saved again here: the store must retry by itself within this time.
    Wait(6);
    EXPECT_EQ(OnDisk(), 2);
}

TEST_F(PreferencesTest, AKillDuringAWriteLeavesAWholeFile) {
    // The bulk makes each write last longer, so that a kill is more likely to land in the middle
    // of one.
    Preferences::Instance().SetString("ballast", QString(200'000, 'x'));
    Save(1);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it stays there until it is killed, so it never
        // reaches the checks. In the parent the condition is false at once.
        for (int value = 2; writer == 0; ++value) Save(value);
        // The delay moves from 3.0 ms in the first round to 23.3 ms in the last, to hit different
        // moments of a write.
        QThread::usleep(3000 + 700 * round);
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that the file no longer changes while it is
        // read.
        waitpid(writer, nullptr, 0);
        // The parent saved 1 and each child counts up from 2, so a whole file holds at least 1.
        EXPECT_GE(OnDisk(), 1);
    }
}

using FileUtilityTest = GameTest;

TEST_F(FileUtilityTest, StaysInsideTheDataFolder) {
    EXPECT_TRUE(FileUtility::SaveFile("a/b", "x", 2));
    // Writing at offset 2 of a new file fills the gap with zeros. The explicit length of 3 is
    // needed because the literal contains null characters.
    EXPECT_EQ(FileUtility::ReadBytes("a/../a/b"), QByteArray("\0\0x", 3));
    for (const char* path : {"../escaped", "a/../../escaped", "/escaped"}) {
        EXPECT_FALSE(FileUtility::SaveFile(path, "x"));
        ExpectError("leaves the data folder");
    }
    EXPECT_TRUE(FileUtility::IsSameFile("Data\\Bundles//Quindle", "bundles/quindle"));
    // Names must match whole: "indle" ends the other path's text but is not a name in it.
    EXPECT_FALSE(FileUtility::IsSameFile("bundles/quindle", "indle"));
}

TEST(OptionsTest, ABadOptionOrSettingsFileEndsTheProgramWithOneLine) {
    const QTemporaryDir folder;
    const auto settings = [&folder](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // The file is closed, and so flushed, when the lambda returns, before the game reads it.
        return QStringList{"--settings", file.fileName()};
    };
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"--colour"}, "colour"},
        {{"--seed", "lucky"}, "whole number"},
        {{"--settings", folder.filePath("missing")}, "cannot read"},
        {settings("cut", "{"), "not valid JSON"},
        {settings("misspelt", R"({"gameAip":""})"), "gameAip"},
        {settings("mistyped", R"({"showLog":1})"), "true or false"},
    };
    for (const auto& [arguments, hint] : cases) {
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/billiards", arguments);
        ASSERT_TRUE(game.waitForFinished());
        const QByteArray said = game.readAllStandardError();
        EXPECT_NE(game.exitCode(), 0);
        EXPECT_TRUE(said.contains(hint) && said.count('\n') == 1) << said.toStdString();
    }
}

TEST(OptionsTest, PlayListsTheGamesOwnOptionsWithoutBuildingIt) {
    // Stand-ins for the tools that installing and building start with, which note that they were called.
    const QTemporaryDir tools;
    const QString called = tools.filePath("called");
    for (const char* tool : {"cmake", "ninja", "apt-get", "dpkg-query"}) {
        QFile file(tools.filePath(tool));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("#!/bin/sh\necho \"$0\" >>") + called.toUtf8() + "\nexit 1\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", tools.path() + ':' + environment.value("PATH"));
    QProcess play;
    play.setProcessEnvironment(environment);
    play.start(BILLIARDS_SOURCE_DIR "/play", {"--help"});
    ASSERT_TRUE(play.waitForFinished());
    EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(called)) << "it began to build";
    const QString listed = play.readAllStandardOutput();

    QProcess game;
    game.start(QCoreApplication::applicationDirPath() + "/billiards", {"--help"});
    ASSERT_TRUE(game.waitForFinished());
    int options = 0;
    for (const QString& line : QString(game.readAllStandardOutput()).split('\n')) {
        // Columns are at least two spaces apart, so single spaces inside a description do not
        // split it. Lines that do not give exactly an option and its text are skipped.
        const QStringList parts = line.trimmed().split(QRegularExpression("  +"));
        if (parts.size() != 2 || !parts[0].startsWith("--") || parts[0].startsWith("--help")) continue;
        ++options;
        EXPECT_TRUE(listed.contains(
            QRegularExpression(QRegularExpression::escape(parts[0]) + " +" + QRegularExpression::escape(parts[1]))))
            << parts[0].toStdString() << " is not listed alike";
    }
    // Without this, a change in the help's layout could leave the loop with nothing to compare and
    // the test would still pass.
    EXPECT_GE(options, 3) << "the game's own help lists no options of its own";
}

TEST(OptionsTest, QtsNoticeOfAMissingRuntimeFolderIsNoError) {
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    // With no display or sound device needed, the game can start on a bare machine.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ALSOFT_DRIVERS", "null");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/billiards", {"--data-dir", folder.path()});
    ASSERT_TRUE(game.waitForStarted());
    QThread::sleep(4);
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitCode(), 0);
    const QString said = game.readAllStandardError();
    // The multiline option lets ^ match at the start of each line, not just at the start of the
    // whole output.
    EXPECT_FALSE(said.contains(QRegularExpression("^error: ", QRegularExpression::MultilineOption)))
        << said.toStdString();
}

}  // namespace
