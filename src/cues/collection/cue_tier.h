#pragma once

/// How rare a cue is. `CueManager::Tier` is its other name.
enum class CueTier { None = 0, Standard = 1, Country = 2, Rare = 3, Legendary = 4, Event = 999 };
