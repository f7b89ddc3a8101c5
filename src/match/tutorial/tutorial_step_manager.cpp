/*
 * Leads the player through the home screen by framing one widget after another.
 * `CheckAppendTutorial` picks the sequence and stores it in `Pending`, and creating the instance
 * leads to `Start`, which chooses the first step from that request or from the saved phase. Each
 * step hands the next one to `PointOnAndWait` as the callback of a press, or hooks it to a
 * dialog's `OnClosed`. A step whose widget is not found does nothing, and the chain rests there.
 */
#include "match/tutorial/tutorial_step_manager.h"

#include "cues/box_opening/box_icons.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/rooms/game_room_content.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "player_data/cards/user_change_nickname.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_manager.h"
#include "shop/cards/card_screens.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/screens/shop_v2_dialog.h"

namespace {

/// Time for the box that the first step's tap opens to come up.
constexpr float kScreenSeconds = 1;

// Where each frame stands on its widget, in canvas units.
/// A room's card carries its shadow below and beside it, which the frame leaves out.
const FrameFit kRoomFit{.grow = {-18, -10}, .offset = {0, 5}};
/// The room that a frame leaves around the shop's controls, so that it cuts none of their words.
const QVector2D kShopMargin = QVector2D(0.3f, 0.2f) * Node::kWorldUnit;
// The offset counts y upwards, so this frame sits a little left of and above the icon's centre.
const FrameFit kShopIconFit{.grow = kShopMargin, .offset = QVector2D(-0.1f, 0.1f) * Node::kWorldUnit};
const FrameFit kCardTabFit{.grow = kShopMargin};
const FrameFit kFreeCardFit{.grow = kShopMargin};
/// The plain bubble that asks for the shop, from the centre of the screen.
constexpr QVector2D kCardFreeWords(300, -100);

/// The first active T on screen, with this name if one is given.
template <class T = QQuickItem>
T* FindOnScreen(const QString& name = {}) {
    for (T* item : FindAll<T>(World::Current().Canvas())) {
        // `isVisible` is false as well for an item under a hidden parent, so widgets on a hidden
        // page are passed over.
        if (item->isVisible() && (name.isEmpty() || item->objectName() == name)) return item;
    }
    return nullptr;
}

/// The shop's card that holds `button`.
const QQuickItem* CardOf(const QQuickItem* button) {
    // Accepts null and returns null when no ancestor is a card, which `PointOnAndWait` takes as
    // nothing to frame.
    QQuickItem* card = button ? button->parentItem() : nullptr;
    while (card && !qobject_cast<ShopCardV2Item*>(card)) card = card->parentItem();
    return card;
}

}  // namespace

bool TutorialStepManager::CheckAppendTutorial() {
    // The order sets the priority: an unfinished tutorial comes before the free card, and that
    // before a registered request. The first two overwrite what was registered. The result is true
    // for each phase below the final one, even those for which `Start` has no step.
    if (!TutorialDatas::IsTutorialCompleted())
        SummonTutorialStepManager({});
    else if (CheckTutorialFreeCard())
        SummonTutorialStepManager(ARG_TUT_GET_CARD);
    else if (const Request pending = Pending(); !pending.arg.isEmpty())
        SummonTutorialStepManager(pending.arg, pending.args);
    else
        return false;
    return true;
}

void TutorialStepManager::SummonTutorialStepManager(const QString& arg, const QStringList& args) {
    // Stored before the instance is created, because `Start` reads the request.
    RegisterAppendTutorial(arg, args);
    Instance();
}

void TutorialStepManager::RegisterAppendTutorial(const QString& arg, const QStringList& args) {
    // There is room for one request, so a new one replaces the last. An empty `arg` stands for the
    // tutorial's own steps.
    Pending() = {arg, args};
}

bool TutorialStepManager::CheckTutorialFreeCard() {
    return ShopCardDatas::Instance().typeCard == ShopCardType::FREE && TutorialDatas::CheckNeedShowTutorialFreeCard();
}

void TutorialStepManager::Start() {
    const QString& arg = Pending().arg;
    if (arg == ARG_TUT_GET_CARD) return TutorialGetFreeCard();
    if (!arg.isEmpty()) return;  // the cue sequences have no steps
    if (TutorialDatas::TUTORIAL_PHASE() == TutorialDatas::TUT_PHASE_BOX) return TutorialOpenBox();
    if (TutorialDatas::TUTORIAL_PHASE() == TutorialDatas::TUT_PHASE_ROOM) TutorialJoinRoom();
}

