/*
 * Fills in three home screen dialogs and acts on their buttons. Each button does its work first
 * and closes the dialog last, and the opening overrides let BaseDialog open before adding their
 * own part.
 */
#include "shell/home/service_dialogs.h"

#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/storage/settings.h"
#include "player_data/language/language_manager.h"
#include "player_data/record/user_settings.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_define.h"

void RateDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    txtTitle->SetText(Format("{0} <color=yellow>{1}</color>",
                             LanguageManager::GetString("RATE_LOVE", LanguageCategory::Feature),
                             LanguageManager::GetString("RATE_5START", LanguageCategory::Feature)));
}

void RateDialog::ClickRate() {
    Device::Instance().OpenUrl(Settings::Text(GameDefine::LINK_GAME));
    // Recorded when the store link is opened, whether or not a rating follows. ShowRating does not
    // ask while isRate is set.
    UserSettingData::Instance().Rate();
    ClickCloseDialog();
}

void TermServiceDialog::OnShow(Callback<> callback) {
    BaseDialog::OnShow(std::move(callback));
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::TUTORIAL_STEP_ACCEPTTERM);
}

void TermServiceDialog::OnClickAccept() {
    // The callback must have been given through ParseEventAccept before the player can accept.
    callbackAccept_();
    ClickCloseDialog();
}

void NewsDialogs::ClickPlay() {
    // Until ParseNews has been called there is no link, and the button just closes the dialog.
    if (config_) Device::Instance().OpenUrl(config_->url);
    ClickCloseDialog();
}
