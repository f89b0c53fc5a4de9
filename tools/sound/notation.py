"""The text forms the scores are written in: pitches, melodies and chord charts."""

import re
from dataclasses import dataclass

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus4": (0, 5, 7)}


@dataclass(frozen=True)
class Note:
    """Times are in beats; the pitch is a MIDI key."""

    start: float
    length: float
    pitch: int
    velocity: int


@dataclass(frozen=True)
class Chord:
    """A chord held from `start` for `length` beats. Root and bass are pitch classes."""

    start: float
    length: float
    root: int
    intervals: tuple
    bass: int

    def tones_from(self, lowest, count):
        """The first `count` chord tones at or above the key `lowest`."""
        return [key for key in range(lowest, 128) if (key - self.root) % 12 in self.intervals][:count]


def _pitch_class(name):
    return _SEMITONES[name[0]] + _ACCIDENTALS[name[1:]]


def pitch(name):
    """'C4' is middle C, MIDI key 60."""
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def melody(text, beats_per_bar=None, velocity=90):
    """Reads 'D5:1.5 E5:.5 r | F4+A4:3': a pitch, a stack or a rest, and its beats (1 when left out).

    With `beats_per_bar`, a bar of any other length is an error.
    """
    notes, beat = [], 0.0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, beats = word.partition(":")
            length = float(beats or 1)
            if names != "r":
                notes += [Note(beat, length, pitch(name), velocity) for name in names.split("+")]
            beat += length
        if beats_per_bar and abs(beat - number * beats_per_bar) > 1e-6:
            raise ValueError(f"bar {number} ('{bar.strip()}') does not last {beats_per_bar} beats")
    return notes


def chart(text, beats_per_bar):
    """Reads 'Dm | F/A | Asus4 A7'. The chords of one bar share it equally."""
    chords = []
    for number, bar in enumerate(text.split("|")):
        symbols = bar.split()
        length = beats_per_bar / len(symbols)
        for index, symbol in enumerate(symbols):
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", symbol).groups()
            start = number * beats_per_bar + index * length
            chords.append(Chord(start, length, _pitch_class(root), _QUALITIES[quality], _pitch_class(bass or root)))
    return chords
