#include <QDir>
#include <QImage>
#include <map>

#include "platform/engine/terms.h"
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
        lab.ReportErrors(game);
    }
    lab.Report("pictures", saved, "at least one", saved > 0);
}
