/*
 * Keeps sound, music and stamina together in one Switches value reached through World::Local. The
 * setters for sound and music also write to Preferences, while the getters read only the value in
 * memory.
 */
#include "table/scene/constant_data.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/storage/preferences.h"

namespace ConstantData {
namespace {

struct Switches {
    bool sound = true;
    bool music = true;
    int physical = maxPhysical;
};

}  // namespace

bool Sound() {
    return World::Local<Switches>().sound;
}

bool Music() {
    return World::Local<Switches>().music;
}

void SetSound(bool isOn) {
    World::Local<Switches>().sound = isOn;
    Preferences::Instance().SetInt(SoundVolumnKey, isOn);
}

void SetMusic(bool isOn) {
    World::Local<Switches>().music = isOn;
    Preferences::Instance().SetInt(MusicVolumnKey, isOn);
}

int Physical() {
    return World::Local<Switches>().physical;
}

void SetPhysical(int value) {
    // A value of 25 is stored as 20; smaller ones are kept as given.
    World::Local<Switches>().physical = std::min(value, maxPhysical);
}

}  // namespace ConstantData
