"""A small synthesiser: mono clips, struck and blown voices, filtered noise and a room to play them in."""

import math
import random

RATE = 44100
TAU = 2 * math.pi
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
INAUDIBLE_DECAYS = 7  # after this many time constants a ring is 60 dB down


def pitch(note):
    """The frequency of a note written as "C5" or "F#4"."""
    semitones = SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


class Clip:
    """Mono samples that grow to hold whatever is mixed in."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def add(self, other, at=0.0, gain=1.0):
        start = int(at * RATE)
        self.samples += [0.0] * (start + len(other.samples) - len(self.samples))
        for index, sample in enumerate(other.samples, start):
            self.samples[index] += sample * gain
        return self

    def shaped(self, envelope):
        """Scaled by `envelope(share)`, the share running from 0 to 1 over the clip."""
        count = len(self.samples)
        return Clip(sample * envelope(index / count) for index, sample in enumerate(self.samples))

    def peak(self):
        return max(map(abs, self.samples))

    def normalised(self, peak=1.0):
        gain = peak / self.peak()
        return Clip(sample * gain for sample in self.samples)

    def low_passed(self, cutoff):
        share, level, samples = 1 - math.exp(-TAU * cutoff / RATE), 0.0, []
        for sample in self.samples:
            level += share * (sample - level)
            samples.append(level)
        return Clip(samples)

    def in_room(self, wet=0.2, seconds=0.7):
        """With a reverberation that dies away in `seconds`: parallel combs, then two diffusers."""
        dry = self.samples + [0.0] * int(seconds * RATE)
        echoes = Clip()
        for delay in (1117, 1277, 1423, 1559, 1693, 1871):
            echoes.add(Clip(_comb(dry, delay, 0.001 ** (delay / RATE / seconds))), gain=1 / 3)
        diffused = Clip(_all_pass(_all_pass(echoes.samples, 347), 113)).low_passed(5500)
        return Clip(dry).add(diffused, gain=wet)

    def trimmed(self):
        """Without its inaudible tail, and faded so that the cut does not click."""
        floor = self.peak() / 700
        end = max(index for index, sample in enumerate(self.samples) if abs(sample) > floor) + 1
        return Clip(self.samples[:end]).shaped(lambda share: min(1, (1 - share) * 10))

    def looped(self, seconds):
        """Exactly `seconds` long, with what rings past the end folded onto the start."""
        length = int(seconds * RATE)
        return Clip(sum(self.samples[index::length]) for index in range(length))


def _comb(samples, delay, feedback):
    echoes = [0.0] * len(samples)
    for index in range(delay, len(samples)):
        echoes[index] = samples[index - delay] + feedback * echoes[index - delay]
    return echoes


def _all_pass(samples, delay, gain=0.6):
    result = [-gain * sample for sample in samples]
    for index in range(delay, len(samples)):
        result[index] += samples[index - delay] + gain * result[index - delay]
    return result


def struck(modes, attack=0.001):
    """A struck body; each mode is (frequency, level, decay time in seconds)."""
    clip = Clip()
    for frequency, level, decay in modes:
        if frequency < RATE * 0.45:
            clip.add(Clip(math.sin(TAU * frequency * t) * math.exp(-t / decay) * min(1, t / attack)
                          for t in times(decay * INAUDIBLE_DECAYS)), gain=level)
    return clip


def bell(frequency, decay=0.2):
    return struck([(frequency, 1, decay), (frequency * 1.003, 0.25, decay), (frequency * 2, 0.28, decay * 0.6),
                   (frequency * 3, 0.1, decay * 0.35), (frequency * 5.4, 0.05, decay * 0.12)], attack=0.002)


def marimba(frequency, decay=0.09):
    return struck([(frequency, 1, decay), (frequency * 3.98, 0.3, decay * 0.22), (frequency * 9.2, 0.06, decay * 0.07)],
                  attack=0.0015)


def horn(frequency, seconds):
    """A soft brass voice, whose upper harmonics open as it swells."""
    release, phase, samples = 0.12, 0.0, []
    for t in times(seconds + release):
        swell = min(1, t / 0.035) * (0.7 + 0.3 * math.exp(-t / 0.15)) * min(1, (seconds + release - t) / release)
        phase += TAU * frequency * (1 + 0.004 * min(1, t / 0.3) * math.sin(TAU * 5.5 * t)) / RATE
        brightness = 0.3 + 0.42 * swell
        samples.append(swell * sum(brightness ** n * math.sin((n + 1) * phase) for n in range(8)) / 2)
    return Clip(samples)


def glide(start, end, seconds):
    """A sine that slides from one frequency to another as it dies away."""
    phase, samples = 0.0, []
    for t in times(seconds):
        phase += TAU * start * (end / start) ** (t / seconds) / RATE
        samples.append(math.sin(phase) * min(1, t / 0.003) * (1 - t / seconds) ** 2)
    return Clip(samples)


def noise(start, end, seconds, width=0.8):
    """Noise in a band whose centre slides from one frequency to another."""
    low, band, samples = 0.0, 0.0, []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (random.uniform(-1, 1) - low - width * band)
        samples.append(band)
    return Clip(samples).normalised()


def burst(centre, seconds):
    """The noise of an impact."""
    return noise(centre, centre, seconds, width=1.0).shaped(lambda share: math.exp(-6 * share))


def whoosh(start, end, seconds):
    return noise(start, end, seconds).low_passed(3500).shaped(lambda share: math.sin(math.pi * share) ** 2)


def melody(voice, notes, interval, **manner):
    """The notes of a text such as "C5 E5 G5", one every `interval` seconds; an interval of 0 makes a chord."""
    clip = Clip()
    for position, note in enumerate(notes.split()):
        clip.add(voice(pitch(note), **manner), at=position * interval)
    return clip
