/*
 * Plays reward effects with pictures borrowed from two pools, one for coins and one for other
 * items. The public methods choose the pool, the count and the motion of a `Burst`, and `Play`
 * carries it out: pictures spring to random spots around the start, wait their turn and fly to the
 * target. Each goes back to its pool on landing, so pictures in flight are missing from `ready`.
 * The callback has a timer of its own and does not wait for the landings.
 */
#include "shell/effects/fx_helper.h"

#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "shell/core/game_asset_configs.h"
#include "shell/home/home_bars.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int NumCoinNeed = 30;
constexpr int kCoinsPerFrame = 5;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFlightSeconds = 0.3f;
constexpr int kCoinsOfAGrant = 10;
constexpr int kItemsOfAGrant = 5;

}  // namespace

/// How the pictures of one effect move. Distances are interface world units, times seconds.
struct FxHelper::Burst {
    Pool& pool;
    BoosterType type = BoosterType::COIN;
    int count = 0;
    float delayPer = 0;
    QVector2D spreadMin;
    QVector2D spreadMax;
    // Covers the spring away from the start only; growth and flight have their own constants.
    float seconds = 0.3f;
    /// Where the growth starts; none keeps the scale the picture came back with from its last flight.
    std::optional<float> startScale;
    float scale = 0.8f;
    QEasingCurve moveEase = QEasingCurve::OutQuad;
    QEasingCurve scaleEase = QEasingCurve::OutQuad;
    /// How much quicker each flight is than the one before.
    float hurry = 0.01f;
    float waitBeforeCallback = 0;
};

void FxHelper::ShowCoinEffectV2(const Node* start, const Node* des, int num, float delayPer, Callback<> callback) {
    Play({.pool = coins_, .count = num, .delayPer = delayPer, .spreadMin = {-2.5f, 0}, .spreadMax = {2.5f, 2}}, start,
         des, std::move(callback));
}

void FxHelper::ShowCoinEffectWithOffset(const Node* start, const Node* des, float offsetX, float offsetY, int num,
                                        float delayPer, Callback<> callback) {
    // `seconds` stays at 0.3, so the callback comes 0.3 + 2 = 2.3 seconds after the effect starts.
    const Burst burst{.pool = coins_,
                      .count = num,
                      .delayPer = delayPer,
                      .spreadMin = {-offsetX, -offsetY},
                      .spreadMax = {offsetX, offsetY},
                      .startScale = 0,
                      .scale = 0.75f,
                      .moveEase = QEasingCurve::Linear,
                      .scaleEase = QEasingCurve::OutBack,
                      .hurry = 0,
                      .waitBeforeCallback = 2};
    Play(burst, start, des, std::move(callback));
}

void FxHelper::ShowBoosterEffectV2(BoosterType type, const Node* start, const Node* des, int num, float delayPer,
                                   Callback<> callback) {
    ShowItems(type, 1, 0.9f, start, des, num, delayPer, std::move(callback));
}

void FxHelper::ShowBoxEffectV2(const BoosterCommodity& box, const Node* start, const Node* des, int num, float delayPer,
                               Callback<> callback) {
    // Without a start scale, a reused picture grows or shrinks from where its last flight left it:
    // 0.9 after a booster, 0.8 after a box.
    ShowItems(box.type, std::nullopt, 0.8f, start, des, num, delayPer, std::move(callback));
}

void FxHelper::ShowBoosterEffectV2(const BoosterCommodity& booster, const Node* start, float delayPer,
                                   Callback<> callback) {
    switch (booster.type) {
        case BoosterType::COIN:
            return ShowCoinEffectV2(start, TopMenuUI::IconOf(booster.type), kCoinsOfAGrant, delayPer, callback);
        case BoosterType::CASH:
            return ShowBoosterEffectV2(booster.type, start, TopMenuUI::IconOf(booster.type), kItemsOfAGrant, delayPer,
                                       callback);
        case BoosterType::BOX_NOMAL:
        case BoosterType::BOX_RARE:
        case BoosterType::BOX_LEGENDARY:
            // At most five pictures fly: a value of 12 gives 5, a value of 2 gives 2. The minimum
            // is taken in 64 bits, before the cast to `int`. Without a `BotMenuUI` the target is
            // null, and `Play` just runs the callback.
            return ShowBoxEffectV2(booster, start, BotMenuUI::Find() ? BotMenuUI::Find()->panelBox : nullptr,
                                   int(std::min<qint64>(booster.value, kItemsOfAGrant)), delayPer, callback);
        // Other types have no effect to show, but the caller still gets its callback.
        default: callback();
    }
}

