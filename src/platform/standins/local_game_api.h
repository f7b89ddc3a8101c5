#pragma once

#include <QJsonObject>
#include <QUrlQuery>

#include "platform/net/http.h"

/// Stands in for the game API inside this process, with one member: the player. Its boards are the four that never end
/// and, for each week from Monday (UTC), a gold board per tier and a champion board. It keeps "game_api.json".
class LocalGameApi {
public:
    static constexpr int kMemberId = 1;

    /// The base address under which `Http` reaches the stand-in. No port is behind it.
    static QString Address();

    LocalGameApi();

    /// `request.url` is the path and query after the base address.
    HttpResponse Handle(const HttpRequest& request);

private:
    HttpResponse HandleUsers(const HttpRequest& request, const QStringList& path);
    HttpResponse HandleBoards(const HttpRequest& request, const QStringList& path, const QUrlQuery& query);
    HttpResponse Login(const QByteArray& body);
    HttpResponse PutScore(const QString& boardId, const QByteArray& body);
    HttpResponse Page(const QString& boardId, int page, const QString& region) const;
    bool IsMember(const QString& id) const;
    QJsonObject Entry(const QString& boardId) const;
    bool Save();

    QJsonObject profile_;  // Empty until the first login.
    QJsonObject scores_;   // By board id.
    QByteArray savedText_;
};
