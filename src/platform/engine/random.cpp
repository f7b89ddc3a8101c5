/*
 * Draws from two generators kept per world, so that draws on one never shift the other's sequence.
 * Every range reduces to one locked 64-bit step.
 */
#include "platform/engine/random.h"

#include "platform/engine/world.h"

namespace {

struct Generators {
    Random main{World::Current().Options().seed};
    Random shared{~World::Current().Options().seed};
};

}  // namespace

Random& Random::Main() {
    return World::Local<Generators>().main;
}
Random& Random::Shared() {
    return World::Local<Generators>().shared;
}

// The standard distributions differ between libraries, and a seed must replay the same run everywhere.
int Random::Range(int min, int max) {
    // The span is taken in 64 bits because it can exceed an int. Range(-2, 3) has span 5 and gives
    // -2 to 2.
    return min < max ? int(min + qint64(Next() % quint64(qint64(max) - min))) : min;
}
float Random::Range(float min, float max) {
    return min + (max - min) * float(Range(0.0, 1.0));
}
double Random::Range(double min, double max) {
    return min + (max - min) * (double(Next() >> 11) * 0x1p-53);
}

quint64 Random::Next() {
    const std::scoped_lock lock(mutex_);
    return engine_();
}
