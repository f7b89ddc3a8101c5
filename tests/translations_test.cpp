#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "platform/engine/resources.h"
#include "platform/engine/terms.h"
#include "support/game_test.h"

namespace {

QJsonObject TextsOf(const QString& language, const QString& category) {
    return QJsonDocument::fromJson(Resources::Read("Languages/" + language + "/" + category + ".json").value_or(""))
        .object();
}

/// The placeholders and markup tags of a text, in any order.
QStringList Marks(const QString& text) {
    static const QRegularExpression mark(R"(\{\d+\}|</?(color|size|b)\b[^>]*>)");
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) marks << match.captured();
    marks.sort();
    return marks;
}

using TranslationsTest = GameTest;

TEST_F(TranslationsTest, EveryLanguageHasEveryTextWithItsPlaceholders) {
    for (const QString category : {"Commons", "Feature", "Games", "Tutorial"}) {
        const QJsonObject english = TextsOf("English", category);
        ASSERT_FALSE(english.isEmpty());
        for (const QString& language : Terms::AllLanguages()) {
            const QJsonObject texts = TextsOf(language, category);
            for (const QString& key : english.keys()) {
                const QString text = texts[key].toString();
                EXPECT_TRUE(!text.isEmpty() && Marks(text) == Marks(english[key].toString()))
                    << qPrintable(language + "/" + category + "/" + key);
            }
        }
    }
}

}  // namespace
