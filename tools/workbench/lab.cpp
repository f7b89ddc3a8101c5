/*
 * Runs one workbench command per process. Commands enter a shared table during static
 * initialisation, before main looks up the first argument there and hands the rest to a Lab. The
 * command reports through that Lab, whose failure flag is never cleared once set, and Finish turns
 * it into the closing JSON and the exit code.
 */
#include "workbench/lab.h"

#include <QJsonDocument>
#include <cstdio>
#include <map>

#include "platform/engine/application.h"
#include "platform/engine/text.h"

namespace {

struct Command {
    QString usage;
    void (*run)(Lab&);
};

// Built on first use, because registrations run from static initialisers in other source files,
// whose order is not fixed.
std::map<QString, Command>& Commands() {
    static std::map<QString, Command> commands;
    return commands;
}

}  // namespace

bool RegisterLabCommand(const QString& name, const QString& usage, void (*run)(Lab&)) {
    // A name already taken keeps its first entry, and the result is false.
    return Commands().emplace(name, Command{usage, run}).second;
}

QString Lab::Option(const QString& name, const QString& fallback) const {
    const qsizetype at = arguments_.indexOf("--" + name);
    // When the option is the last argument, at + 1 lies past the end and the fallback comes back.
    return at < 0 ? fallback : arguments_.value(at + 1, fallback);
}

qint64 Lab::Number(const QString& name, qint64 fallback) const {
    // Text that is no integer gives 0, not the fallback.
    return Option(name, ToText(fallback)).toLongLong();
}

QString Lab::Operand() const {
    return arguments_.value(0).startsWith("--") ? QString() : arguments_.value(0);
}

bool Lab::IsReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

void Lab::Print(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

void Lab::Report(const QString& name, double value) {
    figures_[name] = value;
    Print(Format("{0}: {1}", name, value));
}

void Lab::Report(const QString& name, double value, const QString& goal, bool met) {
    figures_[name] = value;
    failed_ |= !met;
    Print(Format("{0}: {1} (goal: {2}){3}", name, value, goal, met ? "" : " MISSED"));
}

void Lab::ReportErrors(Harness& game) {
    QStringList errors = game.TakeErrors();
    errors.removeDuplicates();
    for (const QString& line : errors) Fail(line);
}

void Lab::Fail(const QString& reason) {
    failed_ = true;
    Print("FAILED: " + reason);
}

int Lab::Finish() {
    figures_["passed"] = !failed_;
    Print(QJsonDocument(figures_).toJson(QJsonDocument::Compact));
    return failed_ ? 1 : 0;
}

int main(int argc, char** argv) {
    Application application(argc, argv);
    Log::Install(qEnvironmentVariableIsSet("BILLIARDS_VERBOSE") ? Log::Level::Info : Log::Level::Silent);
    const auto command = Commands().find(Application::arguments().value(1));
    if (command == Commands().end()) {
        for (const auto& [name, known] : Commands()) Lab::Print(Format("tools/lab {0} {1}", name, known.usage));
        // 2 tells an unknown or missing command from a failed run, which returns 1.
        return 2;
    }
    Lab lab(Application::arguments().mid(2));
    command->second.run(lab);
    return lab.Finish();
}
