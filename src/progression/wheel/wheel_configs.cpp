/*
 * Fetches the wheel's table from the shared config loader by its resource path.
 */
#include "progression/wheel/wheel_configs.h"

#include "shell/core/loader_utility.h"

const WheelConfigs& WheelConfigs::Instance() {
    return LoaderUtility::GetConfig<WheelConfigs>("Games/Configs/WheelConfigs");
}
