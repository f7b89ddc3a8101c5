/*
 * Fills the settings drawer from the saved switches, language and identifiers each time it is
 * shown, and passes every change straight to the manager that keeps it. The main drawer and its
 * two side drawers slide between x 0 and a point past the edge. A backup code travels from the
 * input field to the server, then to a confirmation box whose callback pays the coins. Awake has
 * to run first, as it places the drawers and adds the listeners that later steps count on.
 */
#include "shell/settings/setting_dialog.h"

#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "platform/storage/settings.h"
#include "platform/ui/reading.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/facebook_login.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_info.h"
#include "player_data/record/user_settings.h"
#include "services/analytics/fire_base_manager.h"
#include "services/game_api/game_manager_server.h"
#include "services/logging/log_categories.h"
#include "services/social/fb_manager.h"
#include "shell/core/game_define.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/home/home_bars.h"
#include "shell/notices/notification.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/vibration.h"
#include "shell/utilities/game_utils.h"
#include "shop/screens/shop_v2_dialog.h"

namespace {

/// How far a drawer stands from its place when it is out of sight.
constexpr float kDrawnAway = 500;

/// The drawers stand on the side that a reader comes to last, and are put away past that edge.
float DrawnAway() {
    return Reading::Forward(kDrawnAway);
}

// Coins, paid once for each player record, because the isLike flag guards the payment.
constexpr qint64 kLikeReward = 1000;
// This and the next two are keys into Settings, not addresses; the text stored under a key is what
// gets opened.
constexpr auto kPolicySetting = "privacyPolicy";
constexpr auto kFanPageSetting = "fanPage";
constexpr auto kFanPageAppSetting = "fanPageApp";

QString FeatureText(const QString& key) {
    return LanguageManager::GetString(key, LanguageCategory::Feature);
}
QString CommonText(const QString& key) {
    return LanguageManager::GetString(key, LanguageCategory::Commons);
}
// Takes a key of the Feature category, not a finished text.
void Toast(const QString& key) {
    Notification::Instance().ShowNotification(FeatureText(key));
}
void Click() {
    SoundManager::Instance().PlayButtonClick();
}

}  // namespace

void SettingDialog::Awake() {
    LanguageManager::Instance().OnLanguageReloaded.Add(this, &SettingDialog::RefreshSomeTexts);
    // Gaining and losing the focus both raise the flag, since the argument is ignored.
    // OpenFacebookPage lowers it just before it needs it.
    World::Current().onFocusChanged.Add(this, [this](bool) { leftApp_ = true; });
    for (Node* drawer : {panel, panelLanguage, panelID}) drawer->SetLocalPosition({DrawnAway(), 0});
    // The web page decides whether the button shows, not the app address, because the page is what
    // OpenFacebookPage falls back on.
    btnLike->SetActive(!Settings::Text(kFanPageSetting).isEmpty());
    btnRate->SetActive(!Settings::Text(GameDefine::LINK_GAME).isEmpty());
    // Both buttons hang on the same key, so they appear or vanish together.
    for (Node* button : {btnTermsService, btnPolicy}) button->SetActive(!Settings::Text(kPolicySetting).isEmpty());
}

void SettingDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    // A switch that has to turn to show its setting runs its handler: the setting is applied again, with its click.
    toggleSound->SetOn(SoundManager::Instance().IsSound());
    toggleMusic->SetOn(SoundManager::Instance().IsMusic());
    toggleVibrate->SetOn(Vibration::IsVibrate());
    toggleClickToAim->SetOn(UserSettingData::Instance().isTapToBall);
    // Toggles are matched to languages by their order alone: with a language value of 2 the third
    // toggle goes on and the others off. No handler is told, so showing the present language does
    // not count as choosing it.
    int language = 0;
    for (Toggle* toggle : langToggle->Children<Toggle>())
        toggle->SetOnWithoutNotify(language++ == int(UserLanguageData::Instance().Language));
    gUpgradeVersion->SetActive(FireBaseManager::IsUpdate());
    RefreshSomeTexts();
    ParseID();
}

// The click that follows depends on the sound switch, not on the music switch.
void SettingDialog::OnClickMusic(bool isOn) {
    SoundManager::Instance().OnChangeMusic(isOn);
    Click();
}

void SettingDialog::OnClickSound(bool isOn) {
    SoundManager::Instance().OnChangeSounds(isOn);
    // Comes after the new value is saved, because the click itself asks for the sound switch:
    // turning sound off is silent, turning it on is heard.
    Click();
}

void SettingDialog::OnClickVibrate(bool isOn) {
    Vibration::SetVibrate(isOn);
    Click();
}

