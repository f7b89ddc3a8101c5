#include "platform/ui/label.h"

#include "platform/engine/terms.h"
#include "platform/engine/text.h"

void Label::SetText(const QString& markup) {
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
    return MarkupToStyledText(plain_ ? Literal(text_) : text_, FontSize());
}

void Label::Show(const QString& text, bool plain) {
    if (text == text_ && plain == plain_) return;
    text_ = text;
    plain_ = plain;
    emit textChanged();
}

void Label::Translate() {
    if (!term_.isEmpty()) Show(Terms::Instance().Translate(term_), false);
}
