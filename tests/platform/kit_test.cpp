/*
 * Tests the kit's button, input field, grid and particles as built from their layouts and put on
 * the world's overlay. The KitTest cases run twice, once with the mouse and once with touch, since
 * they depend on presses. The grid and particle tests take no input and run once.
 */
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/particles.h"
#include "support/game_test.h"

namespace {

class KitTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, before SetUp runs, so the whole test uses one kind of input.
    KitTest() { useTouch = GetParam(); }

    template <class T>
    T* Put(const QString& piece) {
        T* node = World::Instantiate<T>("Kit/" + piece, World::Current().Overlay());
        node->SetLocalPosition({});
        return node;
    }
};

TEST_P(KitTest, AButtonClicksOnlyWhenItIsSeenAliveAndReleasedOnIt) {
    auto* button = Put<Button>("KitButton");
    int clicks = 0;
    button->onClick.Add(Owner(), [&] { ++clicks; });
    Tap(button);
    EXPECT_EQ(clicks, 1);

    // The press starts on the button but is released away from it. Each later tap has a single
    // obstacle, and the one before is undone first, so no obstacle can hide behind another. The
    // scrim comes last because it stays.
    Drag(CentreOf(button), {10, 10});
    button->SetInteractable(false);
    Tap(button);
    button->SetInteractable(true);
    button->SetAlpha(0);
    Tap(button);
    button->SetAlpha(1);
    Put<Blocker>("Scrim");
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_P(KitTest, AnInputFieldTakesTypingUpToItsLimit) {
    auto* field = Put<InputField>("KitInput");
    field->SetCharacterLimit(4);
    // The tap gives the field the focus, without which the typing would not reach it. Of the seven
    // letters the first four stay.
    Tap(field);
    Type("Mirabel");
    EXPECT_EQ(field->Text(), "Mira");
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, KitTest, testing::Bool());

using KitGridTest = GameTest;

TEST_F(KitGridTest, AShortLastRowIsCentredUnderTheFullOnes) {
    auto* grid = World::Instantiate<LayoutGroup>("Kit/KitGrid", World::Current().Overlay());
    grid->SetColumns(2);
    grid->SetSpacing(10);
    std::vector<QQuickItem*> cells;
    for (int cell = 0; cell < 5; ++cell) {
        auto* item = cells.emplace_back(new QQuickItem(grid));
        item->setSize({100, 40});
    }
    grid->Arrange();
    // Cells of 100 x 40 with a spacing of 10 put columns 110 and rows 50 apart, and two columns
    // are 210 wide. The lone fifth cell is centred at (210 - 100) / 2 = 55.
    const std::vector<QPointF> expected{{0, 0}, {110, 0}, {0, 50}, {110, 50}, {55, 100}};
    for (size_t cell = 0; cell < cells.size(); ++cell) EXPECT_EQ(cells[cell]->position(), expected[cell]) << cell;
    EXPECT_EQ(grid->implicitWidth(), 210);

    cells[1]->setVisible(false);  // what stays fills the rows again, with the last one now full
    grid->Arrange();
    // Four cells are left, so the last of them takes the second column of the second row.
    EXPECT_EQ(cells[4]->position(), QPointF(110, 50));
}

using KitParticlesTest = GameTest;

// A burst stops its system once its sparks are gone, leaving none drawn, and the next play bursts again.
TEST_F(KitParticlesTest, ABurstStopsOnceItsSparksAreGoneAndBurstsAgainAtTheNextPlay) {
    auto* sparks = World::Instantiate<Particles>("Kit/KitParticles", World::Current().Overlay());
    Wait(0.1f);
    QObject* system = nullptr;
    for (QObject* child : sparks->children()) {
        // The system is found by its class name, as Qt keeps that type out of its public headers.
        if (child->inherits("QQuickParticleSystem")) system = child;
    }
    ASSERT_TRUE(system);
    const auto* drawn = system->findChild<QQuickItem*>();
    ASSERT_TRUE(drawn && drawn->inherits("QQuickImageParticle"));
    // The second round shows that a system which has stopped by itself starts again.
    for (int play = 0; play < 2; ++play) {
        sparks->Play();
        // Early enough for sparks to be alive; the two seconds further down let them all fade.
        Wait(0.2f);
        EXPECT_TRUE(system->property("running").toBool()) << play;
        EXPECT_FALSE(system->property("empty").toBool()) << play;
        EXPECT_TRUE(drawn->isVisible()) << play;
        Wait(2);
        EXPECT_FALSE(system->property("running").toBool()) << play;
        EXPECT_FALSE(drawn->isVisible()) << "the last spark stays drawn where it faded";
    }
}

}  // namespace

