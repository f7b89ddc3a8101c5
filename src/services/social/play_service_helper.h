#pragma once

#include "platform/engine/event.h"

/// The front end of a games service with its own score boards. It is switched off: nobody is ever logged in.
class PlayServiceHelper {
public:
    enum class ScoreType { TopWin, TopCurrent };

    static constexpr auto KEY_AUTO_LOGIN = "KEY_AUTO_LOGIN";

    /// Carries whether the login succeeded, and a description.
    static Event<bool, QString>& OnLoggedIn();

    static void SetAutoLogin(int value);
    static void StartLogin() {}
    static bool IsLogedIn() { return false; }
    static std::optional<qint64> GetScoreData(ScoreType /*type*/) { return std::nullopt; }
    static void PostScore(ScoreType /*type*/, qint64 /*score*/) {}
};
