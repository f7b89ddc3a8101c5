#pragma once

/// Closes the dialogs that a player can have open while the match runs on: cue shop, settings, chat and profile card.
void CloseTableDialogs();
