#pragma once

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

enum class TableType { Default = 0, LuckyShot = 10, Buy = 100 };

struct TableConfig {
    TableType type = TableType::Default;
    int id = 0;
    qint64 coin = 0;
    /// The cloth, the rails, and the thumbnail for the shop.
    Sprite sprtable;
    Sprite sprBorder;
    Sprite sprPreview;
    RECORD(type, id, coin, sprtable, sprBorder, sprPreview)
};

/// The catalogue of table skins. A query that finds nothing answers null.
struct TableConfigs {
    std::vector<TableConfig> tables;
    RECORD(tables)

    static const TableConfigs& Instance();

    const TableConfig* GetTableById(int id) const;
    const TableConfig* GetTableByTypeAndId(TableType type, int id) const;
    std::vector<const TableConfig*> GetTablesWithType(TableType type) const;
    const TableConfig* RandomTableWithType(TableType type) const;
    /// The shop's list: what is still for sale, cheapest first, then what the player owns.
    std::vector<const TableConfig*> GetTablesBuyAndOwn() const;
};
