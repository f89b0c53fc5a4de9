"""Building blocks for effects. A sound is an array of stereo samples, shaped (frames, 2)."""

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def _times(seconds):
    return np.arange(frames(seconds)) / RATE


def _stereo(samples):
    return np.column_stack([samples, samples])


def _glide(points, count):
    """`count` frequencies gliding evenly in pitch through the points."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), np.log(points)))


def _random(*recipe):
    """Seeded by the recipe, so that every run makes the same sound."""
    return np.random.default_rng([round(1000 * value) for value in recipe])


def tone(seconds, *hertz, harmonics=1):
    """A sine gliding through the frequencies; more harmonics turn it towards a sawtooth."""
    phase = 2 * np.pi * np.cumsum(_glide(hertz, frames(seconds))) / RATE
    return _stereo(sum(np.sin(n * phase) / n for n in range(1, harmonics + 1)))


def noise(seconds, *hertz, octaves=0.7):
    """A band of noise whose centre glides through the frequencies."""
    count, size, hop = frames(seconds), 512, 128
    white = _random(seconds, *hertz).standard_normal(count + 2 * size)
    window = np.hanning(size)
    slices = np.lib.stride_tricks.sliding_window_view(white, size)[::hop] * window
    bins = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 20)
    centres = _glide(hertz, len(slices))[:, None]
    bands = np.exp(-0.5 * (np.log2(bins / centres) / octaves) ** 2) / np.sqrt(bins)
    shaped = np.fft.irfft(np.fft.rfft(slices) * bands) * window
    return overlay([(index * hop, _stereo(piece)) for index, piece in enumerate(shaped)])[size : size + count]


def _fast_length(count):
    return 1 << (count - 1).bit_length()


def filtered(sound, response):
    """Applies a filter given as its complex gain at each frequency in hertz."""
    length = _fast_length(len(sound) + frames(0.1))
    gains = response(np.fft.rfftfreq(length, 1 / RATE))[:, None]
    return np.fft.irfft(np.fft.rfft(sound, length, axis=0) * gains, axis=0)[: len(sound)]


def low_pass(hertz, corner):
    """The response of a second-order Butterworth filter."""
    s = 1j * hertz / corner
    return 1 / (s**2 + 2**0.5 * s + 1)


def high_pass(hertz, corner):
    return low_pass(hertz, corner) * (1j * hertz / corner) ** 2


def struck(sound, attack=0.002):
    """Starts at once and dies away over the sound's length."""
    progress = np.linspace(0, 1, len(sound))
    onset = np.minimum(np.arange(len(sound)) / frames(attack), 1)
    return sound * (onset * np.exp(-4 * progress) * (1 - progress))[:, None]


def swelled(sound, peak=0.5):
    """Rises to its loudest at the fraction `peak` of its length, then falls."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0])[:, None] ** 2


def damped(sound, seconds):
    """Dies away quickly from `seconds` on."""
    return sound * np.exp(-6 * np.maximum(np.arange(len(sound)) / RATE - seconds, 0))[:, None]


def trembling(sound, hertz, depth=0.6):
    return sound * (1 - depth * np.sin(np.pi * hertz * np.arange(len(sound)) / RATE) ** 2)[:, None]


def resonance(seconds, hertz, ratios):
    """A struck body: its higher modes are weaker and die sooner."""
    modes = enumerate(ratios, 1)
    return mix(*((0, 1 / n**0.7, struck(tone(seconds / n**0.5, hertz * ratio), 0.001)) for n, ratio in modes))


def scattered(seconds, count, make):
    """`count` grains strewn over the time and thinning out; `make` turns a number in 0..1 into one."""
    random = _random(seconds, count)
    starts = random.random(count) ** 1.5
    return mix(*((seconds * at, (1 - 0.8 * at) * random.uniform(0.4, 1), make(random.random())) for at in starts))


def overlay(placed):
    """Adds up (start frame, sound) pairs."""
    total = np.zeros((max(start + len(sound) for start, sound in placed), 2))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def mix(*layers):
    """Adds up (start in seconds, peak level, sound) layers."""
    return overlay([(frames(start), sound * level / np.abs(sound).max()) for start, level, sound in layers])


def reverberated(sound, seconds, wet):
    """Places the sound in a hall whose echo falls by 60 dB in `seconds`, the treble twice as fast."""
    time = _times(seconds)[:, None]
    white = _random(seconds).standard_normal((len(time), 2))
    body = filtered(white, lambda hertz: high_pass(hertz, 180) * low_pass(hertz, 2500))
    air = filtered(white, lambda hertz: high_pass(hertz, 2500) * low_pass(hertz, 8000))
    fall = 10 ** (-3 * time / seconds)
    response = (body * fall + 0.6 * air * fall**2) * np.minimum(time / 0.02, 1)
    response /= np.sqrt(6 * (response**2).sum(axis=0))

    count = len(sound) + len(response)
    length = _fast_length(count)
    echo = np.fft.irfft(np.fft.rfft(sound, length, axis=0) * np.fft.rfft(response, length, axis=0), axis=0)
    return overlay([(0, sound), (frames(0.015), wet * echo[:count])])
