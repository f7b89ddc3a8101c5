/*
 * Answers requests in the form of HTTP from memory. `Handle` splits the URL and picks a handler by
 * its first segment, and the handlers wrap their results in a JSON object with a success flag. The
 * constructor loads the saved profile and scores and registers `Handle` with `Http`, so the object
 * has to exist before a request is sent. Login and score requests change `profile_` or `scores_`
 * and then go through `Save`; the others only read. Boards are not stored but worked out from the
 * clock and the board's id.
 */
#include "platform/standins/local_game_api.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/engine/clock.h"
#include "platform/engine/world.h"
#include "platform/storage/file_utility.h"

namespace {

constexpr auto kApiAddress = "local://game-api/";
constexpr auto kApiFile = "game_api.json";

constexpr qint64 kSecondsPerWeek = 7 * 24 * 3600;
/// The first Monday of unix time; weeks are counted from it.
constexpr qint64 kFirstMonday = 4 * 24 * 3600;

// The API's numbers for a period and a status.
constexpr int kWeekly = 3;
constexpr int kActive = 2;
constexpr int kExpired = 3;

// `idPrefix` followed by the week's number makes the board's id, such as "champion-10".
struct WeeklyBoard {
    const char* idPrefix;
    const char* name;
    int kind;
    int tier;
};

// A board's position and the size of this array go into its numeric id, so reordering or adding
// boards changes the ids. With four boards, week 10 has the ids 40 to 43.
constexpr std::array kWeeklyBoards{
    WeeklyBoard{"gold-gold-", "Gold League", 1, 1},
    WeeklyBoard{"gold-silver-", "Silver League", 1, 2},
    WeeklyBoard{"gold-bronze-", "Bronze League", 1, 3},
    WeeklyBoard{"champion-", "Champion", 5, 0},
};

// The division drops the rest, so the number changes at midnight UTC between Sunday and Monday:
// second 950399 is in week 0 and 950400 in week 1.
qint64 CurrentWeek() {
    return (Clock::UnixSeconds() - kFirstMonday) / kSecondsPerWeek;
}

QJsonObject DescribeBoard(size_t index, qint64 week) {
    const WeeklyBoard& board = kWeeklyBoards[index];
    const qint64 start = kFirstMonday + week * kSecondsPerWeek;
    // The end is the week's last second, so that it does not overlap the next start. Week 0 runs
    // from 345600 to 950399.
    const qint64 end = start + kSecondsPerWeek - 1;
    return {{"id", week * qint64(kWeeklyBoards.size()) + qint64(index)},
            {"name", board.name},
            {"tier", board.tier},
            {"timeType", kWeekly},
            {"leaderboard", board.kind},
            {"start", start},
            {"end", end},
            {"podiumLeaderboardID", board.idPrefix + QString::number(week)},
            {"remainingTime", std::max<qint64>(0, end - Clock::UnixSeconds())},
            {"status", week < CurrentWeek() ? kExpired : kActive}};
}

QJsonArray BoardsOfThisWeek() {
    QJsonArray boards;
    for (size_t index = 0; index < kWeeklyBoards.size(); ++index) boards.append(DescribeBoard(index, CurrentWeek()));
    return boards;
}

/// A board of any week, or one of those that never end.
std::optional<QJsonObject> FindBoard(const QString& id) {
    // These boards have no start, end or name, so the answer holds just the id and the status.
    if (QStringList{"gold", "vippoint", "winstreak", "cues"}.contains(id)) {
        return QJsonObject{{"podiumLeaderboardID", id}, {"status", kActive}};
    }
    // The week is what follows the last dash: "gold-silver-2900" gives 2900. Text that is no
    // number gives 0.
    const int week = id.section('-', -1).toInt();
    for (size_t index = 0; index < kWeeklyBoards.size(); ++index) {
        // The id is built again and compared whole, so that a loose spelling is not found:
        // "gold-gold-007" gives week 7, and "gold-gold-7" differs from it.
        if (id == kWeeklyBoards[index].idPrefix + QString::number(week)) return DescribeBoard(index, week);
    }
    return std::nullopt;
}

QByteArray CompactJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

HttpResponse Success(const QJsonValue& data) {
    return {.status = 200, .body = CompactJson({{"success", true}, {"reason", ""}, {"data", data}})};
}

HttpResponse Refusal(int status, const QString& reason) {
    // The last value is the error as plain text, "HTTP 404 Not Found" for `NotFound`.
    return {status, CompactJson({{"success", false}, {"reason", reason}}),
            QString("HTTP %1 %2").arg(status).arg(reason)};
}

HttpResponse NotFound() {
    return Refusal(404, "Not Found");
}

HttpResponse BadRequest() {
    return Refusal(400, "Bad Request");
}

HttpResponse NotSaved() {
    return Refusal(500, "Internal Server Error");
}

}  // namespace

QString LocalGameApi::Address() {
    // The result is not needed. The call is there so that the object exists, and has registered
    // its handler, before the address is used.
    World::Local<LocalGameApi>();
    return kApiAddress;
}

