#pragma once

#include <array>

#include "platform/engine/resources.h"
#include "platform/storage/record.h"

namespace Quindle {

struct CueData;

enum class CueType { NONE = -1, COUNTRY, VIP, VIDEO, IAP };
enum class PrizeType { WATCH_VIDEO, COIN, MONEY };

/// What a cue costs.
struct CuePrize {
    PrizeType prize = PrizeType::WATCH_VIDEO;
    qint64 value = 0;
    RECORD(prize, value)
};

struct CueConfigData {
    float strength = 0;
    float time = 0;
    RECORD(strength, time)
};

struct CueConfig {
    /// More videos than anyone will watch.
    static constexpr qint64 kNotForVideos = 999;

    int id = 0;
    CueType cuetype = CueType::NONE;
    QString name;
    CuePrize prize;
    Sprite sprCue;
    CueConfigData cuedata;
    /// The product id of a cue that is sold for money.
    QString iap_key;
    RECORD(id, cuetype, name, prize, sprCue, cuedata, iap_key)

    qint64 GetCueCoin() const { return prize.prize == PrizeType::COIN ? prize.value : 0; }
    qint64 GetCueMoney() const { return prize.prize == PrizeType::MONEY ? prize.value : 0; }
    qint64 GetCountVideo() const { return prize.prize == PrizeType::WATCH_VIDEO ? prize.value : kNotForVideos; }
};

/// The cue catalogue of the offline edition. A look-up that finds nothing gives null.
struct CueConfigs {
    using Cues = std::vector<const CueConfig*>;

    std::vector<CueConfig> countryCues;
    std::vector<CueConfig> vipCues;
    std::vector<CueConfig> videoCues;
    std::vector<CueConfig> iapCues;
    RECORD(countryCues, vipCues, videoCues, iapCues)

    static const CueConfigs& Instance();

    Cues GetAllCue() const;
    const CueConfig* GetCueConfig(int id) const;
    Sprite GetCueSprite(int id) const;
    Cues GetCuesByDatas(const std::vector<CueData>& owned) const;
    int GetRandomCueID() const;
    /// Those that the player does not own.
    Cues GetCueByType(CueType type) const;
    const CueConfig* GetRandomCueByType(CueType type) const;

private:
    /// In the order of `CueType`.
    auto Lists() const { return std::array{&countryCues, &vipCues, &videoCues, &iapCues}; }
};

}  // namespace Quindle
