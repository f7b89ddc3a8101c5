/*
 * Sends the game API's requests and watches for the network to return. Get, Put and GetUrl all
 * pass through Send, which reads reachability anew for each request. The isInternet_ flag serves
 * the watch alone: OpenGame sets it, and while it is false Update keeps checking. Once it turns
 * true, the polling ends until OpenGame reads the state again.
 */
#include "services/game_api/network_helper.h"

#include <QHostAddress>
#include <QUrl>

#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "shell/core/invoker.h"

namespace {

constexpr float kSecondsBetweenChecks = 10;

/// An API on this machine answers whatever the system thinks of the network.
bool IsApiOnAnotherMachine() {
    // With no "gameApi" setting the host is empty and counts as local, as do "localhost" and
    // 127.0.0.1. Another host name is no numeric address, so the loopback test fails and it counts
    // as remote.
    const QString host = QUrl(Http::BaseUrl("gameApi")).host();
    return !host.isEmpty() && host != "localhost" && !QHostAddress(host).isLoopback();
}

}  // namespace

bool NetworkHelper::IsInternet() {
    return Device::Instance().IsNetworkReachable();
}

void NetworkHelper::Get(const QString& url, OnCallApiComplete onSucess, OnCallApiComplete onError) {
    Send({.url = url}, std::move(onSucess), std::move(onError));
}

void NetworkHelper::Put(const QString& url, const QByteArray& data, OnCallApiComplete onSucess,
                        OnCallApiComplete onError) {
    Send({HttpMethod::Put, url, data}, std::move(onSucess), std::move(onError));
}

void NetworkHelper::GetUrl(const QString& url, OnCallApiComplete onSucess, OnCallApiComplete onError) {
    // The address is captured by value, since the reply comes after this call has returned.
    const auto answerWithAddress = [url, onSucess](const QString&) { onSucess(url); };
    Send({.url = url, .maxReplyBytes = HttpRequest::kMaxPictureBytes}, {this, answerWithAddress}, std::move(onError));
}

void NetworkHelper::OpenGame() {
    if (IsApiOnAnotherMachine()) Device::Instance().WatchNetwork();
    isInternet_ = IsInternet();
    ChangeNetwork(isInternet_);
}

void NetworkHelper::CheckInternet(float seconds, Callback<bool> callback) {
    Invoker::Invoke({this, [callback] { callback(IsInternet()); }}, seconds);
}

void NetworkHelper::Init() {
    // A change of focus in either direction restarts the wait, so the next check comes more than
    // ten seconds later.
    World::Current().onFocusChanged.Add(this, [this](bool) { timeDelay_ = 0; });
}

void NetworkHelper::Update() {
    if (isInternet_) return;
    timeDelay_ += Clock::DeltaTime();
    if (timeDelay_ <= kSecondsBetweenChecks) return;

    timeDelay_ = 0;
    isInternet_ = IsInternet();
    // Listeners are told just on the change to reachable; a check that still finds no network
    // stays silent.
    if (isInternet_) ChangeNetwork(true);
}

void NetworkHelper::Send(const HttpRequest& request, OnCallApiComplete onSucess, OnCallApiComplete onError) {
    if (!IsInternet()) return;
    const auto finish = [onSucess, onError](const HttpResponse& response) {
        if (response.Ok()) {
            onSucess(response.Text());
        } else {
            onError(response.error);
        }
    };
    Http::Instance().Send(request, {this, finish});
}
