"""The tune behind the board: 24 bars of easy swing for marimba, music box, strings, bass and brushes."""

from operator import add

from instruments import bass, bell, marimba, pop, puff, run, shaker, string, wood
from synth import Sound, mix, room, samples

BEAT = 60 / 105
SWING = 0.6
EIGHTHS_PER_BAR = 8

# The bass's two notes, and the strummed ones.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 A4"),
    "Am": ("A2", "E2", "A3 C4 E4 G4"),
    "Dm": ("D3", "A2", "A3 C4 D4 F4"),
    "Em": ("E2", "B2", "G3 B3 D4 E4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "Fm": ("F2", "C3", "Ab3 C4 D4 F4"),
    "G": ("G2", "D3", "G3 B3 D4 F4"),
}

# A bar is a chord and eight eighths of melody; a dot lets the last note ring.
OPENING = [
    ("C", "E5 . G5 E5 C5 . D5 E5"),
    ("Am", "C5 . . A4 . . . ."),
    ("Dm", "F5 . A5 F5 D5 . E5 F5"),
    ("G", "D5 . . G4 . . . ."),
    ("C", "E5 . G5 E5 C6 . B5 G5"),
    ("Am", "A5 . . E5 . . . G5"),
]
QUESTION = [
    ("F", "A5 . F5 A5 G5 . F5 E5"),
    ("G", "D5 . . . . . . ."),
]
BRIDGE = [
    ("F", ". A4 C5 F5 A5 . . G5"),
    ("G", "G5 . D5 . B4 . D5 ."),
    ("Em", ". G4 B4 E5 G5 . . D5"),
    ("Am", "E5 . C5 . A4 . . ."),
    ("Dm", ". A4 D5 F5 A5 . C6 ."),
    ("Fm", "Ab5 . . G5 F5 . D5 ."),
    ("C", "E5 . G5 . E5 D5 C5 ."),
    ("G", "D5 . . . . . B4 D5"),
]
ANSWER = [
    ("G", "A5 G5 F5 . B4 . D5 ."),
    ("C", "C5 . . . . . G4 C5"),
]

# The bars of each section, and how much of its melody the marimba and the music box play.
SECTIONS = [(OPENING + QUESTION, 1, 0), (BRIDGE, 0.15, 0.75), (OPENING + ANSWER, 0.75, 0.3)]
BARS = [(*bar, on_marimba, on_bell) for bars, on_marimba, on_bell in SECTIONS for bar in bars]


def when(bar: int, eighth: int) -> float:
    beat, is_offbeat = divmod(bar * EIGHTHS_PER_BAR + eighth, 2)
    return (beat + SWING * is_offbeat) * BEAT


def melody():
    for bar, (_, notes, on_marimba, on_bell) in enumerate(BARS):
        for eighth, note in enumerate(notes.split()):
            if note != ".":
                accent = 0.8 if eighth % 2 else 1
                yield when(bar, eighth), accent * on_marimba, marimba(note, 1)
                yield when(bar, eighth), accent * on_bell, bell(note, 1.4)


def strums():
    chords = {name: run(string, notes, 0.011, 0.8) for name, (_, _, notes) in CHORDS.items()}
    for bar, (chord, *_) in enumerate(BARS):
        for eighth, level in ((2, 1), (5, 0.5), (6, 0.85)):
            yield when(bar, eighth), level, chords[chord]


def bass_line():
    for bar, (chord, *_) in enumerate(BARS):
        root, fifth, _ = CHORDS[chord]
        yield when(bar, 0), 1, bass(root)
        yield when(bar, 4), 0.8, bass(fifth)
        if bar % 2:
            yield when(bar, 7), 0.5, bass(fifth, 0.4)


def drums():
    kick, brush, shake, block = pop(120, 55, 0.18), puff(2200, 0.16), shaker(), wood(880)
    pattern = [(0, 1, kick), (4, 0.7, kick), (2, 0.5, brush), (6, 0.5, brush)]
    pattern += [(eighth, 0.3 if eighth % 2 else 0.18, shake) for eighth in range(EIGHTHS_PER_BAR)]
    fill = [(5, 0.4, block), (6, 0.5, block)]
    for bar in range(len(BARS)):
        for eighth, level, sound in pattern + (fill if bar % 4 == 3 else []):
            yield when(bar, eighth), level, sound


def looped(sound: Sound) -> Sound:
    """Lays what rings on past the last bar over the first, so that the loop has no seam."""
    length = samples(when(len(BARS), 0))
    loop, overhang = sound[:length], sound[length:]
    loop[: len(overhang)] = map(add, loop, overhang)
    return loop


def music() -> list[Sound]:
    """The left and the right channel."""
    parts = [
        (room(mix(*melody()), 0.1, 1.1), 1, 0.85),
        (room(mix(*strums()), 0.08, 0.8), 0.14, 0.22),
        (mix(*bass_line()), 0.6, 0.6),
        (mix(*drums()), 0.42, 0.34),
    ]
    return [looped(mix(*((0, levels[side], sound) for sound, *levels in parts))) for side in (0, 1)]
