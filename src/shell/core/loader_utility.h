#pragma once

#include <map>

#include "platform/engine/world.h"
#include "platform/storage/record.h"

/// Loads configuration tables and texts by resource path, once for the run.
class LoaderUtility {
public:
    /// The record in the JSON file at `path`; null when there is none, or (with an error) when it is not a T. A T that
    /// has a member `OnLoaded()` gets that call after reading.
    template <class T>
    static T* GetAsset(const QString& path) {
        std::shared_ptr<void>& loaded = World::Local<LoaderUtility>().loadeds_[{typeid(T), path}];
        if (!loaded) loaded = Load<T>(path);
        return static_cast<T*>(loaded.get());
    }

    /// A table that the game cannot do without, for the `Instance` of its class. A missing one is an error and empty.
    template <class T>
    static T& GetConfig(const QString& path) {
        if (T* config = GetAsset<T>(path)) return *config;
        Log::Error("CAN NOT LOAD DATA BY PATH: " + path);
        return World::Local<T>();
    }

    /// The text of the JSON file at `path`; empty when there is none.
    static QString GetText(const QString& path);
    /// Loads the tables that are not loaded yet and runs `callback` a moment later; at once when there are none.
    template <class T>
    static void LoadAsync(QStringList paths, const Callback<>& callback) {
        paths.removeIf(HasAsset);
        for (const QString& path : paths) GetAsset<T>(path);
        ReportLoaded(callback, !paths.isEmpty());
    }
    static bool HasAsset(const QString& path);
    /// Forgets what was loaded from `path`; pointers to it end.
    static void UnLoad(const QString& path);
    /// `path` without the extension of its file name.
    static QString WithoutExtension(const QString& path);

private:
    static void ReportLoaded(const Callback<>& callback, bool afterPause);

    template <class T>
    static std::shared_ptr<T> Load(const QString& path) {
        const QString text = GetText(path);
        if (text.isEmpty()) return nullptr;
        auto asset = std::make_shared<T>();
        if (const ReadResult read = FromJson(text.toUtf8(), *asset); !read) {
            Log::Error(path + ": " + read.error);
            return nullptr;
        }
        if constexpr (requires { asset->OnLoaded(); }) asset->OnLoaded();
        return asset;
    }

    std::map<std::pair<std::type_index, QString>, std::shared_ptr<void>> loadeds_;
};
