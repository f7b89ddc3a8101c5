#include "platform/ui/label.h"
#include "player_data/language/language_manager.h"
#include "shell/settings/setting_dialog.h"
#include "shop/cards/card_screens.h"
#include "support/game_test.h"

namespace {

QRectF OnScreen(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}
float Middle() {
    return float(World::Current().Canvas()->width()) / 2;
}

/// Where things stand on the screen, for a reader of either direction.
class PlacementTest : public GameTest, public testing::WithParamInterface<LanguageDefine> {
protected:
    void SetUp() override {
        StartPlayer();
        LanguageManager::Instance().ChangeLanguage(GetParam());
        GoHome();
    }

    bool RightToLeft() const { return GetParam() == LanguageDefine::Arabic; }
};

TEST_P(PlacementTest, TheHomeColumnsStandOnTheSidesOfTheReading) {
    // Missions lead the way: on the side a reader starts from; the offers stand on the other.
    const bool missionsLeft = CentreOf(Find("missions")).x() < Middle();
    const bool offersLeft = CentreOf(Find("videoBonus")).x() < Middle();
    EXPECT_EQ(missionsLeft, !RightToLeft());
    EXPECT_EQ(offersLeft, RightToLeft());
}

TEST_P(PlacementTest, TheSettingsSlideInFromTheSideTheyStandOn) {
    Tap("settings");
    Step(2);
    const Node* drawer = Find<SettingDialog>()->panel;
    const float start = CentreOf(drawer).x();
    Wait(1);
    const float end = CentreOf(drawer).x();
    const QRectF rest = OnScreen(drawer);
    if (RightToLeft()) {
        EXPECT_LT(start, end) << "the drawer comes in from the left";
        EXPECT_NEAR(rest.left(), 0, 1);
    } else {
        EXPECT_GT(start, end) << "the drawer comes in from the right";
        EXPECT_NEAR(rest.right(), World::Current().Canvas()->width(), 1);
    }

    Tap("close");
    Wait(1);
    EXPECT_EQ(CentreOf(drawer).x() < Middle(), RightToLeft()) << "it leaves the way it came";
}

TEST_P(PlacementTest, TheCardShopsClockStandsClearOfItsTitle) {
    TapEach({"shop", "cardsTab"});
    auto* cards = Find<ShopV2CardTabContent>();
    ASSERT_TRUE(cards);
    const QRectF clock = OnScreen(cards->txtTimer->parentItem());
    const QString term = LanguageManager::GetString("SHOP_TAB_CARDS", LanguageCategory::Feature);
    const auto labels = FindAll<Label>(cards);
    const auto title = std::ranges::find(labels, term, &Label::Text);
    ASSERT_NE(title, labels.end());
    const QRectF heading = OnScreen(*title);
    const float ink = float((*title)->PreferredWidth());
    const QRectF words = RightToLeft() ? heading.adjusted(heading.width() - ink, 0, 0, 0)
                                       : heading.adjusted(0, 0, ink - heading.width(), 0);
    EXPECT_FALSE(clock.intersects(words));
    EXPECT_EQ(clock.center().x() < Middle(), RightToLeft()) << "the clock stands at the end of the title's line";
}

TEST_P(PlacementTest, APagersNextArrowStandsOnTheSideTheReadingGoesOn) {
    TapEach({"daily"});
    const QQuickItem* next = Find("nextPage");
    ASSERT_TRUE(next);
    EXPECT_EQ(CentreOf(next).x() < CentreOf(Find("previousPage")).x(), RightToLeft());
}

INSTANTIATE_TEST_SUITE_P(Readings, PlacementTest, testing::Values(LanguageDefine::English, LanguageDefine::Arabic),
                         [](const auto& info) { return info.param == LanguageDefine::Arabic ? "Arabic" : "English"; });

}  // namespace
