/*
 * Looks up translated texts by term and falls back to English where a translation is missing or
 * empty. Each language's tables are read from the resources when a lookup first needs them, then
 * kept in languages_. Changing the language therefore only swaps a name and tells the listeners,
 * and the next Translate does any loading.
 */
#include "platform/engine/terms.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>

#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace {

constexpr auto kFallbackLanguage = "English";
constexpr std::array kRightToLeftLanguages = {"Arabic", "Persian", "Urdu"};

QHash<QString, QString> LoadLanguage(const QString& language) {
    QHash<QString, QString> texts;
    for (const QString& file : Resources::List("Languages/" + language, "json")) {
        const QString category = file.section('/', -1);
        const QJsonObject table = QJsonDocument::fromJson(*Resources::Read(file + ".json")).object();
        if (table.isEmpty()) Log::Error(file + " holds no terms");
        for (auto entry = table.begin(); entry != table.end(); ++entry)
            texts[category + '/' + entry.key()] = entry->toString();
    }
    return texts;
}

}  // namespace

Terms& Terms::Instance() {
    return World::Local<Terms>();
}

QString Terms::Translate(const QString& term) {
    for (const QString& language : {language_, QString(kFallbackLanguage)}) {
        // An empty translation counts as missing, so a key left blank in one language shows its
        // English text.
        if (QString text = Find(language, term); !text.isEmpty()) return text;
    }
    Log::Error("There is no term " + term);
    return term.section('/', 1);
}

bool Terms::Has(const QString& term) {
    // Asks English alone: a term that only another language holds counts as absent.
    return !Find(kFallbackLanguage, term).isEmpty();
}

bool Terms::RightToLeft() const {
    return std::ranges::any_of(kRightToLeftLanguages, [this](const char* name) { return language_ == name; });
}

void Terms::SetLanguage(const QString& language) {
    // The new name is stored before the event goes out, so listeners already translate into it.
    // Setting the same language again is silent.
    if (std::exchange(language_, language) != language) onLanguageChanged();
}

QStringList Terms::AllLanguages() {
    return QDir(":/Languages").entryList(QDir::Dirs);
}

QString Terms::Find(const QString& language, const QString& term) {
    // A language without files gets an empty entry too, so it is searched for only once.
    if (!languages_.contains(language)) languages_[language] = LoadLanguage(language);
    return languages_[language].value(term);
}
