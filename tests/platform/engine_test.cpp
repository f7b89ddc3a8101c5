/*
 * Tests the engine beneath the game: node hooks, routines, events, tweens, window size, random
 * draws, terms and text. The EngineTest cases mostly add nodes to the world's overlay, advance its
 * time by frames or seconds and look at the result. Callbacks and Diarist nodes write into one
 * shared diary, whose order, or emptiness, is what many tests compare. The StageTest and TextTest
 * cases do without that fixture.
 */
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTextLayout>

#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/stage.h"
#include "platform/engine/terms.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "platform/ui/label.h"
#include "shell/core/invoker.h"
#include "support/game_test.h"

namespace {

/// Writes down its hooks.
class Diarist : public Node {
public:
    explicit Diarist(QStringList* diary) : diary_(diary) {}

    // Waits a second inside the nested Pause, runs the deed and takes one more frame before it
    // writes. When the deed destroys the node, the routine must end there, so "went on" in the
    // diary means that it outlived its node.
    Routine DoThenNote(std::function<void()> deed) {
        co_await Pause();
        deed();
        co_await NextFrame();
        *diary_ << "went on";
    }

protected:
    void Awake() override { *diary_ << "awake"; }
    void OnEnable() override { *diary_ << "enable"; }
    void Start() override { *diary_ << "start"; }
    void OnDisable() override { *diary_ << "disable"; }
    void OnDestroy() override { *diary_ << "destroy"; }

private:
    static Routine Pause() { co_await Seconds(1); }

    QStringList* diary_;
};

class EngineTest : public GameTest {
protected:
    template <class T = Node, class... Args>
    static T* Add(Args... args) {
        return Node::Create<T>(World::Current().Overlay(), args...);
    }

    QStringList diary;
};

TEST_F(EngineTest, HooksFollowTheEffectiveVisibility) {
    Node* parent = Add();
    auto* child = Node::Create<Diarist>(parent, &diary);
    Step(2);
    // Hiding the parent disables the child, although the child's own flag stays on. Showing it
    // again brings a second "enable" but no second "awake" or "start", and destroying a visible
    // node disables it first.
    parent->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf());
    parent->SetActive(true);
    Step();
    parent->Destroy();
    Step();
    EXPECT_EQ(diary.join(' '), "awake enable start disable enable disable destroy");
}

