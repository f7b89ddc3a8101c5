#include "shop/simulator/simulator_case_config.h"

#include "platform/engine/random.h"

SimulatorCaseResult SimulatorCaseConfig::RandomResult() const {
    double left = Random::Main().Range(0.0, 1.0);
    for (const SimulatorCaseResult& result : results) {
        left -= result.ratio;
        if (left <= 0) return result;
    }
    // Ratios that sum to 1 on paper may fall just short of it.
    return results.empty() ? SimulatorCaseResult{} : results.back();
}
