/*
 * Drives the settings dialog of a running game that talks to a test HTTP server, and checks backup
 * codes, switches, language and policy links. Each case begins with 1000 coins and the dialog
 * open. The server hands requests to LocalGameApi by default, and Answer sets a reply for one
 * report path, which Redeem then asks for by typing the code. What was paid or kept is read from
 * the player's data, in some cases after a restart.
 */
#include "platform/device/device.h"
#include "platform/standins/local_game_api.h"
#include "platform/ui/input_field.h"
#include "player_data/language/language_manager.h"
#include "player_data/record/user_datas.h"
#include "player_data/record/user_settings.h"
#include "shell/core/loading_manager.h"
#include "shell/settings/setting_dialog.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/vibration.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

class SettingsTest : public OnlineTest {
protected:
    static constexpr qint64 kPurse = 1000;

    void SetUp() override {
        // The handler is in place before the game is restarted with the server's address, so the
        // requests of the start already find an answer.
        server.handler = [](const HttpRequest& request) { return World::Local<LocalGameApi>().Handle(request); };
        RestartWith({{"gameApi", server.Url()}});
        StartPlayer({.coins = kPurse});
        GoHome();
        TapEach({"settings"});
    }

    /// Types a backup code into the account page and sends it; waits for what the server's answer brings.
    void Redeem(const QString& code, bool asksTheServer = true) {
        // The account page stays open between codes of one test, so it is entered only when its
        // field is not there yet.
        if (!Find("backupCode")) TapEach({"account"});
        // A code from an earlier try may still stand in the field, and typing would add to it.
        Find<InputField>("backupCode")->SetText({});
        Tap("backupCode");
        Type(code);
        // Counted before the tap, so that the wait sees the request of this code and not an
        // earlier one. Both conditions are needed: the request may have arrived while the loading
        // panel still covers the answer.
        const qsizetype asked = server.requests.size();
        Tap("restore");
        // Pass false for a code that is refused without a request; waiting for one would then fail
        // the test.
        if (asksTheServer) {
            EXPECT_TRUE(WaitForNetwork([&] { return server.requests.size() > asked && !IsBlocked(); }));
        }
        Wait(0.5f);
    }
    void Answer(const char* code, const char* reply) { server.Reply(QString("users/1/dailyReports/") + code, reply); }

    static bool IsBlocked() { return LoadingManager::Instance().panelLoading->IsActive(); }
    static QString Feature(const char* key) { return LanguageManager::GetString(key, LanguageCategory::Feature); }
    static qint64 Held() { return UserDatas::Instance().Balance(BoosterType::COIN); }

    TestHttpServer server;
};

TEST_F(SettingsTest, ABackupCodePaysOnceAndOnlyWhatTheServerConfirms) {
    Answer("9", R"({"success":true,"data":{"id":9,"updatedAt":"2026-12-01","money":5000}})");
    Redeem("009");
    EXPECT_TRUE(server.requests.contains("GET users/1/dailyReports/9")) << "leading zeros are not part of the number";
    // The offer names the sum with a dot between thousands, and nothing is paid until it is
    // accepted below.
    EXPECT_TRUE(Shows("5.000 COIN"));
    EXPECT_EQ(Find<InputField>("backupCode")->Text(), "");
    TapEach({"messageYes"});
    EXPECT_EQ(Held(), kPurse + 5000);

    // This code was redeemed above, so it is refused without asking the server.
    Redeem("9", false);
    EXPECT_TRUE(Shows(Feature("SETTING_USERINFO_INVALIDCODE")));
    TapEach({"messageNo"});

    // Another code whose answer names a backup already redeemed.
    Answer("10", R"({"success":true,"data":{"id":9,"updatedAt":"2026-12-01","money":5000}})");
    // Code 10 has not been used, so it does go to the server; the refusal has to come from the id
    // 9 in the reply.
    Redeem("10");
    EXPECT_TRUE(Shows(Feature("SETTING_USERINFO_INVALIDCODE")));
    TapEach({"messageNo"});
    EXPECT_EQ(Held(), kPurse + 5000);
}

TEST_F(SettingsTest, ARefusedOrUnreadableAnswerPaysNothing) {
    struct Case {
        const char* code;
        const char* reply;
    };
    // One reply names a sum but reports no success, one reports success without data, and one is
    // not JSON. None of them may lead to an offer of coins.
    for (const Case& c : {Case{"11", R"({"success":false,"data":{"id":11,"money":5000}})"},
                          {"12", R"({"success":true})"},
                          {"13", "not a reply"}}) {
        SCOPED_TRACE(c.code);
        Answer(c.code, c.reply);
        Redeem(c.code);
        EXPECT_TRUE(Shows(Feature("SETTING_USERINFO_MESS_RESTOREFAIL")));
        EXPECT_FALSE(Shows("COIN"));
        Wait(2);
    }
    // A letter makes the code malformed, so it is turned down before a request.
    Redeem("1a", false);
    EXPECT_TRUE(Shows(Feature("SETTING_USERINFO_MESS_WRONGFORMAT")));
    EXPECT_EQ(Held(), kPurse);
}

