/*
 * Plays the box-opening screen as a player would, with taps, waits and single frames, and checks
 * what shows, sounds and moves at each moment. A test first opens a box with `Open` or
 * `OpenBoxHolding`, which set `dialog_`, and then goes through the cards with `ForEachCard`,
 * `TapToLastCard` or taps of its own. Contents differ from box to box, so tests either search for
 * a box that suits them or pass over cards that do not. An ASSERT inside a helper leaves only that
 * helper, and the calling test runs on.
 */
#include "cues/box_opening/gift_item_v2.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/boxes/gift_content_manager.h"
#include "cues/collection/cue_datas.h"
#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "platform/engine/clock.h"
#include "platform/ui/label.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "support/game_test.h"
#include "support/home_tour.h"
#include "support/stand_in_play.h"

namespace {

class BoxOpeningScreenTest : public GameTest {
protected:
    void SetUp() override { StartPlayer({.level = 12}); }

    // Has to come before the card helpers, which read `dialog_` without checking it for null.
    OpenBoxV2Dialog& Open(BoosterType type) {
        LoadEmptyScene();
        dialog_ = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(type);
        return *dialog_;
    }

    /// Opens legendary boxes until the contents of one pass `wanted`.
    OpenBoxV2Dialog& OpenBoxHolding(const std::function<bool(const GiftContentManager::Pack&)>& wanted) {
        constexpr BoosterType kBox = BoosterType::BOX_LEGENDARY;
        GiftContentManager& contents = GiftContentManager::Instance();
        Open(kBox);
        // At most 39 boxes are looked into. Each pack is read from the cache while the dialog is
        // still fading in, before any card comes out.
        for (int tries = 1; tries < 40; ++tries) {
            if (!WaitUntil([&] { return contents.GetCachedBoxContent(kBox).has_value(); })) break;
            EXPECT_LT(dialog_->Alpha(), 1) << "the box opened before it was looked into";
            if (wanted(*contents.GetCachedBoxContent(kBox))) return *dialog_;
            GameManager::Instance().CloseDialog<OpenBoxV2Dialog>();
            // The rejected pack is cleared once its dialog is closed. Otherwise the next wait
            // would find that same pack still in the cache.
            contents.ClearCachedBoxContent(kBox);
            Wait(1);
            dialog_ = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(kBox);
        }
        // A reference has to be returned, so the failure is only recorded and the caller goes on
        // with the last dialog.
        ADD_FAILURE() << "no box held what the test wants";
        return *dialog_;
    }

    /// Its last card waits for a video.
    OpenBoxV2Dialog& OpenVideoGatedBox() {
        return OpenBoxHolding([](const auto& pack) { return pack.isWatchVideo; });
    }

    /// The card in the middle of the screen, other than `leaving`; null when there is none.
    GiftItemV2* CardOnShow(const GiftItemV2* leaving = nullptr) const {
        for (GiftItemV2* card : FindAll<GiftItemV2>(dialog_->transLand)) {
            if (card->IsActive() && card != leaving) return card;
        }
        return nullptr;
    }

    /// Lets every card before the last land and sends it away.
    void TapToLastCard() {
        // Ends at the offer of a video, so it suits only a box from `OpenVideoGatedBox`. The count
        // of 30 keeps it from tapping forever.
        for (int card = 0; card < 30 && !Find("watchForCard"); ++card) {
            Wait(2);
            GameManager::Instance().CloseDialog<OpenCueDialog>();
            // The video card may have come up during the wait, so the offer is looked for again
            // before the tap.
            if (!Find("watchForCard")) Tap("boxStep");
        }
        ASSERT_TRUE(Find("watchForCard"));
    }

    /// Hands each card of the box to `look` as it leaves the box, and sends it away afterwards.
    void ForEachCard(const std::function<void(const GiftItemV2&)>& look) {
        constexpr float kLongestLook = 6;
        GiftItemV2* card = nullptr;
        // The condition also stores the card it finds, so `card` is set once the wait succeeds.
        ASSERT_TRUE(WaitUntil([&] { return (card = CardOnShow()); }));
        for (int shown = 0; card && shown < 12; ++shown) {
            // `look` is called as soon as the card is active, often before it lands, and may let
            // time pass itself.
            look(*card);
            // Either sign means the card is ready for an answer. The hint settles at an alpha of
            // 0.6, so 0.5 is passed shortly before its fade ends.
            ASSERT_TRUE(WaitUntil([&] { return Find("watchForCard") || dialog_->txtTapContinue->Alpha() > 0.5f; }));
            Wait(2.5f);
            GameManager::Instance().CloseDialog<OpenCueDialog>();
            // The video offer is refused, so a look at all the cards never starts a video.
            Tap(Find("watchForCard") ? "refuseCard" : "boxStep");
            GiftItemV2* next = nullptr;
            // Once the results show without another card, `next` stays null and ends the loop.
            ASSERT_TRUE(WaitUntil([&] { return (next = CardOnShow(card)) || dialog_->goGroupResult->IsActive(); },
                                  kLongestLook));
            card = next;
        }
        // Also fails if the limit of 12 cards was reached before the results came.
        EXPECT_TRUE(dialog_->goGroupResult->IsActive());
    }

