/*
 * Plays the cue screens as a player would: boxes are opened, cues upgraded, bought and chosen, and
 * help pages turned, by tapping named nodes and letting game time pass. A test sets up the
 * player's state, opens the screen, then compares what is shown with what the player data holds,
 * or samples animations at known moments. Time moves only through waits and steps, so the order of
 * taps, waits and reads decides which moment of an animation is checked. The fixtures hold the
 * shared routes to the result page of a box, to the help and to an upgrade.
 */
#include <QSignalSpy>

#include "cues/box_opening/box_icons.h"
#include "cues/box_opening/gift_item_v2.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/collection/cue_manager.h"
#include "cues/cue_shop/cues_info_dialog.h"
#include "cues/cue_shop/shop_cue_dialog.h"
#include "cues/cue_shop/shop_cue_item.h"
#include "cues/cue_shop/upgrade_cue_dialog.h"
#include "cues/cue_shop/upgrade_show.h"
#include "cues/widgets/open_cue_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/players/pool_player.h"
#include "match/players/pool_player_model.h"
#include "match/rules/pool_rule.h"
#include "player_data/cards/user_info_dialog.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "support/stand_in_play.h"

namespace {

// One way of opening a box. The slot is both the name of the node tapped on the home screen and
// the name of the test case, so it must be unique and made of letters, digits or underscores.
struct Opening {
    const char* slot;
    BoosterType box;
    /// Seconds between two taps.
    float pause;
    // When set, a card held back for a video is earned by watching it; otherwise it is refused.
    bool watchesVideo;
};

class BoxOpeningTest : public GameTest, public testing::WithParamInterface<Opening> {
protected:
    // Taps on until the claim button appears or the pauses add up to 120 seconds: at most about 60
    // rounds with a pause of 2, about 3000 with 0.04. It gives up without failing, so the caller
    // has to assert that the claim button is there.
    void TapThrough(const Opening& opening) {
        for (float spent = 0; spent < 120 && !Find("claim"); spent += opening.pause) {
            // A cue dialog may have come up since the last tap; it is closed first so that the box
            // can be tapped again.
            GameManager::Instance().CloseDialog<OpenCueDialog>();
            if (opening.watchesVideo && Find("watchForCard")) {
                TapEach({"watchForCard"});
                WatchVideo(*this);
            }
            Tap(Find("refuseCard") && !opening.watchesVideo ? "refuseCard" : "boxStep");
            Wait(opening.pause);
        }
    }

    /// The cards of every cue, counting those that unlocked it.
    static qint64 CardsCollected() {
        qint64 cards = 0;
        for (const CueTier tier : {CueTier::Standard, CueTier::Country, CueTier::Rare, CueTier::Legendary}) {
            for (const CueData* cue : CueManager::Instance().GetDatasByTier(tier)) cards += cue->cards;
        }
        return cards;
    }
};

TEST_P(BoxOpeningTest, GrantsExactlyWhatItsLastPageShows) {
    StartPlayer({.coins = 0, .cash = 0, .level = 12});
    UserProfile::Instance().AddBooster("Test", GetParam().box, 1);
    GoHome();
    // Counted after the box is granted but before it is opened, so the later difference is the
    // box's own yield.
    const qint64 cardsBefore = CardsCollected();
    TapEach({GetParam().slot});
    TapThrough(GetParam());
    ASSERT_TRUE(Find("claim"));

    // A booster that no card shows reads as 0 from this map. The balance of the opened box is
    // checked the same way: unless the page shows another one, it must be back to 0.
    std::map<BoosterType, qint64> shown;
    qint64 cardsShown = 0;
    for (const GiftItemV2* card : FindAll<GiftItemV2>(Find<OpenBoxV2Dialog>()->transContainer)) {
        // The conditional picks which total to add to. A card with cue data and amount 2 adds 2 to
        // cardsShown, while a coin card of 30 adds 30 to shown[COIN]. Inactive cards are skipped,
        // as the page does not show them.
        if (card->IsActive()) (card->Data().cueData ? cardsShown : shown[card->Data().booster]) += card->Data().amount;
    }
    // The claim button has not been tapped at this point. Restarting now proves that the gifts
    // were already saved when the page appeared, and that the balances come from the save and not
    // from memory.
    Restart();
    LoadGame();
    EXPECT_EQ(CardsCollected() - cardsBefore, cardsShown);
    for (const BoosterType type : {BoosterType::COIN, BoosterType::CASH, GetParam().box})
        EXPECT_EQ(UserDatas::Instance().Balance(type), shown[type]);
}

// The long pause lets the animations run between taps, the short ones interrupt them; both must
// grant the same as they show. The last argument names the cases after their slots.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxOpeningTest,
                         testing::Values(Opening{"normalBox", BoosterType::BOX_NOMAL, 2, false},
                                         Opening{"rareBox", BoosterType::BOX_RARE, 0.04f, true},
                                         Opening{"legendaryBox", BoosterType::BOX_LEGENDARY, 0.04f, false}),
                         [](const auto& info) { return info.param.slot; });

