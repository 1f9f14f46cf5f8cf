"""The voices that the effects and the music share."""

import math
from functools import cache

from synth import RATE, Sound, fade, mix, noise, pitch, series, struck, sweep, swell, tone

HIGHEST_PARTIAL = 11000


@cache
def ring(frequency: float, seconds: float, partials: tuple, rise: float = 0.003) -> Sound:
    """Something struck or plucked. A partial is (frequency ratio, level, share of the length that it lasts)."""
    return mix(
        *(
            (0, level, struck(tone([frequency * ratio] * math.ceil(seconds * share * RATE)), rise))
            for ratio, level, share in partials
            if frequency * ratio < HIGHEST_PARTIAL
        )
    )


def marimba(note: str, seconds: float = 0.45) -> Sound:
    return ring(pitch(note), seconds, ((1, 1, 1), (2, 0.08, 0.6), (4, 0.22, 0.25), (9.2, 0.04, 0.08)))


def bell(note: str, seconds: float = 0.6) -> Sound:
    return ring(pitch(note), seconds, ((1, 1, 1), (2, 0.25, 0.6), (3, 0.08, 0.4), (4.2, 0.06, 0.2)))


def string(note: str, seconds: float = 0.7) -> Sound:
    partials = ((1, 1, 1), (2, 0.5, 0.8), (3, 0.28, 0.55), (4, 0.1, 0.4), (5, 0.08, 0.3), (6, 0.04, 0.2))
    return ring(pitch(note), seconds, partials, 0.004)


def bass(note: str, seconds: float = 1.3) -> Sound:
    """Strong overtones keep it audible on a small loudspeaker."""
    return ring(pitch(note), seconds, ((1, 1, 1), (2, 0.55, 0.8), (3, 0.25, 0.5), (4, 0.1, 0.3)), 0.008)


def wood(frequency: float, seconds: float = 0.08) -> Sound:
    return ring(frequency, seconds, ((1, 1, 1), (2.3, 0.35, 0.5), (3.9, 0.12, 0.3)), 0.0015)


def metal(frequency: float, seconds: float = 0.2) -> Sound:
    return ring(frequency, seconds, ((1, 1, 1), (1.51, 0.4, 0.7), (2.76, 0.25, 0.45)), 0.0015)


def pop(start: float, end: float, seconds: float = 0.1) -> Sound:
    """A bubble when it rises, a thump when it falls."""
    return struck(tone(sweep(seconds, start, end), 0.15))


def puff(frequency: float, seconds: float) -> Sound:
    return struck(noise(sweep(seconds, frequency, frequency / 2), 1), 0.006)


def whoosh(seconds: float, *stops: float, crest: float = 0.4) -> Sound:
    return swell(noise(sweep(seconds, *stops), 1.6), crest)


def shaker() -> Sound:
    return fade(noise(sweep(0.07, 5200, 4600), 2), 0.015, 0.055)


def run(voice, notes: str, gap: float, seconds: float = 0.5) -> Sound:
    """Notes in a row, or a strummed chord when the gap is short."""
    return series(gap, (voice(note, seconds) for note in notes.split()))
