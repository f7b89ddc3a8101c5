#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <deque>
#include <functional>
#include <list>
#include <vector>

#include "platform/engine/callback.h"
#include "platform/engine/resources.h"

/// Keeps the pictures downloaded by address, each no larger than it is drawn and all of them within a budget of bytes.
///
/// A download is decoded and reduced on a worker thread, so that no frame waits on it. Past the budget, the pictures
/// asked for least recently are let go: a screen that still shows one keeps it, and the next request for its address
/// downloads it again.
class PictureCache : public QObject {
public:
    /// Room for 128 avatars at their largest, or a screenful of anything else.
    static constexpr qsizetype kBudgetBytes = 32 << 20;
    /// Each holds a reply of up to 2 MB and, while it decodes, a picture of up to 16 MB; the rest wait their turn.
    static constexpr int kFetchesAtOnce = 3;
    /// Pixels on a side of the file. A small file can unpack into a huge picture.
    static constexpr int kMaxSourceSide = 2048;

    static PictureCache& Instance();

    /// The picture of `address` at no more than `largest` pixels when it is kept, which counts as a use; else empty.
    Sprite Find(const QString& address, QSize largest);
    /// Answers with that picture in a later frame, downloading it when it is not kept. The sprite is empty when it
    /// cannot be had: no web address, no answer, or no PNG or JPEG of a modest size.
    void Fetch(const QString& address, QSize largest, Callback<Sprite> done);

    qsizetype KeptBytes() const { return keptBytes_; }
    /// A test may lower it.
    qsizetype budgetBytes = kBudgetBytes;

    /// A PNG or JPEG, shrunk to fit in `largest` if it is larger; null for anything else. It runs on a worker thread.
    static QImage Decode(const QByteArray& bytes, QSize largest);
    /// The step that `Fetch` runs on the worker; a test may wrap it.
    std::function<QImage(const QByteArray&, QSize)> decode = &Decode;

private:
    struct Kept {
        QString key;
        Sprite sprite;
        qsizetype bytes = 0;
    };
    struct Wanted {
        QString address;
        QSize largest;
        std::vector<Callback<Sprite>> waiting;
    };

    void StartWaitingFetches();
    void OnDownloaded(const QString& key, const QByteArray& bytes);
    void Finish(const QString& key, const QImage& picture);
    Sprite Keep(const QString& key, const QImage& picture);
    void DropLeastRecentlyUsed();

    std::list<Kept> kept_;  // the most recently used first
    QHash<QString, std::list<Kept>::iterator> keptByKey_;
    qsizetype keptBytes_ = 0;
    QHash<QString, Wanted> wanted_;
    std::deque<QString> queued_;  // keys of `wanted_` whose fetch has not started
    int fetching_ = 0;
};
