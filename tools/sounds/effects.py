"""Every sound effect, by the name under which the game plays it.

Whatever has a pitch is in C major, like the music, since a completed dish sets off four effects at once.
"""

from instruments import bell, marimba, metal, pop, puff, run, string, whoosh, wood
from synth import Sound, flutter, mix, noise, room, series, struck, sweep, swell, tone, vibrato

MATCH_SCALE = ("C5", "D5", "E5", "G5", "A5", "C6")

# Decibels below the common level, for effects that come in showers, accompany another or are mostly noise.
QUIETER = {
    "Swish": 8,
    "BarFill": 8,
    "CoinImpact": 7,
    "Coin": 6,
    "DonutUpgrade": 4,
    "Spinner": 4,
    "Pick": 3,
    "DonutDone": 3,
    "Brush": 4,
    "Eraser": 4,
    "Pinwheel": 2,
    "Scissors": 2,
    "Sweeper": 2,
}


def airy(sound: Sound) -> Sound:
    return room(sound, 0.1, 0.3)


def sparkle() -> Sound:
    return run(bell, "G6 C7 A6 E7", 0.05, 0.3)


def match(step: int) -> Sound:
    """Each step of a combo is higher and glitters more."""
    note = MATCH_SCALE[step]
    octave_up = f"{note[0]}{int(note[1]) + 1}"
    return airy(mix((0, 1, marimba(note, 0.5)), (0.07, 0.3 + 0.05 * step, bell(octave_up, 0.45))))


def board_effects() -> dict[str, Sound]:
    return {
        **{f"Match{step + 1}": match(step) for step in range(len(MATCH_SCALE))},
        "Pick": pop(380, 900, 0.11),
        "PlaceNew": mix((0, 1, pop(300, 150, 0.14)), (0, 0.6, wood(620)), (0.012, 0.12, metal(2090, 0.12))),
        "Swish": mix((0, 1, whoosh(0.16, 900, 2400)), (0.11, 0.35, pop(620, 820, 0.06))),
        # The donut spins for 0.47 seconds, then bursts.
        "DonutDone": airy(
            mix((0, 0.3, whoosh(0.48, 500, 2200, crest=0.8)), (0.46, 1, pop(330, 990, 0.13)), (0.5, 0.16, sparkle()))
        ),
        "BarFill": swell(flutter(tone(sweep(0.3, 523, 1047), 0.2), sweep(0.3, 22, 34), 0.6), 0.6),
        "LevelComplete": airy(
            mix(
                (0, 0.8, run(marimba, "G4 C5 E5 G5", 0.1)),
                (0.46, 0.8, run(marimba, "E5 G5", 0.11)),
                (0.72, 0.4, run(string, "C4 G4 C5 E5", 0.015, 1)),
                (0.72, 0.8, bell("C6", 1)),
                (0.85, 0.14, sparkle()),
            )
        ),
    }


def reward_effects() -> dict[str, Sound]:
    return {
        "Coin": airy(mix((0, 0.6, metal(1568, 0.1)), (0.05, 0.6, metal(1760, 0.1)), (0.1, 1, bell("C7", 0.3)))),
        "CoinImpact": mix((0, 1, metal(2093, 0.13)), (0, 0.4, wood(1047, 0.04))),
        "DonutUpgrade": airy(mix((0, 1, run(bell, "C5 G5 D6 E6 G6", 0.065)), (0, 0.25, whoosh(0.4, 700, 3000)))),
        "RewardClaim": airy(mix((0, 0.7, pop(400, 800)), (0.05, 1, run(bell, "E5 G5 C6 E6", 0.06, 0.55)))),
        "StarAppearance": airy(mix((0, 0.6, run(bell, "C6 D6 E6 G6 A6", 0.045, 0.3)), (0.25, 0.8, bell("C7", 0.7)))),
        "GiftOpen": airy(
            mix(
                (0, 0.5, flutter(whoosh(0.2, 1800, 3200), sweep(0.2, 35, 50), 0.8)),
                (0.17, 1, pop(260, 880, 0.13)),
                (0.25, 0.5, run(bell, "G5 C6 E6 G6", 0.05)),
            )
        ),
        "BoosterGift": airy(
            mix((0, 0.6, whoosh(0.45, 600, 2600)), (0, 0.4, swell(tone(vibrato(sweep(0.45, 523, 1319), 14, 0.03)))))
        ),
        "BoosterGiftArrived": airy(mix((0, 0.8, pop(700, 350)), (0.02, 0.8, run(bell, "G5 C6", 0.07, 0.4)))),
        "Spinner": mix(*((0.05 * i + 0.0012 * i * i, 1 - i / 40, wood((1047, 880)[i % 2], 0.05)) for i in range(22))),
        "SpinnerSingle": airy(mix((0, 0.9, wood(523, 0.1)), (0.05, 0.6, run(bell, "C6 G6", 0.012, 0.55)))),
        "ShowError": airy(run(marimba, "E4 C4", 0.15, 0.4)),
    }


