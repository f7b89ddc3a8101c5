/*
 * Shows one board at a time and fetches it in pages. A choice in either strip leads to
 * RequestUpdate(), which shows the rows already held and asks for the first page only if there are
 * none; scrolling near the end leads to RequestNextPage(). One page request runs at a time, marked
 * by isWaitingResponse_ and closed by EndWait(). Page and user answers are tied to opening_, which
 * OnHide() destroys, and the player's own entry is tied to mainDataRequest_.
 */
#include "competition/boards/leader_board_dialog.h"

#include "competition/leaderboard/board_texts.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "player_data/record/user_info.h"
#include "services/game_api/game_manager_server.h"
#include "services/game_api/login_resquest_data.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kSideSlideSeconds = 0.5f;
constexpr float kSideAwayX = 1000;

/// The seconds left on the player's coin board; -1 when there is none that ends.
double GetTimeRemain() {
    // Both times become doubles before the subtraction, so a board that ended a minute ago gives
    // -60 and cannot wrap around.
    const std::optional<LeaderboardInfoData> board = LeaderboardManager::Instance().TopCoinLeaderboard();
    return board && board->timeType != LeaderboardTime::Forever ? double(board->end) - double(Clock::UnixSeconds())
                                                                : -1;
}

}  // namespace

void LeaderBoardDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    GameManagerServer::Instance().Login();
    Tween::Kill(rightRankBoard);
    Tween::LocalMoveX(rightRankBoard, 0, kSideSlideSeconds).From(kSideAwayX).Ease(QEasingCurve::InOutBounce);
    ShowMainPanel();
    timeStampRemain_ = GetTimeRemain();

    opening_.emplace();
    // An answer dropped with the last opening never reached EndWait(), so the flag may still be
    // set from then.
    isWaitingResponse_ = false;
    PrepareBoardID();
    const Callback<int> onChoice{this, [this](int) { RequestUpdate(); }};
    tabBase->NewInit(onChoice);
    rangeTabBase->NewInit(onChoice);
    tabBase->recyclerView->OnScrolledToNearlyBottom.Add(this, &LeaderBoardDialog::RequestNextPage);
    // NewInit() goes back to the first tabs without reporting it, so the first request has to be
    // made by hand.
    RequestUpdate();
}

void LeaderBoardDialog::OnHide() {
    BaseDialog::OnHide();
    Tween::Kill(rightRankBoard);
    Tween::LocalMoveX(rightRankBoard, kSideAwayX, kSideSlideSeconds);
    // From here on late answers are dropped, and RequestNextPage() and row clicks do nothing while
    // the panel slides out.
    opening_.reset();
    ShowLoading(false);
}

void LeaderBoardDialog::Update() {
    // Counts down by frame time from the value taken in OnShow(); the clock is not read again
    // until the next opening.
    timeStampRemain_ -= Clock::DeltaTime();
    if (timeStampRemain_ <= 0) return txtTime->SetText(BoardTexts::Get("LEADERBOARD_END"));
    const QString left = GameUtils::ConvertFloatToTime(float(timeStampRemain_), BoardTexts::DaysAndClock());
    txtTime->SetText(BoardTexts::Get("LEADERBOARD_TIMER", GameUtils::WrapColor(left, "yellow")));
}

// Fills both ranges anew, which drops the pages of the last opening. The order of the entries has
// to match the order of the tabs, since SelectedTab() finds them by index. The coin board has one
// ID for both ranges; only Region() tells its requests apart.
void LeaderBoardDialog::PrepareBoardID() {
    using Ids = LeadboardIDConfig;
    const QString coins = LeaderboardManager::Instance().TopCoin();
    leaderboardIDConfig_[kWorld] = {{coins}, {Ids::WORLD_VP}, {Ids::WORLD_WINSTREAK}, {Ids::WORLD_EVENTMODE}};
    leaderboardIDConfig_[kLocal] = {{coins}, {Ids::LOCAL_VP}, {Ids::LOCAL_WINSTREAK}, {Ids::LOCAL_EVENTMODE}};
}

LeaderboardTabData& LeaderBoardDialog::SelectedTab() {
    return leaderboardIDConfig_[rangeTabBase->CurrentIndex()][tabBase->CurrentIndex()];
}

// An empty region stands for the whole world.
QString LeaderBoardDialog::Region() const {
    return rangeTabBase->CurrentIndex() == kLocal ? UserInfo::Instance().CountryCode() : QString();
}

void LeaderBoardDialog::RequestUpdate() {
    // The entry of the previous tab must not stay beside the new board; it comes back with the
    // answer to RequestMainData().
    mainPlayerBoard->SetActive(false);
    ShowRows(true);
    if (SelectedTab().dataGet.empty())
        RequestNextPage();
    else
        RequestMainData();
}

void LeaderBoardDialog::RequestNextPage() {
    if (isWaitingResponse_ || !opening_) return;
    isWaitingResponse_ = true;
    ShowLoading(true);
    RequestMainData();
    // Without a network the request would be dropped, and never answered.
    if (!NetworkHelper::IsInternet()) return OnGetNextPageUpdateError("no network");
    const LeaderboardTabData& tab = SelectedTab();
    // pageIndex counts the pages received and the request counts from 1: with two pages held, it
    // asks for page 3.
    LeaderboardManager::Instance().GetLeaderboardTop3(
        tab.tabID, {&*opening_, [this](const QString& reply) { OnGetNextPageUpdateResponse(reply); }},
        {&*opening_, [this](const QString& error) { OnGetNextPageUpdateError(error); }}, Region(), tab.pageIndex + 1,
        NUM_USER_PER_PAGE);
}

