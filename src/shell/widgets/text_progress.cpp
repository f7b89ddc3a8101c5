/*
 * Sets a bar's fill and its optional text together: 30 of 120 fills 0.25, a total of zero fills it
 * completely.
 */
#include "shell/widgets/text_progress.h"

void TextProgress::ParseData(float current, float total, const QString& message) {
    SetProgress(current, total);
    SetMessage(message);
}

void TextProgress::SetMessage(const QString& message) {
    if (!txtMessage) return;
    txtMessage->SetActive(!message.isEmpty());
    txtMessage->SetText(message);
}

void TextProgress::SetFill(float fill) {
    imgProgress->SetActive(true);
    imgProgress->SetFillAmount(fill);
}
