#pragma once

#include <array>

#include "cues/collection/shop_cue_configs.h"
#include "platform/engine/node.h"

class QKeyEvent;

/// The price model of the catalogue: what a cue should cost in coins, given its tier and statistics. Placed in a scene,
/// it logs the Standard model when Space is pressed.
class TestCuePrice : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    struct CueTierPriceConfig {
        /// Coins for each point of the first level's statistics, and of the last level's.
        int basePriceUnit;
        int maxPriceUnit;
        /// How much dearer each row is than the one before.
        std::array<float, 5> fractorUpgradePerLevel;
        /// Coins off for each card that the unlock needs.
        int rateTier;
    };

    /// Null for a tier without a model; its prices are 0.
    static const CueTierPriceConfig* getConfigByTier(CueTier tier);
    static qint64 CreateBuyPrice(const ShopCueConfig& data);
    /// One price for each row, growing from the first row's own.
    static std::vector<qint64> CreateUpgradePrice(const ShopCueConfig& data);

protected:
    void Start() override { forceActiveFocus(); }
    void keyPressEvent(QKeyEvent* event) override;
};
