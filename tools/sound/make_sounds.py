#!/usr/bin/python3
"""Renders the music and the sound effects into assets/Audio, and measures the files it wrote."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import mastering
from cues import CUES
from synthesis import RATE
from tracks import TRACKS

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
MUSIC_LUFS = -20


def publish(name, sound, lufs, measure, quality):
    """Levels and encodes a sound. Returns whether the decoded file is on target and free of clipping."""
    # Limiting takes some loudness away; a second pass wins it back.
    for _ in range(2):
        sound = mastering.limited(mastering.levelled(sound, lufs, measure))
    path = AUDIO / f"{name}.ogg"
    mastering.write_ogg(path, sound, quality)

    decoded = mastering.read_ogg(path)
    loudness, peak = measure(decoded), 20 * np.log10(np.abs(decoded).max())
    good = abs(loudness - lufs) < 1.5 and peak < -1
    print(f"{name:24} {len(decoded) / RATE:6.2f} s {loudness:6.1f} LUFS  peak {peak:5.1f} dB", "" if good else "FAULTY")
    return good


def make_track(name):
    return publish(f"Music/{name}", TRACKS[name]().render(), MUSIC_LUFS, mastering.sustained_loudness, quality=3)


def make_cue(name):
    sound = mastering.trimmed(mastering.without_rumble(CUES[name].render()))
    return publish(f"Effects/{name}", sound, CUES[name].loudness, mastering.burst_loudness, quality=4)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="only sounds starting so, such as Music or Effects/Hit")
    prefix = parser.parse_args().prefix
    results = [make_track(name) for name in TRACKS if f"Music/{name}".startswith(prefix)]
    results += [make_cue(name) for name in CUES if f"Effects/{name}".startswith(prefix)]
    if not results:
        parser.error(f"no sound starts with '{prefix}'")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
