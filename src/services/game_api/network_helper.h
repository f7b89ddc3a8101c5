#pragma once

#include "platform/net/http.h"
#include "shell/core/mono_singleton.h"

/// Receives the text of a reply, or of an error.
using OnCallApiComplete = Callback<QString>;

/// The transport of the game API, and the watch on the network. Without a network a request is not started, and
/// neither of its callbacks runs.
class NetworkHelper : public MonoSingleton<NetworkHelper> {
public:
    static bool IsInternet();

    void Get(const QString& url, OnCallApiComplete onSucess, OnCallApiComplete onError);
    void Put(const QString& url, const QByteArray& data, OnCallApiComplete onSucess, OnCallApiComplete onError);
    /// A GET whose success callback receives the address in place of the body.
    void GetUrl(const QString& url, OnCallApiComplete onSucess, OnCallApiComplete onError);

    /// Reads whether the network is reachable and tells the listeners.
    void OpenGame();
    /// The listeners hear of a network that comes back, not of one that is lost.
    void AddCallbackNetWork(Callback<bool> listener) { callbackNetwork_.Add(std::move(listener)); }
    void RemoveCallbackNetwork(const QObject* owner) { callbackNetwork_.Remove(owner); }
    void ChangeNetwork(bool reachable) { callbackNetwork_(reachable); }
    /// Answers with `IsInternet` after a wait.
    void CheckInternet(float seconds, Callback<bool> callback);

protected:
    void Init() override;
    void Update() override;

private:
    void Send(const HttpRequest& request, OnCallApiComplete onSucess, OnCallApiComplete onError);

    Event<bool> callbackNetwork_;
    bool isInternet_ = false;
    float timeDelay_ = 0;
};
