#pragma once

/// Saves the game record, of which every progression record is a part.
void SaveProgress();
