#pragma once

#include <QCborMap>

#include "platform/net/http.h"
#include "shell/core/mono_singleton.h"

/// An opened asset bundle. Its file is one CBOR map of asset paths to their bytes: data only, never code.
class UtilsAssetBundle {
public:
    /// Null when `bytes` are no bundle.
    static std::shared_ptr<UtilsAssetBundle> Open(const QString& name, const QByteArray& bytes);

    QString Name() const { return name_; }
    QStringList AssetNames() const;
    /// Empty when the bundle has no such asset.
    QByteArray GetAssets(const QString& path) const { return assets_.value(path).toByteArray(); }
    void GetAssetAsync(const QString& path, const Callback<QByteArray>& done) const { done.Post(GetAssets(path)); }
    void UnloadAll() { assets_.clear(); }

private:
    QString name_;
    QCborMap assets_;
};

/// Obtains asset bundles: from those already open, from the data folder, or by download.
class AssetBundleHelper : public MonoSingleton<AssetBundleHelper> {
public:
    using Bundle = std::shared_ptr<UtilsAssetBundle>;

    static QString GetPathByRuntimePlatform(const QString& name) { return "android/" + name; }
    /// The resource path of a bundle that is shipped with the game.
    static QString GetAssetBundlePath(const QString& name) {
        return "StreamingAssets/" + GetPathByRuntimePlatform(name);
    }

    /// `handler` is called once, with null when there is no bundle. With `cache` the download is stored; without, a
    /// stored copy is used in its place.
    void DownLoad(const QString& url, const QString& fileName, Callback<Bundle> handler, bool cache);
    /// Opens the game's own bundle and keeps it as `utilsAssetBundle`.
    void LoadAssetBundle();

    Bundle utilsAssetBundle;

private:
    Routine Obtain(QString url, QString fileName, Callback<Bundle> handler, bool cache);
    Bundle OpenReply(const QString& fileName, const HttpResponse& reply, bool cache);
    Bundle FindOpen(const QString& fileName) const;
    Bundle Open(const QString& fileName, const QByteArray& bytes);
    void OnComplteAssetsBundle(Bundle bundle);

    std::vector<Bundle> opened_;
};