void LeaderBoardDialog::OnGetNextPageUpdateResponse(const QString& reply) {
    const auto members = LeaderboardResponse::DataOf(reply);
    // Leaves before pageIndex moves, so the same page is asked for again next time.
    if (!members) return OnGetNextPageUpdateError("unreadable page");
    // The answer is stored under the tab selected now. That is the tab it was requested for,
    // because ShowLoading() keeps both strips locked during the wait.
    LeaderboardTabData& tab = SelectedTab();
    ++tab.pageIndex;
    for (const LeaderboardMemberData& member : *members) {
        if (!member.publicID.isEmpty()) tab.dataGet.emplace_back(member);
    }
    // Keeps the scroll position, so the new rows appear below the ones being read. It also hides
    // the failure text, so EndWait() has to come after it.
    ShowRows(false);
    EndWait(false);
}

void LeaderBoardDialog::OnGetNextPageUpdateError(const QString& error) {
    Log::Info("REQUEST LEADERBOARD FALSE: " + error);
    Log::Error("CAN NOT GET LEADER BOARD DATA. TRY AGAIN LATER");
    EndWait(true);
}

void LeaderBoardDialog::EndWait(bool failed) {
    isWaitingResponse_ = false;
    ShowLoading(false);
    // A failed later page leaves the rows already shown and says nothing; the text appears only
    // when the board has no rows at all.
    txtCannotFetch->SetActive(failed && SelectedTab().dataGet.empty());
}

void LeaderBoardDialog::ShowRows(bool isMoveBackTop) {
    txtCannotFetch->SetActive(false);
    tabBase->ParseData(SelectedTab().dataGet, {this, &LeaderBoardDialog::CallbackClickItem}, isMoveBackTop);
}

void LeaderBoardDialog::RequestMainData() {
    // Replacing the owner drops the answer to the previous request, so a slow reply for one tab
    // cannot fill in the entry under another.
    mainDataRequest_.emplace();
    LeaderboardManager::Instance().GetPlayerLeaderboard(
        SelectedTab().tabID, {&*mainDataRequest_, [this](const QString& reply) { GetMainDataSuccessResponse(reply); }},
        {this, [](const QString& error) { Log::Info("GET MAIN PLAYER DATA ERROR " + error); }}, Region());
}

void LeaderBoardDialog::GetMainDataSuccessResponse(const QString& reply) {
    const auto member = PlayerLeaderboardResponse::DataOf(reply);
    // A reply without an entry keeps the row hidden.
    mainPlayerBoard->SetActive(member.has_value());
    if (member) mainPlayerBoard->ParseData(LeaderBoardItemData(*member), {this, &LeaderBoardDialog::CallbackClickItem});
}

void LeaderBoardDialog::ShowLoading(bool isShow) {
    gLoadingPanel->SetActive(isShow);
    tabBase->SetActiveTab(!isShow);
    rangeTabBase->SetActiveTab(!isShow);
}

void LeaderBoardDialog::CallbackClickItem(const LeaderBoardV2Item& row) {
    // Ignores clicks while an answer is awaited, while the dialog is turning over and after it was
    // closed.
    if (gLoadingPanel->IsActive() || switching_.IsRunning() || !opening_) return;
    if (row.IsMain()) return UserInfoDialog::Open();
    if (!NetworkHelper::IsInternet()) return OnUserInfoError();
    ShowLoading(true);
    GameManagerServer::Instance().GetOtherUserInfo(row.Data().id,
                                                   {&*opening_, [this](const QString& reply) { OnUserInfo(reply); }},
                                                   {&*opening_, [this](const QString&) { OnUserInfoError(); }});
}

void LeaderBoardDialog::OnUserInfo(const QString& reply) {
    const std::optional<LoginResquestData> user = LoginResponseData::DataOf(reply);
    if (!user) return OnUserInfoError();
    // A page may have been requested by scrolling while the user was being fetched; its loading
    // state must then outlast this answer.
    ShowLoading(isWaitingResponse_);
    if (auto* card = GameManager::Instance().OnShowDialog<UserInfoIngameDialog>()) card->ParseData(*user);
}

void LeaderBoardDialog::OnUserInfoError() {
    ShowLoading(isWaitingResponse_);
    Log::Error("CAN NOT GET USER DATA. TRY AGAIN LATER");
}

// Brings the front back from any point of a turn. A turn stopped halfway may have left the panel
// at zero width, hidden, or with the close button disabled, so each of these is set again.
void LeaderBoardDialog::ShowMainPanel() {
    switching_.Stop();
    Tween::Kill(mainPanel);
    mainPanel->SetLocalScale(1);
    mainPanel->SetActive(true);
    tfInfoDialog->SetActive(false);
    btnCloseDialog->SetInteractable(true);
}

void LeaderBoardDialog::SwitchDialog() {
    if (switching_.IsRunning()) return;
    tfInfoDialog->OnShow();
    switching_ = StartRoutine(mainPanel->IsActive() ? Turn(mainPanel, tfInfoDialog) : Turn(tfInfoDialog, mainPanel));
}

// Imitates turning a card: `from` narrows to nothing, the two swap, and `to` widens, which takes
// twice transitionTime. The close button is off throughout.
Routine LeaderBoardDialog::Turn(Node* from, Node* to) {
    btnCloseDialog->SetInteractable(false);
    Tween::ScaleX(from, 0, transitionTime);
    co_await Seconds(transitionTime);
    from->SetActive(false);
    to->SetActive(true);
    // Starts from 0 whatever width an earlier turn left behind.
    Tween::ScaleX(to, 1, transitionTime).From(0);
    co_await Seconds(transitionTime);
    btnCloseDialog->SetInteractable(true);
}
