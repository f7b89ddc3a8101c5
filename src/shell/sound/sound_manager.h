/*
 * Offers one place to play a clip by its key, where the player's switches decide whether it
 * starts. Objects that follow a switch add a callback and are removed again by their owner.
 */
#pragma once

#include <QVector3D>

#include "shell/core/mono_singleton.h"

// Naming the class is enough here, as the header only holds pointers to it.
class SoundBase;

/// Plays the game's sounds by key, and keeps the player's sound and music switches.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    void Play(const QString& key, float volume = 1);
    void PlayLoop(const QString& key);
    void StopSound(const QString& key);
    void StopSoundLoop(const QString& key) { StopSound(key); }
    void PlayMusic(const QString& key);
    void StopMusic(const QString& key);

    void PlayButtonClick() { Play("button_click"); }
    void PlayGetNotReadyItem() { Play("ReadyItem"); }
    void BallhitBall(QVector3D velocity);
    void BallHitRail(QVector3D velocity);

    bool IsMusic() const;
    bool IsSound() const;
    void OnChangeMusic(bool isMusic);
    void OnChangeSounds(bool isSound);
    /// A new listener hears the present value at once.
    void AddCallbackMusic(const Callback<bool>& listener);
    // The listener is called before this returns, so its owner must be ready by then.
    void AddCallbackSounds(const Callback<bool>& listener);
    void RemoveCallbackMusic(const QObject* owner) { callbackMusics_.Remove(owner); }
    void RemoveCallbackSounds(const QObject* owner) { callbackSounds_.Remove(owner); }

protected:
    void Init() override;

private:
    // Both pools are null until Init creates them, and the methods use them without a check.
    SoundBase* soundEffect_ = nullptr;
    SoundBase* soundBg_ = nullptr;
    Event<bool> callbackMusics_;
    Event<bool> callbackSounds_;
};
