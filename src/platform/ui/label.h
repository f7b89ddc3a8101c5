#pragma once

#include "platform/ui/graphic.h"

/// A text; `KitLabel` draws it. It shows either a term, which follows the language, or the text last set.
class Label : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString term READ Term WRITE SetTerm NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY textChanged)
public:
    OBSERVED(int, fontSize, FontSize, 22)

    QString Text() const { return text_; }
    /// Understands `<color=>`, `<size=>` and `<b>`. Pass what a player or a server wrote through `Literal`.
    void SetText(const QString& markup);
    /// Shows `text` exactly as it is.
    void SetPlainText(const QString& text);
    QString Term() const { return term_; }
    /// A term such as "Commons/TITLE_YES".
    void SetTerm(const QString& term);

    QString StyledText() const;
    /// The width of the text on one line, at its full size.
    float PreferredWidth() const { return float(implicitWidth()); }

signals:
    void textChanged();

private:
    void Show(const QString& text, bool plain);
    void Translate();

    QString text_;
    QString term_;
    bool plain_ = false;
};
