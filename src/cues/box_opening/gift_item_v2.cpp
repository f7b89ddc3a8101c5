/*
 * Takes a won item from a face-down card to its closing. ParseData resets the card, Animate or
 * AnimateInstantly brings it to its place, and OnLanded turns it over; OnDisplayComplete then
 * shows the face. An ungated card is granted on landing and waits for Hide. A card with
 * onRequireWatchVideo_ is granted only when WatchedVideo reports success, and dissolves otherwise.
 * state_ decides which calls count: Hide works only in Wait, WatchedVideo only in WaitForWatch.
 */
#include "cues/box_opening/gift_item_v2.h"

#include "cues/widgets/open_cue_dialog.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

/// Seconds.
constexpr float kTimeJump = 0.5f;
constexpr float kTimeTurn = 0.1f;
constexpr float kTimeFlyUp = 0.5f;
constexpr float kTimeFlash = 0.5f;
/// Canvas units.
constexpr float kDistanceFlyUp = 50;
/// A card flies mirrored, and turns over as it lands.
constexpr QVector2D kStartScale(-0.1f, 0.1f);
constexpr QVector2D kLandScale(-1, 1);
constexpr auto kEven = QEasingCurve::Linear;

}  // namespace

void GiftItemV2Face::ParseData(const GiftItemData& item) {
    constexpr float kCoinIconScale = 0.9f;
    const GameAssetConfigs& art = GameAssetConfigs::Instance();
    txtValue->SetText(Format("x{0}", item.amount));
    // Lights reads this flag later, so it must be set before Hide runs below.
    lightIconExtra->SetActive(!item.cueData);
    if (item.cueData) {
        uiCardCue->ShowCue(*item.cueData->config);
        txtName->SetText(item.cueData->config->DisplayName());
        if (item.booster == BoosterType::CUE)
            txtValue->SetText(LanguageManager::GetString("TITLE_GIFTITEM_CUE", LanguageCategory::Commons));
    } else if (item.booster == BoosterType::COIN) {
        ShowCommodity("Art/Cards/coin", art.GetCoinSprite(item.amount),
                      LanguageManager::GetString("TITLE_GIFTITEM_COIN", LanguageCategory::Commons), kCoinIconScale);
        txtValue->SetText(GameUtils::FormatMoneyDot(item.amount));
    } else if (IsBox(item.booster)) {
        const QString key = item.amount == 1 ? "TITLE_GIFTITEM_BOX" : "TITLE_GIFTITEM_BOXES";
        ShowCommodity("Art/Cards/box", art.GetBoosterSprite(item.booster),
                      LanguageManager::GetString(key, LanguageCategory::Commons), 1);
    } else {
        const BoosterConfig* booster = art.GetBooster(item.booster);
        ShowCommodity("Art/Cards/standard", art.GetBoosterSprite(item.booster),
                      booster ? booster->DisplayName() : QString(), 1);
    }
    Hide();
}

void GiftItemV2Face::Hide() {
    Tween::Kill(this);
    // Undoes a flash that was cut short, which would leave the light between 1 and 2.
    for (UILightUp* light : Lights()) light->SetLight(1);
    SetActive(false);
}

void GiftItemV2Face::AnimateShow(bool isFlashing) {
    Tween::Kill(this);
    SetAlpha(1);
    SetLocalPosition({});
    SetActive(true);
    goBangLarge->Play();
    for (UILightUp* light : Lights()) {
        // The tween moves a light, not the face; the id ties it to the face so that
        // Tween::Kill(this) ends it too.
        light->DoLightTo(2, 1, kTimeFlash).Id(this);
        // The endless pulse between 1 and 1.3 begins after 2 * 0.5 = 1 second, when the first
        // flash is over.
        if (isFlashing)
            light->DoLightTo(1, 1.3f, 1.5f).Delay(2 * kTimeFlash).Loops(Tween::kForever, Tween::Loop::Yoyo).Id(this);
    }
    SoundManager::Instance().Play("sfx_pellet_end");
}

void GiftItemV2Face::FadeShow() {
    SetActive(true);
    Tween::Fade(this, 1, kTimeFlyUp).From(0);
    Tween::LocalMoveY(this, 0, kTimeFlyUp).From(kDistanceFlyUp);
}

