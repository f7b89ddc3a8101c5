/*
 * Builds the game API's player requests and hands them to NetworkHelper, whose callbacks bring the
 * replies back later. The state they share is memberId_: TakeMemberId sets it from a login reply,
 * and GetBackupMoney needs it for its address. When it is still unset, LoginForBackup logs in and
 * then calls GetBackupMoney a second time.
 */
#include "services/game_api/game_manager_server.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "services/game_api/api_constant.h"
#include "services/game_api/login_resquest_data.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"

void GameManagerServer::Login() {
    Login({this, &GameManagerServer::OnLoginSuccess}, {this, &GameManagerServer::OnLoginError});
}

void GameManagerServer::Login(OnCallApiComplete successCallback, OnCallApiComplete errorCallback) {
    NetworkHelper::Instance().Put(APIConstant::url() + APIConstant::login, ToJson(LoginResquestData::OfPlayer()),
                                  std::move(successCallback), std::move(errorCallback));
}

void GameManagerServer::PushLogTutorial() {
    // With no success callback the profile is uploaded, but the reply neither sets memberId_ nor
    // updates the leaderboards.
    Login({}, {this, &GameManagerServer::OnLoginError});
}

void GameManagerServer::GetOtherUserInfo(int userid, OnCallApiComplete successCallback,
                                         OnCallApiComplete errorCallback) {
    NetworkHelper::Instance().Get(Format("{0}users/{1}", APIConstant::url(), userid), std::move(successCallback),
                                  std::move(errorCallback));
}

void GameManagerServer::GetBackupMoney(int backupId, OnCallApiComplete successCallback,
                                       OnCallApiComplete errorCallback) {
    // Without a network this passes false, so no panel covers the message box shown next.
    LoadingManager::Instance().ShowLoading(NetworkHelper::IsInternet());
    if (!NetworkHelper::IsInternet()) {
        MessageBox::Instance().ShowMessageBox(LanguageManager::GetString("TITLE_ERROR", LanguageCategory::Commons),
                                              LanguageManager::GetString("DES_NONET", LanguageCategory::Commons));
    } else if (memberId_ == kNoMember) {
        LoginForBackup(backupId, std::move(successCallback), std::move(errorCallback));
    } else {
        // The base address already ends in "/". Member 7 and backup 3 give the path
        // users/7/dailyReports/3.
        const QString url = Format("{0}users/{1}/dailyReports/{2}", APIConstant::url(), memberId_, backupId);
        NetworkHelper::Instance().Get(url, std::move(successCallback), std::move(errorCallback));
    }
}

bool GameManagerServer::TakeMemberId(const QString& loginReply) {
    LoginResponseData reply;
    if (const ReadResult read = FromJson(loginReply.toUtf8(), reply); !read) {
        Log::Error("Unreadable login reply: " + read.error);
        return false;
    }
    if (!reply.success) return false;
    // An id equal to kNoMember must count as a failure: were it accepted, GetBackupMoney would
    // find no member again and log in over and over.
    if (!reply.data || reply.data->id == kNoMember) {
        Log::Error("Unreadable login reply: it names no member");
        return false;
    }
    // Reached after every check has passed, so a failed login leaves an earlier id in place.
    memberId_ = reply.data->id;
    return true;
}

void GameManagerServer::OnLoginSuccess(const QString& reply) {
    if (!TakeMemberId(reply)) return;
    GameManager::Instance().LogMessage(Format("LOGIN SUCCESS: {0}", memberId_));
    LeaderboardManager::Instance().UpdateAllLeaderboardActive();
}

void GameManagerServer::OnLoginError(const QString& error) {
    Log::Error("LOGIN FAIL: " + error);
}

void GameManagerServer::LoginForBackup(int backupId, OnCallApiComplete successCallback,
                                       OnCallApiComplete errorCallback) {
    // The callbacks are captured by value because the reply arrives after this method has
    // returned. On success memberId_ is set, so the repeated GetBackupMoney takes the branch that
    // fetches the backup.
    const auto onReply = [=, this](const QString& reply) {
        // With the asking dialog gone, nobody would be left to lower the panel.
        if (TakeMemberId(reply) && successCallback) return GetBackupMoney(backupId, successCallback, errorCallback);
        LoadingManager::Instance().ShowLoading(false);
        errorCallback("The login was refused");
    };
    const auto onError = [this](const QString& error) {
        LoadingManager::Instance().ShowLoading(false);
        OnLoginError(error);
    };
    Login({this, onReply}, {this, onError});
}