using BoxIconsTest = GameTest;

TEST_F(BoxIconsTest, AChangeOfAnyBoxCountStartsEverySlotsWobbleAgainSoThatTheyStayInStep) {
    StartPlayer({.level = 12});
    GoHome();
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies are
    // attached once the home screen is up, which keeps its first animations out of the counts.
    std::vector<std::unique_ptr<QSignalSpy>> restarts;
    for (const char* slot : {"normalBox", "rareBox", "legendaryBox"})
        restarts.push_back(std::make_unique<QSignalSpy>(Find<IconBoxBooster>(slot), &IconBoxBooster::animRestarted));
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_NOMAL, 1);
    // The second change comes 0.7 s after the first, so an icon that did not start over would now
    // be out of step. Two changes make two restarts for an icon, whichever box was added.
    Wait(0.7f);
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_RARE, 1);
    for (const auto& restarted : restarts) EXPECT_EQ(restarted->count(), 2);
}

TEST_F(BoxIconsTest, TheShopBoxIconCountsTheShopBoxesAndKeepsItsLastNumberWhenNoneIsLeft) {
    StartPlayer({.level = 12});
    GoHome();
    const auto* icon = Find<IconShopBoxV2>();
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_OTHER_1, 2);
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_OTHER_3, 3);
    // The icon adds up different kinds of shop box: 2 + 3 = 5.
    EXPECT_EQ(icon->txtNumBox->Text(), "5");
    EXPECT_TRUE(icon->noti->IsActive());
    EXPECT_EQ(icon->txtBox->Text(), "Open boxes");

    UserProfile::Instance().UserBooster("Test", BoosterType::BOX_OTHER_1, 2);
    EXPECT_EQ(icon->txtNumBox->Text(), "3");
    UserProfile::Instance().UserBooster("Test", BoosterType::BOX_OTHER_3, 3);
    EXPECT_FALSE(icon->noti->IsActive());
    // Using the last three boxes hides the badge but does not rewrite its number, so the 3 from
    // before remains.
    EXPECT_EQ(icon->txtNumBox->Text(), "3");
    EXPECT_EQ(icon->txtBox->Text(), "Buy boxes");
}

using BoxResultTest = GameTest;

TEST_F(BoxResultTest, TapsThatRunPastTheLastCardOpenNoAd) {
    StartPlayer({.coins = 0, .cash = 0, .level = 12});
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_NOMAL, 1);
    GoHome();
    TapEach({"normalBox"});
    // The point is kept instead of the node, so that later taps land on the same spot even when
    // the result page has taken the hint's place.
    const QVector2D hint = CentreOf(Find("tapHint"));
    const Node* result = Find<OpenBoxV2Dialog>()->goGroupResult;
    for (float spent = 0; spent < 60 && !result->IsActive(); spent += 0.3f) {
        Find("refuseCard") ? Tap("refuseCard") : Tap(hint);
        Wait(0.3f);
    }
    ASSERT_TRUE(result->IsActive());

    // Two more taps, 0.3 s apart, stand for a player who keeps tapping after the last card. They
    // must not reach anything that opens an ad, and the claim button must still turn up.
    for (int extra = 0; extra < 2; ++extra) {
        Tap(hint);
        Wait(0.3f);
    }
    EXPECT_FALSE(Find("closeAd"));
    Wait(1);
    EXPECT_TRUE(Find("claim"));
}

/// What the player holds of a card's item: coins, the cue's cards, or the cue's level.
qint64 HeldOf(const GiftItemData& item) {
    // Coins are settled before cueData is read. Any other item passed in must carry cue data,
    // because its id is used for the lookup.
    if (item.booster == BoosterType::COIN) return UserDatas::Instance().Balance(BoosterType::COIN);
    const CueData* cue = CueManager::Instance().GetDataById(item.cueData->id);
    // Winning a cue raises its level, while winning its cards raises the card count, so the two
    // kinds of gift are measured differently.
    return item.booster == BoosterType::CUE ? cue->level : cue->cards;
}

