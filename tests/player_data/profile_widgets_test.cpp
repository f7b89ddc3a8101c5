/*
 * Places the profile widgets one at a time in an empty scene, or opens the real home screen, and
 * checks what they show after the player's record changes. The tests change the record through the
 * UserProfile and UserLevelData singletons, and the widgets have to pick the change up by
 * themselves. Pictures come from an HTTP handler inside the test, which logs what was asked for in
 * a list the tests compare. Because changes are animated or arrive over the network, a wait stands
 * between a change and the check wherever the result is not immediate.
 */
#include <QBuffer>

#include "platform/net/http.h"
#include "player_data/cards/user_info_dialog.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/widgets/facebook_avatar_item.h"
#include "player_data/widgets/user_avatar.h"
#include "player_data/widgets/user_booster_top_ui.h"
#include "player_data/widgets/user_level.h"
#include "player_data/widgets/user_nickname.h"
#include "shell/core/game_manager.h"
#include "shell/utilities/game_utils.h"
#include "shop/cosmetics/border_configs.h"
#include "shop/cosmetics/cosmetic_pages.h"
#include "support/game_test.h"

class ProfileWidgetsTest : public GameTest {
protected:
    // The tests below count from these numbers: 1234567 coins, level 7 and 3 experience. The
    // player has to exist before a widget is added, because a widget shows the profile as soon as
    // it appears.
    ProfileWidgetsTest() {
        StartPlayer({.coins = 1234567, .level = 7, .exp = 3});
        LoadEmptyScene();
    }

    template <class T>
    T* Add(const QString& name) {
        // The name is a prefab under "Kit/", and T must be the component it carries. The scene
        // owns the widget, so tests keep plain pointers and delete nothing.
        T* widget = World::Instantiate<T>("Kit/" + name, World::Current().Scene());
        widget->SetLocalPosition({0, 0});
        return widget;
    }

    /// Answers every address under "https://pictures.test/" with a picture, except "missing".
    void ServePictures() {
        // The handler sees the address without the served prefix, which is why it compares with
        // "missing" and why the log holds "me" rather than the full address. Call this before a
        // widget is given such an address.
        Http::Instance().Serve("https://pictures.test/", [this](const HttpRequest& request) {
            requested << request.url;
            if (request.url == "missing") return HttpResponse{404, {}, "Not Found"};
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer png;
            image.save(&png, "PNG");
            return HttpResponse{200, png.data(), {}};
        });
    }

    // Addresses in the order they were asked for, including those answered with 404. A repeated
    // download would show up as a second entry.
    QStringList requested;
};

TEST_F(ProfileWidgetsTest, AWalletFollowsTheBalanceOnlyWhileItIsShown) {
    auto* wallet = Add<UserBoosterTopUI>("KitWallet");
    EXPECT_TRUE(Shows("1.234.567"));
    // 1234567 + 3 gives 1234570, shown without any wait.
    UserProfile::Instance().AddBooster("Shop", {BoosterType::COIN, 3});
    EXPECT_TRUE(Shows("1.234.570"));

    wallet->SetActive(false);
    // Spends the whole balance while the wallet is hidden. The old text must stay until the wallet
    // is shown again, when it reads the balance afresh and gets 0.
    UserProfile::Instance().UserBooster("Shop", BoosterType::COIN, 1234570);
    EXPECT_EQ(wallet->txtCoin->txtValue->Text(), "1.234.570");
    wallet->SetActive(true);
    EXPECT_EQ(wallet->txtCoin->txtValue->Text(), "0");
}

TEST_F(ProfileWidgetsTest, AnAmountStaysFixedUnlessItFollowsTheProfile) {
    auto* amount = Add<IBooster>("KitAmount");
    amount->ParseBooster({BoosterType::CASH, 2500});
    UserProfile::Instance().AddBooster("Shop", {BoosterType::CASH, 1});
    EXPECT_EQ(amount->txtValue->Text(), "2.500");

    // The flag is set while the widget is inactive, so that it is in place when activation decides
    // whether to follow the profile. The 12 is the starting 10 cash plus both grants, the first of
    // which the fixed amount ignored.
    amount->SetActive(false);
    amount->onCallbackBooster = true;
    amount->SetActive(true);
    UserProfile::Instance().AddBooster("Shop", {BoosterType::CASH, 1});
    EXPECT_EQ(amount->txtValue->Text(), "12");
}