    OpenBoxV2Dialog* dialog_ = nullptr;
};

TEST_F(BoxOpeningScreenTest, ATapDuringTheJumpLandsTheNextCardQuietly) {
    Open(BoosterType::BOX_LEGENDARY);
    ASSERT_TRUE(WaitUntil([this] { return CardOnShow() != nullptr; }));
    Wait(2);
    GameManager::Instance().CloseDialog<OpenCueDialog>();
    const GiftItemV2* first = CardOnShow();
    Tap("boxStep");
    // Counted after the first tap, so the sound of that jump is already included and any rise
    // later belongs to the second tap.
    const int flights = TimesPlayed("sfx_pellet_start");

    Tap("boxStep");
    const GiftItemV2* second = CardOnShow(first);
    ASSERT_TRUE(second) << "the tap during the jump brought out no card";
    // Only the card that waits for a video lands in the middle of the screen.
    const float offLanding = std::min((second->WorldPosition() - dialog_->transLand->WorldPosition()).length(),
                                      second->WorldPosition().length());
    EXPECT_LT(offLanding, 0.01f);
    // Gives the box time to reach the moment at which the jump would have sent out a card by
    // itself. The card on show must still be the same one.
    Wait(1);
    EXPECT_EQ(CardOnShow(first), second) << "the box's key time sent out another card";
    EXPECT_EQ(TimesPlayed("sfx_pellet_start"), flights);
}

TEST_F(BoxOpeningScreenTest, TheIconOfACoinOrBoxCardFlashesAndGlowsWithItsCard) {
    Open(BoosterType::BOX_LEGENDARY);
    int icons = 0;
    ForEachCard([&](const GiftItemV2& card) {
        const GiftItemV2Face& face = *card.face;
        // The times below count from the moment the face appears, so another wait in between would
        // shift both readings.
        ASSERT_TRUE(WaitUntil([&] { return face.IsActive(); }));
        const bool hasIcon = !card.Data().cueData;
        const bool waitsForVideo = Find("watchForCard");
        const auto expectIconLitAsCard = [&] {
            if (hasIcon) {
                EXPECT_NEAR(face.lightIconExtra->Light(), face.uiCardCue->Light(), 0.01f);
            }
        };
        EXPECT_EQ(face.lightIconExtra->IsActiveSelf(), hasIcon);
        // A quarter of a second in, the flash is still fading and the light should stand at about
        // 1.5. The second reading, 1.5 seconds later, comes after the flash and sees only the
        // glow.
        Wait(0.25f);
        expectIconLitAsCard();
        EXPECT_NEAR(face.uiCardCue->Light(), 1.5f, 0.05f) << "the flash does not fade evenly";
        Wait(1.5f);
        expectIconLitAsCard();
        // The card that waits for a video flashes but does not glow.
        EXPECT_EQ(face.uiCardCue->Light() > 1.05f, !waitsForVideo);
        icons += hasIcon;
    });
    // Without a card that has an icon, the comparisons of the two lights would all have been
    // skipped.
    EXPECT_GT(icons, 0);
}

// One way of answering the video offer on the last card, with what should follow from it.
struct VideoAnswer {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    /// Otherwise the video is started, and seen to its end or cut short.
    bool refuses;
    // Read only when `refuses` is false.
    bool watched;
    /// The sound of the answer, if it has one.
    const char* sound;
    /// A video cut short answers nothing, so the card waits for another try.
    bool offeredAgain;
};

class BoxVideoAnswerTest : public BoxOpeningScreenTest, public testing::WithParamInterface<VideoAnswer> {};

TEST_P(BoxVideoAnswerTest, SoundsOnlyForAVideo) {
    const VideoAnswer& answer = GetParam();
    OpenVideoGatedBox();
    TapToLastCard();
    // Lets the sounds of the card's own arrival pass before the counts are taken.
    Wait(3);
    const QStringList sounds{"sfx_pellet_start", "snd_PanelIn"};
    std::map<QString, int> before;
    for (const QString& sound : sounds) before[sound] = TimesPlayed(sound);

    if (answer.refuses) {
        Tap("refuseCard");
    } else {
        Tap("watchForCard");
        EndVideo(*this, answer.watched);
    }
    Wait(0.5f);
    EXPECT_EQ(bool(Find("watchForCard")), answer.offeredAgain);
    // The comparison on the right yields 0 or 1, so the sound named by the answer must have played
    // exactly once more, and any other listed sound not at all.
    for (const QString& sound : sounds)
        EXPECT_EQ(TimesPlayed(sound) - before[sound], sound == answer.sound) << sound.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, BoxVideoAnswerTest,
                         testing::Values(VideoAnswer{"refused", true, false, "", false},
                                         VideoAnswer{"cutShort", false, false, "", true},
                                         VideoAnswer{"watched", false, true, "sfx_pellet_start", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoxOpeningScreenTest, AWatchedCardInvitesATapOnlyOnceItIsBack) {
    OpenVideoGatedBox();
    TapToLastCard();
    Tap("watchForCard");
    EndVideo(*this, true);
    const Node* hint = dialog_->txtTapContinue;
    const Node* stock = dialog_->statPanel;

    // The waits add up from the end of the video to 0.45, 0.75, 1.1 and 1.7 seconds. The hint has
    // not begun at the first, is partway at the second and rests at 0.6 by the third. The stock is
    // still hidden at the second and in full view at the fourth, so changing one wait moves all
    // the later checks.
    Wait(0.45f);
    EXPECT_EQ(hint->Alpha(), 0) << "the hint did not wait";
    Wait(0.3f);
    EXPECT_GT(hint->Alpha(), 0.1f);
    EXPECT_LT(hint->Alpha(), 0.55f) << "the hint does not fade";
    EXPECT_EQ(stock->Alpha(), 0) << "the stock showed before the hint";
    Wait(0.35f);
    EXPECT_NEAR(hint->Alpha(), 0.6f, 0.01f);
    EXPECT_LT(stock->Alpha(), 0.5f);
    Wait(0.6f);
    EXPECT_EQ(stock->Alpha(), 1);
}

/// A value that a screen moves from one end to the other: when it leaves the first, and when it reaches the second.
struct Change {
    const char* what;
    std::function<float()> value;
    float from;
    float to;
    // Below zero means that it has not happened yet, since 0 is the time of the first frame. A
    // value that never moves keeps -1 and fails the check for a late start.
    float left = -1;
    float arrived = -1;
};

class BoxStockTest : public BoxOpeningScreenTest, public testing::WithParamInterface<bool> {
protected:
    /// Leaves every cue, owned or not, one card short of its next step.
    static void OneCardShortOfEachStep(bool ownsThem) {
        CueManager& cues = CueManager::Instance();
        // Winning comes first because the requirement depends on the level: "bamboo" needs 5 cards
        // to be bought and 10 for its next level, so it ends with 4 when locked and 9 when owned.
        if (ownsThem) {
            for (const CueData* cue : cues.GetDatasByKind(CueKind::NotUnlocked)) cues.WinCue(cue->id);
        }
        for (CueData* cue : cues.GetDatasByKindExtend(CueKind::NonMaxed))
            cue->cards = std::max<qint64>(0, cue->RequirementCard() - 1);
    }

    // Runs the screen frame by frame and reads each value after every step. Each mark is set only
    // once, at the first frame more than 0.001 away from `from` and the first within 0.001 of
    // `to`, so a later move back goes unrecorded. Both marks use the same clock, so their
    // difference is the length of the change to within a frame.
    void Follow(std::vector<Change>& changes, float seconds) {
        for (float time = 0; time < seconds; time += Harness::kFrame) {
            Step();
            for (Change& change : changes) {
                const float value = change.value();
                if (change.left < 0 && std::abs(value - change.from) > 0.001f) change.left = time;
                if (change.arrived < 0 && std::abs(value - change.to) < 0.001f) change.arrived = time;
            }
        }
    }
};

/// How far `colour` has gone from `from` to `to`, 0 to 1.
float Along(QColor colour, QColor from, QColor to) {
    const QVector3D start(from.redF(), from.greenF(), from.blueF());
    const QVector3D way = QVector3D(to.redF(), to.greenF(), to.blueF()) - start;
    // Projects the colour onto the line between the two ends, which must differ. From (0, 0, 1) to
    // (0, 1, 0), the colour (0, 0.5, 0.5) gives 1 / 2 = 0.5. The result is not clamped.
    return QVector3D::dotProduct(QVector3D(colour.redF(), colour.greenF(), colour.blueF()) - start, way) /
           way.lengthSquared();
}

TEST_P(BoxStockTest, ACueReachingItsNextStepTurnsItsBarAndMarkGreenOverHalfASecond) {
    const bool owned = GetParam();
    OneCardShortOfEachStep(owned);
    OpenBoxHolding([](const auto& pack) {
        return std::ranges::any_of(pack.datas, [](const GiftItemData& item) { return item.cueData; });
    });
    const OpenBoxStatsPanel& stock = *dialog_->statPanel;
    const auto barGreenness = [&] { return Along(stock.imgFill->Color(), stock.blue, stock.green); };

    int crossings = 0;
    ForEachCard([&](const GiftItemV2& card) {
        const GiftItemData& item = card.Data();
        const qint64 required = item.cueData ? item.cueData->RequirementCard() : 0;
        // Only a pile of cards that takes its cue over the requirement matters here. A cue that
        // already has enough, perhaps from an earlier pile, does not cross it again.
        if (item.booster != BoosterType::CUE_CARD || item.cueData->cards >= required) return;
        ASSERT_LE(required, item.cueData->cards + item.amount);
        ASSERT_EQ(item.cueData->level > 0, owned);
        EXPECT_EQ(barGreenness(), 0);
        std::vector<Change> changes{{"bar", barGreenness, 0, 1}};
        if (owned) {
            EXPECT_FALSE(stock.imgGreenArrow->IsActiveSelf());
            changes.push_back({"blue arrow", [&] { return stock.imgBlueArrow->Alpha(); }, 1, 0});
            // An inactive arrow counts as alpha 0, whatever alpha it holds itself, so that
            // switching it on is seen as the start of its change.
            changes.push_back({"green arrow",
                               [&] { return stock.imgGreenArrow->IsActiveSelf() ? stock.imgGreenArrow->Alpha() : 0; },
                               0, 1});
        } else {
            // A locked cue shows a lock instead of arrows: both halves fade while the upper one
            // rises by 30.
            for (const Node* part : {stock.imgLockUper, stock.imgLockLower})
                changes.push_back({"lock", [part] { return part->Alpha(); }, 1, 0});
            changes.push_back({"shackle", [&] { return stock.imgLockUper->LocalPosition().y(); }, 0, 30});
        }
        Follow(changes, 4);
        // The card that waits for a video grows its stock only once the video has been seen.
        if (Find("watchForCard")) return;
        ++crossings;
        for (const Change& change : changes) {
            // The times count from when the card came out, so a change within the first second
            // would run ahead of the count of cards.
            EXPECT_GT(change.left, 1) << change.what << " changed before the count";
            EXPECT_NEAR(change.arrived - change.left, 0.5f, 0.05f) << change.what;
        }
    });
    // If every card had been passed over, nothing above would have been checked.
    EXPECT_GT(crossings, 0);
}

INSTANTIATE_TEST_SUITE_P(Cues, BoxStockTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "owned" : "locked"; });

TEST_F(BoxOpeningScreenTest, ABoxOpenedOverACardInFlightGrantsThatCardAndShowsEveryCardOfTheNext) {
    OpenBoxV2Dialog& dialog = Open(BoosterType::BOX_LEGENDARY);
    GiftItemV2* flying = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (flying = CardOnShow()); }));
    // A copy, because the card itself may be used again or be gone once the next box opens.
    const GiftItemData first = flying->Data();
    const qint64 held = UserDatas::Instance().Balance(first.booster);

    constexpr BoosterType kNext = BoosterType::BOX_NOMAL;
    GiftContentManager& contents = GiftContentManager::Instance();
    GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(kNext);
    ASSERT_TRUE(WaitUntil([&] { return contents.GetCachedBoxContent(kNext).has_value(); }));
    // Read from the cache as soon as the pack is there, to compare later with the number of cards
    // that came out.
    const int cards = int(contents.GetCachedBoxContent(kNext)->datas.size());
    // Cards and cues go to the collection and not to a balance, so only the other kinds can be
    // compared this way.
    if (first.booster != BoosterType::CUE_CARD && first.booster != BoosterType::CUE) {
        EXPECT_EQ(UserDatas::Instance().Balance(first.booster), held + first.amount);
    }
    Wait(0.5f);
    EXPECT_EQ(dialog.txtTapContinue->Alpha(), 0) << "no card of the new box has landed yet";

    int shown = 0;
    ForEachCard([&](const GiftItemV2&) { ++shown; });
    EXPECT_EQ(shown, cards);
}

