/*
 * Connects the game to the Facebook wrapper and to the Graph API. LoginFacebook stores its
 * callback; when CSocialManager raises OnGetInfoFacebookUserCompleted, OnUserInfo reads the
 * details, asks for the picture and answers that callback. RegisterCallback must have run for this
 * path to work. The Graph requests pass their reply text on and turn an error into an empty
 * answer.
 */
#include "services/social/fb_manager.h"

#include "services/game_api/network_helper.h"
#include "services/maker_api/brelin_network_helper.h"
#include "services/social/c_social_manager.h"

namespace {

/// `request` ends where one more query parameter may follow.
QString GraphUrl(const QString& request, const QString& token) {
    // "me?" becomes "me?access_token=" plus the token; a request that already has parameters must
    // end in "&".
    return Http::BaseUrl("graphApi") + request + "access_token=" + Http::Escape(token);
}

}  // namespace

void FBManager::RegisterCallback() {
    CSocialManager::Instance().OnGetInfoFacebookUserCompleted.Add(this, &FBManager::OnUserInfo);
}

void FBManager::UnRegisterCallback() {
    CSocialManager::Instance().OnGetInfoFacebookUserCompleted.Remove(this);
}

bool FBManager::IsLoginFacebook() const {
    return CSocialManager::Instance().IsLoginFacebook();
}

void FBManager::LoginFacebook(Callback<UserFacebookData> callback) {
    callback_ = std::move(callback);
    CSocialManager::Instance().LoginFacebook();
}

void FBManager::Logout() {
    CSocialManager::Instance().LogoutFB();
}

QImage FBManager::GetAvatarFacebook() const {
    return CSocialManager::Instance().GetAvatarFacebook();
}

QMap<QString, QString> FBManager::GetFacebookUserDatails() const {
    return CSocialManager::Instance().facebookUserDetails;
}

void FBManager::GetUserInfo(const QString& token, Callback<QString> callback) {
    BrelinsDatas::BrelinNetworkHelper::Instance().Get(GraphUrl("me?", token), callback, AnswerEmpty(callback));
}

void FBManager::GetAvatar(const QString& id, const QString& token, Callback<QString> callback) {
    Log::Info("USER ID: " + id);
    NetworkHelper::Instance().GetUrl(GraphUrl("me/picture?type=large&", token), callback, AnswerEmpty(callback));
}

void FBManager::GetFriend(const QString& token, Callback<QString> callback) {
    NetworkHelper::Instance().Get(GraphUrl("me/friends?limit=500&offset=0&", token), callback, AnswerEmpty(callback));
}

void FBManager::OnUserInfo() {
    const QMap<QString, QString> details = GetFacebookUserDatails();
    const QString id = details["id"];
    const QString name = details["name"];
    // Missing keys read as empty text, so incomplete details end here and callback_ is not called.
    if (id.isEmpty() || name.isEmpty()) return;
    // If the picture request fails, AnswerEmpty still runs the lambda, so the identity arrives
    // with an empty avatar. callback_ is read at that moment, so a LoginFacebook call made in
    // between replaces the receiver.
    GetAvatar(id, {}, {this, [=, this](const QString& avatar) { callback_({id, name, avatar, {}}); }});
}

Callback<QString> FBManager::AnswerEmpty(Callback<QString> callback) {
    return {this, [callback](const QString& error) {
                Log::Error("ERROR: " + error);
                callback({});
            }};
}