TEST_F(ProfileWidgetsTest, NicknameAvatarAndBorderFollowTheProfile) {
    auto* nickname = Add<UserNickname>("KitNickname");
    auto* avatar = Add<UserAvatar>("KitAvatar");
    UserProfile::Instance().ChangeNickname("<b>Ace</b>");
    UserProfile::Instance().ChangeAvatar("30");
    UserProfile::Instance().ChangeBorder(1);
    // No border has this id, so the avatar must keep border 1 instead of losing its frame.
    UserProfile::Instance().ChangeBorder(-77);

    // The tags of the name must not reach the styled text as markup, yet the name itself stays
    // readable.
    EXPECT_FALSE(nickname->nickName->StyledText().contains("<b>"));
    EXPECT_TRUE(nickname->nickName->Text().contains("Ace"));
    EXPECT_EQ(avatar->imgAvatar->GetSprite(), "Art/Avatars/30");
    EXPECT_EQ(avatar->imgBorder->GetSprite(), BorderConfigs::Instance().GetBorderSpr(1));
}

TEST_F(ProfileWidgetsTest, AnAddressIsDownloadedOnceForAllAvatars) {
    ServePictures();
    auto* first = Add<UserAvatar>("KitAvatar");
    UserProfile::Instance().ChangeAvatar("https://pictures.test/me");
    // Built-in avatars have sprite names under "Art/", so a name without that prefix means that
    // the downloaded picture has replaced the built-in one.
    ASSERT_TRUE(WaitForNetwork([&] { return !first->imgAvatar->GetSprite().startsWith("Art/"); }));

    // The second avatar gets the same sprite at once, without a wait, and the log still holds a
    // single request.
    EXPECT_EQ(Add<UserAvatar>("KitAvatar")->imgAvatar->GetSprite(), first->imgAvatar->GetSprite());
    EXPECT_EQ(requested, QStringList{"me"});
}

TEST_F(ProfileWidgetsTest, LateFailedAndUnsafePicturesAreNotShown) {
    ServePictures();
    auto* avatar = Add<UserAvatar>("KitAvatar");
    // Four choices follow each other without a pause. The answer for "slow" arrives after "5" was
    // chosen and must be dropped, the file address must cause no request, and the 404 must leave
    // the current picture. So "5" stays, and two requests are logged.
    for (const char* text :
         {"https://pictures.test/slow", "5", "file:///etc/passwd", "https://pictures.test/missing"}) {
        avatar->ParseAvatarImage(text);
    }
    Wait(1);
    EXPECT_EQ(requested, (QStringList{"slow", "missing"}));
    EXPECT_EQ(avatar->imgAvatar->GetSprite(), "Art/Avatars/5");
}

TEST_F(ProfileWidgetsTest, TheLevelBarMovesWithTheExperience) {
    auto* level = Add<UserLevel>("KitLevel");
    Wait(0.6f);
    EXPECT_EQ(level->levelText->Text(), "07");
    EXPECT_FLOAT_EQ(level->imgLevelBar->FillAmount(), 0.08f);

    const CommonLevel& table = CommonLevel::Instance();
    // The experience that brings level 7 with 3 points to exactly level 12 with none: the
    // difference of the two totals, less the 3 already held. Adding half of what level 13 costs
    // then leaves the bar half full.
    const qint64 toTwelve = table.getTotalExpToReachLevel(12) - table.getTotalExpToReachLevel(7) - 3;
    UserLevelData::Instance().AddExp(toTwelve + table.getAmountExpByLevel(13) / 2);
    Wait(0.6f);
    EXPECT_EQ(level->levelText->Text(), "12");
    EXPECT_NEAR(level->imgLevelBar->FillAmount(), 0.5, 0.01);
    // At half fill the particle sits at the middle of the bar, which is x = 0 in local
    // coordinates.
    EXPECT_NEAR(level->particle->LocalPosition().x(), 0, 2);
}

TEST_F(ProfileWidgetsTest, TheLevelBubbleListsTheNextGiftsUntilATapElsewhere) {
    auto* level = Add<UserLevel>("KitLevel");
    // The bubble is a separate prefab, so it is linked to the level widget by hand before the tap
    // that opens it.
    level->setProperty("levelInfo", QVariant::fromValue(Add<LevelInfoDialog>("KitLevelInfo")));
    Tap("level");
    Wait(0.3f);
    EXPECT_TRUE(Shows("2 %") && Shows("4K") && Shows("x1"));
    // Two gifts are listed here: the second is not coins and hides its coin picture, and the third
    // slot is switched off.
    EXPECT_FALSE(level->levelInfo->nxtLevelGifts[1]->gCoinImage->IsActive());
    EXPECT_FALSE(level->levelInfo->nxtLevelGifts[2]->IsActive());

    Tap(QVector2D(20, 20));
    Wait(0.3f);
    EXPECT_FALSE(level->levelInfo->IsActive());
}

