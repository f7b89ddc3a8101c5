#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "support/game_test.h"

namespace {

class KitTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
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
    Tap(field);
    Type("Mirabel");
    EXPECT_EQ(field->Text(), "Mira");
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, KitTest, testing::Bool());

}  // namespace
