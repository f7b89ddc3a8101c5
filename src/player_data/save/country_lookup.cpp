/*
 * Finds a country through two chained web requests. `FetchCountry` asks for the public address,
 * `ReadAddress` checks the reply and puts the address into the second request, and `ReadCountry`
 * checks the code that comes back. Each reader tests that the reply parses, then that the field is
 * present, then its length; the first failure is logged and ends the chain.
 */
#include "player_data/save/country_lookup.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "services/maker_api/brelin_messages.h"

namespace {

constexpr int kShortestAddress = 7;  // "1.1.1.1"
constexpr int kCountryCodeLength = 2;

/// Hands a successful reply to `read`, and logs a failed one.
void RequestLookup(const QString& step, const QString& url, void (*read)(const QByteArray&)) {
    Log::Info(Format("{0}: {1}\nTime stamp: {2}", step, url, Clock::Time()));
    // Captures by value, since the reply can arrive after this function has returned and its
    // reference parameters are gone.
    const auto onReply = [step, read](const HttpResponse& reply) {
        if (reply.Ok())
            read(reply.body);
        else
            Log::Error(step + (reply.Answered() ? " http error: " : " network error: ") + reply.error);
    };
    Http::Instance().Get(url, {&World::Current(), onReply});
}

void ReadCountry(const QByteArray& reply) {
    ISOCountryMessage message;
    if (!FromJson(reply, message)) return Log::Error("Fetch Country c error: null");
    if (!message.alpha2) return Log::Error("Fetch Country c.alpha2 error: null");
    const QString& code = *message.alpha2;
    if (code.size() != kCountryCodeLength) return Log::Error("Fetch Country c.alpha2 not right: " + code);
    Log::Info(Format("Fetch Country successful: {0}\nTime stamp: {1}", code, Clock::Time()));
}

void ReadAddress(const QByteArray& reply) {
    GetIPMessage message;
    if (!FromJson(reply, message)) return Log::Error("Fetch IP gIp error: null");
    if (!message.ip) return Log::Error("Fetch IP gIp.ip error: null");
    const QString& ip = *message.ip;
    if (ip.size() < kShortestAddress) return Log::Error("Fetch IP gIp.ip not right, gIp.ip: " + ip);
    // The address is text taken from a reply and checked for length alone, so it is escaped before
    // it becomes part of the path.
    RequestLookup("Fetch Country", Settings::Text("countryLookup") + "geolocate/" + Http::Escape(ip), ReadCountry);
}

}  // namespace

void FetchCountry() {
    if (Settings::Text("ipLookup").isEmpty() || Settings::Text("countryLookup").isEmpty()) return;
    RequestLookup("Fetch IP", Settings::Text("ipLookup") + "?format=json", ReadAddress);
}
