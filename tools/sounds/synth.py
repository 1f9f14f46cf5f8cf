"""Oscillators, envelopes, filters and mixing. A sound is a list of samples; times are in seconds, pitches in hertz."""

import math
import random
from itertools import accumulate
from operator import add

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

Sound = list[float]


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def pitch(note: str) -> float:
    """The frequency of a note written like "C5" or "Ab4"."""
    semitone = SEMITONES[note[0]] - ("b" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def sweep(seconds: float, *stops: float) -> list[float]:
    """One frequency a sample, gliding evenly in pitch through the stops."""
    count = samples(seconds)
    places = (divmod(i * (len(stops) - 1) / count, 1) for i in range(count))
    return [stops[int(leg)] * (stops[int(leg) + 1] / stops[int(leg)]) ** part for leg, part in places]


def vibrato(frequencies: list[float], rate: float, depth: float) -> list[float]:
    return [f * (1 + depth * math.sin(math.tau * rate * i / RATE)) for i, f in enumerate(frequencies)]


def tone(frequencies: list[float], overtone: float = 0) -> Sound:
    """A sine that follows the frequencies, with some of its octave."""
    phases = accumulate(math.tau * f / RATE for f in frequencies)
    return [math.sin(phase) + overtone * math.sin(2 * phase) for phase in phases]


def noise(frequencies: list[float], sharpness: float) -> Sound:
    """A band of noise whose centre follows the frequencies. It is filtered twice, which takes the hiss off."""
    source = random.Random(len(frequencies))
    sound = [source.random() * 2 - 1 for _ in frequencies]
    steps = [2 * math.sin(math.pi * f / RATE) for f in frequencies]
    for _ in range(2):
        low = band = 0.0
        for i, step in enumerate(steps):
            low += step * band
            band += step * (sound[i] - low - band / sharpness)
            sound[i] = band
    return gain(sound, 1 / peak(sound))


def lowpass(sound: Sound, cutoff: float) -> Sound:
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(accumulate(sound, lambda held, sample: held + share * (sample - held), initial=0.0))[1:]


def fade(sound: Sound, rise: float, fall: float) -> Sound:
    """Starts from silence and ends in it, so that neither end clicks."""
    sound = sound.copy()
    for seconds, edge, inwards in ((rise, 0, 1), (fall, -1, -1)):
        count = min(samples(seconds), len(sound))
        for i in range(count):
            sound[edge + inwards * i] *= math.sin(math.pi / 2 * i / count) ** 2
    return sound


def struck(sound: Sound, rise: float = 0.003) -> Sound:
    """Starts at once and dies away over its length."""
    count = len(sound)
    return fade([s * math.exp(-5 * i / count) for i, s in enumerate(sound)], rise, count / RATE / 4)


def swell(sound: Sound, crest: float = 0.4) -> Sound:
    """Grows until the given share of its length, then shrinks."""
    seconds = len(sound) / RATE
    return fade(sound, seconds * crest, seconds * (1 - crest))


def flutter(sound: Sound, rates: list[float], depth: float) -> Sound:
    return [s * (1 - depth * (1 + wave) / 2) for s, wave in zip(sound, tone(rates))]


def gain(sound: Sound, factor: float) -> Sound:
    return [s * factor for s in sound]


def peak(sound: Sound) -> float:
    return max(map(abs, sound))


def mix(*layers: tuple[float, float, Sound]) -> Sound:
    """Adds up layers of (start, level, sound)."""
    result = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        span = slice(samples(start), samples(start) + len(sound))
        result[span] = map(add, result[span], gain(sound, level))
    return result


def series(gap: float, sounds) -> Sound:
    """The sounds one after the other, starting `gap` apart."""
    return mix(*((i * gap, 1, sound) for i, sound in enumerate(sounds)))


def echo(sound: Sound, delay: float, feedback: float) -> Sound:
    """The endless, fading repeats of a sound without the sound itself, cut to the same length."""
    step = samples(delay)
    result = [0.0] * step
    for start in range(0, len(sound), step):
        result += [(s + r) * feedback for s, r in zip(sound[start : start + step], result[start : start + step])]
    return result[: len(sound)]


def room(sound: Sound, wet: float, tail: float) -> Sound:
    """The sound in a small, soft room, where it dies away `tail` seconds later."""
    dry = sound + [0.0] * samples(tail)
    dull = lowpass(dry, 3000)
    walls = (echo(dull, delay, 0.001 ** (delay / tail)) for delay in (0.0297, 0.0371, 0.0411, 0.0437))
    return fade([s + wet * sum(echoes) for s, *echoes in zip(dry, *walls)], 0, tail / 2)


def loudness(sound: Sound) -> float:
    """The RMS level of the loudest tenth of a second, with the bass discounted as the ear does."""
    window = samples(0.1)
    heard = [s - low for s, low in zip(sound, lowpass(sound, 150))] + [0.0] * window
    energy = list(accumulate((s * s for s in heard), initial=0.0))
    return math.sqrt(max(late - early for early, late in zip(energy, energy[window:])) / window)


def from_decibels(level: float) -> float:
    return 10 ** (level / 20)