TEST_F(BoxResultTest, AVideoCutShortKeepsTheCardOfferedForAnotherTry) {
    constexpr int kBoxes = 8;
    StartPlayer({.coins = 0, .cash = 0, .level = 12});
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_LEGENDARY, kBoxes);
    GoHome();
    const GiftItemV2* offered = nullptr;
    // Not every box holds back a card, so up to eight are tried. A box without an offer is
    // claimed, which clears the way for the next one; the loop ends with the offer still open.
    for (int box = 0; box < kBoxes && !offered; ++box) {
        TapEach({"legendaryBox"});
        for (float spent = 0; spent < 60 && !Find("claim") && !Find("watchForCard"); spent += 0.3f) {
            GameManager::Instance().CloseDialog<OpenCueDialog>();
            Tap("boxStep");
            Wait(0.3f);
        }
        if (Find("watchForCard"))
            offered = FindAll<GiftItemV2>(Find<OpenBoxV2Dialog>()->transLand).back();
        else
            TapEach({"claim"});
    }
    ASSERT_TRUE(offered) << "no box of " << kBoxes << " held back a card for a video";
    // A copy, so the gift can still be compared after the card on the screen has changed.
    const GiftItemData item = offered->Data();
    const qint64 before = HeldOf(item);

    TapEach({"watchForCard"});
    // Closing the ad early must leave both the offer and the holdings as they were, so that the
    // second attempt starts from the same state.
    CloseAd(*this);
    Wait(1);
    EXPECT_TRUE(Find("watchForCard"));
    EXPECT_EQ(HeldOf(item), before);

    TapEach({"watchForCard"});
    WatchVideo(*this);
    Wait(1);
    EXPECT_FALSE(Find("watchForCard"));
    // A cue goes up by one level, for example from 0 to 1, whatever its amount says. Coins and
    // cards go up by the amount.
    EXPECT_EQ(HeldOf(item), before + (item.booster == BoosterType::CUE ? 1 : item.amount));
}

class CueShopTest : public GameTest {
protected:
    // Shows the help over an empty scene and waits a second, so that callers start with its first
    // page open and settled.
    CuesInfoDialog* OpenHelp() {
        StartPlayer({});
        LoadEmptyScene();
        CuesInfoDialog* help = GameManager::Instance().OnShowDialog<CuesInfoDialog>();
        Wait(1);
        return help;
    }

    /// Upgrades the cue `id` from the player's own tab.
    void OpenUpgrade(const char* id, qint64 coins = 250'000) {
        // Returns right after the upgrade button is tapped, with the show still to run. The cue is
        // won first and then given 40 cards, so it stands at level 1 with enough to go to 2.
        StartPlayer({.coins = coins});
        CueManager::Instance().WinCue(id);
        CueManager::Instance().AddCard(id, 40);
        GoHome();
        TapEach({"cues", "cueTab4", "upgrade"});
    }
};

TEST_F(CueShopTest, AnUpgradedCueIsPaidForAndPlaysTheNextMatch) {
    constexpr qint64 kPurse = 250'000;
    StartPlayer({.coins = kPurse});
    CueManager& cues = CueManager::Instance();
    cues.WinCue("tidal_wave");
    cues.AddCard("tidal_wave", 40);
    const CueData& cue = *cues.GetDataById("tidal_wave");
    // Read before the upgrade, since the price belongs to the present level. The cue itself is
    // held by reference, so its level and stats below are those after the upgrade.
    const qint64 price = cue.UpgradePrice();
    GoHome();

    TapEach({"cues", "cueTab4", "upgrade"});
    // Long enough for the whole show, during which the dialog is locked.
    Wait(8);
    TapEach({"useCue"});
    EXPECT_EQ(cue.level, 2);
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), kPurse - price);

    JoinGameHelper::Instance().VsFriend();
    MatchDriver match(*this);
    ASSERT_TRUE(match.WaitForMatch());
    EXPECT_EQ(match.Rule().CurrentPlayer()->player()->cue,
              CueStats::CreateForRealUsing(cue.CurrentStats(), *cue.config));
}

