#pragma once

#include <vector>

#include "platform/engine/routine.h"

/// Keeps the world's started routines, and resumes each when its wait is over.
class RoutineRunner {
public:
    /// Adding and beginning are apart so that the owner holds the handle before the routine can stop its owner.
    RoutineHandle Add(Routine routine);
    static void Begin(const RoutineHandle& handle);
    void Resume(Wait::Phase phase);

private:
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};
