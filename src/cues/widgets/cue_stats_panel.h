#pragma once

#include "cues/collection/cue_data.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

/// Power, aim, spin and time, in the order in which every screen lists them.
std::array<float, 4> StatValues(const CueStats& stats);

/// A cue's four statistics as bars, each with a paler one behind it; `KitCueStats` draws it.
class CueStatsPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_LIST(Picture, front)
    WIRED_LIST(Picture, back)

    void ParseStats(const CueStats& statsFront, const std::optional<CueStats>& statsBack = std::nullopt);
    /// What the cue does now, or would once unlocked, before what it can come to.
    void ParseProgress(const CueData& cue);
};

/// A cue on the plate of its tier, with its name and statistics; `KitCuePlate` draws it.
class CueStatUI : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtCueName)
    WIRED(Picture, imgCue)
    WIRED(Picture, imgBgCue)
    WIRED(Picture, imgBgName)
    WIRED(CueStatsPanel, cueStats)

    /// All but the bars.
    void ParseLook(const ShopCueConfig& config);
    /// The bars show `level` before the top level.
    void ParseData(const ShopCueConfig& config, int level);
    /// The player's own cue. One that is missing or not unlocked is refused, with an error, and the plate stays as it
    /// was.
    void ParseData(const CueData* data);
    void ParseFullStatData(const ShopCueConfig& config) { ParseData(config, config.MaxLevel()); }
};
