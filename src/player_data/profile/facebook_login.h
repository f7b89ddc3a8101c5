#pragma once

#include "platform/engine/callback.h"

/// Asks for a Facebook login. When one comes, its name and picture become the player's, the first is rewarded, and
/// `done` runs.
void LogInToFacebook(Callback<> done);
