/*
 * Answers queries on the table catalogue with pointers into its tables vector; the shop list also
 * consults the player's TableDatas.
 */
#include "shop/cosmetics/table_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/catalogue_rows.h"
#include "shop/cosmetics/table_datas.h"

const TableConfigs& TableConfigs::Instance() {
    return LoaderUtility::GetConfig<TableConfigs>("Games/Configs/TableConfigs");
}

const TableConfig* TableConfigs::GetTableById(int id) const {
    return GameUtils::FindBy(tables, &TableConfig::id, id);
}

const TableConfig* TableConfigs::GetTableByTypeAndId(TableType type, int id) const {
    return CatalogueRows::WithTypeAndId(tables, type, id);
}

std::vector<const TableConfig*> TableConfigs::GetTablesWithType(TableType type) const {
    return CatalogueRows::OfType(tables, type);
}

const TableConfig* TableConfigs::RandomTableWithType(TableType type) const {
    return GameUtils::GetRandom(GetTablesWithType(type));
}

std::vector<const TableConfig*> TableConfigs::GetTablesBuyAndOwn() const {
    TableDatas& owned = TableDatas::Instance();
    // Starts from the Buy type only, so a LuckyShot or Default table appears in the list just when
    // it is owned.
    std::vector<const TableConfig*> list = GetTablesWithType(TableType::Buy);
    // Owned tables are taken out here because they are appended below; otherwise they would be
    // listed twice.
    std::erase_if(list, [&owned](const TableConfig* table) { return owned.HasTable(table->id); });
    // Unowned tables at 500, 200 and 300 become 200, 300, 500; equal prices keep their former
    // order.
    std::ranges::stable_sort(list, {}, &TableConfig::coin);
    CatalogueRows::AppendByIds(list, tables, owned.GetListTable());
    return list;
}