TEST_F(ProfileWidgetsTest, TheCardGrowsOutOfTheAvatarAndFadesAsItShrinksBackIntoIt) {
    auto* avatar = Add<UserAvatar>("KitAvatar");
    // Moved away from the origin, so that a card shrinking towards the avatar can be told from one
    // shrinking on the spot.
    avatar->SetLocalPosition({-300, 200});
    UserInfoDialog::Open(avatar->imgAvatar);
    auto* card = Find<UserInfoDialog>();
    ASSERT_TRUE(card);
    Wait(1);
    EXPECT_EQ(card->panel->LocalScale().x(), 1);

    card->ClickCloseDialog();
    // Checked frame by frame, because opacity and scale must stay equal during the whole movement,
    // not just agree at its end.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_NEAR(card->Alpha(), card->panel->LocalScale().x(), 0.01f) << "frame " << frame;
    }
    Wait(1);
    EXPECT_FALSE(card->IsActive());
    EXPECT_LT((card->panel->WorldPosition() - avatar->imgAvatar->WorldPosition()).length(), 1);
}

TEST_F(ProfileWidgetsTest, TheSocialPictureIsOfferedOnlyOnceTheLoginIsThereAndCanBeWorn) {
    // Without a social login the avatar page has no entry for its picture. The page is then closed
    // and opened again, since the login is written straight into the record.
    GoHome();
    SocialShop::OpenAvatars();
    Wait(2);
    EXPECT_FALSE(Find<FacebookAvatarItem>()) << "the login cannot be made here";
    GameManager::Instance().CloseAllDialog();

    ServePictures();
    UserInfo::Instance().facebook = {.id = "42", .nickname = "Ann", .avatar = "https://pictures.test/42"};
    GoHome();
    SocialShop::OpenAvatars();
    Wait(2);
    ASSERT_TRUE(Find<FacebookAvatarItem>());
    EXPECT_FALSE(Find("facebookLogin"));
    TapEach({"useFacebookAvatar"});
    // Wearing the picture stores its address as the avatar, and the button to use it goes away.
    EXPECT_EQ(UserInfo::Instance().avatar, "https://pictures.test/42");
    EXPECT_FALSE(Find("useFacebookAvatar"));
    EXPECT_TRUE(requested.contains("42"));
}

TEST_F(ProfileWidgetsTest, TheSocialEntryOffersNoPictureToWearUntilItHasArrived) {
    ServePictures();
    UserInfo::Instance().facebook = {.id = "42", .nickname = "Ann", .avatar = "https://pictures.test/missing"};
    GoHome();
    SocialShop::OpenAvatars();
    Wait(2);
    auto* item = Find<FacebookAvatarItem>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(requested.contains("missing"));
    // After the 404 the placeholder stays, and none of the three buttons is offered, not even the
    // login, because the login exists already.
    EXPECT_TRUE(item->tranFace->IsActive());
    EXPECT_FALSE(item->imgAvatar->IsActive());
    EXPECT_FALSE(item->tranUse->IsActive() || item->tranUsing->IsActive() || item->tranLogin->IsActive());

    UserInfo::Instance().facebook.avatar = "https://pictures.test/7";
    // Writing the address alone tells no widget about it. The avatar change that follows is
    // announced, and the open entry then asks for the new picture. It also means "3" is worn, so
    // the entry ends up offering use rather than showing itself in use.
    UserProfile::Instance().ChangeAvatar("3");
    EXPECT_FALSE(item->tranUse->IsActive()) << "not before the picture is there";
    Wait(1);
    EXPECT_FALSE(item->tranFace->IsActive());
    EXPECT_TRUE(item->imgAvatar->IsActive() && item->tranUse->IsActive());
    EXPECT_FALSE(item->tranUsing->IsActive());
}

TEST_F(ProfileWidgetsTest, TheCardsCoinsFollowWhatIsSpentFromItUntilItShowsAnother) {
    GoHome();
    TapEach({"profile", "changeAvatar"});
    Wait(2);
    // Kept in a named variable because the iterator found below points into it.
    const std::vector<QQuickItem*> all = FindAll<QQuickItem>(World::Current().Canvas());
    const auto price = std::ranges::find_if(
        all, [](const QQuickItem* item) { return item->objectName() == "buyCosmetic" && item->isVisible(); });
    ASSERT_NE(price, all.end());
    Tap(*price);
    Wait(2);
    const qint64 left = UserDatas::Instance().Balance(BoosterType::COIN);
    ASSERT_LT(left, 1234567) << "an avatar was bought";
    auto* card = Find<UserInfoDialog>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pMoney->Text(), GameUtils::FormatMoneyDot(left));

    // Once closed, or filled with another's record, the card leaves the amount it shows alone.
    GameManager::Instance().CloseAllDialog();
    Wait(1);
    // The grant comes after closing, and the text must still be the balance from before it. The
    // card object outlives its closing, so it can still be read.
    UserProfile::Instance().AddBooster("test", BoosterType::COIN, 5, UserProfile::AddBoosterSource::BUY);
    EXPECT_EQ(card->pMoney->Text(), GameUtils::FormatMoneyDot(left));
}
