"""A piece of music as sections of chords, with parts that play melodies and figures over them."""

import itertools
import math
import random
from dataclasses import dataclass, field, replace

import numpy as np

from mastering import levelled, looped, sustained_loudness
from notation import Note, chart, melody, pitch
from orchestra import Instrument, perform
from synthesis import frames, overlay, reverberated

_DRUM_STRENGTHS = {"X": 1.0, "x": 0.78, "o": 0.55}


@dataclass
class Part:
    """One desk of the orchestra. `level` is its loudness in dB against the tune; `pan` runs from -1 to 1."""

    instrument: Instrument
    level: float
    pan: float
    notes: list = field(default_factory=list)


class Section:
    """A run of bars over one chord chart. `velocity` is how hard everyone plays in it."""

    def __init__(self, start, beats_per_bar, chords, velocity):
        self.start = start
        self.beats_per_bar = beats_per_bar
        self.chords = chart(chords, beats_per_bar)
        self.length = sum(chord.length for chord in self.chords)
        self.velocity = velocity

    def tune(self, part, text, octave=0):
        """Plays a melody, phrased to swell towards the middle of every four bars."""
        for note in melody(text, self.beats_per_bar):
            arch = math.sin(math.pi * (note.start / (4 * self.beats_per_bar) % 1))
            self._add(part, note.start, note.length, note.pitch + 12 * octave, 0.95 + 0.13 * arch)

    def pad(self, part, lowest):
        """Holds each chord in close position above a fixed pitch, tying the notes two chords share."""
        voicings = [(chord, chord.tones_from(pitch(lowest), len(chord.intervals))) for chord in self.chords]
        for key in sorted({key for _, keys in voicings for key in keys}):
            for held, run in itertools.groupby(voicings, lambda voicing: key in voicing[1]):
                chords = [chord for chord, _ in run]
                if held:
                    self._add(part, chords[0].start, sum(chord.length for chord in chords), key, 0.85)

    def figure(self, part, lowest, steps, hold=1.0):
        """Repeats a one-bar figure over the chords.

        In `steps`, 0 is the chord's bass note at or above `lowest`, 1 the next chord tone up and so on;
        '.' rests and '-' prolongs. `hold` scales each note: below 1 is detached, above 1 rings on.
        """
        for beat, length, symbol in self._steps(steps):
            chord = next(chord for chord in reversed(self.chords) if chord.start <= beat + 1e-6)
            bass = pitch(lowest) + (chord.bass - pitch(lowest)) % 12
            accent = 1.0 if beat == chord.start else 0.9 if beat % 1 == 0 else 0.8
            self._add(part, beat, length * hold, chord.tones_from(bass, 10)[int(symbol)], accent)

    def drum(self, part, key, steps):
        """Repeats strokes, from 'X' (hard) through 'x' to 'o' (soft); '|' separates the bars."""
        for beat, length, symbol in self._steps(steps):
            self._add(part, beat, length, pitch(key), _DRUM_STRENGTHS[symbol])

    def strike(self, part, key):
        """One stroke on the section's first beat."""
        self._add(part, 0, self.beats_per_bar, pitch(key), 1.0)

    def roll(self, part, key):
        """A crescendo over the last two beats, leading into the next section."""
        for stroke in range(12):
            self._add(part, self.length - 2 + stroke / 6, 1 / 6, pitch(key), 0.4 + stroke / 24)

    def _steps(self, steps):
        bars = steps.replace(" ", "").split("|")
        for number, bar in zip(range(round(self.length / self.beats_per_bar)), itertools.cycle(bars)):
            step = self.beats_per_bar / len(bar)
            for index, symbol in enumerate(bar):
                if symbol not in ".-":
                    rest = bar[index + 1 :]
                    held = 1 + len(rest) - len(rest.lstrip("-"))
                    yield number * self.beats_per_bar + index * step, held * step, symbol

    def _add(self, part, beat, length, key, strength):
        part.notes.append(Note(self.start + beat, length, key, round(self.velocity * strength)))


class Score:
    def __init__(self, tempo, beats_per_bar, hall=0.6):
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.hall = hall
        self.parts = []
        self.length = 0

    def part(self, instrument, level, pan=0.0):
        self.parts.append(Part(instrument, level, pan))
        return self.parts[-1]

    def section(self, chords, velocity):
        section = Section(self.length, self.beats_per_bar, chords, velocity)
        self.length += section.length
        return section

    def render(self):
        """The piece as one seamless loop."""
        dry = overlay([(0, self._stem(part)) for part in self.parts])
        return looped(reverberated(dry, 2.3, self.hall), frames(self.length * 60 / self.tempo))

    def _stem(self, part):
        touch = random.Random(part.instrument.value)
        notes = [replace(note, velocity=min(127, note.velocity + touch.randint(-3, 3))) for note in part.notes]
        stem = perform(part.instrument, _without_overlaps(notes), self.tempo)
        return levelled(stem * np.sqrt([1 - part.pan, 1 + part.pan]), part.level, sustained_loudness)


def _without_overlaps(notes):
    """Ends each note no later than the next on its key, whose sound its release would otherwise cut."""
    next_start, result = {}, []
    for note in sorted(notes, key=lambda note: -note.start):
        room = next_start.get(note.pitch, math.inf) - note.start
        if room > 0.01:
            result.append(replace(note, length=min(note.length, room)))
            next_start[note.pitch] = note.start
    return result
