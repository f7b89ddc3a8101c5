#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include "support/game_test.h"

/// The fixture of the tests that talk to a back end. It also keeps the whole log.
class OnlineTest : public GameTest {
protected:
    void RestartWith(const QJsonObject& settings) {
        options.settings = QJsonDocument(settings).toJson();
        Restart();
    }

    /// A callback that adds what it receives to `texts`.
    Callback<QString> Into(QStringList& texts) {
        return {Owner(), [&texts](const QString& text) { texts.append(text); }};
    }

    /// Waits in real time until `list` has `size` elements.
    template <class List>
    [[nodiscard]] bool Reaches(const List& list, qsizetype size) {
        return WaitForNetwork([&] { return qsizetype(list.size()) >= size; });
    }

    bool Logged(const QString& text) const { return !log.filter(text).isEmpty(); }
    [[nodiscard]] bool WaitForLog(const QString& text) {
        return WaitForNetwork([&] { return Logged(text); });
    }

    QStringList log;
    QStringList warnings;

private:
    Log::Listener listener_{[this](Log::Level level, const QString& line) {
        log.append(line);
        if (level == Log::Level::Warning) warnings.append(line);
    }};
};