// Seconds from the upgrade's sound, which starts the show as the dialog has opened.
TEST_F(CueShopTest, AnUpgradeLightsTheCardBeforeItJumpsAndLocksTheDialogUntilTheBarsHaveGrown) {
    StartPlayer({.coins = 250'000});
    CueManager::Instance().WinCue("tidal_wave");
    CueManager::Instance().AddCard("tidal_wave", 40);
    GoHome();
    TapEach({"cues", "cueTab4"});
    Tap("upgrade");
    // The sound marks time zero for the measurements below, so the time the dialog takes to open
    // does not count.
    ASSERT_TRUE(WaitUntil([this] { return TimesPlayed("sfx_victoryBoxes_upgradeCue") > 0; }, 1));
    const UpgradeShow& show = *Find<UpgradeShow>();
    const Button& close = *Find<UpgradeCueDialog>()->btnClose;
    const BatteryChanger& power = *show.batteries[0];

    const std::map<QString, const Particles*> lights{{"fill", show.goLightFill},
                                                     {"card glow", show.goLightLightCard},
                                                     {"card burst", show.goHeavyLightCard},
                                                     {"level", show.goLightText},
                                                     {"bars", show.goLightPanel}};
    std::map<QString, float> started;
    // -1 means not seen yet. The first two keep the first frame at which their condition held, the
    // third the last one.
    float closable = -1, landed = -1, cellLitUntil = -1;
    // Seven seconds at 60 frames a second, enough to pass the last expected light at 6.3 s.
    for (int frame = 1; frame <= 7 * 60; ++frame) {
        Step();
        const float now = float(frame) / 60;
        for (const auto& [name, light] : lights) {
            if (light->Playing() && !started.contains(name)) started[name] = now;
        }
        if (close.Interactable() && closable < 0) closable = now;
        // The fill moves in tenths, so 0.45 lies halfway between four cells and five: crossing it
        // means that the new cell has landed.
        if (power.img->FillAmount() > 0.45f && landed < 0) landed = now;
        // Overwritten on each lit frame after the landing, so it ends as the moment the cell
        // begins to fade. Frames of the fall itself are left out by the check on landed.
        if (landed >= 0 && power.cell->Alpha() > 0.99f) cellLitUntil = now;
    }
    const std::map<QString, float> expected{
        {"fill", 0}, {"card glow", 0.5f}, {"card burst", 1}, {"level", 3}, {"bars", 6.3f}};
    for (const auto& [light, at] : expected) {
        ASSERT_TRUE(started.contains(light)) << light.toStdString();
        EXPECT_NEAR(started[light], at, 0.05f) << light.toStdString();
    }
    EXPECT_NEAR(closable, 5.5f, 0.05f);
    // The bars start growing at 3 s, the cell starts to fall at 3.7 s and takes 0.3 s, which puts
    // the landing at 4 s. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(landed, 3.7f + 0.3f, 0.05f) << "the power cell falls 0.7 s into the bars' growth";
    EXPECT_NEAR(cellLitUntil - landed, 0.3f, 0.05f) << "a landed cell stays lit before it fades";
}

TEST_F(CueShopTest, AnUpgradeDropsEachCellJustPastItsBarsFillInARightToLeftLanguage) {
    StartPlayer({.coins = 250'000});
    CueManager::Instance().WinCue("tidal_wave");
    CueManager::Instance().AddCard("tidal_wave", 40);
    // Changed before the home screen is loaded, so that the screens opened from there are laid out
    // from right to left.
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    GoHome();
    TapEach({"cues", "cueTab4", "upgrade"});

    int drops = 0;
    float cellWidth = 0;
    float worstMiss = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (const BatteryChanger* battery : FindAll<BatteryChanger>(World::Current().Canvas())) {
            // A falling cell is drawn larger than its final size. Cells at rest or invisible are
            // skipped, as their place says nothing about the fall.
            if (battery->cell->LocalScale().x() <= 1.01f || battery->cell->Alpha() <= 0) continue;
            const QRectF bar = battery->img->mapRectToScene(battery->img->boundingRect());
            cellWidth = float(bar.width()) / BatteryChanger::divide;
            // The fill starts at the right edge here. For a bar from 100 to 300 filled to 0.4, the
            // edge is 300 - 80 = 220; with cells 20 wide, the next one is centred at 210.
            const float leadingEdge = float(bar.right() - battery->img->FillAmount() * bar.width());
            worstMiss = std::max(worstMiss, std::abs(CentreOf(battery->cell).x() - (leadingEdge - cellWidth / 2)));
            ++drops;
        }
    }
    ASSERT_GT(drops, 0) << "no cell fell";
    EXPECT_LT(worstMiss, cellWidth / 4) << "a cell falls away from the end of the fill";
}

TEST_F(CueShopTest, ABarRisingBySeveralCellsDropsOneFromItsPresentEndToItsNewOneWithASoundEach) {
    OpenUpgrade("tidal_wave");
    // The upgrade's own show has to finish first, otherwise its cells and sounds would mix with
    // those of the fill started below.
    Wait(8);
    BatteryChanger& power = *Find<UpgradeShow>()->batteries[0];
    power.Init(3);
    // The show has already played this sound, so only the difference from here on is compared.
    const int pellets = TimesPlayed("sfx_victoryBoxes_statPellet");
    power.FillTo(6, 0);

    const QRectF bar = power.img->mapRectToScene(power.img->boundingRect());
    std::map<const Node*, std::pair<float, float>> drops;  // each cell's first sight: the time, and where along the bar
    for (float t = 0; t < 2; t += kFrame) {
        for (const Node* cell : power.Cells()) {
            if (cell->IsActive() && cell->Alpha() > 0 && !drops.contains(cell))
                drops[cell] = {t, float((CentreOf(cell).x() - bar.left()) / bar.width())};
        }
        Step();
    }
    std::vector<std::pair<float, float>> seen;
    for (const auto& [cell, drop] : drops) seen.push_back(drop);
    // The map is ordered by node address, which has no meaning here; sorting the pairs puts the
    // drops in order of time.
    std::ranges::sort(seen);
    ASSERT_EQ(seen.size(), 4) << "cells 3, 4, 5 and 6 fall";
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_NEAR(seen[cell].first, 0.3f * float(cell), 0.05f) << cell;
        // With ten cells to a bar, cell 3 spans 0.2 to 0.3 and is centred at 0.25, and cell 6 is
        // centred at 0.55.
        EXPECT_NEAR(seen[cell].second, 0.25f + 0.1f * float(cell), 0.01f) << "the middle of cell " << 3 + cell;
    }
    EXPECT_EQ(TimesPlayed("sfx_victoryBoxes_statPellet") - pellets, 4);
    EXPECT_FLOAT_EQ(power.img->FillAmount(), 0.6f);
}

TEST_F(CueShopTest, AnUpgradeClosedAsSoonAsItMayBeStopsItsShow) {
    OpenUpgrade("tidal_wave");
    const UpgradeCueDialog* dialog = Find<UpgradeCueDialog>();
    // The button unlocks at about 5.5 s, before the last light of the show at 6.3 s, so closing
    // now catches the show still running.
    ASSERT_TRUE(WaitUntil([dialog] { return dialog->btnClose->Interactable(); }, 8));
    Tap(dialog->btnClose);
    Wait(0.3f);
    ASSERT_FALSE(dialog->IsActive());
    // The closed dialog is inactive but still there, so a tween left on the show or its bars would
    // go on changing them out of sight.
    EXPECT_FALSE(Tween::IsTweening(dialog->show));
    for (const BatteryChanger* battery : dialog->show->batteries) EXPECT_FALSE(Tween::IsTweening(battery));
    EXPECT_EQ(dialog->show->imgFillUp->FillAmount(), 1);
}

TEST_F(CueShopTest, AnEventCueUpgradesOnAStandardCardAndItsButtonTurnsFromUseToUsing) {
    OpenUpgrade("challenger", 2'000'000);
    Wait(1);
    const UpgradeCueDialog* dialog = Find<UpgradeCueDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->show->cardCue->Background(), "Art/Cards/standard");
    EXPECT_EQ(dialog->txtUse->Text(), "Use");

    // Together with the second above this makes the 8 s that the show needs before the button can
    // be tapped.
    Wait(7);
    TapEach({"useCue"});
    EXPECT_EQ(CueManager::Instance().CurrentCueId(), "challenger");
    EXPECT_EQ(dialog->txtUse->Text(), "Using");
    EXPECT_FALSE(dialog->btnUse->Interactable());
}

TEST_F(CueShopTest, TheCueDialogsSayUseAndUsingInEveryLanguageWhereTheShopsRowsTranslate) {
    StartPlayer({});
    CueManager::Instance().WinCue("maple_leaf");
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    GoHome();
    auto* dialog =
        GameManager::Instance().OnShowDialog<OpenCueDialog>(CueManager::Instance().GetDataById("maple_leaf"));
    ASSERT_TRUE(dialog);
    Wait(1);
    EXPECT_EQ(dialog->txtUse->Text(), "Use");
    // Using the cue here makes it the current one, which is why its row in the shop shows the
    // "using" text further down.
    dialog->ClickUsing();
    EXPECT_EQ(dialog->txtUse->Text(), "Using");
    GameManager::Instance().CloseDialog<OpenCueDialog>();
    Wait(1);

    TapEach({"cues", "cueTab4"});
    const auto rows = FindAll<ShopCueItem>(Find<ShopCueDialog>());
    // The list may also hold inactive rows; these are ruled out before their data is read.
    const auto row = std::ranges::find_if(
        rows, [](const ShopCueItem* shown) { return shown->IsActive() && shown->Data()->id == "maple_leaf"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->txtBtnBuy->Text(), LanguageManager::GetString("TITLE_USING", LanguageCategory::Commons));
    // Makes sure that the German text really differs from the English one, so the comparison above
    // cannot pass on an untranslated word.
    EXPECT_NE((*row)->txtBtnBuy->Text(), "Using");
}

TEST_F(CueShopTest, TheCueRibbonsOfTheProfileAndTheShopsRowsAreAsLongAsTheNameHasLetters) {
    StartPlayer({});
    CueManager::Instance().WinCue("maple_leaf");
    // The profile shows the cue being played, so winning it is not enough.
    CueManager::Instance().ChangeCue(*CueManager::Instance().GetDataById("maple_leaf"));
    GoHome();
    TapEach({"profile"});
    Wait(1);
    const UserInfoDialog* profile = Find<UserInfoDialog>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->cueStat->txtCueName->Text(), "Maple Leaf");
    // "Maple Leaf" counts ten characters with its space, so the ribbon is 80 + 130 = 210 wide. The
    // shop's ribbon below grows by the same 13 per character from a base of 36, giving 166.
    EXPECT_EQ(profile->cueStat->imgBgName->width(), 80 + 13 * 10);

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    TapEach({"cues", "cueTab4"});
    Wait(1);
    const auto rows = FindAll<ShopCueItem>(Find<ShopCueDialog>());
    const auto row = std::ranges::find_if(
        rows, [](const ShopCueItem* shown) { return shown->IsActive() && shown->Data()->id == "maple_leaf"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->plate->txtCueName->Text(), "Maple Leaf");
    EXPECT_EQ((*row)->plate->imgBgName->width(), 36 + 13 * 10);
}

TEST_F(CueShopTest, TheProfileRefusesToShowAPlayingCueThatIsNotUnlocked) {
    // The save names tidal_wave as the current cue while listing it at level 0, a state that the
    // profile must report as an error instead of showing the cue.
    StartFromSave(R"({"userDatas": {"cueDatas": {"currentCueId": "tidal_wave", "listsCue": [
        {"kind": 1, "datas": [{"id": "tidal_wave", "level": 0, "cards": 0, "kind": 1}]},
        {"kind": 2, "datas": [{"id": "default", "level": 1, "cards": 0, "kind": 2}]},
        {"kind": 4, "datas": []}]}}})");
    GoHome();
    TapEach({"profile"});
    Wait(1);
    ExpectError("CueStatUIUserInfo ParseData cueData CHEAT? -id tidal_wave -unlocked: NotUnlocked");
    EXPECT_NE(Find<UserInfoDialog>()->cueStat->txtCueName->Text(), "Tidal Wave");
}

