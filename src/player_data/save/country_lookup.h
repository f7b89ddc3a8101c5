#pragma once

/// Logs the country of this device's public address, as the services in the settings "ipLookup" and "countryLookup" see
/// it. It stores nothing, and without both settings it does nothing.
void FetchCountry();
