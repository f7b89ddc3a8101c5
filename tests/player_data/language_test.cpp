/*
 * Checks the choice of the first language, what happens when the player changes it, and how the
 * home screen mirrors itself for languages read from right to left. A change passes through the
 * manager, the loaded terms, the listeners and the save, and the tests look at several of these to
 * see that they agree. The layout tests switch languages on one living scene and compare the
 * centres of items, so they depend on direction and not on exact positions.
 */
#include "player_data/language/language_manager.h"

#include "match/rooms/game_room_content.h"
#include "platform/device/device.h"
#include "platform/engine/terms.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "player_data/record/user_datas.h"
#include "player_data/widgets/user_level.h"
#include "shell/dialogs/message_box.h"
#include "support/game_test.h"

namespace {

class LanguageTest : public GameTest {
protected:
    static LanguageManager& Languages() { return LanguageManager::Instance(); }
};

/// A device's language, and the one that a first run on it starts in.
class FirstLanguageTest : public GameTest,
                          public testing::WithParamInterface<std::pair<const char*, LanguageDefine>> {};

TEST_P(FirstLanguageTest, AFirstRunTakesTheSystemLanguageOrEnglish) {
    const auto [system, expected] = GetParam();
    // Set before the player starts, because the first language is chosen during that start.
    Device::Instance().overrides.systemLanguage = system;
    StartPlayer();
    EXPECT_EQ(UserLanguageData::Instance().Language, expected);
    EXPECT_EQ(LanguageManager::Instance().Language(), expected);
    // The closing brace is part of the match: without it, a language numbered 1 would also be
    // found in 12.
    EXPECT_TRUE(SavedText().contains(R"("language":{"Language":)" + QByteArray::number(int(expected)) + '}'));
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstLanguageTest,
                         testing::Values(std::pair("Arabic", LanguageDefine::Arabic),
                                         std::pair("Vietnamese", LanguageDefine::Vietnamese),
                                         std::pair("Indonesian", LanguageDefine::Indonesian),
                                         std::pair("Portuguese", LanguageDefine::Portuguese),
                                         std::pair("French", LanguageDefine::English),
                                         std::pair("German", LanguageDefine::English)),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(LanguageTest, AChangeTellsTheSlotFirstAndIsSavedEvenWhenNothingChanged) {
    StartPlayer();
    QStringList heard;
    // The slot records the language of the loaded terms, which proves that they were switched
    // before it was told.
    Languages().callbackReloadLanguege = {Owner(), [&] { heard << "slot:" + Terms::Instance().Language(); }};
    Languages().OnLanguageReloaded.Add(Owner(), [&] { heard << "event"; });

    Languages().ChangeLanguage(LanguageDefine::Germany);
    EXPECT_EQ(heard.join(' '), "slot:Germany event");
    EXPECT_EQ(LanguageManager::GetString("TITLE_YES", LanguageCategory::Commons), "Ja");

    // The only unsaved change is the nickname, so it reaches the store only if the same choice saves again.
    UserDatas::Instance().info.nickname = "Unsaved";
    Languages().ChangeLanguage(LanguageDefine::Germany);
    EXPECT_TRUE(SavedText().contains(R"("nickname":"Unsaved")"));
    // Two entries for each of the two changes: the listeners are told again even when the language
    // stays the same.
    EXPECT_EQ(heard.size(), 4);

    Languages().ChangeLanguage(LanguageDefine::tagal);
    EXPECT_EQ(Terms::Instance().Language(), "tagal");
}

TEST_F(LanguageTest, AListenerThatChoosesAgainHasTheLastWordInTheSave) {
    StartPlayer();
    Languages().OnLanguageReloaded.Add(Owner(), [] {
        // The condition ends the recursion, since the inner change calls this listener again, by
        // then with Spanish.
        if (LanguageManager::Instance().Language() == LanguageDefine::Thai)
            LanguageManager::Instance().ChangeLanguage(LanguageDefine::Spanish);
    });
    // The listener's change to Spanish completes inside this call. If the outer change then stored
    // its own argument, Thai would overwrite the later choice.
    Languages().ChangeLanguage(LanguageDefine::Thai);
    EXPECT_EQ(Languages().Language(), LanguageDefine::Spanish);
    EXPECT_EQ(Terms::Instance().Language(), "Spanish");
    EXPECT_EQ(UserLanguageData::Instance().Language, LanguageDefine::Spanish);
}

TEST_F(LanguageTest, AMissingTermShowsItsKeyAndTheCommonErrorHasItsOwnText) {
    LoadEmptyScene();
    EXPECT_EQ(LanguageManager::GetString("NO_SUCH_TERM", LanguageCategory::Games), "NO_SUCH_TERM");
    // The missing term is also reported, and the test has to expect that error.
    ExpectError("NO_SUCH_TERM");

    LanguageManager::ShowCommonError();
    Wait(0.4f);
    EXPECT_TRUE(Shows("Error"));
    EXPECT_TRUE(Shows("Something went wrong. Please try again."));

    // A text passed in takes the place of the general one.
    LanguageManager::ShowCommonError("The table is full.");
    Wait(0.4f);
    EXPECT_TRUE(Shows("The table is full."));
}

/// Where a node's centre lies across the canvas.
qreal CentreX(const QQuickItem* item) {
    // Scene coordinates make items with different parents comparable.
    return item->mapToScene({item->width() / 2, 0}).x();
}

TEST_F(LanguageTest, RightToLeftLanguagesLeadRowsAndBarsFromTheRight) {
    StartPlayer();
    GoHome();
    const Button* wallet = Find<Button>("coinWallet");
    UserLevel* level = Find<UserLevel>();
    ASSERT_TRUE(wallet && level);
    const Picture* coin = wallet->findChild<Picture*>();
    const Label* amount = wallet->findChild<Label*>();
    ASSERT_TRUE(coin && amount);
    Wait(1);
    // The marker stands at the end of the fill, so its side of the bar's centre depends on the
    // fill as well as on the direction. At 0.7 it is right of the centre when filled from the left
    // and left of it when filled from the right; at 0.3 it is the other way round.
    const bool markerPastMiddle = level->imgLevelBar->FillAmount() > 0.5f;

    for (const auto& [language, fromRight] :
         {std::pair(LanguageDefine::Arabic, true), std::pair(LanguageDefine::Germany, false),
          std::pair(LanguageDefine::Urdu, true), std::pair(LanguageDefine::English, false)}) {
        Languages().ChangeLanguage(language);
        // Lets a frame pass, so that the items are laid out anew before they are measured.
        Step();
        SCOPED_TRACE(int(language));
        EXPECT_EQ(CentreX(coin) > CentreX(amount), fromRight) << "the coin leads its amount";
        EXPECT_EQ(CentreX(level->levelText) > CentreX(level->imgLevelBar), fromRight) << "the star leads its bar";
        EXPECT_EQ(CentreX(level->particle) > CentreX(level->imgLevelBar), fromRight != markerPastMiddle)
            << "the marker sits at the end of the fill";
    }
}

TEST_F(LanguageTest, RightToLeftLanguagesStartShelvesFromTheRight) {
    StartPlayer();
    GoHome();
    Wait(1);
    const auto* rooms = Find<GameRoomContent>();
    ASSERT_TRUE(rooms && rooms->isVisible());
    const QQuickItem* row = rooms->panelRooms;
    const ScrollView* shelf = nullptr;
    // Climbs from the row to the nearest scroll view around it, so the test does not depend on how
    // many items lie between them.
    for (const QQuickItem* above = row; above && !shelf; above = above->parentItem())
        shelf = qobject_cast<const ScrollView*>(above);
    // If the rooms fitted, both ends would be in view and the checks below would say nothing about
    // where the shelf starts.
    ASSERT_TRUE(shelf && shelf->MaxOffset() > 0) << "the rooms overflow their shelf";
    ASSERT_GE(row->childItems().size(), 2);
    const QQuickItem* first = row->childItems()[0];
    const QQuickItem* second = row->childItems()[1];

    for (const auto& [language, fromRight] :
         {std::pair(LanguageDefine::Arabic, true), std::pair(LanguageDefine::English, false),
          std::pair(LanguageDefine::Persian, true)}) {
        Languages().ChangeLanguage(language);
        Step();
        SCOPED_TRACE(int(language));
        EXPECT_EQ(CentreX(first) > CentreX(second), fromRight) << "the first room leads";
        const QRectF view = shelf->mapRectToScene(shelf->boundingRect());
        // The whole of the first room must lie inside the view, not just an edge of it.
        EXPECT_TRUE(view.contains(first->mapRectToScene(first->boundingRect()))) << "the first room is in view";
        // Offset 0 means the leading end in both directions: the right edge for Arabic and
        // Persian, the left edge for English.
        EXPECT_FLOAT_EQ(shelf->Offset(), 0);
    }
}

}  // namespace