// A missing or broken file gives an empty profile and no scores, the same state as before the
// first login. The raw text is kept for the comparison in `Save`.
LocalGameApi::LocalGameApi() : savedText_(FileUtility::ReadBytes(kApiFile)) {
    const QJsonDocument saved = QJsonDocument::fromJson(savedText_);
    profile_ = saved["profile"].toObject();
    scores_ = saved["scores"].toObject();
    Http::Instance().Serve(kApiAddress, [this](const HttpRequest& request) { return Handle(request); });
}

HttpResponse LocalGameApi::Handle(const HttpRequest& request) {
    // "leaderboard/gold/members/1/around?region=x" gives the resource "leaderboard" and the path
    // gold, members, 1, around. Empty parts are skipped, so a leading or doubled slash changes
    // nothing.
    QStringList path = request.url.section('?', 0, 0).split('/', Qt::SkipEmptyParts);
    const QString resource = path.isEmpty() ? QString() : path.takeFirst();
    if (resource == "users") return HandleUsers(request, path);
    if (resource == "leaderboard") return HandleBoards(request, path, QUrlQuery(request.url.section('?', 1)));
    return NotFound();
}

// No backups are kept, so every coin restore ends in "not found".
HttpResponse LocalGameApi::HandleUsers(const HttpRequest& request, const QStringList& path) {
    if (path.size() != 1) return NotFound();
    if (request.method == HttpMethod::Put && path[0] == "login") return Login(request.body);
    if (request.method == HttpMethod::Get && IsMember(path[0])) return Success(profile_);
    return NotFound();
}

// After the board's id comes nothing, "top" with a page, or "members" with an id and perhaps
// "around" or "score". `path.value` gives an empty string past the end, so short paths need no
// length checks of their own.
HttpResponse LocalGameApi::HandleBoards(const HttpRequest& request, const QStringList& path, const QUrlQuery& query) {
    if (path.isEmpty()) return Success(BoardsOfThisWeek());
    const QString& boardId = path[0];
    const std::optional<QJsonObject> board = FindBoard(boardId);
    if (!board) return NotFound();
    if (path.size() == 1) return Success(*board);

    const QString region = query.queryItemValue("region", QUrl::FullyDecoded);
    // A page number that is missing reads as 0, for which `Page` returns an empty list.
    if (path[1] == "top") return Page(boardId, path.value(2).toInt(), region);
    if (path[1] != "members" || !IsMember(path.value(2))) return NotFound();

    const QString action = path.value(3);
    if (action.isEmpty()) return Success(Entry(boardId));
    if (action == "around") return Page(boardId, 1, region);
    if (action == "score" && request.method == HttpMethod::Put) return PutScore(boardId, request.body);
    return NotFound();
}

HttpResponse LocalGameApi::Login(const QByteArray& body) {
    const QJsonDocument profile = QJsonDocument::fromJson(body);
    if (!profile.isObject()) return BadRequest();
    profile_ = profile.object();
    // Set after the body has been taken over, so that an id sent by the client does not survive.
    profile_["id"] = kMemberId;
    return Save() ? Success(profile_) : NotSaved();
}

HttpResponse LocalGameApi::PutScore(const QString& boardId, const QByteArray& body) {
    // Looking up a key in a broken document gives an undefined value, so a broken body and a
    // missing score are refused alike.
    const QJsonValue score = QJsonDocument::fromJson(body)["score"];
    if (!score.isDouble()) return BadRequest();
    // The new score replaces the stored one even when it is lower.
    scores_[boardId] = score.toInteger();
    return Save() ? Success(Entry(boardId)) : NotSaved();
}

// With one member, page 1 is the only one that can hold an entry. A region filter that differs
// from the profile's "local" empties that page too.
HttpResponse LocalGameApi::Page(const QString& boardId, int page, const QString& region) const {
    const bool inRegion = region.isEmpty() || region == profile_["local"].toString();
    const bool listed = page == 1 && inRegion && !profile_.isEmpty();
    return Success(listed ? QJsonArray{Entry(boardId)} : QJsonArray());
}

bool LocalGameApi::IsMember(const QString& id) const {
    // An id that is not a number reads as 0, which is not the member's id. Before the first login
    // nobody is a member.
    return !profile_.isEmpty() && id.toInt() == kMemberId;
}

QJsonObject LocalGameApi::Entry(const QString& boardId) const {
    // A board without a posted score shows 0. The rank is fixed, as there is nobody else to
    // compare with.
    QJsonObject entry{{"publicID", QString::number(kMemberId)},
                      {"score", scores_[boardId].toInteger()},
                      {"rank", 1},
                      {"id", kMemberId}};
    // Inserting an undefined value adds no key, so fields that the profile lacks are left out.
    for (const char* key : {"nickname", "avatar", "money", "local"}) entry.insert(key, profile_[key]);
    return entry;
}

// Every login posts all scores again, mostly unchanged; those posts cost no write.
bool LocalGameApi::Save() {
    // `QJsonObject` keeps its keys sorted, so equal contents give equal text.
    const QByteArray text = CompactJson({{"profile", profile_}, {"scores", scores_}});
    // `savedText_` changes only after a successful write, so after a failure the next call writes
    // again even if nothing else has changed.
    if (text != savedText_ && !FileUtility::SaveFile(kApiFile, text)) return false;
    savedText_ = text;
    return true;
}
