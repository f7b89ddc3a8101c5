#pragma once

/// Saves the game record, of which every progression record is a part.
void SaveProgress();
/// The same, and writes it out at once: for what a crash must not take away.
void SaveProgressAtOnce();
