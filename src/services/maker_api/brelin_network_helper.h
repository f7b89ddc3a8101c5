#pragma once

#include "platform/net/http.h"
#include "shell/core/mono_singleton.h"

namespace BrelinsDatas {

/// Receives the text of a reply, or of an error.
using ResponseCallback = Callback<QString>;

/// Where the maker's API is.
namespace BrelinAPIConstant {

/// The base address, ending in "/": the setting "makerApi". Empty when the API is switched off.
QString url();

inline constexpr auto register_ = "user/register";
inline constexpr auto login = "user/login";
inline constexpr auto log_ads = "log/ads";
inline constexpr auto log_resource = "log/resource";
inline constexpr auto log_level = "log/level";
inline constexpr auto log_iap = "log/inapp";

}  // namespace BrelinAPIConstant

/// The transport of the maker's API, and the start-up login to it. A failed request is logged, without its tokens.
class BrelinNetworkHelper : public MonoSingleton<BrelinNetworkHelper> {
public:
    void Post(const QString& url, const QByteArray& data, ResponseCallback success = {}, ResponseCallback error = {});
    void Put(const QString& url, const QByteArray& data, ResponseCallback success = {}, ResponseCallback error = {});
    void Get(const QString& url, ResponseCallback success = {}, ResponseCallback error = {});

    /// Starts the country lookup and the login. It ends without waiting for their replies.
    Routine LoginToBrelin();
    /// Looks the country up unless it is known. With `isLogin`, `Login` follows once it is.
    void Region(bool isLogin);
    /// Registers the installation, or logs it in when it has a user id.
    void Login();

private:
    void Send(const HttpRequest& request, ResponseCallback success, ResponseCallback error);
    void OnAdvertisingId(const std::optional<QString>& id);
    void OnRegistered(const QString& reply);
    void OnLoggedIn(const QString& reply);
};

}  // namespace BrelinsDatas
