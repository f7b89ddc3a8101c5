#pragma once

#include <optional>

#include "shell/core/mono_singleton.h"

class MessageBox;

/// Saves hold these numbers; the names are the folders under "Languages/".
enum class LanguageDefine {
    English,
    Vietnamese,
    Indonesian,
    Persian,
    tagal,
    Portuguese,
    Arabic,
    Gujarati,
    Urdu,
    Japanese,
    Korean,
    Chinese,
    Taiwanese,
    Spanish,
    Thai,
    Germany,
};

enum class LanguageCategory { Default, Commons, Games, Feature, Tutorial };

/// Looks texts up, and applies and saves the player's choice of language.
class LanguageManager : public MonoSingleton<LanguageManager> {
public:
    /// The translation; the key itself when there is none.
    static QString GetString(const QString& key, LanguageCategory category);
    /// The translation of a text that a table holds in English; `english` itself when no language has the term.
    static QString GetString(const QString& key, LanguageCategory category, const QString& english);
    /// Opens the message box with `description`, or with the general error text.
    static MessageBox& ShowCommonError(const QString& description = {});
    static bool IsLanguage(const QString& language);
    /// The language of a name such as "Germany"; none for a name that is not one of them.
    static std::optional<LanguageDefine> LanguageNamed(const QString& name);
    static QStringList AllLanguage();

    LanguageDefine Language() const { return language_; }
    void ChangeLanguage(LanguageDefine language);
    /// Applies the saved language.
    void OnLoadData(const Callback<>& callback = {});

    /// One slot, called before the listeners: whoever sets it replaces the last.
    Callback<> callbackReloadLanguege;
    Event<> OnLanguageReloaded;

private:
    void SaveLanguage(LanguageDefine language);

    LanguageDefine language_ = LanguageDefine::English;
};
