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
    for (LinearFlashingSprs* row : flashingArrows) row->SetLocalScale({isClockwise ? 1.f : -1.f, 1});
}