def snip() -> Sound:
    blades = whoosh(0.08, 2400, 4600, crest=0.8)
    return mix((0, 0.7, blades), (0.07, 0.5, metal(2350, 0.07)), (0.07, 0.6, wood(900, 0.04)))


def scoop() -> Sound:
    return mix((0, 0.7, flutter(whoosh(0.2, 900, 1700), sweep(0.2, 50, 70), 0.5)), (0.13, 0.5, metal(784, 0.22)))


def squeak(start: float, end: float) -> Sound:
    rubber = swell(tone(vibrato(sweep(0.11, start, end), 45, 0.03), 0.3))
    return mix((0, 0.5, rubber), (0, 0.5, whoosh(0.11, 1500, 1900)))


def booster_effects() -> dict[str, Sound]:
    oven_timer = series(0.13, [wood(1200, 0.03)] * 3)
    return {
        "Brush": series(0.24, (whoosh(0.28, *stops) for stops in ((1500, 2900), (2700, 1400)) * 2)),
        "GloveSwap": mix(
            (0, 0.6, swell(tone(sweep(0.26, 392, 784), 0.2))),
            (0.2, 0.6, swell(tone(sweep(0.26, 784, 523), 0.2))),
            (0, 0.4, whoosh(0.46, 700, 1800, 800)),
            (0.47, 0.9, wood(523)),
        ),
        "Hammer": airy(
            mix(
                (0, 1, pop(220, 70, 0.28)),
                (0, 0.8, wood(330, 0.16)),
                (0, 0.6, puff(1400, 0.2)),
                (0.09, 0.14, series(0.055, (wood(f, 0.05) for f in (1500, 1150, 1750, 980)))),
            )
        ),
        "Scissors": series(0.2, [snip()] * 4),
        "Pinwheel": airy(
            mix(
                (0, 1, flutter(whoosh(1, 500, 1900, 700), sweep(1, 9, 24, 11), 0.8)),
                (0.2, 0.14, run(bell, "C6 E6 G6 A6 G6 E6", 0.09, 0.3)),
            )
        ),
        "Shovel": mix((0, 1, scoop()), (0.2, 0.6, whoosh(0.35, 1800, 500))),
        "GoldenShovel": airy(
            mix((0, 1, scoop()), (0.2, 0.4, run(bell, "C6 E6 G6 C7", 0.07)), (0.2, 0.4, whoosh(0.5, 700, 2400)))
        ),
        "PipingBag": mix(
            (0, 0.6, swell(flutter(noise(sweep(0.8, 500, 1100), 4), sweep(0.8, 24, 38), 0.8))),
            (0.05, 0.4, series(0.1, (pop(f, f * 1.6, 0.09) for f in (260, 310, 280, 370, 340, 440)))),
            (0.75, 0.8, pop(420, 1000)),
        ),
        "Spoon": airy(
            mix((0, 0.6, metal(1760, 0.25)), (0.04, 0.9, struck(tone(vibrato(sweep(0.4, 294, 784), 20, 0.07), 0.2))))
        ),
        "Eraser": series(0.11, (squeak(*ends) for ends in ((700, 950), (900, 680), (760, 1050), (980, 740)))),
        "Paint": mix(
            (0, 0.8, series(0.07, (pop(520, 260), pop(330, 660)))),
            (0.2, 0.6, series(0.3, (whoosh(0.36, 700, 1500), whoosh(0.4, 1400, 650)))),
        ),
        "Sweeper": airy(
            mix((0, 0.9, whoosh(0.7, 800, 2800)), (0.05, 0.35, run(string, "C5 D5 E5 G5 A5 C6 D6 E6", 0.06, 0.4)))
        ),
        "Oven": airy(
            mix((0, 0.7, whoosh(0.55, 220, 700)), (0.1, 0.3, oven_timer), (0.5, 0.8, bell("G6", 0.9)))
        ),
        "Flourbag": mix(
            (0, 0.6, pop(190, 100, 0.16)), (0, 1, puff(800, 0.3)), (0.1, 0.3, whoosh(0.9, 3000, 1700, crest=0.2))
        ),
    }


def effects() -> dict[str, Sound]:
    return board_effects() | reward_effects() | booster_effects()