void TutorialStepManager::OnShowTutorialClickAndContent(const QString& key, const QQuickItem* target, FrameFit fit,
                                                        Callback<> callback) {
    // Without a target there is neither bubble nor frame, and `callback` does not run.
    if (!target) return;
    GameManager& manager = GameManager::Instance();
    if (!tutContent) tutContent = manager.OnShowDialogAt<TutorialContentDialog>(TutorialContentDialog::kGirlPath);
    if (!tutContent) return;
    if (manager.FindDialog<TutorialContentDialog>() == tutContent)
        tutContent->OnTutorialKey(key, {});
    else
        tutContent->SetWords(key);
    const auto onPress = [callback] {
        // The step's own work comes first, then the bubble goes, and the frame closes last, after
        // this handler has returned.
        callback();
        TutorialContentDialog::Dismiss();
    };
    PointOnAndWait(target, std::move(fit), {this, onPress}, true);
}

void TutorialStepManager::TutorialOpenBox() {
    const auto* boxes = FindOnScreen<BoxesUIPanel>();
    if (!boxes) return;
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_OPENBOX", boxes->GetIconBox(0), {},
                                  {this, [this] {
                                       // Saved at the press, not when the step is shown: leaving
                                       // before it repeats the box step, while leaving after it
                                       // resumes at the room.
                                       TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_ROOM);
                                       LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_TUTBOX);
                                       StartRoutine(IeShowChangeNickName());
                                       Pending().arg.clear();
                                   }});
}

Routine TutorialStepManager::IeShowChangeNickName() {
    // The press also reaches the box under the frame, whose dialog needs time to open. If none is
    // found after the wait, the chain stops here, but the saved phase lets a later `Start` go on
    // with the room.
    co_await Seconds(kScreenSeconds);
    if (auto* box = GameManager::Instance().FindDialog<OpenBoxV2Dialog>())
        box->OnClosed.Add(this, &TutorialStepManager::OnShowSetNickname);
}

void TutorialStepManager::OnShowSetNickname() {
    // The room step waits for the nickname dialog to close, so that its frame is not put up
    // underneath it.
    if (auto* nickname = GameManager::Instance().OnShowDialog<UserChangeNickname>())
        nickname->OnClosed.Add(this, &TutorialStepManager::TutorialJoinRoom);
}

void TutorialStepManager::TutorialJoinRoom() {
    const auto* rooms = FindOnScreen<GameRoomContent>();
    if (!rooms) return;
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_FINDMATCH", rooms->GetRoom(0), kRoomFit);
    // Logged when the step is reached, not at the press as for the box. The phase is not advanced
    // here, so the step comes up again as long as `TUT_PHASE_ROOM` is saved.
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_JOINFIRSTGAME);
    Pending().arg.clear();
}

void TutorialStepManager::TutorialGetFreeCard() {
    const auto* shop = FindOnScreen<IconShopV2>();
    if (!shop) return;
    TutorialContentDialog::Dismiss();
    // The frame stays open after this press, and the next step moves it to the card tab.
    PointOnAndWait(shop, kShopIconFit, {this, &TutorialStepManager::PointAtCardTab}, false);
    TutorialContentDialog::Say("TUTORIALV2_STEP_CARDFREE", kCardFreeWords);
}

void TutorialStepManager::PointAtCardTab() {
    // The shop must be open before the lookup of its tab below, which happens in this same call.
    ShopV2Dialog::Open();
    // `Say` would keep the plain bubble and only change its words; dismissing it lets the coach's
    // open instead.
    TutorialContentDialog::Dismiss();
    TutorialContentDialog::Say("TUTORIALV2_STEP_CARDSTORE", {}, TutorialContentDialog::kGirlPath);
    PointOnAndWait(FindOnScreen("cardsTab"), kCardTabFit, {this, &TutorialStepManager::PointAtFreeCard}, false);
}

void TutorialStepManager::PointAtFreeCard() {
    auto* shop = GameManager::Instance().FindDialog<ShopV2Dialog>();
    if (!shop) return;
    // At once, so that the free card is there for the frame to follow as its page glides in.
    shop->tab->ChangeTab(int(ShopV2TabId::CARD));
    TutorialContentDialog::Say("TUTORIALV2_STEP_CARDREFRESH", {}, TutorialContentDialog::kGirlPath);
    // The last step of the sequence, so this press does close the frame.
    PointOnAndWait(CardOf(FindOnScreen("freeCard")), kFreeCardFit, {this, &TutorialStepManager::TakeFreeCard}, true);
}

void TutorialStepManager::TakeFreeCard() {
    TutorialContentDialog::Dismiss();
    // Writes the mark that keeps `CheckTutorialFreeCard` false from now on. Clearing the request
    // then makes `CheckNoOtherTutorial` true again.
    TutorialDatas::DoneTutorialFreeCard();
    Pending() = {};
}

TutorialClickDialog* TutorialStepManager::PointOnAndWait(const QQuickItem* target, FrameFit fit, Callback<> next,
                                                         bool closes) {
    if (!target) return nullptr;
    auto* frame = TutorialClickDialog::PointAt(target, std::move(fit), std::move(next));
    if (!frame) return nullptr;
    // Has to follow `PointAt`, which sets the flag back to true.
    frame->isNeedClose = closes;
    frame->SetIsModal(true);
    return frame;
}