Routine FxHelper::OnPrepareBooster() {
    co_await Seconds(0.5f);
    // One run adds 31 coins and, at every fifth step, one booster picture, which makes 6. The
    // routine rests for a frame after each five coins, so the work is spread over several frames.
    for (int made = 1; made <= NumCoinNeed + 1; ++made) {
        Grow(coins_);
        if (made % kCoinsPerFrame != 0) continue;
        Grow(boosters_);
        co_await EndOfFrame();
    }
}

void FxHelper::Grow(Pool& pool) {
    Picture* picture = pool.ready.emplace_back(Node::Create<Picture>(this));
    picture->setSize({pool.pictureSize, pool.pictureSize});
    picture->SetActive(false);
}

void FxHelper::ShowItems(BoosterType type, std::optional<float> startScale, float scale, const Node* start,
                         const Node* des, int num, float delayPer, Callback<> callback) {
    const Burst burst{.pool = boosters_,
                      .type = type,
                      .count = num,
                      .delayPer = delayPer,
                      .spreadMin = {-2, -1},
                      .spreadMax = {2, 2},
                      .seconds = 0.5f,
                      .startScale = startScale,
                      .scale = scale};
    Play(burst, start, des, std::move(callback));
}

void FxHelper::Play(const Burst& burst, const Node* start, const Node* des, Callback<> callback) {
    // Leaves before the sound and before a picture is taken from the pool.
    if (!start || !des) return callback();
    SoundManager::Instance().Play("sfx_coins");
    Pool& pool = burst.pool;
    // Effects that overlap can drain the pool. It then grows to what this burst needs, so `back()`
    // below always has a picture: with 4 ready and a count of 10, 6 are made, and they stay in the
    // pool afterwards.
    if (std::ssize(pool.ready) < burst.count) Log::Warning(pool.shortage);
    while (std::ssize(pool.ready) < burst.count) Grow(pool);

    for (int index = 0; index < burst.count; ++index) {
        Picture* picture = pool.ready.back();
        pool.ready.pop_back();
        // Set for each flight, because the pictures of one pool serve several booster types.
        picture->SetSprite(GameAssetConfigs::Instance().GetBoosterSprite(burst.type));
        picture->SetWorldPosition(start->WorldPosition());
        picture->SetActive(true);
        QVector2D spot = start->WorldPosition();
        for (const int axis : {0, 1}) spot[axis] += Random::Main().Range(burst.spreadMin[axis], burst.spreadMax[axis]);

        Tween grow = Tween::Scale(picture, burst.scale, kGrowSeconds).Ease(burst.scaleEase);
        if (burst.startScale) grow.From(*burst.startScale);
        // The interval staggers the departures. With `delayPer` 0.1 and `hurry` 0.01, the picture
        // at index 3 waits 0.3 seconds and flies for 0.3 - 0.03 = 0.27. At that `hurry`, up to 30
        // pictures keep the flight time above zero. The target's position is read now, so a target
        // that moves later is not followed.
        Sequence(picture)
            .Append(Tween::Move(picture, spot, burst.seconds).Ease(burst.moveEase))
            .Join(grow)
            .AppendInterval(burst.delayPer * float(index))
            .Append(Tween::Move(picture, des->WorldPosition(), kFlightSeconds - burst.hurry * float(index))
                        .Ease(QEasingCurve::Linear))
            .AppendCallback([picture, &pool] {
                // `pool` refers to the helper's member, not to `burst`, which is gone when this
                // runs.
                picture->SetActive(false);
                pool.ready.push_back(picture);
            });
    }
    // For 10 coins with `delayPer` 0.1 this fires after 0.3 seconds, while the last coin sets off
    // only at 0.3 + 0.9 = 1.2.
    Sequence(this).AppendInterval(burst.seconds + burst.waitBeforeCallback).OnComplete(std::move(callback));
}