TEST_F(CueShopTest, ACueIsBoughtForItsPrice) {
    constexpr qint64 kPurse = 50'000'000;
    StartPlayer({.coins = kPurse});
    GoHome();
    const auto owned = [] { return CueManager::Instance().GetDatasByKindExtend(CueKind::Unlocked).size(); };
    const auto ownedBefore = owned();
    TapEach({"cues", "cueTab0"});
    // Picks the lowest visible buy button above y = 550. With buttons at 200, 420 and 610 the
    // values are 200, 420 and 0, so the one at 420 is tapped. Buttons of other names count as 0
    // too.
    Tap(std::ranges::max(FindAll<Button>(Find<ShopCueDialog>()), {}, [](const Button* button) {
        const float y = CentreOf(button).y();
        return button->objectName() == "buyOrUse" && button->isVisible() && y < 550 ? y : 0;
    }));
    Wait(2);
    EXPECT_EQ(owned(), ownedBefore + 1);
    EXPECT_LT(UserDatas::Instance().Balance(BoosterType::COIN), kPurse);
}

TEST_F(CueShopTest, ATierWhoseCuesAreAllOwnedShowsAnEmptyList) {
    StartPlayer({});
    CueManager& cues = CueManager::Instance();
    for (const CueData* cue : cues.GetDatasByTierKind(CueTier::Legendary, CueKind::NotUnlocked)) cues.WinCue(cue->id);
    GoHome();
    TapEach({"cues", "cueTab3"});
    const auto* page = Find<CuesTierTab>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tier, int(CueTier::Legendary));
    // No row may exist at all, not even a hidden one left over from another page.
    EXPECT_EQ(page->recyclerView->scrollRect->content->Children().size(), 0);
    EXPECT_EQ(TextsShown(page->recyclerView), QStringList{});
}