// A player in a hurry taps on through the cards, on each card or on its hint, and goes on tapping there as the last
// card leaves: the result's buttons come as its grid is out, and stand where none of those taps lands.
TEST_F(BoxOpeningScreenTest, TapsOnTheLastCardOrItsHintOpenNothingAsTheResultsButtonsCome) {
    int cards = 0;
    // The count is stored on each look, so it ends up as that of the box that was accepted.
    OpenBoxHolding([&cards](const auto& pack) {
        cards = int(pack.datas.size());
        return !pack.isWatchVideo &&
               std::ranges::any_of(pack.datas, [](const auto& item) { return item.booster == BoosterType::COIN; });
    });
    const Node* hint = dialog_->txtTapContinue;
    const auto untilItWaits = [this, hint] {
        ASSERT_TRUE(WaitUntil([hint] { return hint->Alpha() > 0.5f; }));
        Wait(2);
        GameManager::Instance().CloseDialog<OpenCueDialog>();
        Wait(0.5f);
    };
    // Sends away every card but the last, whose place on the screen has to be measured first.
    for (int card = 1; card < cards; ++card) {
        untilItWaits();
        Tap(CardOnShow());
    }
    untilItWaits();
    const auto onScreen = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const GiftItemV2* last = CardOnShow();
    ASSERT_TRUE(last);
    const QRectF card = onScreen(last);
    const QRectF line = onScreen(hint);
    const float ink = float(qobject_cast<const Label*>(hint)->PreferredWidth());
    // The label is wider than its text, so it is narrowed equally on both sides. A width of 400
    // with 300 of text loses 50 at each end.
    const QRectF words = line.adjusted((line.width() - ink) / 2, 0, (ink - line.width()) / 2, 0);
    // Kept as fixed points, so that later taps go on landing there after the card has left.
    const QVector2D onCard = CentreOf(last);
    const QVector2D onHint = CentreOf(hint);

    Tap(onCard);
    ASSERT_TRUE(dialog_->goGroupResult->IsActive());
    const double left = Clock::Time();
    for (int tap = 0; tap < 60 && !dialog_->goBtnClaim->IsActive(); ++tap) Tap(tap % 2 ? onHint : onCard);
    // Five cards should take half a second. The button is looked at only between taps, hence a
    // tolerance of a few frames.
    EXPECT_NEAR(Clock::Time() - left, 0.1 * cards, 2.5 * Harness::kFrame) << "a tenth of a second for each card";
    // Goes on tapping at both places after the buttons are there, with frames in between for a tap
    // to take effect.
    for (int tap = 0; tap < 10; ++tap) {
        Tap(tap % 2 ? onHint : onCard);
        Step(4);
    }
    EXPECT_FALSE(Find("closeAd")) << "a tap meant for the card or its hint started a video";
    EXPECT_TRUE(dialog_->IsOpen());
    for (const Node* button : {dialog_->goBtnClaim, dialog_->goBtnCoinX2}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(onScreen(button).intersects(card)) << button->objectName().toStdString();
        EXPECT_FALSE(onScreen(button).intersects(words)) << button->objectName().toStdString();
    }
}

