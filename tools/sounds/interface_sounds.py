"""The sounds of menus and rewards. All are in C major, so that any two of them agree when they overlap."""

import random

from synth import Clip, bell, burst, glide, horn, marimba, melody, pitch, struck, whoosh

SEARCH_LOOP_SECONDS = 1.2
WHEEL_SECONDS = 6  # as long as the lucky wheel turns
WHEEL_PEGS = 64  # eight turns of eight slots
REEL_STOPS = (1.5, 1.6, 1.7)


def sparkle(seconds, count):
    clip = Clip()
    for index in range(count):
        note = random.choice(["C7", "D7", "E7", "G7", "A7", "C8"])
        clip.add(bell(pitch(note), 0.05), at=seconds * (index + random.random()) / count, gain=1 - 0.8 * index / count)
    return clip


def coin():
    base = random.uniform(2500, 3400)
    modes = [(base, 1, 0.045), (base * 1.51, 0.6, 0.035), (base * 2.32, 0.35, 0.022), (base * 3.1, 0.15, 0.012)]
    return struck(modes, attack=0.0003).add(burst(5000, 0.005), gain=0.4)


def coin_shower(seconds, count):
    clip = Clip()
    for index in range(count):
        at = seconds * (index + random.uniform(0, 0.7)) / count
        clip.add(coin(), at=at, gain=random.uniform(0.6, 1) * (1 - 0.5 * index / count))
    return clip


def tick(frequency):
    return struck([(frequency, 1, 0.007), (frequency * 2.3, 0.45, 0.004)], attack=0.0004).add(burst(2600, 0.006), gain=0.4)


def drum():
    return glide(150, 55, 0.3).add(burst(700, 0.05), gain=0.3)


def finale(chord, seconds):
    """A held brass chord on a drum beat, with glitter above."""
    clip = Clip().add(melody(horn, chord, 0, seconds=seconds), gain=0.5).add(drum(), gain=0.9)
    return clip.add(sparkle(seconds + 0.2, 10), at=0.05, gain=0.18)


def button():
    return glide(520, 880, 0.055).add(tick(1300), gain=0.35)


def confirm():
    return melody(marimba, "G5 C6", 0.06, decay=0.05).in_room(0.1, 0.3)


def panel_slides():
    return whoosh(450, 1900, 0.2)


def coins():
    return coin_shower(0.5, 9).in_room(0.12, 0.35)


def your_turn():
    return melody(bell, "G5 C6", 0.12, decay=0.13).in_room()


def foul():
    return melody(horn, "D#4 A3", 0.17, seconds=0.13).low_passed(1400).in_room(0.12, 0.4)


def match_ends():
    clip = melody(marimba, "G4 C5 E5 G5", 0.09).add(melody(bell, "E5 G5 C6", 0.015, decay=0.26), at=0.38, gain=0.6)
    return clip.add(melody(horn, "C4 G4 E5", 0, seconds=0.45), at=0.38, gain=0.3).in_room(0.25, 0.9)


def round_won():
    return melody(horn, "G4 C5 E5", 0.13, seconds=0.08).add(finale("C4 C5 E5 G5", 0.7), at=0.39).in_room(0.25, 1)


def round_lost():
    clip = melody(marimba, "E5 D5 C5 B4", 0.19, decay=0.13)
    return clip.add(melody(horn, "A3 E4 A4 C5", 0, seconds=0.6).low_passed(900), at=0.76, gain=0.35).in_room(0.25, 1)


def champion():
    clip = melody(horn, "G4 G4 G4", 0.13, seconds=0.05)
    for at, chord in ((0.39, "C4 E4 C5"), (0.78, "F4 A4 C5"), (1.17, "G4 B4 D5")):
        clip.add(melody(horn, chord, 0, seconds=0.27), at=at, gain=0.55).add(drum(), at=at, gain=0.6)
    return clip.add(finale("C4 G4 C5 E5 G5", 1.1), at=1.56).in_room(0.28, 1.2)


def searching():
    clip = Clip()
    for beat, note in enumerate("C5 G5 E5 G5 D5 G5 E5 G5".split()):
        clip.add(marimba(pitch(note), 0.035), at=beat * SEARCH_LOOP_SECONDS / 8, gain=0.5 if beat % 2 else 1)
    return clip.in_room(0.15, 0.4).looped(SEARCH_LOOP_SECONDS)


