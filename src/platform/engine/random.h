#pragma once

#include <QtGlobal>
#include <mutex>
#include <random>

/// A seeded source of random numbers, safe to use from any thread.
class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}

    /// The current world's generator for the main thread.
    static Random& Main();
    /// Its second generator, which worker tasks draw from without disturbing the first one's sequence.
    static Random& Shared();

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);
    double Range(double min, double max);
    /// From 0 to 1.
    float Value() { return Range(0.0f, 1.0f); }

private:
    quint64 Next();

    std::mutex mutex_;
    std::mt19937_64 engine_;
};