// The rays behind the box fade away with it once every card is out, and hold still from then, to turn again when a
// box opens once more.
TEST_F(BoxOpeningScreenTest, TheRaysHoldStillOnceTheBoxHasFadedAndTurnWhenItOpensAgain) {
    constexpr BoosterType kBox = BoosterType::BOX_LEGENDARY;
    Open(kBox);
    ForEachCard([](const GiftItemV2&) {});
    Wait(3);
    // Taken once the fade has had time to end, as movement is allowed while the box can still be
    // seen.
    EXPECT_EQ(MovingOutOfSight(*this), QStringList());

    GameManager::Instance().CloseDialog<OpenBoxV2Dialog>();
    Wait(1);
    GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(kBox);
    Wait(2);
    const QQuickItem* rays = nullptr;
    for (const QQuickItem* item : FindAll<QQuickItem>(dialog_)) {
        // Recognised by the start of the class name from the meta-object.
        if (QString(item->metaObject()->className()).startsWith("Rays")) rays = item;
    }
    // Rays at zero opacity are meant to hold still, so they must be visible before their turning
    // is judged.
    ASSERT_TRUE(rays && rays->opacity() > 0);
    const qreal turn = rays->rotation();
    Wait(0.5f);
    EXPECT_NE(rays->rotation(), turn);
}

}  // namespace