TEST_F(SettingsTest, DecliningARestoreKeepsTheCodeForLater) {
    Answer("14", R"({"success":true,"data":{"id":14,"updatedAt":"2026-12-01","money":300}})");
    Redeem("14");
    TapEach({"messageNo"});
    EXPECT_EQ(Held(), kPurse);
    // The second try has to reach the server again, which shows that declining did not mark the
    // code as used.
    Redeem("14");
    TapEach({"messageYes"});
    EXPECT_EQ(Held(), kPurse + 300);
}

TEST_F(SettingsTest, SwitchesAndTheLanguageAreKeptAcrossARestart) {
    // The four values stand in the same order as the switches tapped below, so the index printed
    // on a failure names the switch.
    const auto state = [] {
        return std::array{SoundManager::Instance().IsSound(), SoundManager::Instance().IsMusic(),
                          Vibration::IsVibrate(), UserSettingData::Instance().isTapToBall};
    };
    const auto before = state();
    for (const char* name : {"soundSwitch", "musicSwitch", "vibrationSwitch", "tapToAimSwitch"}) Tap(name);
    // Two languages are chosen in turn, and the last choice is the one that has to be kept.
    TapEach({"language", "language0", "language3"});
    Restart();
    LoadGame();
    const auto after = state();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
    EXPECT_EQ(UserLanguageData::Instance().Language, LanguageDefine(3));
}

TEST_F(SettingsTest, OpeningTheSettingsClicksForTheTapAndForEachSwitchThatTurnsToItsSetting) {
    // A new dialog's switches stand at a new player's settings: each that has to turn to show the player's own applies
    // it again, with a click.
    const auto clicksOfANewDialog = [this] {
        // Restarting gives a dialog that has not been opened yet. The clicks are counted from just
        // before the tap, so those on the way home are left out.
        Restart();
        LoadGame();
        GoHome();
        const int clicks = TimesPlayed("button_click");
        Tap("settings");
        Wait(0.5f);
        return TimesPlayed("button_click") - clicks;
    };
    EXPECT_EQ(clicksOfANewDialog(), 1);

    TapEach({"musicSwitch", "tapToAimSwitch"});
    // One click for the tap and one for each of the two switches changed above: 1 + 2 = 3.
    EXPECT_EQ(clicksOfANewDialog(), 3);
    // Applying a setting again must not flip it, so both switches still hold what was chosen.
    EXPECT_FALSE(SoundManager::Instance().IsMusic());
    EXPECT_TRUE(UserSettingData::Instance().isTapToBall);

    // Opened again, the switches already show their settings.
    Find<SettingDialog>()->ClickCloseDialog();
    // The dialog was closed without a restart, so it comes back with its switches already turned
    // and only the tap clicks.
    Wait(0.5f);
    const int clicks = TimesPlayed("button_click");
    Tap("settings");
    Wait(0.5f);
    EXPECT_EQ(TimesPlayed("button_click") - clicks, 1);
}

TEST_F(SettingsTest, ASwitchKnobSlidesToEitherSideOfItsMiddleOverAFifthOfASecond) {
    const QQuickItem* knob = Find<QQuickItem>("musicSwitchKnob");
    ASSERT_TRUE(knob);
    // Measured from the middle of the switch, so the place of the switch on the screen does not
    // matter.
    const auto offset = [&] { return CentreOf(knob).x() - CentreOf(Find("musicSwitch")).x(); };
    EXPECT_FLOAT_EQ(offset(), 25) << "music is on";
    Tap("musicSwitch");
    Wait(0.1f);
    const float halfway = offset();
    // Halfway through 0.2 seconds an even slide from 25 to -25 would be at 0. Easing out covers
    // more ground at first, so the knob is already past the middle.
    EXPECT_LT(halfway, 0) << "it eases out";
    EXPECT_GT(halfway, -25) << "it is still on its way";
    // With the 0.1 seconds above this makes 0.3, beyond the end of the slide.
    Wait(0.2f);
    EXPECT_FLOAT_EQ(offset(), -25);
}

TEST_F(SettingsTest, TheTermsAndThePrivacyPolicyEachOpenThePolicyPageAndCloseTheSettings) {
    const QString page = "https://example.org/policy";
    RestartWith({{"gameApi", server.Url()}, {"privacyPolicy", page}});
    StartPlayer();
    GoHome();
    QStringList opened;
    // Records each address that the game asks the device to open, in order; both buttons have to
    // add the same page.
    Device::Instance().onOpenUrl.Add(Into(opened));
    for (const char* button : {"terms", "policy"}) {
        SCOPED_TRACE(button);
        TapEach({"settings"});
        EXPECT_TRUE(Shows("Terms of service"));
        EXPECT_TRUE(Shows("Privacy policy"));
        TapEach({button});
        Wait(0.5f);
        EXPECT_FALSE(Find<SettingDialog>()) << "the settings are closed";
    }
    EXPECT_EQ(opened, QStringList({page, page}));
}

}  // namespace
