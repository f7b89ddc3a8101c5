#pragma once

#include "platform/storage/record.h"

/// The stickers that the player owns, and the one on the cloth.
struct StikerDatas {
    /// The plain cloth, which everyone owns.
    static constexpr int kNoSticker = 0;

    int currentSticker = kNoSticker;
    std::vector<int> stickers{kNoSticker};
    RECORD(currentSticker, stickers)

    void CreateNewData() { *this = {}; }
    /// In the order of buying; never empty.
    const std::vector<int>& GetOwnStickers();
    bool HasSticker(int id);
    /// Adds it to the owned ones. Taking the price is the caller's job.
    void BuySticker(int id);
    /// Ignored unless the sticker is owned.
    void SetCurrentSticker(int id);
};

/// The table skins that the player owns, and the one in use.
struct TableDatas {
    int currentTableId = 0;
    std::vector<int> listTables;
    StikerDatas stikerDatas;
    RECORD(currentTableId, listTables, stikerDatas)

    static TableDatas& Instance();

    /// Owns every default table and uses the first.
    void CreateNewData();
    void OpenGame() { CheckListTables(); }

    /// In the order of buying.
    const std::vector<int>& GetListTable();
    bool HasTable(int id);
    /// Adds it to the owned ones. Taking the price is the caller's job.
    void BuyTable(int id);
    /// Ignored unless the table is owned.
    void SetCurrentTable(int id);

private:
    void CheckListTables();
};
