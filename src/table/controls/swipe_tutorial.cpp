#include "table/controls/swipe_tutorial.h"

void SwipeTutorial::Show(bool haveHand) {
    for (LinearFlashingSprs* row : flashingArrows) row->FadeIn();
    hand->SetActive(haveHand);
}

void SwipeTutorial::Hide() {
    for (LinearFlashingSprs* row : flashingArrows) row->FadeOut();
    hand->SetActive(false);
}

void SwipeTutorial::SetClockwise(bool isClockwise) {
    // A mirrored row is also turned by 20 degrees clockwise, as the table is seen, after it has been mirrored.
    constexpr float kMirroredTurn = -20;
    for (LinearFlashingSprs* row : flashingArrows) {
        row->SetLocalScale({isClockwise ? 1.f : -1.f, 1});
        row->SetRotation(isClockwise ? 0 : kMirroredTurn);
    }
}
