"""The sounds of the table: resin, leather, rubber and wood."""

import random

from synth import Clip, burst, glide, noise, struck


def click(tune=1.0):
    """Two balls touch for a fifth of a millisecond: one broad pulse near 3 kHz, with hardly any ring."""
    modes = [(1350, 0.3, 0.004), (2450, 0.85, 0.0032), (3150, 1, 0.0036), (4200, 0.6, 0.0022), (6100, 0.3, 0.0012)]
    body = struck([(frequency * tune, level, decay) for frequency, level, decay in modes], attack=0.0001)
    return body.add(burst(3400, 0.007), gain=1.1).add(struck([(520, 0.16, 0.006)]))


def knock(tune=1.0):
    """A ball against the wood of the table."""
    modes = [(135, 0.8, 0.035), (245, 1, 0.024), (430, 0.7, 0.016), (790, 0.45, 0.009), (1420, 0.2, 0.005)]
    return struck([(frequency * tune, level, decay) for frequency, level, decay in modes]).add(burst(900, 0.025), gain=0.6)


def ball_on_ball():
    return click().in_room(0.05, 0.22)


def cue_on_ball():
    shaft = struck([(210, 0.45, 0.018), (560, 0.8, 0.011), (980, 1, 0.008), (1650, 0.7, 0.005), (2700, 0.35, 0.003)],
                   attack=0.0004)
    return shaft.add(burst(1900, 0.014), gain=1.1).in_room(0.06, 0.22)


def ball_on_cushion():
    return struck([(115, 1, 0.03), (205, 0.7, 0.02), (370, 0.4, 0.012)], attack=0.003).add(burst(450, 0.04), gain=0.4)


def ball_in_pocket():
    """The ball slaps the leather, drops, settles and rolls off."""
    roll = noise(260, 170, 0.4, width=0.4).low_passed(600).shaped(lambda share: min(1, share * 8) * (1 - share) ** 2)
    clip = Clip().add(burst(1100, 0.04), gain=0.7).add(knock(1.35), gain=0.45)
    clip.add(knock(), at=0.075).add(knock(1.12), at=0.185, gain=0.36).add(knock(1.2), at=0.255, gain=0.14)
    return clip.add(roll, at=0.2, gain=0.4).in_room(0.07, 0.25)


def rack_breaks():
    clip = Clip().add(click(0.92), gain=1.3).add(knock(), gain=0.3)
    for _ in range(22):
        delay = random.expovariate(9)
        clip.add(click(random.uniform(0.85, 1.15)), at=0.004 + delay, gain=random.uniform(0.3, 0.7) / (1 + 7 * delay))
    return clip.in_room(0.08, 0.3)


def explosion():
    blast = noise(1500, 70, 0.8, width=1.2).low_passed(2200).shaped(lambda share: min(1, share * 150) * (1 - share) ** 3)
    return blast.add(glide(130, 38, 0.55), gain=0.7).in_room(0.2, 0.6)
