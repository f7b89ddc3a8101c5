#pragma once

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QUrlQuery>

#include "competition/leaderboard/leaderboard_messages.h"
#include "platform/engine/world.h"
#include "platform/net/picture_cache.h"
#include "platform/standins/local_game_api.h"

/// A PNG as large as a download may unpack to, which costs little to send.
inline QByteArray HugePicture(QColor colour = Qt::darkCyan) {
    QImage picture(PictureCache::kMaxSourceSide, PictureCache::kMaxSourceSide, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, picture.height());
    shade.setStops({{0, colour}, {1, colour.darker(300)}});
    painter.fillRect(picture.rect(), shade);
    painter.end();
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

/// Answers as the stand-in game API does, except that every board's top list holds `members` players, each wearing
/// the picture at `avatars` followed by their rank and ".png".
inline HttpResponse BoardsOfHugeAvatars(const HttpRequest& request, const QString& avatars, int members) {
    const QUrl url(request.url);
    if (!url.path().contains("/top/")) return World::Local<LocalGameApi>().Handle(request);

    const int size = QUrlQuery(url).queryItemValue("pageSize").toInt();
    const int last = url.fileName().toInt() * size;
    LeaderboardResponse page;
    page.data.emplace();
    for (int rank = last - size + 1; rank <= std::min(last, members); ++rank) {
        page.data->push_back({.publicID = QString::number(rank),
                              .score = 90'000'000 / rank,
                              .rank = rank,
                              .id = 100 + rank,
                              .nickname = QString("Player %1").arg(rank),
                              .avatar = avatars + QString::number(rank) + ".png",
                              .local = "GB"});
    }
    return {200, ToJson(page)};
}
