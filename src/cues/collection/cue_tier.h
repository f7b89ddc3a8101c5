#pragma once

/// How rare a cue is. `CueManager::Tier` is its other name.
enum class CueTier { None = 0, Standard = 1, Country = 2, Rare = 3, Legendary = 4, Event = 999 };

/// How far the player has come with a cue. The values are bit flags. `CueManager::Kind` is its other name.
enum class CueKind { None = 0, NotUnlocked = 1, UnlockedNonMaxed = 2, NonMaxed = 3, Maxed = 4, Unlocked = 6, All = 7 };

/// What pays for a cue's unlock or its upgrades. `CueManager::UnlockType` is its other name.
enum class CueUnlockType { None = 0, Coin = 1, Cash = 2, PlayLevel = 3, PlayChampion = 4 };
