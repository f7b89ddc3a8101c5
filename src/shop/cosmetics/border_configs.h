#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

enum class BorderType { NONE, ACHIEVEMENT, BUY };

struct BorderConfig {
    BorderType type = BorderType::NONE;
    int id = 0;
    Sprite spr;
    /// The price in coins; also what decides at which levels made-up opponents wear it.
    qint64 value = 0;
    RECORD(type, id, spr, value)
};

/// The catalogue of avatar borders. A query that finds nothing answers null, an empty sprite or the plain border.
struct BorderConfigs {
    /// The border that everyone owns.
    static constexpr int kPlainBorder = 0;

    std::vector<BorderConfig> borders;
    RECORD(borders)

    static const BorderConfigs& Instance();

    const BorderConfig* GetBorder(int id) const;
    const BorderConfig* GetBorder(BorderType type, int id) const;
    Sprite GetBorderSpr(int id) const;
    /// Cheapest first.
    std::vector<const BorderConfig*> GetBordersWithType(BorderType type) const;
    /// The shop's list: all that are sold, then those the player has earned.
    std::vector<const BorderConfig*> GetBordersBuyAndAchiementCollected() const;

    /// The ids of the borders that a made-up opponent of `level` might plausibly wear; the window varies by chance.
    std::vector<int> GetListBordersWithLevel(int level) const;
    int GetRandomBorderWithLevel(int level) const;
    /// The plain border, then up to `count` different others.
    std::vector<int> GetRandomListBordersWithLevel(int level, int count) const;
};
