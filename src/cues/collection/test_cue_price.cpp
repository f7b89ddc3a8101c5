/*
 * Works out what a cue should cost from the model of its tier: the unlock price from the
 * statistics and the card requirement, and the upgrade prices as a chain in which a row builds on
 * the one before. The models are constants, and a tier without one gives a price of 0 instead of
 * an error. As a scene node it also logs the Standard model on a key press.
 */
#include "cues/collection/test_cue_price.h"

#include <QKeyEvent>

#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "shell/utilities/game_utils.h"

namespace {

using PriceModel = TestCuePrice::CueTierPriceConfig;

constexpr PriceModel kStandardPrices{200, 100, {0.2f, 0.25f, 0.3f, 0.35f, 0.4f}, 1};
constexpr PriceModel kCountryPrices{900, 300, {0.2f, 0.27f, 0.34f, 0.41f, 0.48f}, 7};
constexpr PriceModel kRarePrices{2500, 1500, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, 10};
constexpr PriceModel kLegendPrices{10000, 7000, {0.5f, 0.62f, 0.74f, 0.86f, 0.98f}, 13};

float PointsOf(const CueStats& row) {
    return row.powerStrength + row.aimLength + row.spin + row.time;
}

// The fraction is cut off before rounding. A price of zero or less skips the rounding and passes
// through as a plain integer.
qint64 RaiseToThousand(float price) {
    return price > 0 ? GameUtils::RoundUpValue(qint64(price), 3) : qint64(price);
}

}  // namespace

const TestCuePrice::CueTierPriceConfig* TestCuePrice::getConfigByTier(CueTier tier) {
    switch (tier) {
        case CueTier::Standard: return &kStandardPrices;
        case CueTier::Country: return &kCountryPrices;
        case CueTier::Rare: return &kRarePrices;
        case CueTier::Legendary: return &kLegendPrices;
        default: return nullptr;
    }
}

// With the Standard model, 20 points at full level, 10 at the first and 50 cards give 20 * 100 +
// 10 * 200 - 50 * 1 = 3950 before rounding.
qint64 TestCuePrice::CreateBuyPrice(const ShopCueConfig& data) {
    const PriceModel* model = getConfigByTier(data.tier);
    if (!model || data.statsPerLevels.empty()) return 0;
    const CueStats& first = data.statsPerLevels.front();
    return RaiseToThousand(PointsOf(data.GetFullStat()) * float(model->maxPriceUnit) +
                           PointsOf(first) * float(model->basePriceUnit) -
                           float(first.cardsRequired * model->rateTier));
}

std::vector<qint64> TestCuePrice::CreateUpgradePrice(const ShopCueConfig& data) {
    std::vector<qint64> prices(data.statsPerLevels.size());
    const PriceModel* model = getConfigByTier(data.tier);
    if (!model || prices.empty()) return prices;
    prices.front() = data.statsPerLevels.front().price;
    // Row 0 keeps its configured price unrounded, so growth starts with the factor at index 1.
    // Each step multiplies the already rounded price before it: from 10000, a factor of 0.25 gives
    // 12500, which is then rounded. Rows beyond the five factors stay at 0.
    for (size_t row = 1; row < std::min(prices.size(), model->fractorUpgradePerLevel.size()); ++row) {
        prices[row] = RaiseToThousand((model->fractorUpgradePerLevel[row] + 1) * float(prices[row - 1]));
    }
    return prices;
}

void TestCuePrice::keyPressEvent(QKeyEvent* event) {
    // Ignoring the event lets other keys travel on to the parent item.
    if (event->key() != Qt::Key_Space) return event->ignore();
    Log::Info(Format("basePriceUnit {0}", kStandardPrices.basePriceUnit));
    Log::Info(Format("maxPriceUnit {0}", kStandardPrices.maxPriceUnit));
    for (const float factor : kStandardPrices.fractorUpgradePerLevel) Log::Info(Format("fractor {0}", factor));
    Log::Info(Format("rateTier {0}", kStandardPrices.rateTier));
}
