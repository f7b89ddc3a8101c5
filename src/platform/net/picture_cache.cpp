/*
 * Serves pictures from the kept sprites, or downloads, decodes and keeps them. `Fetch` gathers the
 * callbacks for one key in `wanted_` and queues the key; `StartWaitingFetches` gives it a free
 * slot, `OnDownloaded` passes the bytes to a worker, and `Finish` frees the slot, answers the
 * callbacks and starts the next. A started fetch has to reach `Finish` exactly once, or the count
 * in `fetching_` goes wrong. The worker touches its `Job` alone, so the containers need no lock.
 */
#include "platform/net/picture_cache.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/engine/world.h"
#include "platform/net/http.h"

namespace {

QString KeyOf(const QString& address, QSize largest) {
    // The size is part of the key, so one address at two sizes is two pictures. The address goes
    // in last, as a percent escape in it could be taken for a marker by a later `arg`.
    return QString("%1x%2 %3").arg(largest.width()).arg(largest.height()).arg(address);
}

}  // namespace

PictureCache& PictureCache::Instance() {
    return World::Local<PictureCache>();
}

Sprite PictureCache::Find(const QString& address, QSize largest) {
    const auto found = keptByKey_.constFind(KeyOf(address, largest));
    if (found == keptByKey_.constEnd()) return {};
    // Splicing moves the entry to the front without invalidating the iterators in `keptByKey_`.
    kept_.splice(kept_.begin(), kept_, *found);
    return kept_.front().sprite;
}

void PictureCache::Fetch(const QString& address, QSize largest, Callback<Sprite> done) {
    if (const Sprite kept = Find(address, largest); !kept.isEmpty()) return done.Post(kept);
    if (!Http::IsWebAddress(address)) return done.Post({});

    const QString key = KeyOf(address, largest);
    Wanted& wanted = wanted_[key];
    // A key already queued, downloading or decoding only gains a callback, so two requests share
    // one download.
    if (wanted.waiting.empty()) {
        wanted = {.address = address, .largest = largest};
        queued_.push_back(key);
    }
    // Has to precede the call below, which discards a key that nobody waits for.
    wanted.waiting.push_back(std::move(done));
    StartWaitingFetches();
}

QImage PictureCache::Decode(const QByteArray& bytes, QSize largest) {
    const bool isPng = bytes.startsWith("\x89PNG");
    if (!isPng && !bytes.startsWith("\xFF\xD8")) return {};

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // unpacked.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kMaxSourceSide || size.height() > kMaxSourceSide) return {};
    // A JPEG decodes straight to a smaller size; other pictures are reduced once whole.
    const QSize fitted = size.boundedTo(largest) == size ? size : size.scaled(largest, Qt::KeepAspectRatio);
    // Within 100x100, a 1000x500 picture becomes 100x50 and a 40x30 one stays as it is.
    reader.setScaledSize(fitted);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void PictureCache::StartWaitingFetches() {
    while (fetching_ < kFetchesAtOnce && !queued_.empty()) {
        const QString key = queued_.front();
        queued_.pop_front();
        // A screen that has closed or moved on leaves nobody to show the picture to.
        Wanted& wanted = wanted_[key];
        std::erase_if(wanted.waiting, [](const Callback<Sprite>& done) { return !done; });
        if (wanted.waiting.empty()) {
            wanted_.remove(key);
            continue;
        }
        ++fetching_;
        const auto downloaded = [this, key](const HttpResponse& reply) {
            if (reply.Ok()) return OnDownloaded(key, reply.body);
            Finish(key, {});
        };
        Http::Instance().Send({.url = wanted.address, .maxReplyBytes = HttpRequest::kMaxPictureBytes},
                              {this, downloaded});
    }
}

void PictureCache::OnDownloaded(const QString& key, const QByteArray& bytes) {
    struct Job {
        QByteArray bytes;
        QSize largest;
        std::function<QImage(const QByteArray&, QSize)> decode;
        QImage picture;
    };
    // The entry in `wanted_` still exists here, because `Finish` is what removes it.
    auto job = std::make_shared<Job>(Job{bytes, wanted_.value(key).largest, decode, {}});
    World::Current().RunInBackground([job] { job->picture = job->decode(job->bytes, job->largest); },
                                     {this, [this, key, job] { Finish(key, job->picture); }}, World::Chance::DrawsNone);
}

void PictureCache::Finish(const QString& key, const QImage& picture) {
    --fetching_;
    // Taken out before the callbacks run, so that one which fetches the same key again starts
    // afresh instead of joining a list already being answered.
    const std::vector<Callback<Sprite>> waiting = wanted_.take(key).waiting;
    const Sprite sprite = picture.isNull() ? Sprite() : Keep(key, picture);
    for (const Callback<Sprite>& done : waiting) done(sprite);
    StartWaitingFetches();
}

Sprite PictureCache::Keep(const QString& key, const QImage& picture) {
    kept_.push_front({.key = key, .sprite = Resources::AddSprite(picture), .bytes = picture.sizeInBytes()});
    keptByKey_[key] = kept_.begin();
    keptBytes_ += picture.sizeInBytes();
    // Copied before older entries are dropped. The newest entry stays even when it alone exceeds
    // the budget.
    const Sprite sprite = kept_.front().sprite;
    while (keptBytes_ > budgetBytes && kept_.size() > 1) DropLeastRecentlyUsed();
    return sprite;
}

void PictureCache::DropLeastRecentlyUsed() {
    const Kept& oldest = kept_.back();
    Resources::DropSprite(oldest.sprite);
    keptBytes_ -= oldest.bytes;
    keptByKey_.remove(oldest.key);
    // Last, because `oldest` refers into this entry.
    kept_.pop_back();
}
