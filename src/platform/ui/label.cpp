/*
 * Keeps a label's text, from markup, plain text or a term, and turns it into styled text for
 * drawing. The setters end in `Show`, which stores the text and signals the change.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/engine/terms.h"
#include "platform/engine/text.h"

namespace {

constexpr char16_t kRightToLeftMark = 0x200F;

}  // namespace

void Label::SetText(const QString& markup) {
    // The language listener stays connected; without a term, `Translate` leaves this text alone.
    term_.clear();
    Show(markup, false);
}

void Label::SetPlainText(const QString& text) {
    term_.clear();
    Show(text, true);
}

void Label::SetTerm(const QString& term) {
    term_ = term;
    Terms::Instance().onLanguageChanged.Add(this, &Label::Translate);
    Translate();
}

QString Label::StyledText() const {
    const QString styled = MarkupToStyledText(plain_ ? Literal(text_) : text_, FontSize());
    // A text that holds right-to-left letters reads from the right, even when it opens with a name or a number.
    const auto rightToLeft = [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    };
    // The mark comes first because the first strongly directed character decides a paragraph's
    // direction.
    return std::ranges::any_of(text_, rightToLeft) ? QChar(kRightToLeftMark) + styled : styled;
}

void Label::Show(const QString& text, bool plain) {
    // The same characters look different as markup and as plain text, so both must match.
    if (text == text_ && plain == plain_) return;
    text_ = text;
    plain_ = plain;
    emit textChanged();
}

void Label::Translate() {
    if (!term_.isEmpty()) Show(Terms::Instance().Translate(term_), false);
}
