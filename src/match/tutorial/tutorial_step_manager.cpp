#include "match/tutorial/tutorial_step_manager.h"

#include "cues/box_opening/box_icons.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/rooms/game_room_content.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "platform/engine/screen.h"
#include "player_data/cards/user_change_nickname.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_manager.h"
#include "shop/cards/shop_card_datas.h"

namespace {

/// Time for a screen that a step has opened to come to rest.
constexpr float kScreenSeconds = 1;

/// The first active T on screen, with this name if one is given.
template <class T = QQuickItem>
T* FindOnScreen(const QString& name = {}) {
    for (T* item : FindAll<T>(World::Current().Canvas())) {
        if (item->isVisible() && (name.isEmpty() || item->objectName() == name)) return item;
    }
    return nullptr;
}

}  // namespace

bool TutorialStepManager::CheckAppendTutorial() {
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
    RegisterAppendTutorial(arg, args);
    Instance();
}

void TutorialStepManager::RegisterAppendTutorial(const QString& arg, const QStringList& args) {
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

void TutorialStepManager::OnShowTutorialClickAndContent(const QString& key, const QQuickItem* target,
                                                        Callback<> callback, const QString& bubble) {
    if (!target) return;
    // The bubble keeps to the half of the screen that the target is not in.
    const bool targetIsLeft =
        target->mapToItem(World::Current().Canvas(), target->boundingRect().center()).x() < Screen::Width() / 2;
    TutorialContentDialog::Say(key, {targetIsLeft ? 250.f : -250.f, 0}, bubble);
    const auto onPress = [callback] {
        callback();
        TutorialContentDialog::Dismiss();
    };
    if (auto* frame = TutorialClickDialog::PointAt(target, {}, {this, onPress})) frame->SetIsModal(true);
}

void TutorialStepManager::TutorialOpenBox() {
    const auto* boxes = FindOnScreen<BoxesUIPanel>();
    if (!boxes) return;
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_OPENBOX", boxes->GetIconBox(0),
                                  {this, [this] {
                                       TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_ROOM);
                                       LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_TUTBOX);
                                       StartRoutine(IeShowChangeNickName());
                                       Pending().arg.clear();
                                   }});
}

Routine TutorialStepManager::IeShowChangeNickName() {
    co_await Seconds(kScreenSeconds);
    if (auto* box = GameManager::Instance().FindDialog<OpenBoxV2Dialog>())
        box->OnClosed.Add(this, &TutorialStepManager::OnShowSetNickname);
}

void TutorialStepManager::OnShowSetNickname() {
    if (auto* nickname = GameManager::Instance().OnShowDialog<UserChangeNickname>())
        nickname->OnClosed.Add(this, &TutorialStepManager::TutorialJoinRoom);
}

void TutorialStepManager::TutorialJoinRoom() {
    const auto* rooms = FindOnScreen<GameRoomContent>();
    if (!rooms) return;
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_FINDMATCH", rooms->GetRoom(0));
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_JOINFIRSTGAME);
    Pending().arg.clear();
}

void TutorialStepManager::TutorialGetFreeCard() {
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_CARDFREE", FindOnScreen("shop"),
                                  {this, [this] { StartRoutine(PointAtCardTab()); }}, TutorialContentDialog::kPath);
}

Routine TutorialStepManager::PointAtCardTab() {
    co_await Seconds(kScreenSeconds);
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_CARDSTORE", FindOnScreen("cardsTab"),
                                  {this, [this] { StartRoutine(PointAtFreeCard()); }});
}

Routine TutorialStepManager::PointAtFreeCard() {
    co_await Seconds(kScreenSeconds);
    OnShowTutorialClickAndContent("TUTORIALV2_STEP_CARDREFRESH", FindOnScreen("freeCard"),
                                  {this, [this] {
                                       TutorialDatas::DoneTutorialFreeCard();
                                       Pending() = {};
                                   }});
}
