#pragma once

#include "platform/storage/record.h"

/// The avatar borders that the player owns. The one on show is part of the player's identity.
struct UserBorderData {
    static constexpr int VERSION_BORDER = 1;

    std::vector<int> idBorders;
    int verBorder = 0;
    RECORD(idBorders, verBorder)

    static UserBorderData& Instance();

    /// Rebuilds, from the achievements, a list that is empty or was saved under another version.
    void OpenGame();
    void AddBorder(int id);
    bool HasBorder(int id) const;
    const std::vector<int>& GetColelctedBorders() const { return idBorders; }
    std::vector<int> GetAchievemetBordersColected() const;
};
