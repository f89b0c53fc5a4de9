"""Loudness, peak control, loop joins and Ogg files."""

import subprocess

import numpy as np

from synthesis import RATE, filtered, frames, high_pass

# Leaves room for the encoder's overshoot and for several sounds playing at once.
CEILING = 10 ** (-4 / 20)


def _k_weighting(hertz):
    """The ear's sensitivity after ITU-R BS.1770: no deep bass, and 4 dB more above 1.7 kHz."""
    shelf = (hertz / 1682) ** 4
    return np.sqrt((1 + 10**0.4 * shelf) / (1 + shelf)) * hertz**2 / (hertz**2 + 38**2)


def _moving_mean(values, window):
    sums = np.concatenate([[0], np.cumsum(values)])
    return (sums[window:] - sums[:-window]) / window


def _block_powers(sound, seconds):
    power = (filtered(sound, _k_weighting) ** 2).sum(axis=1)
    return _moving_mean(np.pad(power, frames(seconds / 2)), frames(seconds))[:: frames(0.01)]


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def sustained_loudness(sound):
    """LUFS over the stretches in which something plays."""
    powers = _block_powers(sound, 0.4)
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """LUFS of the loudest 0.15 s, about the time over which the ear sums a short sound."""
    return _lufs(_block_powers(sound, 0.15).max())


def levelled(sound, lufs, measure):
    return sound * 10 ** ((lufs - measure(sound)) / 20)


def limited(sound):
    """Ducks smoothly round each peak above the ceiling. The ends are treated as joined, as in a loop."""
    reach = 256
    gain = np.minimum(1, CEILING / np.maximum(np.abs(sound).max(axis=1), 1e-9))
    for step in 2 ** np.arange(reach.bit_length()):
        gain = np.minimum(gain, np.minimum(np.roll(gain, step), np.roll(gain, -step)))
    return sound * _moving_mean(np.pad(gain, reach, mode="wrap"), 2 * reach + 1)[:, None]


def without_rumble(sound):
    return filtered(sound, lambda hertz: high_pass(hertz, 35))


def looped(sound, length):
    """Lays whatever rings on past `length` frames over the beginning, so that the join cannot be heard."""
    return np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def trimmed(sound):
    """Cuts the tail where it has fallen 48 dB below the peak, and fades it out."""
    level = np.abs(sound).max(axis=1)
    sound = sound[: np.flatnonzero(level > level.max() / 250)[-1] + frames(0.01)]
    return sound * np.minimum(np.linspace(5, 0, len(sound)), 1)[:, None]


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--serial", "1", "-q", str(quality)]
    subprocess.run(command + ["-o", path, "-"], input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768
