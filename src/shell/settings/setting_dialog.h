#pragma once

#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "shell/dialogs/base_dialog.h"

struct BackupMoneyData;

/// The settings: a drawer at the right edge, with one more for the language and one for the player's identifiers.
class SettingDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Settings/SettingDialogs";

    WIRED(Node, panelLanguage)
    WIRED(Node, panelID)
    WIRED(Toggle, toggleSound)
    WIRED(Toggle, toggleMusic)
    WIRED(Toggle, toggleVibrate)
    WIRED(Toggle, toggleClickToAim)
    /// The parent of one toggle for each language, in the order of `LanguageDefine`.
    WIRED(Node, langToggle)
    WIRED(Label, txtVersion)
    WIRED(Label, txtLikeUs)
    WIRED(Node, panelLike)
    /// Shown only where the setting for their address is.
    WIRED(Node, btnLike)
    WIRED(Node, btnRate)
    WIRED(Node, btnTermsService)
    WIRED(Node, btnPolicy)
    WIRED(Node, gUpgradeVersion)
    /// A template leaves the Facebook login out for as long as that service is switched off.
    WIRED_OPTIONAL(Node, panelLoginFB)
    WIRED_OPTIONAL(Label, txtFacebook)
    WIRED(Label, txtUserID)
    WIRED(Label, txtFBID)
    WIRED(Label, txtDeviceID)
    WIRED(InputField, iptBackupCode)

    void OnShow(Callback<> callback) override;

    Q_INVOKABLE void OnClickMusic(bool isOn);
    Q_INVOKABLE void OnClickSound(bool isOn);
    Q_INVOKABLE void OnClickVibrate(bool isOn);
    Q_INVOKABLE void OnClickToAim(bool isOn);
    Q_INVOKABLE void ClickChangeLanguage(int languageIndex);
    Q_INVOKABLE void ClickShowLanguage(bool isShow);
    Q_INVOKABLE void ClickShowID(bool isShow);
    Q_INVOKABLE void OnClick_CopyToClipBoard(const QString& text);
    Q_INVOKABLE void OnClick_RequestBackup();
    Q_INVOKABLE void ClickLike();
    Q_INVOKABLE void ClickLoginFacebook();
    Q_INVOKABLE void ClickRate();
    /// Both open the one page that holds the terms and the privacy policy.
    Q_INVOKABLE void ClickTermsService();
    Q_INVOKABLE void ClickPolicy();
    Q_INVOKABLE void ClickShop();

protected:
    void Awake() override;
    void AnimationShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;

private:
    void ShowPanel(bool isShow, Node* drawer);
    void RefreshSomeTexts();
    void ParseID();
    void OpenAndClose(const QString& setting);
    Routine OpenFacebookPage();
    void OnBackupResponseSuccess(QString reply);
    void OnBackupResponseError(QString error);
    void RefuseRedeemedCode();
    static void Restore(const BackupMoneyData& backup);

    bool leftApp_ = false;
};
