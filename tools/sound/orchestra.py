"""General MIDI instruments, played dry by FluidSynth."""

import os
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path

import mido
import numpy as np

from synthesis import RATE

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
_TICKS_PER_BEAT = 480
_RING_OUT_SECONDS = 4
_PERCUSSION_CHANNEL = 9
_ORCHESTRAL_KIT = 48


class Instrument(IntEnum):
    PIANO = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    MARIMBA = 12
    BELLS = 14
    CELLO = 42
    DOUBLE_BASS = 43
    TREMOLO = 44
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    SLOW_STRINGS = 49
    CHOIR = 52
    TRUMPET = 56
    TROMBONE = 57
    HORN = 60
    OBOE = 68
    CLARINET = 71
    FLUTE = 73
    TAIKO = 116
    PERCUSSION = 128


# Keys of Instrument.PERCUSSION.
BASS_DRUM, SNARE, TAMBOURINE, CYMBAL, TRIANGLE = "C2", "D2", "F#3", "A3", "A5"


def _midi_file(instrument, notes, tempo):
    percussion = instrument is Instrument.PERCUSSION
    channel = _PERCUSSION_CHANNEL if percussion else 0
    events = []
    for note in notes:
        # Released a tick early, so that a repeated key is struck again.
        events.append((round(note.start * _TICKS_PER_BEAT), note.pitch, note.velocity))
        events.append((round((note.start + note.length) * _TICKS_PER_BEAT) - 1, note.pitch, 0))

    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)))
    track.append(mido.Message("program_change", channel=channel, program=_ORCHESTRAL_KIT if percussion else instrument))
    now = 0
    for tick, key, velocity in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    ring_out = round(_RING_OUT_SECONDS * tempo / 60 * _TICKS_PER_BEAT)
    track.append(mido.Message("control_change", channel=channel, control=64, value=0, time=ring_out))
    return mido.MidiFile(ticks_per_beat=_TICKS_PER_BEAT, tracks=[track])


def perform(instrument, notes, tempo):
    """The notes as stereo samples, with time for the last one to ring out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        _midi_file(instrument, notes, tempo).save(midi)
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1"]
            + ["-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
            check=True,
        )
        samples = np.fromfile(raw, dtype=np.float32).reshape(-1, 2).astype(float)
    if np.abs(samples).max() < 1e-4:
        raise ValueError(f"{instrument.name} has no sound for these notes")
    return samples
