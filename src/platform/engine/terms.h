#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/engine/event.h"

/// The translated texts. The term "Commons/TITLE_YES" is the key TITLE_YES of "Languages/<language>/Commons.json".
class Terms {
public:
    static Terms& Instance();

    /// The text in the current language, else in English, else (with an error) the term's key.
    QString Translate(const QString& term);
    bool Has(const QString& term);

    QString Language() const { return language_; }
    /// The current language is written from right to left, so rows that lead with an icon lead with it on the right.
    bool RightToLeft() const;
    void SetLanguage(const QString& language);
    static QStringList AllLanguages();

    Event<> onLanguageChanged;

private:
    QString Find(const QString& language, const QString& term);

    QString language_ = "English";
    QHash<QString, QHash<QString, QString>> languages_;
};
