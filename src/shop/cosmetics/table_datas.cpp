/*
 * Keeps the player's owned tables and stickers, and the current one of both, in the save record.
 * Ownership queries go through a getter that first tries to fill an empty list, which is why they
 * are not const. Buying and choosing check ownership first and save only if that check lets them
 * through.
 */
#include "shop/cosmetics/table_datas.h"

#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "shop/cosmetics/table_configs.h"

const std::vector<int>& StikerDatas::GetOwnStickers() {
    // A record with an empty list falls back to the defaults: the list becomes {0} and
    // currentSticker returns to 0.
    if (stickers.empty()) CreateNewData();
    return stickers;
}

bool StikerDatas::HasSticker(int id) {
    return std::ranges::count(GetOwnStickers(), id) > 0;
}

void StikerDatas::BuySticker(int id) {
    if (HasSticker(id)) return;
    stickers.push_back(id);
    SaveGame();
}

void StikerDatas::SetCurrentSticker(int id) {
    if (!HasSticker(id)) return;
    currentSticker = id;
    SaveGame();
}

TableDatas& TableDatas::Instance() {
    return *UserDatas::Instance().tableDatas;
}

void TableDatas::CreateNewData() {
    listTables.clear();
    for (const TableConfig* table : TableConfigs::Instance().GetTablesWithType(TableType::Default)) {
        listTables.push_back(table->id);
    }
    // Without a default table in the catalogue the list stays empty and the current id keeps its
    // value.
    if (!listTables.empty()) currentTableId = listTables.front();
    SaveGame();
}

void TableDatas::CheckListTables() {
    if (listTables.empty()) CreateNewData();
}

const std::vector<int>& TableDatas::GetListTable() {
    CheckListTables();
    return listTables;
}

bool TableDatas::HasTable(int id) {
    return std::ranges::count(GetListTable(), id) > 0;
}

void TableDatas::BuyTable(int id) {
    if (HasTable(id)) return;
    listTables.push_back(id);
    SaveGame();
}

void TableDatas::SetCurrentTable(int id) {
    if (!HasTable(id)) return;
    currentTableId = id;
    SaveGame();
}
