/*
 * Fetches the cash-priced boxes from their config resource.
 */
#include "shop/catalogue/shop_box_configs.h"

#include "shell/core/loader_utility.h"

const ShopBoxConfigs& ShopBoxConfigs::Instance() {
    return LoaderUtility::GetConfig<ShopBoxConfigs>("Games/Configs/ShopBoxConfigs");
}