void GiftItemV2Face::ShowDouble(const GiftItemData& item) {
    txtValue->SetText(ToText(2 * item.amount));
    AnimateShow(false);
}

void GiftItemV2Face::ShowCommodity(const Sprite& card, const Sprite& icon, const QString& name, float iconScale) {
    uiCardCue->SetBackground(card);
    uiCardCue->SetTexCue({});
    iconExtra->SetSprite(icon);
    lightIconExtra->SetLocalScale(iconScale);
    txtName->SetText(name);
}

/// The card's light, and the icon's when it has one.
std::vector<UILightUp*> GiftItemV2Face::Lights() const {
    if (!lightIconExtra->IsActiveSelf()) return {uiCardCue};
    return {uiCardCue, lightIconExtra};
}

void GiftItemV2::ParseData(const GiftItemData& gift, Callback<> onHideStart, Callback<> onRequireWatchVideo) {
    Tween::Kill(this);
    data_ = gift;
    state_ = State::None;
    onHideStart_ = std::move(onHideStart);
    onRequireWatchVideo_ = std::move(onRequireWatchVideo);
    face->ParseData(gift);
    cardBlank->SetDissolve(0);
    cardBlank->SetAlpha(1);
    ShowFace(false);
    SetActive(true);
}

// state_ stays None and no flight or landing follows, so a small card is only a display: it grants
// nothing and ignores Hide.
void GiftItemV2::ParseDataSmall(const GiftItemData& gift, float delayShow) {
    ParseData(gift, {}, {});
    cardBlank->SetActive(false);
    Sequence(this).AppendInterval(delayShow).OnComplete(face, &GiftItemV2Face::FadeShow);
}

void GiftItemV2::Animate(QVector2D start, QVector2D end, Callback<> onShowCompleted) {
    constexpr float kHalf = kTimeJump / 2;
    constexpr float kArcHeight = 2;
    state_ = State::Showing;
    SetLocalScale(kStartScale);
    SetWorldPosition(start);
    // The card moves evenly to the middle in x while y eases to 2 above its end, then goes there
    // in a straight line. Its x scale runs from -0.1 through -0.4 to -1, so it stays mirrored
    // until OnLanded turns it.
    flight_ = Sequence(this)
                  .Append(Tween::MoveX(this, (start.x() + end.x()) / 2, kHalf).Ease(kEven))
                  .Join(Tween::MoveY(this, end.y() + kArcHeight, kHalf).Ease(QEasingCurve::OutQuint))
                  .Join(Tween::Scale(this, kLandScale / 2.5f, kHalf).Ease(kEven))
                  .Append(Tween::Move(this, end, kHalf).Ease(kEven))
                  .Join(Tween::Scale(this, kLandScale, kHalf).Ease(kEven))
                  .OnComplete(this, [this, onShowCompleted] {
                      OnLanded();
                      onShowCompleted();
                  });
}

void GiftItemV2::AnimateInstantly(QVector2D end) {
    state_ = State::Showing;
    SetLocalScale(kLandScale);
    SetWorldPosition(end);
    OnLanded();
}

void GiftItemV2::FinishAnimate() {
    // A card that has landed must not land again, as OnLanded would grant the item twice.
    if (!flight_.IsPlaying()) return;
    flight_.Stop(true);
    OnLanded();
}

void GiftItemV2::Hide() {
    if (state_ != State::Wait) return;
    state_ = State::Hiding;
    // RunOnce leaves nothing for OnHideCompelte to run a second time.
    onHideStart_.RunOnce();
    Tween::Kill(this, true);
    ShowFace(false);
    Sequence(this)
        .Append(Tween::LocalMoveY(this, LocalPosition().y() + kDistanceFlyUp, kTimeFlyUp))
        .Join(Tween::Fade(cardBlank, 0, kTimeFlyUp))
        .OnComplete(this, &GiftItemV2::OnHideCompelte);
}

void GiftItemV2::WatchedVideo(bool isSuccess) {
    if (state_ != State::WaitForWatch) return;
    Tween::Kill(this);
    if (!isSuccess) return DissovleThis();
    AnimateToOrigin();
    GiftManager::TakeGiftItemData(data_);
}

