#pragma once

#include <optional>

#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"
#include "shell/core/mono_singleton.h"

/// Rewards that spring out of where they were won and fly, one after the other, to where they are kept.
///
/// An effect only shows: it grants nothing. `callback` runs after the burst, or at once when there is nothing to show.
class FxHelper : public MonoSingleton<FxHelper> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/FxHelper";

    /// Fills the pools, a few pictures a frame.
    void PrepareBooster() { StartRoutine(OnPrepareBooster()); }

    /// `delayPer` is the seconds between one picture's flight and the next.
    void ShowCoinEffectV2(const Node* start, const Node* des, int num, float delayPer, Callback<> callback = {});
    /// The coins spread within the offsets, in interface world units. `callback` runs two seconds after the burst.
    void ShowCoinEffectWithOffset(const Node* start, const Node* des, float offsetX, float offsetY, int num,
                                  float delayPer, Callback<> callback = {});
    void ShowBoosterEffectV2(BoosterType type, const Node* start, const Node* des, int num, float delayPer,
                             Callback<> callback = {});
    void ShowBoxEffectV2(const BoosterCommodity& box, const Node* start, const Node* des, int num, float delayPer,
                         Callback<> callback = {});
    /// Flies a granted commodity to its place on the home screen.
    void ShowBoosterEffectV2(const BoosterCommodity& booster, const Node* start, float delayPer,
                             Callback<> callback = {});

private:
    struct Pool {
        float pictureSize = 0;
        const char* shortage = nullptr;
        std::vector<Picture*> ready = {};
    };
    struct Burst;

    Routine OnPrepareBooster();
    void Grow(Pool& pool);
    void ShowItems(BoosterType type, std::optional<float> startScale, float scale, const Node* start, const Node* des,
                   int num, float delayPer, Callback<> callback);
    void Play(const Burst& burst, const Node* start, const Node* des, Callback<> callback);

    Pool coins_{64, "THIẾU COIN, HÃY LÀM THÊM"};
    Pool boosters_{88, "THIẾU BOX, HÃY LÀM THÊM"};
};
