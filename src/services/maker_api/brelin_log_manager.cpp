/*
 * Turns each game log into one POST to the maker's API. Every Log function builds its request
 * record, with Sender() filling the common head, and hands it to Send, which either posts it as
 * JSON or drops it. Nothing is queued or retried here, and no callbacks are passed, so a failed
 * request shows up only in the helper's error log.
 */
#include "services/maker_api/brelin_log_manager.h"

#include "platform/device/device.h"
#include "services/maker_api/brelin_device_datas.h"
#include "services/maker_api/brelin_messages.h"
#include "services/maker_api/brelin_network_helper.h"

namespace BrelinsDatas::BrelinLogManager {
namespace {

BrelinLogRequest Sender() {
    return {Device::Instance().PackageId(), BrelinAccountDatas::Instance().UserId()};
}

template <class Request>
void Send(const char* path, const Request& request) {
    if (!IsLogin()) return;
    // A user id from an earlier run outlives the setting.
    const QString api = BrelinAPIConstant::url();
    if (!api.isEmpty()) BrelinNetworkHelper::Instance().Post(api + path, ToJson(request));
}

}  // namespace

// True as soon as a user id is stored, even while this run's login request is unanswered, because
// the flag BrelinAccountDatas::IsLogin is not consulted.
bool IsLogin() {
    return BrelinAccountDatas::Instance().UserId() != BrelinAccountDatas::kNoUser;
}

void LogAds(int adsType, int level, const QString& adsId, const QString& adsSource, const QString& adsName,
            const QString& adsWhere) {
    const QString version = Device::Instance().AppVersion();
    // The values are matched to the fields by position, base part first, so their order must
    // follow the struct: version comes before adsWhere.
    Send(BrelinAPIConstant::log_ads,
         BrelinLogAdsRequest{Sender(), adsType, level, adsId, adsSource, adsName, version, adsWhere});
}

void LogLevel(int level, int levelDifficulty, int duration, int levelPass, const QString& levelWhere) {
    Send(BrelinAPIConstant::log_level,
         BrelinLogLevelRequest{Sender(), level, levelDifficulty, duration, levelPass, levelWhere});
}

void LogResource(int resourceType, const QString& itemType, const QString& itemId, const QString& currency,
                 qint64 amount, const QString& where) {
    Send(BrelinAPIConstant::log_resource,
         BrelinLogResourceRequest{Sender(), resourceType, itemType, itemId, currency, amount, where});
}

void LogInApp(const QString& inAppId, const QString& transaction, const QString& token, const QString& currencyCode,
              qint64 prize, int level, const QString& where) {
    Send(BrelinAPIConstant::log_iap,
         BrelinLogInAppRequest{Sender(), inAppId, transaction, token, currencyCode, prize, level, where});
}

}  // namespace BrelinsDatas::BrelinLogManager