TEST_F(EngineTest, ANestedRoutineWaitsItsTime) {
    auto* node = Add<Diarist>(&diary);
    bool done = false;
    const RoutineHandle handle = node->StartRoutine(node->DoThenNote([&] { done = true; }));
    // One second is sixty frames: the deed is still waiting after 59 and done at the 60th.
    // NextFrame then takes one more.
    Step(59);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    Step();
    EXPECT_EQ(diary.last(), "went on");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(EngineTest, ANodeMayDestroyItselfFromItsOwnRoutineTweenEventOrDelayedCall) {
    Event<> event;
    // Each way has the engine call the deed from a different place, and the deed destroys the very
    // node that the call belongs to.
    const std::function<void(Diarist*, std::function<void()>)> ways[] = {
        [](Diarist* node, auto deed) { node->StartRoutine(node->DoThenNote(deed)); },
        [](Diarist* node, auto deed) { Sequence(node).AppendCallback(deed).Append(Tween::Fade(node, 0, 5)); },
        [&](Diarist* node, auto deed) { event.Add(node, deed); },
        [](Diarist* node, auto deed) {
            // With no delay and no interval this would call again soon, so the count stays at one
            // only if the node's end also ends the repeat.
            Invoker::InvokeRepeat({node, deed}, 0, 0);
        },
    };
    for (const auto& start : ways) {
        const QPointer<Diarist> node = Add<Diarist>(&diary);
        int calls = 0;
        start(node, [&] {
            ++calls;
            node->Destroy();
        });
        // Ninety frames outlast the routine's one-second pause and fire the event many times after
        // the node has gone.
        for (int frame = 0; frame < 90; ++frame) {
            event();
            Step();
        }
        EXPECT_FALSE(node);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(diary.contains("went on"));
    }
}

TEST_F(EngineTest, ListenersMayChangeOrDestroyTheEventThatCallsThem) {
    auto event = std::make_unique<Event<>>();
    Node* removed = Add();
    // All of this happens within one call of the event. The first listener removes the second and
    // adds a new one, which must not join the running call; the third destroys the event itself,
    // so the fourth is not reached.
    event->Add(Owner(), [&] {
        event->Remove(removed);
        event->Add(Owner(), [&] { diary << "added"; });
    });
    event->Add(removed, [&] { diary << "removed"; });
    event->Add(Owner(), [&] { event.reset(); });
    event->Add(Owner(), [&] { diary << "after the end"; });
    (*event)();
    EXPECT_TRUE(diary.isEmpty());
}

TEST_F(EngineTest, ASequenceRunsInOrderAndEachStepStartsFromWhereTheLastEnded) {
    Node* node = Add();
    // The first move takes a second, with the joined fade ending halfway through it, and the
    // second move then starts from 100. At 1.5 s it stands at 150; had it taken its start when the
    // sequence was built, it would go from 0 to 200 and stand at 100.
    Sequence(node)
        .Append(Tween::LocalMoveX(node, 100, 1).Ease(QEasingCurve::Linear))
        .Join(Tween::Fade(node, 0.5f, 0.5f).OnComplete(node, [&] { diary << "faded"; }))
        .AppendCallback([&] { diary << "between"; })
        .Append(Tween::LocalMoveX(node, 200, 1).Ease(QEasingCurve::Linear))
        .OnComplete(node, [&] { diary << "end"; });
    Wait(1.5f);
    EXPECT_NEAR(node->LocalPosition().x(), 150, 0.01);
    Wait(0.5f);
    EXPECT_EQ(diary.join(' '), "faded between end");
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(EngineTest, StoppingWithCompletionReachesTheEndAndRunsNoCallback) {
    Node* node = Add();
    const auto pay = [&] { diary << "paid"; };
    Sequence(Owner())
        .Append(Tween::Scale(node, 2, 1).OnComplete(node, pay))
        .AppendCallback(pay)
        .Append(Tween::ScaleX(node, -1, 1))
        .OnComplete(node, pay);
    Wait(0.2f);
    // Stopped at 0.2 s, the sequence still applies the end of each step in order: the scale
    // becomes 2 on both axes, then x becomes -1. None of the four callbacks runs, neither now nor
    // during the wait.
    Tween::Kill(Owner(), true);
    Wait(3);
    EXPECT_EQ(node->LocalScale(), QVector2D(-1, 2));
    EXPECT_TRUE(diary.isEmpty());
}

TEST_F(EngineTest, LoopsAndCountsEndExactly) {
    // 2^60 + 1 does not fit a double, which would round it to 2^60, so a count that ends exactly
    // must get its last value from the integer.
    constexpr qint64 kHuge = (qint64(1) << 60) + 1;
    Node* node = Add();
    qint64 counted = 0;
    int laps = 0;
    // Two yoyo loops go down to 0 and back, so the alpha ends where it began, at 1.
    Tween::Fade(node, 0, 0.1f).Loops(2, Tween::Loop::Yoyo);
    Tween::Count(node, 7, kHuge, 0.1f, [&](qint64 value) { counted = value; });
    Sequence(node).AppendInterval(0.1f).AppendCallback([&] { ++laps; }).Loops(3);
    Wait(1);
    EXPECT_EQ(node->Alpha(), 1);
    EXPECT_EQ(counted, kHuge);
    EXPECT_EQ(laps, 3);
}

TEST_F(EngineTest, AnEndlessTweenHoldsStillOutOfSightWhileOneThatEndsRunsToItsEndAndPays) {
    Node* screen = Add();
    Node* bob = Node::Create<Node>(screen);
    Node* card = Node::Create<Node>(screen);
    Tween::Scale(bob, 2, 1).Ease(QEasingCurve::Linear).Loops(Tween::kForever, Tween::Loop::Yoyo);
    int glimpses = 0;
    // This tween belongs to the test, not to the bob; the Id ties it to the bob, and so it pauses
    // when the bob is out of sight.
    Tween::Value(Owner(), 0, 1, 0.1f, [&](float) { ++glimpses; }).Loops(Tween::kForever).Id(bob);
    int paid = 0;
    // The card's sequence lasts two seconds and has an end, so the three hidden seconds are enough
    // for it to pay and fade out.
    Sequence(card).AppendInterval(1).AppendCallback([&] { ++paid; }).Append(Tween::Fade(card, 0, 1));
    Wait(0.5f);
    screen->SetActive(false);
    const int glimpsesInSight = glimpses;
    Wait(3);
    EXPECT_NEAR(bob->LocalScale().x(), 1.5f, 0.01f);
    EXPECT_EQ(glimpses, glimpsesInSight);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(card->Alpha(), 0);

    screen->SetActive(true);
    // The bob resumes at 0.5 s of its swing and reaches 1.25 s, a quarter of the way back from 2:
    // 1.75. Had the hidden time counted, it would be at 4.25 s and 1.25.
    Wait(0.75f);
    EXPECT_NEAR(bob->LocalScale().x(), 1.75f, 0.01f);
    EXPECT_GT(glimpses, glimpsesInSight);
    EXPECT_TRUE(Tween::IsTweening(bob));
}

TEST_F(EngineTest, APlacedNodeKeepsItsCentreAsItAndTheWindowChangeSize) {
    Node* node = Add();
    node->SetLocalPosition({72, 144});
    node->setSize({100, 40});
    // The centre of a 1280 x 720 screen is (640, 360), and adding (72, 144) gives (712, 504). The
    // size, set after the position, does not move the centre.
    EXPECT_EQ(node->ScreenPosition(), QVector2D(712, 504));

    World::Current().Window()->resize(2048, 1536);
    Step();
    // The screen keeps its width of 1280 units: 2048 pixels shrink by 0.625, and 1536 * 0.625 =
    // 960. A world unit is 72 of these, so the node stays at (1, 2).
    EXPECT_EQ(QVector2D(Screen::Width(), Screen::Height()), QVector2D(1280, 960));
    EXPECT_EQ(node->WorldPosition(), QVector2D(1, 2));
}

TEST(StageTest, TheWindowShrinksInItsOwnShapeToFitASmallerScreen) {
    const struct {
        QSize room, expected;
    } cases[] = {
        {{1024, 768}, {1024, 576}},   // too narrow
        {{1600, 600}, {1066, 600}},   // too low
        {{1920, 1080}, {1280, 720}},  // room to spare: never enlarged
        {{0, 0}, {1280, 720}},        // no screen known
    };
    // The tighter side sets the scale. 1024 / 1280 = 0.8 gives a height of 576, and 600 / 720
    // gives a width of 1066.67, cut to 1066.
    for (const auto& c : cases) EXPECT_EQ(FitWithin({1280, 720}, c.room), c.expected) << c.room.width();
}

TEST_F(EngineTest, AQmlAnimationPausesForTheWorldsTimeNotTheMachines) {
    QQmlComponent component(World::Current().Qml());
    component.setData(R"(import QtQuick
        Item {
            SequentialAnimation on rotation {
                loops: Animation.Infinite
                NumberAnimation { to: 10; duration: 100 }
                NumberAnimation { to: 0; duration: 100 }
                PauseAnimation { duration: 300 }
            }
        })",
                      {});
    std::unique_ptr<QQuickItem> wobbler(qobject_cast<QQuickItem*>(component.create()));
    // The overlay becomes only the visual parent; the unique_ptr still owns the item.
    wobbler->setParentItem(World::Current().Overlay());

    // Stepped frames flash by on the machine, yet the pause ends after its 300 ms of the world's time: 550 ms after
    // the first frame, which starts the animation, the next swing is halfway up.
    Step();
    // A loop takes 100 + 100 + 300 = 500 ms, so 550 ms is 50 ms into the next swing from 0 to 10,
    // which is 5.
    Wait(0.55f);
    EXPECT_NEAR(wobbler->rotation(), 5, 1);
}

TEST_F(EngineTest, ASeedReplaysItsDrawsAndAnEmptyRangeDoesNotFail) {
    // This draw must be the first after the start, as it is compared with the first one after the
    // restart.
    const double first = Random::Main().Range(0.0, 1.0);
    Restart();
    EXPECT_EQ(Random::Main().Range(0.0, 1.0), first);
    // An empty or reversed range yields its first bound.
    EXPECT_EQ(Random::Main().Range(5, 5), 5);
    EXPECT_EQ(Random::Main().Range(5, 2), 5);
}

TEST_F(EngineTest, ATermFallsBackToEnglishAndThenToItsKey) {
    Terms::Instance().SetLanguage("Klingon");
    EXPECT_EQ(Terms::Instance().Translate("Commons/TITLE_YES"), "Yes");
    // The key comes back without its category, so "Games/" is not shown.
    EXPECT_EQ(Terms::Instance().Translate("Games/NO_SUCH_KEY"), "NO_SUCH_KEY");
    ExpectError("Games/NO_SUCH_KEY");
}

TEST_F(EngineTest, ALabelThatHoldsRightToLeftLettersReadsFromTheRight) {
    Label label;
    // U+200F is the invisible right-to-left mark. At the front it sets the direction of the whole
    // line, which would otherwise follow the first strong letter, Latin in two of these texts.
    const QChar mark(0x200F);
    for (const auto& [text, rightToLeft] :
         std::vector<std::pair<QString, bool>>{{"player two يفوز بالمباراة!", true},
                                               {"12.400", false},
                                               {"Player wins!", false},
                                               {"<color=yellow>Mira</color> بازی", true}}) {
        label.SetText(text);
        EXPECT_EQ(label.StyledText().startsWith(mark), rightToLeft) << qPrintable(text);
    }
}

TEST(TextTest, EachWordOfArabicScriptIsDrawnByOneFace) {
    // Arabic, Persian and Urdu words, the last two with letters that only some faces have.
    for (const QString& word : {u"المباراة"_qs, u"بازی"_qs, u"نہیں"_qs, u"یہ"_qs, u"گیند"_qs}) {
        QTextLayout layout(word, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Qt starts a new glyph run where the font changes, so a single run means that no letter
        // was borrowed from another face.
        EXPECT_EQ(layout.glyphRuns().size(), 1) << qPrintable(word);
    }
}

TEST(TextTest, OnlyTheGamesOwnMarkupSurvives) {
    // The name carries a tag and a placeholder of its own. Both must come out as plain text: the 7
    // goes only to the {1} of the format, not to the one inside the name.
    const QString name = Literal("<b>{1}</b>");
    EXPECT_EQ(MarkupToStyledText(Format("<color=yellow>{0}</color> <img src=x> {1}", name, 7), 20),
              R"(<font color="#ffff00">&lt;b&gt;{1}&lt;/b&gt;</font> &lt;img src=x&gt; 7)");
}

}  // namespace
