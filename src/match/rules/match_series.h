#pragma once

#include <QHash>
#include <QString>
#include <optional>

/// The running score of two players who meet again and again. It outlives the match scene.
class MatchSeries {
public:
    static MatchSeries& Instance();

    /// Goes on when these two have been playing each other; any other pair starts from nothing.
    void Begin(const QString& firstId, const QString& secondId);
    void CountWin(const QString& id, int seat);
    void Clear() { *this = {}; }

    int Wins(const QString& id) const { return scores_.value(id); }
    /// The seat that won the latest match.
    std::optional<int> LastWinGame() const { return lastWinGame_; }

private:
    QHash<QString, int> scores_;
    std::optional<int> lastWinGame_;
};
