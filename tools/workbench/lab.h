#pragma once

#include <QJsonObject>
#include <QStringList>

#include "support/harness.h"

/// One run of a workbench command: its arguments, and the figures it reports.
class Lab {
public:
    explicit Lab(QStringList arguments) : arguments_(std::move(arguments)) {}

    /// The value after `--name`.
    QString Option(const QString& name, const QString& fallback = {}) const;
    qint64 Number(const QString& name, qint64 fallback) const;
    /// The first argument, when it is no option.
    QString Operand() const;

    /// Goals of speed hold only there.
    static bool IsReleaseBuild();
    static void Print(const QString& line);
    /// Prints a figure and adds it to the closing line of JSON.
    void Report(const QString& name, double value);
    /// The same for a figure with a goal, which is described in words. A missed goal fails the command.
    void Report(const QString& name, double value, const QString& goal, bool met);
    /// Prints and reports the error lines that `game` has logged; any of them fails the command.
    void ReportErrors(Harness& game);
    void Fail(const QString& reason);

    /// Prints the closing line and returns the exit code.
    int Finish();

private:
    QStringList arguments_;
    QJsonObject figures_;
    bool failed_ = false;
};

bool RegisterLabCommand(const QString& name, const QString& usage, void (*run)(Lab&));
bool RegisterGalleryPage(const QString& name, void (*open)(Harness&));

/// Defines the command `tools/lab name`; its body has `lab`.
#define LAB_COMMAND(name, usage)                                                         \
    static void Run_##name(Lab& lab);                                                    \
    static const bool registered_##name = RegisterLabCommand(#name, usage, &Run_##name); \
    static void Run_##name(Lab& lab)

/// Defines a page of the gallery. Its body has `game`, a fresh world with the empty scene, and brings it to the state
/// that is to be pictured; the picture is taken half a second later.
#define GALLERY(name)                                                           \
    static void Open_##name(Harness& game);                                     \
    static const bool listed_##name = RegisterGalleryPage(#name, &Open_##name); \
    static void Open_##name([[maybe_unused]] Harness& game)
