#pragma once

#include "platform/storage/record.h"

/// The bodies and replies of the maker's API and of the address lookups.
namespace BrelinsDatas {

/// Registers an installation. It describes this device from the start.
struct BrelinDeviceRequest {
    BrelinDeviceRequest();

    QString gameId;
    QString deviceId;
    int platform = 0;  ///< 1 on iOS.
    QString appVersion;
    QString deviceName;
    QString deviceOS;
    QString deviceModel;
    QString countryCode;
    QString countryName;
    RECORD(gameId, deviceId, platform, appVersion, deviceName, deviceOS, deviceModel, countryCode, countryName)
};

struct BrelinAccountRequest : BrelinDeviceRequest {
    int userId = -1;
    RECORD(gameId, deviceId, platform, appVersion, deviceName, deviceOS, deviceModel, countryCode, countryName, userId)
};

/// What every log begins with.
struct BrelinLogRequest {
    QString gameId;
    int userId = -1;
};

struct BrelinLogAdsRequest : BrelinLogRequest {
    int type = 0;
    int level = 0;
    QString adsId;
    QString source;
    QString name;
    QString version;
    QString adsWhere;
    RECORD(gameId, userId, type, level, adsId, source, name, version, adsWhere)
};

struct BrelinLogInAppRequest : BrelinLogRequest {
    QString inappId;
    QString transactionId;
    QString token;
    QString currencyCode;
    qint64 price = 0;
    int level = 0;
    QString inappWhere;
    RECORD(gameId, userId, inappId, transactionId, token, currencyCode, price, level, inappWhere)
};

struct BrelinLogLevelRequest : BrelinLogRequest {
    int level = 0;
    int difficulty = 0;
    int duration = 0;
    int passStatus = 0;
    QString levelWhere;
    RECORD(gameId, userId, level, difficulty, duration, passStatus, levelWhere)
};

struct BrelinLogResourceRequest : BrelinLogRequest {
    int type = 0;
    QString itemType;
    QString itemId;
    QString currency;
    qint64 amount = 0;
    QString resourceWhere;
    RECORD(gameId, userId, type, itemType, itemId, currency, amount, resourceWhere)
};

struct BrelinAccountData {
    int userId = 0;
    RECORD(userId)
};

struct BrelinAccountResponse {
    bool success = false;
    std::optional<BrelinAccountData> data;
    RECORD(success, data)
};

struct BrelinRegionResponse {
    QString country = "None";
    QString countryCode;
    RECORD(country, countryCode)
};

}  // namespace BrelinsDatas

/// The reply of the public address lookup.
struct GetIPMessage {
    std::optional<QString> ip;
    RECORD(ip)
};

/// The reply of the lookup from an address to its country.
struct ISOCountryMessage {
    std::optional<QString> alpha2;
    RECORD(alpha2)
};
