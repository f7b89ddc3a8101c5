/*
 * Turns language choices and text keys into look-ups in Terms, which holds the translations and
 * the current language. A language is a number in saves and a name in Terms, and the name list
 * here links the two. A change runs in a fixed order: the field, Terms, the single callback, the
 * listeners, then the save.
 */
#include "player_data/language/language_manager.h"

#include "platform/engine/terms.h"
#include "player_data/record/user_settings.h"
#include "shell/dialogs/message_box.h"

namespace {

// A name's position is its `LanguageDefine` number, so both lists must keep the same order:
// "Germany" is at 15, the value of `LanguageDefine::Germany`.
const QStringList& LanguageNames() {
    static const QStringList kNames{"English",   "Vietnamese", "Indonesian", "Persian",  "tagal",  "Portuguese",
                                    "Arabic",    "Gujarati",   "Urdu",       "Japanese", "Korean", "Chinese",
                                    "Taiwanese", "Spanish",    "Thai",       "Germany"};
    return kNames;
}

QString NameOf(LanguageDefine language) {
    // A number outside the list, as a damaged save might hold, gives "English".
    return LanguageNames().value(int(language), LanguageNames().first());
}

QString NameOf(LanguageCategory category) {
    static const QStringList kNames{"Default", "Commons", "Games", "Feature", "Tutorial"};
    return kNames.value(int(category));
}

}  // namespace

QString LanguageManager::GetString(const QString& key, LanguageCategory category) {
    return Terms::Instance().Translate(NameOf(category) + '/' + key);
}

QString LanguageManager::GetString(const QString& key, LanguageCategory category, const QString& english) {
    const QString term = NameOf(category) + '/' + key;
    return Terms::Instance().Has(term) ? Terms::Instance().Translate(term) : english;
}

MessageBox& LanguageManager::ShowCommonError(const QString& description) {
    const auto common = [](const QString& key) { return GetString(key, LanguageCategory::Commons); };
    return MessageBox::Instance().ShowMessageBox(common("TITLE_ERROR"),
                                                 description.isEmpty() ? common("TITLE_DES_COMMONERROR") : description);
}

bool LanguageManager::IsLanguage(const QString& language) {
    return Terms::Instance().Language() == language;
}

std::optional<LanguageDefine> LanguageManager::LanguageNamed(const QString& name) {
    // The match is exact and case-sensitive: "tagal" is found, "Tagal" is not.
    const qsizetype index = LanguageNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional(LanguageDefine(index));
}
QStringList LanguageManager::AllLanguage() {
    return Terms::AllLanguages();
}

void LanguageManager::ChangeLanguage(LanguageDefine language) {
    // Set before the listeners run, so that `Language()` already gives them the new choice.
    language_ = language;
    Terms::Instance().SetLanguage(NameOf(language));
    callbackReloadLanguege();
    OnLanguageReloaded();
    // A listener may have chosen again; what is kept is the language in use.
    SaveLanguage(language_);
}

void LanguageManager::OnLoadData(const Callback<>& callback) {
    // Goes through the full change, so listeners are told at loading too, and the value just read
    // is saved again.
    ChangeLanguage(UserLanguageData::Instance().Language);
    callback();
}

void LanguageManager::SaveLanguage(LanguageDefine language) {
    UserLanguageData::Instance().ChangeLanguage(language);
}
