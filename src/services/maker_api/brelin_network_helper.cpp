/*
 * Carries requests to the maker's API and runs the start-up login. Without a stored device id,
 * LoginToBrelin asks for the advertising id, OnAdvertisingId stores one, Region finds the country,
 * and Login follows; with a device id, Region and Login start side by side. Accepted replies end
 * in OnRegistered or OnLoggedIn, which update BrelinAccountDatas. Post, Put and Get all go through
 * Send, which logs failures.
 */
#include "services/maker_api/brelin_network_helper.h"

#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/storage/settings.h"
#include "services/logging/blank_tokens.h"
#include "services/maker_api/brelin_device_datas.h"
#include "services/maker_api/brelin_messages.h"

namespace BrelinsDatas {
namespace {

/// Characters of a reply that an error line quotes.
constexpr int kQuotedReplyLength = 500;

// Only a POST line tells what went wrong: it quotes the reply when the server answered, else the
// transport error. Tokens are blanked before the cut to 500 characters, because a token split by
// the cut might no longer be recognised.
QString FailureLine(const HttpRequest& request, const HttpResponse& response) {
    const QString url = BlankTokens(request.url);
    const QString data = BlankTokens(QString::fromUtf8(request.body));
    if (request.method == HttpMethod::Get) return "GET ERROR: " + url;
    if (request.method == HttpMethod::Put) return Format("PUT ERROR: {0} - Data: {1}", url, data);
    const QString message =
        response.Answered() ? BlankTokens(response.Text()).left(kQuotedReplyLength) : response.error;
    return Format("POST ERROR: {0} - Message: {1} - Data: {2}", url, message, data);
}

template <class Reply>
std::optional<Reply> ReadReply(const QString& text) {
    Reply reply;
    const ReadResult read = FromJson(text.toUtf8(), reply);
    if (read) return reply;
    Log::Error("Unreadable reply: " + read.error);
    return std::nullopt;
}

// Needs a readable reply, success and data all together: {"success": true, "data": {"userId": 42}}
// gives 42, while success false gives nothing even if data is there.
std::optional<int> AcceptedUserId(const QString& text) {
    const auto reply = ReadReply<BrelinAccountResponse>(text);
    return reply && reply->success && reply->data ? std::optional(reply->data->userId) : std::nullopt;
}

}  // namespace

QString BrelinAPIConstant::url() {
    return Http::BaseUrl("makerApi");
}

void BrelinNetworkHelper::Post(const QString& url, const QByteArray& data, ResponseCallback success,
                               ResponseCallback error) {
    Send({HttpMethod::Post, url, data}, std::move(success), std::move(error));
}

void BrelinNetworkHelper::Put(const QString& url, const QByteArray& data, ResponseCallback success,
                              ResponseCallback error) {
    Send({HttpMethod::Put, url, data}, std::move(success), std::move(error));
}

void BrelinNetworkHelper::Get(const QString& url, ResponseCallback success, ResponseCallback error) {
    Send({.url = url}, std::move(success), std::move(error));
}

Routine BrelinNetworkHelper::LoginToBrelin() {
    co_await EndOfFrame();
    // Login does not check the address itself, so the empty case must be sorted out here.
    if (BrelinAPIConstant::url().isEmpty()) {
        Region(false);  // The player's flag needs the country all the same.
    } else if (BrelinDeviceDatas::Instance().Device_Id().isEmpty()) {
        Device::Instance().RequestAdvertisingId({this, &BrelinNetworkHelper::OnAdvertisingId});
    } else {
        Region(false);
        Login();
    }
}

void BrelinNetworkHelper::Region(bool isLogin) {
    // Login comes after SetCountry because the request it builds copies the stored country.
    const auto store = [this, isLogin](const QString& code, const QString& name) {
        BrelinDeviceDatas::Instance().SetCountry(code, name);
        if (isLogin) Login();
    };
    const auto onReply = [store](const QString& text) {
        if (const auto region = ReadReply<BrelinRegionResponse>(text)) store(region->countryCode, region->country);
    };

    const QString lookup = Settings::Text("geolocation");
    if (!BrelinDeviceDatas::Instance().CountryName().isEmpty()) {
        if (isLogin) Login();
    } else if (lookup.isEmpty()) {
        store(Device::Instance().CountryCode(), Device::Instance().CountryName());
    } else {
        Get(lookup, {this, onReply});
    }
}

// Does nothing once a user id is stored and IsLogin is set, so a call after a successful login
// sends no request.
void BrelinNetworkHelper::Login() {
    const QString api = BrelinAPIConstant::url();
    const BrelinAccountDatas& account = BrelinAccountDatas::Instance();
    if (account.UserId() == BrelinAccountDatas::kNoUser) {
        Post(api + BrelinAPIConstant::register_, ToJson(BrelinDeviceRequest()),
             {this, &BrelinNetworkHelper::OnRegistered});
    } else if (!account.IsLogin) {
        BrelinAccountRequest request;
        request.userId = account.UserId();
        Post(api + BrelinAPIConstant::login, ToJson(request), {this, &BrelinNetworkHelper::OnLoggedIn});
    }
}

void BrelinNetworkHelper::Send(const HttpRequest& request, ResponseCallback success, ResponseCallback error) {
    // The captures are copies, since the reply may come after this call has returned and its
    // arguments are gone.
    const auto finish = [=](const HttpResponse& response) {
        if (response.Ok()) return success(response.Text());
        Log::Error(FailureLine(request, response));
        error(response.error);
    };
    Http::Instance().Send(request, {this, finish});
}

void BrelinNetworkHelper::OnAdvertisingId(const std::optional<QString>& id) {
    if (!id) Log::Error("NOT SUPORT ADS ID");
    // A missing advertising id is replaced by the device's unique id, and the chain goes on. The
    // id is stored before Region(true), which calls Login at once when the country is known.
    BrelinDeviceDatas::Instance().SetDevice_Id(id.value_or(Device::Instance().UniqueId()));
    Region(true);
}

void BrelinNetworkHelper::OnRegistered(const QString& reply) {
    const std::optional<int> userId = AcceptedUserId(reply);
    if (!userId) return Log::Error("LOGIN FALSE:");
    BrelinAccountDatas::Instance().SetUserId(*userId);
    BrelinAccountDatas::Instance().IsLogin = true;
    Log::Info(Format("REGISTER SUCCESS:{0}", *userId));
}

void BrelinNetworkHelper::OnLoggedIn(const QString& reply) {
    // The reply only confirms the login: its user id is logged, and the stored one stays. A
    // refused login leaves IsLogin false, so another Login call sends the request again.
    const std::optional<int> userId = AcceptedUserId(reply);
    if (!userId) return;
    BrelinAccountDatas::Instance().IsLogin = true;
    Log::Info(Format("LOGIN SUCCESS: {0}", *userId));
}

}  // namespace BrelinsDatas
