/*
 * Defines what the game reports to the event service and how it is packed. Each body names its
 * event in kEvent and lists its JSON fields with RECORD; CSMessage::Of joins a body with a time
 * stamp and yields a plain pair of texts. That pair is what NetManager emits or keeps in its queue
 * file, so the queue needs no knowledge of the body types.
 */
#pragma once

#include "platform/storage/record.h"

/// The messages from the game to the event service.
namespace VelNet {

/// A message ready to be sent or queued.
struct CSMessage {
    QString event;
    // Already serialised, so a saved queue holds it as a text inside its own JSON.
    QString json;
    RECORD(event, json)

    /// Wraps one of the bodies below, stamped with the present time.
    template <class Body>
    static CSMessage Of(Body body) {
        // The stamp is taken here, so a message that waits in the queue keeps the time it was
        // made, not the time it was sent.
        return {Body::kEvent, QString::fromUtf8(ToJson(Stamped<Body>{ClientTime(), std::move(body)}))};
    }

private:
    template <class Body>
    struct Stamped {
        qint64 clientTime;
        Body body;

        template <class Visitor>
        void Fields(Visitor& visit) {
            // Both visits write to the same level, so the stamp sits beside the body's fields:
            // {"clientTime": 1000, "sessionId": "a", "status": "b"}. A body must therefore not
            // have a clientTime field of its own.
            visit("clientTime", clientTime);
            body.Fields(visit);
        }
    };

    /// Milliseconds from 1970 to the local wall clock, not to UTC.
    static qint64 ClientTime();
};

/// Registers the installation, at every connection. It describes this device from the start.
struct CSInitSession {
    static constexpr auto kEvent = "cs_init_session";

    CSInitSession();

    // The constructor replaces this 0 with the stored code, which is -1 until the service has
    // given one.
    int code = 0;
    QString gameId;
    std::optional<QString> deviceId;
    QString platform;
    QString appVersion;
    QString deviceName;
    QString deviceOS;
    std::optional<QString> fcmToken;
    QString deviceModel;
    int screenWidth = 0;
    int screenHeight = 0;
    int systemMemorySize = 0;  ///< Megabytes.
    RECORD(code, gameId, deviceId, platform, appVersion, deviceName, deviceOS, fcmToken, deviceModel, screenWidth,
           screenHeight, systemMemorySize)
};

struct CSLevelLog {
    static constexpr auto kEvent = "cs_level_log";

    int level = 0;
    QString difficulty;
    int duration = 0;
    QString status;
    QString where;
    RECORD(level, difficulty, duration, status, where)
};

struct CSInAppLog {
    static constexpr auto kEvent = "cs_inapp_log";

    QString productId;
    QString transactionId;
    QString purchaseToken;
    QString currencyCode;
    // Text here, unlike the whole number in BrelinLogInAppRequest.
    QString price;
    QString where;
    int level = 0;
    RECORD(productId, transactionId, purchaseToken, currencyCode, price, where, level)
};

struct CSResourceLog {
    static constexpr auto kEvent = "cs_resource_log";

    QString flowType;
    QString itemType;
    QString itemId;
    QString currency;
    qint64 amount = 0;
    int level = 0;
    qint64 valueBefore = 0;
    qint64 valueAfter = 0;
    QMap<QString, QString> detail;
    RECORD(flowType, itemType, itemId, currency, amount, level, valueBefore, valueAfter, detail)
};

struct CSAdLog {
    static constexpr auto kEvent = "cs_ad_log";

    QString sessionId;
    QString type;
    QString adId;
    QString adSource;
    QString adName;
    QString adWhere;
    int level = 0;
    RECORD(sessionId, type, adId, adSource, adName, adWhere, level)
};

struct CSUpdateAdLog {
    static constexpr auto kEvent = "cs_update_ad_log";

    QString sessionId;
    QString status;
    RECORD(sessionId, status)
};

struct CSLoadGameLog {
    static constexpr auto kEvent = "cs_load_game_log";

    qint64 timeLoadGame = 0;
    int level = 0;
    RECORD(timeLoadGame, level)
};

struct CSSessionModeLog {
    static constexpr auto kEvent = "cs_session_mode_log";

    QString mode;
    qint64 startTime = 0;
    qint64 endTime = 0;
    int duration = 0;
    int maxPassedLevel = 0;
    RECORD(mode, startTime, endTime, duration, maxPassedLevel)
};

}  // namespace VelNet
