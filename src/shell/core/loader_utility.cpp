/*
 * Reads JSON texts from the resources and looks after the `loadeds_` table of the current world,
 * which `GetAsset` fills. Lookups here go by path alone, whatever type an entry was loaded as.
 */
#include "shell/core/loader_utility.h"

#include "platform/engine/resources.h"
#include "shell/core/invoker.h"

QString LoaderUtility::GetText(const QString& path) {
    return QString::fromUtf8(Resources::Read(WithoutExtension(path) + ".json").value_or(QByteArray()));
}

bool LoaderUtility::HasAsset(const QString& path) {
    // A failed load leaves a null entry, which does not count, so `LoadAsync` tries that path
    // again.
    return std::ranges::any_of(World::Local<LoaderUtility>().loadeds_,
                               [&path](const auto& loaded) { return loaded.first.second == path && loaded.second; });
}

void LoaderUtility::UnLoad(const QString& path) {
    std::erase_if(World::Local<LoaderUtility>().loadeds_,
                  [&path](const auto& loaded) { return loaded.first.second == path; });
}

QString LoaderUtility::WithoutExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    // `a/b.json` gives `a/b`, but `a.b/c` stays whole, as its dot belongs to a folder.
    return dot > path.lastIndexOf('/') ? path.left(dot) : path;
}

void LoaderUtility::ReportLoaded(const Callback<>& callback, bool afterPause) {
    constexpr float kPauseSeconds = 0.1f;
    if (afterPause)
        Invoker::Invoke(callback, kPauseSeconds);
    else
        callback();
}
