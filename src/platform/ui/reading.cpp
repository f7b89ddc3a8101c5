/*
 * Tracks the writing direction of the current language, reading it at construction and again
 * whenever the language changes.
 */
#include "platform/ui/reading.h"

#include "platform/engine/terms.h"

Reading::Reading() {
    Terms::Instance().onLanguageChanged.Add(this, &Reading::Follow);
    Follow();
}

float Reading::Forward(float x) {
    return Terms::Instance().RightToLeft() ? -x : x;
}

void Reading::Follow() {
    if (std::exchange(rightToLeft_, Terms::Instance().RightToLeft()) != rightToLeft_) emit rightToLeftChanged();
}
