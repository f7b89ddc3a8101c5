/*
 * Answers both steps of the country lookup with one hostile reply, then checks the requests and
 * the reported error.
 */
#include "player_data/save/country_lookup.h"

#include "platform/net/http.h"
#include "support/game_test.h"

using CountryLookupTest = GameTest;

TEST_F(CountryLookupTest, TheAnsweredAddressCannotSteerTheSecondRequest) {
    options.settings = R"({"ipLookup": "https://lookup.test/ip", "countryLookup": "https://lookup.test/"})";
    Restart();
    QStringList requested;
    Http::Instance().Serve("https://lookup.test/", [&](const HttpRequest& request) {
        requested << request.url;
        return HttpResponse{200, R"({"ip": "../admin?x=1", "alpha2": "Nowhere"})", {}};
    });

    FetchCountry();
    Wait(1);

    // Encoding the slash, question mark and equals sign keeps the answered address a single path
    // segment, so it cannot climb out or add a query.
    EXPECT_EQ(requested, (QStringList{"ip?format=json", "geolocate/..%2Fadmin%3Fx%3D1"}));
    ExpectError("Fetch Country c.alpha2 not right: Nowhere");
}