TEST_F(CueShopTest, OwnedCuesFadeInRowByRowAndSparkleWhereAnUpgradeIsReady) {
    StartPlayer({.coins = 250'000});
    for (const char* id : {"tidal_wave", "maple_leaf"}) CueManager::Instance().WinCue(id);
    CueManager::Instance().AddCard("tidal_wave", 40);
    LoadEmptyScene();
    ShopCueDialog* shop = GameManager::Instance().OnShowDialog<ShopCueDialog>();
    Wait(1);
    // Looked up afresh at each call, since switching tabs can change which rows are active and
    // which cue a row shows.
    const auto rows = [shop] {
        std::map<QString, const ShopCueItem*> shown;
        for (const ShopCueItem* row : FindAll<ShopCueItem>(shop)) {
            if (row->IsActive()) shown[row->Data()->id] = row;
        }
        return shown;
    };

    Tap("cueTab4");
    Wait(0.3f);
    ASSERT_EQ(rows().size(), 3);
    // At 0.3 s the rows are still half faded while the list itself is opaque, which shows that the
    // fade belongs to the rows.
    EXPECT_EQ(Find<CuesKindTab>()->recyclerView->Alpha(), 1) << "the list fades as one";
    for (const auto& [id, row] : rows()) {
        EXPECT_GT(row->Alpha(), 0.2f) << id.toStdString();
        EXPECT_LT(row->Alpha(), 0.95f) << id.toStdString();
    }
    Wait(0.5f);
    for (const auto& [id, row] : rows()) EXPECT_EQ(row->Alpha(), 1) << id.toStdString();
    for (const auto& [id, ready] : {std::pair{"tidal_wave", true}, std::pair{"maple_leaf", false}}) {
        const ShopCueItem& row = *rows().at(id);
        EXPECT_EQ(row.particleUpgrade->IsActive(), ready) << id;
        // The flag doubles as the index: sprite 0 when no upgrade is ready, sprite 1 when one is.
        // Only tidal_wave has been given the cards for it.
        EXPECT_EQ(row.imgArrow->GetSprite(), row.sprArrow[ready]) << id;
    }

    Tap("cueTab0");
    ASSERT_FALSE(rows().empty());
    // No time passes between the tap and this check, so the rows of this tab must be opaque at
    // once, without a fade.
    for (const auto& [id, row] : rows()) EXPECT_EQ(row->Alpha(), 1) << id.toStdString();

    Tap("cueTab4");
    for (const auto& [id, row] : rows()) EXPECT_EQ(row->Alpha(), 1) << id.toStdString() << " comes back as it was";
    Tap("cueTab0");
    // The card is added while another tab is open, so the owned page learns of the change only
    // when it comes back. It then refills, and at least one row must be caught fading.
    CueManager::Instance().AddCard("maple_leaf", 1);
    Tap("cueTab4");
    float faintest = 1;
    for (const auto& [id, row] : rows()) faintest = std::min(faintest, row->Alpha());
    EXPECT_LT(faintest, 0.95f) << "a page whose cue has changed fills again";
}

TEST_F(CueShopTest, APageComesBackScrolledWhereThePlayerLeftIt) {
    StartPlayer({});
    LoadEmptyScene();
    GameManager::Instance().OnShowDialog<ShopCueDialog>();
    Wait(1);
    Tap("cueTab0");
    Wheel({640, 300}, -5);
    Wait(1);
    const ScrollView& scroll = *Find<CuesTierTab>()->recyclerView->scrollRect;
    const float left = scroll.Offset();
    // Without a real scroll the comparisons below would hold trivially, with both offsets near
    // zero.
    ASSERT_GT(left, 100);

    TapEach({"cueTab2", "cueTab0"});
    EXPECT_NEAR(scroll.Offset(), left, 1) << "after another tab";
    GameManager::Instance().CloseDialog<ShopCueDialog>();
    Wait(1);
    GameManager::Instance().OnShowDialog<ShopCueDialog>();
    Wait(1);
    EXPECT_NEAR(scroll.Offset(), left, 1) << "after the shop was closed";
}

// The help's second page shows a lock opening: it plays while the page is chosen and fades as the page leaves. The
// third replays an upgrade, whose pieces fade in as they are counted and out as they are spent.
TEST_F(CueShopTest, TheHelpPagesFadeTheirDemonstrationsInAndOut) {
    CuesInfoDialog* help = OpenHelp();
    // The casts are unchecked, so the indices must follow the order of the help's pages: 1 is the
    // box page, 2 the upgrade page.
    const Node& demonstration = *static_cast<CuesBoxInfoTab*>(help->tabs[1])->unlockCanvas;
    const UpgradeShow& upgrade = *static_cast<CuesUpgradeInfoTab*>(help->tabs[2])->show;
    help->pageView->NextScreen();
    Wait(4);
    EXPECT_EQ(demonstration.Alpha(), 1);

    help->pageView->NextScreen();
    // Halfway through the page change the old demonstration is fading out while the pieces of the
    // new one fade in.
    Wait(0.5f);
    EXPECT_GT(demonstration.Alpha(), 0.2f);
    EXPECT_LT(demonstration.Alpha(), 0.8f);
    EXPECT_GT(upgrade.imgFillUp->Alpha(), 0.2f);
    EXPECT_LT(upgrade.imgFillUp->Alpha(), 0.95f);
    EXPECT_LT(upgrade.imgArrowUp->Alpha(), 0.8f);
    Wait(0.6f);
    EXPECT_EQ(demonstration.Alpha(), 0);
    EXPECT_EQ(upgrade.imgArrowUp->Alpha(), 0);
    Wait(1.8f);
    EXPECT_EQ(upgrade.imgFillUp->Alpha(), 0);
    EXPECT_EQ(upgrade.imgFillUp->FillAmount(), 1) << "the pieces fade whole";

    help->pageView->PreviousScreen();
    Wait(1);
    EXPECT_GT(demonstration.Alpha(), 0) << "it plays again";
    // It was fully visible when the page was left, so an alpha below 0.9 a second after the return
    // shows a fresh start and not a resumed one.
    EXPECT_LT(demonstration.Alpha(), 0.9f) << "from the start";
}

// The help's upgrade page stops its celebration where it stands as it glides away, and starts it over as it comes back.
TEST_F(CueShopTest, TheHelpsUpgradeStopsAsItsPageLeavesAndStartsOverAsItReturns) {
    CuesInfoDialog* help = OpenHelp();
    const UpgradeShow& show = *static_cast<CuesUpgradeInfoTab*>(help->tabs[2])->show;
    const std::vector<const Particles*> lights{show.goLightFill, show.goLightLightCard, show.goHeavyLightCard,
                                               show.goLightText, show.goLightPanel};
    const auto lit = [&lights] { return std::ranges::count_if(lights, &Particles::Playing); };
    // Joins text, opacity and scale into one string, so a single comparison catches a change in
    // any of them. "Level 1 1 1" reads as the text "Level 1" at alpha 1 and scale 1.
    const auto level = [&show] {
        return Format("{0} {1} {2}", show.txtLevel->Text(), show.txtLevel->Alpha(), show.txtLevel->LocalScale().x());
    };
    help->pageView->SetPage(1);
    help->pageView->NextScreen();
    // On this page the pieces light up at 1.5 s and the card 0.5 s later, at 2 s. At 2.2 s these
    // two are alight and the card's burst, due at 2.5 s, is not.
    Wait(2.2f);
    ASSERT_EQ(lit(), 2) << "the pieces and the card are alight";

    help->pageView->PreviousScreen();
    EXPECT_EQ(lit(), 0);
    const QString left = level();
    // Four seconds, longer than the rest of the show up to the level's change would have taken, so
    // a stage still pending would show up here.
    for (int step = 0; step < 40; ++step) {
        Wait(0.1f);
        ASSERT_EQ(level(), left) << "at " << step;
        ASSERT_EQ(lit(), 0) << "at " << step;
    }

    help->pageView->NextScreen();
    EXPECT_EQ(level(), "Level 1 1 1");
    // Checked at 1.4 s and again at 1.6 s, on either side of the moment when the pieces light up,
    // which shows that the timing also begins anew.
    Wait(1.4f);
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(level(), "Level 1 1 1");
    Wait(0.2f);
    EXPECT_EQ(lit(), 1) << "the pieces light up 1.5 s into the page";
}

TEST_F(CueShopTest, SwitchingTabsAndScrollingAcrossScenesAddsNoNodes) {
    StartPlayer({});
    const auto browse = [this] {
        LoadEmptyScene();
        Step();
        GameManager::Instance().OnShowDialog<ShopCueDialog>();
        Wait(1);
        // 335 taps go round the five tabs 67 times, so a node leaked at a single switch would show
        // clearly in the count.
        for (int tab = 0; tab < 335; ++tab) {
            Tap("cueTab" + QString::number(tab % 5));
            Wheel({640, 300}, -5);
        }
        Wait(2);
        return CountNodes();
    };
    // The first round is a warm-up whose count is ignored, since nodes created once and then kept
    // are allowed. The second sets the number that the third must match.
    browse();
    const int nodes = browse();
    EXPECT_EQ(browse(), nodes);
}

}  // namespace
