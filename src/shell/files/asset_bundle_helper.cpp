/*
 * Finds an asset bundle and hands it to the caller's handler. `Obtain` tries the cheapest source
 * first: bundles already open, then the stored file unless `cache` is set, then the resources or a
 * download, depending on the address. Whatever opens is kept in `opened_`, where later requests
 * for the same file find it.
 */
#include "shell/files/asset_bundle_helper.h"

#include "platform/engine/resources.h"
#include "platform/engine/text.h"
#include "platform/storage/file_utility.h"
#include "shell/core/game_manager.h"

namespace {

constexpr auto kOwnBundle = "quindle";
// 64 × 2^20 = 67,108,864 bytes, the limit for one download.
constexpr qint64 kLargestBundle = 64 << 20;

}  // namespace

std::shared_ptr<UtilsAssetBundle> UtilsAssetBundle::Open(const QString& name, const QByteArray& bytes) {
    QCborParserError parsing;
    const QCborValue content = QCborValue::fromCbor(bytes, &parsing);
    // Empty bytes are a parse error too, so callers may pass the result of a failed read and get
    // null.
    if (parsing.error != QCborError::NoError || !content.isMap()) return nullptr;
    auto bundle = std::make_shared<UtilsAssetBundle>();
    bundle->name_ = name;
    bundle->assets_ = content.toMap();
    return bundle;
}

QStringList UtilsAssetBundle::AssetNames() const {
    QStringList names;
    for (const QCborValue& key : assets_.keys()) names << key.toString();
    return names;
}

void AssetBundleHelper::DownLoad(const QString& url, const QString& fileName, Callback<Bundle> handler, bool cache) {
    GameManager::Instance().LogMessage(Format("DOWN LOAD DATA: URL: {0}, FILE NAME {1} ", url, fileName));
    StartRoutine(Obtain(url, fileName, std::move(handler), cache));
}

void AssetBundleHelper::LoadAssetBundle() {
    // With `cache` false, a copy in the data folder goes before the shipped bundle.
    StartRoutine(
        Obtain(GetAssetBundlePath(kOwnBundle), kOwnBundle, {this, &AssetBundleHelper::OnComplteAssetsBundle}, false));
}

// The parameters are values because the coroutine outlives the call that started it; references
// could dangle after the first `co_await`.
Routine AssetBundleHelper::Obtain(QString url, QString fileName, Callback<Bundle> handler, bool cache) {
    co_await EndOfFrame();
    Bundle bundle = FindOpen(fileName);
    // With `cache` the stored file is passed over, so that a download can replace it.
    if (!bundle && !cache) {
        bundle = Open(fileName, FileUtility::ReadBytes(GetPathByRuntimePlatform(fileName)));
        if (bundle) Log::Info("LOAD LOCAL DATA");
    }
    // An address that is not on the web is read as a resource path, as `LoadAssetBundle` needs.
    if (bundle || !Http::IsWebAddress(url)) {
        handler(bundle ? bundle : Open(fileName, Resources::Read(url).value_or(QByteArray())));
        co_return;
    }
    Log::Info("URL: " + url);
    Http::Instance().Send({.url = url, .maxReplyBytes = kLargestBundle},
                          {this, [=, this](const HttpResponse& reply) { handler(OpenReply(fileName, reply, cache)); }});
}

AssetBundleHelper::Bundle AssetBundleHelper::OpenReply(const QString& fileName, const HttpResponse& reply, bool cache) {
    // The body is opened before it is stored, so a reply that is no bundle never overwrites a
    // stored copy. A failed save costs only a warning, and the handler still gets the bundle.
    Bundle bundle = reply.Ok() ? Open(fileName, reply.body) : nullptr;
    if (!bundle)
        Log::Error(reply.Ok() ? "NOT DATA BUNDLE" : reply.error);
    else if (cache && !FileUtility::SaveFile(GetPathByRuntimePlatform(fileName), reply.body))
        Log::Warning("Cannot store the bundle " + fileName);
    return bundle;
}

AssetBundleHelper::Bundle AssetBundleHelper::FindOpen(const QString& fileName) const {
    const auto found = std::ranges::find_if(opened_, [&fileName](const Bundle& bundle) {
        // A bundle emptied by `UnloadAll` stays in the list but has no names left; skipping it
        // lets the file be opened anew.
        return FileUtility::IsSameFile(bundle->Name(), fileName) && !bundle->AssetNames().isEmpty();
    });
    return found == opened_.end() ? nullptr : *found;
}

AssetBundleHelper::Bundle AssetBundleHelper::Open(const QString& fileName, const QByteArray& bytes) {
    Bundle bundle = UtilsAssetBundle::Open(fileName, bytes);
    if (bundle) opened_.push_back(bundle);
    return bundle;
}

void AssetBundleHelper::OnComplteAssetsBundle(Bundle bundle) {
    if (!bundle) return Log::Error("KHONG LOAD DC BUNBLE");
    utilsAssetBundle = bundle;
    for (const QString& name : bundle->AssetNames()) Log::Info("BUNDLE NAME: " + name);
}