void SettingDialog::OnClickToAim(bool isOn) {
    UserSettingData::Instance().ChangeClickToAim(isOn);
    Click();
}

// The index must be a value of LanguageDefine, as it is cast without a range check. Texts set by
// code are renewed through the OnLanguageReloaded listener from Awake.
void SettingDialog::ClickChangeLanguage(int languageIndex) {
    LanguageManager::Instance().ChangeLanguage(LanguageDefine(languageIndex));
    Click();
}

void SettingDialog::ClickShowLanguage(bool isShow) {
    Click();
    ShowPanel(isShow, panelLanguage);
}

void SettingDialog::ClickShowID(bool isShow) {
    Click();
    ShowPanel(isShow, panelID);
}

void SettingDialog::OnClick_CopyToClipBoard(const QString& text) {
    // Without this an empty identifier would be announced as copied.
    if (text.isEmpty()) return;
    GameUtils::CopyToClipboard(text);
    Toast("SETTING_USERINFO_MESS_COPIETOBOARD");
}

void SettingDialog::OnClick_RequestBackup() {
    if (iptBackupCode->Text().isEmpty()) return;
    bool isNumber = false;
    // Text such as "12a" and a number too large for an int, such as 3000000000, both leave
    // isNumber false and are reported as a wrong format.
    const int code = iptBackupCode->Text().toInt(&isNumber);
    if (!isNumber) return Toast("SETTING_USERINFO_MESS_WRONGFORMAT");
    // Refusing here spares the server a request. The reply is checked again by the id that it
    // carries.
    if (!UserRestoreData::Instance().IsRestoreIDValid(code)) return RefuseRedeemedCode();
    GameManagerServer::Instance().GetBackupMoney(code, {this, &SettingDialog::OnBackupResponseSuccess},
                                                 {this, &SettingDialog::OnBackupResponseError});
}

// Also serves as the contact button of RefuseRedeemedCode. It runs as a routine because the page
// opening waits a second in between.
void SettingDialog::ClickLike() {
    StartRoutine(OpenFacebookPage());
}

void SettingDialog::ClickLoginFacebook() {
    // A login is answered later, so ParseID goes along as its callback; after a logout it is
    // called directly.
    if (!FBManager::Instance().IsLoginFacebook()) return LogInToFacebook({this, &SettingDialog::ParseID});
    FBManager::Instance().Logout();
    ParseID();
}

void SettingDialog::ClickRate() {
    OpenAndClose(GameDefine::LINK_GAME);
}
void SettingDialog::ClickTermsService() {
    OpenAndClose(kPolicySetting);
}
void SettingDialog::ClickPolicy() {
    OpenAndClose(kPolicySetting);
}

void SettingDialog::ClickShop() {
    ShopV2Dialog::Open();
    ClickCloseDialog();
}

void SettingDialog::AnimationShow() {
    Tween::LocalMoveX(panel, 0, transitionTime)
        .Ease(QEasingCurve::OutBack)
        .OnComplete(this, &SettingDialog::OnCompleteShow);
    // The fade in starts from 0 whatever the opacity is now, while the fade out in AnimationHide
    // names no start.
    Tween::Fade(this, 1, transitionTime).From(0).Id(panel);
    SoundManager::Instance().Play("snd_PanelIn");
}

void SettingDialog::AnimationHide() {
    Tween::LocalMoveX(panel, DrawnAway(), transitionTime)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &SettingDialog::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Id(panel);
    // Both side drawers leave with the main one, open or not, so the next show starts with the
    // main drawer alone.
    ShowPanel(false, panelID);
    ShowPanel(false, panelLanguage);
}

void SettingDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Waits until the drawer is gone, so the typed code does not vanish before the player's eyes.
    iptBackupCode->SetText({});
}

void SettingDialog::ShowPanel(bool isShow, Node* drawer) {
    // Ends a slide still under way. Otherwise the completion of an earlier hide could switch off a
    // drawer that has just been opened again.
    Tween::Kill(drawer);
    // A drawer coming in must be active before it moves; one going out stays active until its
    // slide is complete.
    if (isShow) drawer->SetActive(true);
    Tween::LocalMoveX(drawer, isShow ? 0 : DrawnAway(), transitionTime).OnComplete(drawer, [=] {
        drawer->SetActive(isShow);
    });
}

// Runs on show, after a language reload and at the end of the like reward, so it must depend on
// nothing but saved state.
void SettingDialog::RefreshSomeTexts() {
    const bool liked = UserSettingData::Instance().isLike;
    txtVersion->SetText(Format("{0}: {1}", FeatureText("SETTING_TITLE_VERSION"), Device::Instance().AppVersion()));
    txtLikeUs->SetText(liked ? "FANPAGE" : FeatureText("SETTING_TITLE_LIKEUS"));
    panelLike->SetActive(!liked);
}