void GiftItemV2::DoublePrize() {
    // An ungated landing has already granted the item once, so this second grant makes up the
    // double: 50 and 50 for a face that reads 100.
    GiftManager::TakeGiftItemData(data_);
    ReportProgress(MissionID::EARN_COIN, data_.amount);
    face->ShowDouble(data_);
}

void GiftItemV2::PutAway() {
    // In flight, an ungated item is not granted yet, as OnLanded does that; putting the card away
    // early must not lose it.
    if (flight_.IsPlaying() && !onRequireWatchVideo_) GiftManager::TakeGiftItemData(data_);
    Tween::Kill(this);
    state_ = State::None;
    SetActive(false);
}

void GiftItemV2::ShowFace(bool shown) {
    if (shown)
        face->SetActive(true);
    else
        face->Hide();
    cardBlank->SetActive(!shown);
}

void GiftItemV2::OnLanded() {
    const bool gated = bool(onRequireWatchVideo_);
    // The x scale starts at -1. One pass ends at 1; a gated card takes three, to 1, back to -1 and
    // to 1 again. An even number would leave it mirrored.
    Tween::ScaleX(this, 1, kTimeTurn)
        .Loops(gated ? 3 : 1, Tween::Loop::Yoyo)
        .OnComplete(this, &GiftItemV2::OnDisplayComplete);
    if (!gated) GiftManager::TakeGiftItemData(data_);
}

void GiftItemV2::OnDisplayComplete() {
    cardBlank->SetActive(false);
    face->AnimateShow(!onRequireWatchVideo_);
    // A gated card comes here twice. RunOnce empties the callback the first time, so after the
    // video the card goes on to WaitingClose.
    if (!onRequireWatchVideo_) return WaitingClose();
    // Set before the callback, which may answer at once through WatchedVideo, and that needs this
    // state.
    state_ = State::WaitForWatch;
    onRequireWatchVideo_.RunOnce();
}

void GiftItemV2::WaitingClose() {
    if (data_.booster != BoosterType::CUE) {
        state_ = State::Wait;
        return;
    }
    // A cue gets half a second for its flash before its dialog opens; Hide has no effect until
    // then.
    Sequence(this).AppendInterval(kTimeFlash).AppendCallback([this] {
        state_ = State::Wait;
        GameManager::Instance().OnShowDialog<OpenCueDialog>(data_.cueData);
    });
}

void GiftItemV2::AnimateToOrigin() {
    constexpr float kMove = kTimeJump / 3;
    state_ = State::Showing;
    Sequence(this)
        .Append(Tween::LocalMoveX(this, LocalPosition().x() / 2, kMove).Ease(kEven))
        .Join(Tween::MoveY(this, 2, kMove).Ease(QEasingCurve::OutQuint))
        .Append(Tween::LocalMoveX(this, 0, kMove).Ease(kEven))
        .Join(Tween::LocalMoveY(this, 0, kMove).Ease(QEasingCurve::InQuint));

    // Runs beside the move and lasts as long, two turns of kMove each. The sides are swapped at a
    // scale of 0, where the card cannot be seen: first to the blank, then back to the face.
    Sequence turns(this);
    for (const bool faceUp : {false, true}) {
        turns.Append(Tween::ScaleX(this, 0, kMove / 2).Ease(kEven))
            .AppendCallback([=, this] { ShowFace(faceUp); })
            .Append(Tween::ScaleX(this, 1, kMove / 2).Ease(kEven));
    }
    turns.OnComplete(this, &GiftItemV2::OnDisplayComplete);
}

void GiftItemV2::DissovleThis() {
    state_ = State::Hiding;
    ShowFace(false);
    Tween::Value(this, 0, 1, kTimeFlyUp, [this](float gone) {
        cardBlank->SetDissolve(gone);
    }).OnComplete(this, &GiftItemV2::OnHideCompelte);
}

void GiftItemV2::OnHideCompelte() {
    state_ = State::None;
    SetActive(false);
    // Has its effect after DissovleThis, which does not run the callback itself; Hide already did.
    onHideStart_.RunOnce();
}