def opponent_found():
    return drum().add(melody(bell, "C5 G5 C6 E6", 0.04, decay=0.17), gain=0.55).in_room()


def best_prize():
    return melody(bell, "C5 E5 G5 C6 E6 G6", 0.06, decay=0.16).add(sparkle(0.5, 9), at=0.3, gain=0.35).in_room(0.25)


def small_prize():
    return melody(bell, "E5 G5 C6", 0.07, decay=0.11).in_room()


def miss():
    return melody(marimba, "G4 E4 C4", 0.13, decay=0.11).in_room(0.15, 0.5)


def pellet():
    return glide(900, 1500, 0.05).add(marimba(pitch("E6"), 0.035), at=0.02, gain=0.7)


def purchase():
    return coin_shower(0.16, 4).add(melody(bell, "C6 E6 G6 C7", 0.055, decay=0.17), at=0.1, gain=0.9).in_room()


def glint():
    return melody(bell, "A5 E6", 0.035, decay=0.05).in_room(0.12, 0.35)


def card_flies():
    return whoosh(600, 3200, 0.22).add(glide(420, 1100, 0.22), gain=0.2)


def card_lands():
    return tick(700).add(melody(bell, "G5 D6", 0.02, decay=0.09), gain=0.7).in_room(0.15, 0.45)


def cue_upgraded():
    rise = whoosh(400, 3000, 0.45).add(melody(marimba, "C5 D5 E5 G5 A5", 0.075), gain=0.5)
    return rise.add(melody(bell, "C6 E6 G6", 0.01, decay=0.2), at=0.39, gain=0.45).in_room(0.25)


def legendary_flash():
    rise = whoosh(250, 4000, 0.55).add(melody(bell, "C5 E5 G5 C6 E6 G6 C7", 0.06, decay=0.12), gain=0.4)
    return rise.add(finale("C4 G4 E5 C6", 0.5), at=0.44, gain=0.9).in_room(0.3, 1)


def reels_spin():
    clip, interval = Clip(), 0.06
    for beat in range(round(REEL_STOPS[0] / interval)):
        clip.add(tick(850), at=beat * interval, gain=0.3)
        clip.add(marimba(pitch(("C5", "E5", "G5", "A5")[beat % 4]), 0.03), at=beat * interval, gain=0.35)
    for stop in REEL_STOPS:
        clip.add(tick(420), at=stop).add(glide(200, 90, 0.1), at=stop, gain=0.7)
    return clip.in_room(0.1, 0.3)


def jackpot():
    clip = melody(bell, "C6 G5 C6 E6 C6 E6 G6 E6 G6 C7", 0.075, decay=0.1).add(finale("C4 C5 E5 G5", 0.6), at=0.7)
    return clip.add(coin_shower(1.2, 20), at=0.5, gain=0.35).in_room()


def wheel_spins():
    """One tick for each peg that passes the pointer, on the easing curve of the wheel."""
    clip, passed, steps = Clip(), 0, 6000
    for step in range(steps):
        share = step / steps
        peg = round(WHEEL_PEGS * share ** 3 * (10 + share * (6 * share - 15)))
        if peg > passed:
            passed = peg
            clip.add(tick(random.uniform(1050, 1150)), at=share * WHEEL_SECONDS, gain=random.uniform(0.75, 1))
    return clip.add(whoosh(250, 420, WHEEL_SECONDS - 1), at=0.5, gain=0.12).add(tick(600)).in_room(0.08, 0.25)


def impact():
    return drum().add(melody(bell, "C5 G5 C6", 0, decay=0.18), gain=0.3).add(burst(4500, 0.45), gain=0.15).in_room()


def box_bursts():
    return glide(260, 70, 0.2).add(burst(1500, 0.16), gain=0.6).add(sparkle(0.4, 7), at=0.05, gain=0.25).in_room()


def reward_collected():
    return melody(marimba, "C5 E5 G5 C6", 0.055).add(coin_shower(0.25, 4), at=0.17, gain=0.3).in_room()


def bonus_applied():
    return melody(bell, "F5 A5 C6", 0.02, decay=0.08).add(melody(bell, "G5 C6 E6", 0.02, decay=0.17), at=0.15).in_room()


def reward_ready():
    return melody(bell, "G5 C6 E6 G6", 0.07, decay=0.13).add(sparkle(0.3, 4), at=0.25, gain=0.2).in_room()


def not_ready():
    return melody(marimba, "D4 D4", 0.11, decay=0.045)