void SettingDialog::ParseID() {
    const UserInfo& player = UserInfo::Instance();
    const int member = GameManagerServer::Instance().MemberId();
    // A player without a member number gets an empty field instead of the marker value.
    txtUserID->SetText(member == GameManagerServer::kNoMember ? QString() : ToText(member));
    txtFBID->SetPlainText(player.facebook.id);
    txtDeviceID->SetPlainText(player.id);
    // Both controls are optional in the template, hence the null checks. The panel follows the
    // player record, the button text follows FBManager.
    if (panelLoginFB) panelLoginFB->SetActive(!player.IsLoginFacebook());
    if (txtFacebook) txtFacebook->SetText(FBManager::Instance().IsLoginFacebook() ? "Logout" : "Login");
}

void SettingDialog::OpenAndClose(const QString& setting) {
    Device::Instance().OpenUrl(Settings::Text(setting));
    ClickCloseDialog();
}

/// The page's own app comes first; if the game has kept the focus a second later, there is no such app.
Routine SettingDialog::OpenFacebookPage() {
    if (Settings::Text(kFanPageSetting).isEmpty()) co_return;
    // Must be lowered before the app address is opened, so that an earlier change of focus is not
    // taken for the app coming up.
    leftApp_ = false;
    Device::Instance().OpenUrl(Settings::Text(kFanPageAppSetting));
    co_await Seconds(1);
    if (!leftApp_) Device::Instance().OpenUrl(Settings::Text(kFanPageSetting));

    // The flag is set and its old value tested in one step, ahead of the payment: the first visit
    // pays, and later ones just open the page.
    if (std::exchange(UserSettingData::Instance().isLike, true)) co_return;
    UserProfile::Instance().AddBooster(LogSource::Like, BoosterType::COIN, kLikeReward);
    // The like panel is the animation's starting point, so the refresh that hides it waits for the
    // callback.
    TopMenuUI::ShowAnimCollectReward(BoosterType::COIN, panelLike, {this, &SettingDialog::RefreshSomeTexts});
}

void SettingDialog::OnBackupResponseSuccess(QString reply) {
    // An answer from the server is not yet a backup: it must parse, report success and carry data
    // with an amount of 0 or more. Anything else takes the error path, which also removes the
    // loading screen.
    BackupMoneyResponse response;
    if (!FromJson(reply.toUtf8(), response) || !response.success || !response.data || response.data->money < 0)
        return OnBackupResponseError(reply);
    LoadingManager::Instance().ShowLoading(false);
    // A copy, because the box's callback uses it long after the response has gone out of scope.
    const BackupMoneyData backup = *response.data;
    if (!UserRestoreData::Instance().IsRestoreIDValid(backup.id)) return RefuseRedeemedCode();

    // An amount of 1500000 reads "1.500.000 COIN".
    const QString amount =
        Format("<size=35><color=yellow>{0} COIN</color></size>", GameUtils::FormatMoneyDot(backup.money));
    MessageBox::Instance()
        .ShowMessageBox(
            FeatureText("SETTING_USERINFO_MESS_CONFIRMRESTORE"),
            Format(FeatureText("SETTING_USERINFO_MESS_CONFIRMRESTOREDES"), Literal(backup.updatedAt), amount))
        .SetEvent({this, [backup] { Restore(backup); }}, {})
        .SetButtonYes(FeatureText("SETTING_USERINFO_RESTORETITLE"));
    // The field is emptied as soon as the question is up, whatever the answer will be.
    iptBackupCode->SetText({});
}

// The reply's text is ignored, and the player sees the same message for a failed request and for
// an unusable reply.
void SettingDialog::OnBackupResponseError(QString) {
    LoadingManager::Instance().ShowLoading(false);
    Toast("SETTING_USERINFO_MESS_RESTOREFAIL");
}

void SettingDialog::RefuseRedeemedCode() {
    LanguageManager::ShowCommonError(FeatureText("SETTING_USERINFO_INVALIDCODE"))
        .SetEvent({this, &SettingDialog::ClickLike}, {})
        .SetButtonNo(CommonText("TITLE_CLOSE"))
        .SetButtonYes(CommonText("TITLE_CONTACT"));
}

// Reached from the confirmation box alone. The id reported after the payment is the one that
// OnBackupResponseSuccess checks before it offers a restore.
void SettingDialog::Restore(const BackupMoneyData& backup) {
    UserProfile::Instance().AddBooster("Test", BoosterType::COIN, backup.money);
    UserRestoreData::Instance().RestoreSuccess(backup.id);
    Toast("SETTING_USERINFO_MESS_RESTORESUCCESS");
}
