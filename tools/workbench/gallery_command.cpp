#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <map>

#include "platform/engine/terms.h"
#include "platform/engine/text.h"
#include "platform/ui/label.h"
#include "player_data/language/language_manager.h"
#include "workbench/lab.h"

namespace {

std::map<QString, void (*)(Harness&)>& Pages() {
    static std::map<QString, void (*)(Harness&)> pages;
    return pages;
}

/// A page that loads a player shows them in `language` from the start, so that texts written by code are translated
/// as well as those of the templates.
void SpeakFromTheLoad(const QString& language) {
    const std::optional<LanguageDefine> wanted = LanguageManager::LanguageNamed(language);
    if (!wanted) return;
    LanguageManager::Instance().OnLanguageReloaded.Add(&World::Current(), [wanted] {
        if (LanguageManager::Instance().Language() != *wanted) LanguageManager::Instance().ChangeLanguage(*wanted);
    });
}

/// The labels that a player can see, in drawing order.
void CollectShownLabels(QQuickItem* item, QList<Label*>& labels) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (auto* label = qobject_cast<Label*>(item)) labels << label;
    for (QQuickItem* child : item->childItems()) CollectShownLabels(child, labels);
}

/// What a label shows that no player should see: a term's key instead of its text, or a letter that no installed
/// font can draw (it would be an empty box).
QString Unreadable(const Label& label) {
    static const QRegularExpression markup("<[^>]*>");
    static const QRegularExpression key(R"(^([A-Za-z]+/)?[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$)");
    const QString text = QString(label.Text()).remove(markup).trimmed();
    if (key.match(text).hasMatch()) return "the key " + text;
    const QFontMetrics metrics(QFont("Lato"));  // the labels' font, with the fallbacks that Qt adds to it
    for (const char32_t letter : text.toUcs4()) {
        const bool invisible = QChar::category(letter) == QChar::Other_Format || QChar::isSpace(letter);
        if (!invisible && !metrics.inFontUcs4(letter))
            return Format("U+{0} in \"{1}\"", QString::number(letter, 16).toUpper(), text);
    }
    return {};
}

/// Fails the page for each label that shows a raw key or an undrawable letter.
void CheckTexts(Lab& lab, const QString& page) {
    QList<Label*> labels;
    CollectShownLabels(World::Current().Window()->contentItem(), labels);
    for (const Label* label : labels) {
        if (const QString fault = Unreadable(*label); !fault.isEmpty()) lab.Fail(page + " shows " + fault);
    }
}

}  // namespace

bool RegisterGalleryPage(const QString& name, void (*open)(Harness&)) {
    return Pages().emplace(name, open).second;
}

LAB_COMMAND(gallery, "DIR [--only NAME] [--size WxH] [--language L]") {
    const QDir folder(lab.Operand());
    if (lab.Operand().isEmpty() || !folder.mkpath(".")) return lab.Fail("give a folder for the pictures");
    const QStringList size = lab.Option("size", "1280x720").split('x');
    WorldOptions options;
    options.windowSize = {size.value(0).toInt(), size.value(1).toInt()};
    const QString language = lab.Option("language", "English");
    if (!LanguageManager::LanguageNamed(language))
        return lab.Fail("the languages are " + LanguageManager::AllLanguage().join(", "));

    int saved = 0;
    for (const auto& [name, open] : Pages()) {
        if (!name.contains(lab.Option("only"), Qt::CaseInsensitive)) continue;
        Harness game(options);
        // The player has chosen this language, in this world and in any that a page restarts.
        Terms::Instance().SetLanguage(language);
        game.onWorldStarted = [language] { SpeakFromTheLoad(language); };
        game.onWorldStarted();
        game.LoadEmptyScene();
        World::Current().Grab();  // particles begin only once they have been drawn
        open(game);
        Terms::Instance().SetLanguage(language);  // a page that restarts the game has a world of its own
        World::Current().Grab();
        game.Wait(0.5f);

        const QString file = folder.filePath(name + ".png");
        if (World::Current().Grab().save(file))
            ++saved;
        else
            lab.Fail("cannot draw or save " + file);
        Lab::Print(file);
        CheckTexts(lab, name);
        lab.ReportErrors(game);
    }
    lab.Report("pictures", saved, "at least one", saved > 0);
}
