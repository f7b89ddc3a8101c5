#pragma once

#include "shell/utilities/game_utils.h"

/// A wait, as it stands now.
class Cooldown {
public:
    /// `startedAt` is a file time; 0 means that the wait never began, and so is over.
    Cooldown(qint64 startedAt, double seconds)
        : length_(seconds), elapsed_(startedAt == 0 ? seconds : GameUtils::TimeSecondRemain(startedAt)) {}

    bool IsOver() const { return elapsed_ >= length_; }
    double Elapsed() const { return elapsed_; }
    double Remaining() const { return std::max(0.0, length_ - elapsed_); }

private:
    double length_;
    double elapsed_;
};
