/*
 * Starts the game in a fixed order: options, data folder, log, application, world. ReadOptions()
 * turns the command line into the WorldOptions that the world is built from, and ClaimDataFolder()
 * locks the folder they name. Whatever goes wrong in these two steps ends in Refuse(), before
 * there is a window.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/storage/settings.h"
#include "shell/core/base_scene.h"

namespace {

// Ends the process with code 2, so callers need no error path of their own.
[[noreturn]] void Refuse(const QString& reason) {
    std::fprintf(stderr, "billiards: %s\n", qUtf8Printable(reason));
    std::exit(2);
}

QByteArray ReadSettings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(Format("cannot read the settings file {0}: {1}", path, file.errorString()));
    const QByteArray text = file.readAll();
    // The text is checked here but passed on unparsed, so a bad file stops the start instead of
    // failing later inside the world.
    if (const QString fault = Settings::Check(text); !fault.isEmpty())
        Refuse(Format("cannot use the settings file {0}: {1}", path, fault));
    return text;
}

quint64 ParseSeed(const QString& text) {
    bool valid = false;
    // Refuses an empty text, a sign of minus, a fraction and a number beyond 64 bits: "42" passes,
    // "4.2" does not.
    const quint64 seed = text.toULongLong(&valid);
    if (!valid) Refuse(Format(R"(the seed must be a whole number, not "{0}")", text));
    return seed;
}

/// The options of the game's options file, which `./play --help` lists too.
QList<QCommandLineOption> ListedOptions() {
    QList<QCommandLineOption> options;
    const QString listed = QString::fromUtf8(Resources::Read("Settings/options.txt").value_or(QByteArray()));
    for (const QString& line : listed.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        // A line holds name, value name and description, split by tabs; Qt wants the description
        // second. Comments and lines without exactly three fields are skipped.
        if (!line.startsWith('#') && fields.size() == 3)
            options.append(QCommandLineOption(fields[0], fields[2], fields[1]));
    }
    return options;
}

/// Runs before there is a window system, so that `--help` and a bad option need no display.
WorldOptions ReadOptions(int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    Resources::Register();

    QCommandLineParser parser;
    parser.setApplicationDescription("Midnight Billiards: 8-ball and 9-ball on a real table.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(ListedOptions());
    parser.process(console);
    if (!parser.positionalArguments().isEmpty()) Refuse("unexpected argument " + parser.positionalArguments().first());

    return {.dataDir = parser.isSet("data-dir") ? parser.value("data-dir")
                                                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .settings = parser.isSet("settings") ? ReadSettings(parser.value("settings")) : QByteArray(),
            .seed = parser.isSet("seed") ? ParseSeed(parser.value("seed")) : QRandomGenerator::system()->generate64()};
}

/// Two copies of the game on one folder would overwrite each other's saves.
std::unique_ptr<QLockFile> ClaimDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) Refuse("cannot create the data folder " + folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath("running.lock"));
    // Zero turns off the test by age, which would count a long game's lock as stale. The lock of a
    // process that has died can still be taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock()) return lock;
    Refuse((lock->error() == QLockFile::LockFailedError ? "the game is already running on " : "cannot write to ") +
           folder);
}

}  // namespace

int main(int argc, char** argv) {
    Application::Identify();
    const WorldOptions options = ReadOptions(argc, argv);
    // Declared before the application and the world, so it is released after both are destroyed.
    const auto lock = ClaimDataFolder(options.dataDir);

    Log::Install(qEnvironmentVariableIsSet("BILLIARDS_VERBOSE") ? Log::Level::Info : Log::Level::Error);
    Application application(argc, argv);
    application.QuitOnSignals();
    World world(options);
    world.LoadScene(SceneName::SCENE_LOADING);
    return Application::exec();
}
