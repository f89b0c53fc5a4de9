"""The sound effects, as layers of (start in seconds, level, sound). Pitched ones stay near D, like the music."""

from dataclasses import dataclass
from typing import Callable

from notation import melody
from orchestra import CYMBAL, SNARE, perform
from orchestra import Instrument as I
from synthesis import damped, mix, noise, resonance, reverberated, scattered, struck, swelled, tone, trembling

# Loudness in LUFS. What is heard all the time is softer than what marks a moment.
FAINT, SOFT, NORMAL, STRONG = -29, -21, -17, -15


@dataclass(frozen=True)
class Cue:
    loudness: float
    hall: float
    layers: Callable[[], list]

    def render(self):
        return reverberated(mix(*self.layers()), 0.5 + 2 * self.hall, self.hall)


def play(instrument, text, step=0.1):
    """A phrase whose beats last `step` seconds, damped at its end so that it soon frees its channel."""
    notes = melody(text, velocity=100)
    return damped(perform(instrument, notes, 60 / step), step * (notes[-1].start + notes[-1].length))


def thud(seconds, hertz):
    return struck(tone(seconds, 2.2 * hertz, hertz, 0.8 * hertz, 0.7 * hertz, harmonics=3))


def crack(seconds, hertz):
    return struck(noise(seconds, hertz, hertz / 2, octaves=1.2), 0.001)


def whoosh(seconds, *hertz, peak=0.5):
    return swelled(noise(seconds, *hertz), peak)


def wood(hertz):
    return resonance(0.09, hertz, (1, 2.57, 4.2))


def metal(seconds, hertz):
    return resonance(seconds, hertz, (1, 1.59, 2.14, 2.76, 3.65, 4.9, 6.3))


def paper(seconds, *hertz):
    return trembling(whoosh(seconds, *hertz, peak=0.35), 70, 0.35)


def sparkles(seconds, count):
    scale = (2349, 2637, 2960, 3520, 3951, 4699)
    return scattered(seconds, count, lambda pick: struck(tone(0.25, scale[int(pick * len(scale))])))


def crackles(seconds, count, hertz):
    return scattered(seconds, count, lambda pick: crack(0.015 + 0.03 * pick, hertz * (1.5 - pick)))


def bubbles(seconds, count):
    return scattered(seconds, count, lambda pick: struck(tone(0.08, 400 + 900 * pick, 900 + 1700 * pick), 0.005))


def heartbeat():
    return mix((0, 1, thud(0.22, 80)), (0.2, 0.75, thud(0.26, 70)))


# fmt: off
CUES = {
    "CardDraw": Cue(SOFT, 0.08, lambda: [
        (0, 1, paper(0.2, 1500, 4500)), (0.15, 0.5, crack(0.03, 3500))]),
    "CardPlay": Cue(NORMAL, 0.12, lambda: [
        (0, 0.5, paper(0.1, 3500, 1500)), (0.06, 0.8, crack(0.09, 1800)), (0.06, 1, thud(0.16, 150))]),
    "CardDiscard": Cue(SOFT, 0.12, lambda: [
        (0, 1, paper(0.32, 4000, 1800, 700)), (0.04, 0.6, crackles(0.22, 12, 3000))]),
    "CardSummon": Cue(NORMAL, 0.3, lambda: [
        (0, 0.4, whoosh(0.18, 400, 2200, peak=0.8)), (0.13, 1, thud(0.4, 95)), (0.13, 0.5, crack(0.15, 900)),
        (0.13, 0.7, play(I.HARP, "D4 A4 D5:6", 0.04)), (0.18, 0.15, sparkles(0.3, 6))]),
    "CardSpell": Cue(NORMAL, 0.45, lambda: [
        (0, 0.6, whoosh(0.45, 600, 5000)), (0.03, 1, play(I.CELESTA, "A5 D6 E6 A6:4", 0.055)),
        (0.2, 0.25, sparkles(0.4, 9))]),

    "Attack": Cue(NORMAL, 0.1, lambda: [
        (0, 1, whoosh(0.24, 500, 2600, 700, peak=0.4)), (0.06, 0.12, metal(0.25, 2350))]),
    "Hit": Cue(NORMAL, 0.14, lambda: [
        (0, 1, thud(0.2, 130)), (0, 0.9, crack(0.14, 1700)), (0.01, 0.4, crackles(0.07, 5, 2500))]),
    "Death": Cue(NORMAL, 0.35, lambda: [
        (0, 1, thud(0.5, 75)), (0, 0.7, crack(0.4, 1100)), (0.04, 0.55, crackles(0.5, 22, 1500)),
        (0.03, 0.35, trembling(struck(tone(0.75, 440, 110, harmonics=4), 0.04), 14))]),
    "Block": Cue(NORMAL, 0.25, lambda: [
        (0, 1, metal(0.55, 587)), (0, 0.7, crack(0.05, 4000)), (0, 0.6, thud(0.12, 170))]),

    "SpellFire": Cue(NORMAL, 0.25, lambda: [
        (0, 1, trembling(whoosh(0.9, 250, 1400, 600, 250, peak=0.2), 23, 0.4)), (0.14, 0.7, thud(0.5, 70)),
        (0.1, 0.55, crackles(0.8, 34, 3800))]),
    "SpellWater": Cue(NORMAL, 0.35, lambda: [
        (0, 0.8, whoosh(0.75, 700, 3200, 900, peak=0.2)), (0.05, 1, bubbles(0.65, 24)), (0.08, 0.35, thud(0.2, 160))]),
    "SpellLight": Cue(NORMAL, 0.55, lambda: [
        (0, 0.8, play(I.CHOIR, "D5+F#5+A5:6")), (0, 1, play(I.GLOCKENSPIEL, "D6 A6 D7:6", 0.05)),
        (0, 0.25, whoosh(0.7, 4000, 9000, peak=0.25))]),
    "SpellDark": Cue(NORMAL, 0.5, lambda: [
        (0, 0.7, whoosh(0.35, 2500, 250, peak=0.8)), (0, 0.8, play(I.CHOIR, "D3+Ab3+Eb4:7")),
        (0.25, 1, thud(0.7, 60)), (0.2, 0.45, trembling(struck(tone(0.8, 147, 98, harmonics=9), 0.05), 11))]),
    "SpellNature": Cue(NORMAL, 0.35, lambda: [
        (0, 0.45, trembling(whoosh(0.7, 2500, 5000, 3000, peak=0.3), 17)), (0, 0.3, crackles(0.4, 12, 1200)),
        (0, 1, play(I.MARIMBA, "D4 G4 A4 D5 E5:3", 0.06)), (0.24, 0.45, play(I.FLUTE, "A5 B5 A5:3", 0.07))]),
    "SpellHeal": Cue(NORMAL, 0.5, lambda: [
        (0, 1, play(I.HARP, "D5 G5 A5 D6 E6 A6:6", 0.06)), (0, 0.35, swelled(tone(0.8, 587), 0.3)),
        (0.2, 0.2, sparkles(0.5, 8))]),
    "SpellBuff": Cue(NORMAL, 0.35, lambda: [
        (0, 0.5, swelled(tone(0.35, 220, 587, harmonics=5), 0.75)), (0, 0.35, whoosh(0.35, 600, 4000, peak=0.75)),
        (0.16, 0.9, play(I.HORN, "A3+D4 D4+A4:3")), (0.26, 0.6, play(I.GLOCKENSPIEL, "A6:4"))]),
    "SpellDebuff": Cue(NORMAL, 0.35, lambda: [
        (0, 0.7, trembling(swelled(tone(0.65, 587, 165, harmonics=5), 0.12), 13)),
        (0, 0.35, whoosh(0.6, 3000, 350, peak=0.2)), (0, 0.8, play(I.CLARINET, "D5 Ab4 D4:2.5", 0.11))]),

    "PlayerDamage": Cue(STRONG, 0.3, lambda: [
        (0, 1, thud(0.55, 70)), (0, 0.8, play(I.TAIKO, "C3:4")), (0, 0.9, crack(0.3, 1300)),
        (0.05, 0.4, crackles(0.4, 16, 1000))]),
    "PlayerHeal": Cue(NORMAL, 0.55, lambda: [
        (0, 1, play(I.CELESTA, "D5 A5 D6+A6:6", 0.11)), (0, 0.6, play(I.CHOIR, "D4+A4+D5:7"))]),
    "PlayerLowHp": Cue(NORMAL, 0.2, lambda: [
        (0, 1, heartbeat()), (0.65, 1, heartbeat()), (0, 0.3, play(I.TREMOLO, "D5+Eb5:10"))]),

    "TurnStart": Cue(NORMAL, 0.45, lambda: [
        (0, 0.8, play(I.HORN, "A3+E4:1.4 D4+A4:4")), (0, 0.7, play(I.GLOCKENSPIEL, "A5:1.4 D6:5")),
        (0.14, 0.6, play(I.TIMPANI, "D3:4"))]),
    "TurnEnd": Cue(SOFT, 0.3, lambda: [
        (0, 0.6, wood(440)), (0, 1, play(I.HARP, "D5 A4:4", 0.12)), (0, 0.2, whoosh(0.3, 1800, 500))]),
    "TurnWarning": Cue(NORMAL, 0.2, lambda: [
        (0, 1, wood(1175)), (0, 0.5, struck(tone(0.2, 880))), (0.18, 0.8, wood(880))]),
    "TurnTimeout": Cue(NORMAL, 0.4, lambda: [
        (0, 1, play(I.BELLS, "Ab4:2 D4:6")), (0.2, 0.6, thud(0.4, 90))]),

    "ButtonClick": Cue(SOFT - 2, 0.06, lambda: [
        (0, 1, wood(880)), (0, 0.35, crack(0.015, 4000)), (0, 0.4, thud(0.05, 260))]),
    "ButtonHover": Cue(FAINT, 0.06, lambda: [
        (0, 1, struck(tone(0.06, 1760), 0.004))]),
    "MenuOpen": Cue(SOFT, 0.2, lambda: [
        (0, 0.6, paper(0.22, 800, 3000)), (0.02, 1, play(I.HARP, "A4 D5:3", 0.07))]),
    "MenuClose": Cue(SOFT, 0.2, lambda: [
        (0, 0.6, paper(0.2, 3000, 800)), (0.02, 1, play(I.HARP, "A4 D4:3", 0.07))]),

    "MatchSearching": Cue(SOFT, 0.6, lambda: [
        (0.32 * echo, 0.5**echo, play(I.CELESTA, "D5 A5:3", 0.08)) for echo in range(3)]),
    "MatchFound": Cue(STRONG, 0.45, lambda: [
        (0, 1, play(I.TRUMPET, "A4 A4 D5+A4:5", 0.11)), (0.22, 0.6, play(I.GLOCKENSPIEL, "D6+A6:6")),
        (0.22, 0.6, play(I.TIMPANI, "D3:5"))]),
    "MatchStart": Cue(STRONG, 0.5, lambda: [
        (0, 0.8, play(I.TAIKO, "C3 C3 C3:6", 0.15)), (0, 1, play(I.HORN, "D4 D4 D4+A4+D5:6", 0.15)),
        (0.3, 0.4, play(I.PERCUSSION, f"{CYMBAL}:10")), (0.3, 0.35, metal(0.8, 1175))]),

    "Mulligan": Cue(SOFT, 0.1, lambda: [
        *((0.035 * card, 0.5 + 0.04 * card, crack(0.04, 2200 + 130 * card)) for card in range(12)),
        (0.4, 0.7, paper(0.18, 3500, 1500)), (0.54, 0.6, wood(330))]),
    "Victory": Cue(STRONG, 0.55, lambda: [
        (0, 1, play(I.TRUMPET, "A4 D5 E5 F#5:2 E5 F#5+A5:8", 0.14)),
        (0, 0.7, play(I.HORN, "r:3 D4+A4:3 D4+F#4+A4:8", 0.14)),
        (0, 0.6, play(I.TIMPANI, "A2 A2 A2 D3:2 A2 D3:8", 0.14)),
        (0.84, 0.4, play(I.PERCUSSION, f"{CYMBAL}:14")), (0.84, 0.15, sparkles(1, 16))]),
    "Defeat": Cue(NORMAL, 0.6, lambda: [
        (0, 1, play(I.HORN, "F4 E4 D4 A3:4", 0.3)), (0, 0.6, play(I.STRINGS, "Bb2+F3:3 D2+D3+F3:4", 0.3)),
        (0.9, 0.7, play(I.TIMPANI, "D2:10")), (0.9, 0.3, play(I.BELLS, "D4:12"))]),
    "LevelUp": Cue(STRONG, 0.5, lambda: [
        (0, 0.8, play(I.HARP, "D4 F#4 A4 D5 F#5 A5 D6:8", 0.055)), (0, 0.25, play(I.PERCUSSION, f"{SNARE} " * 6, 0.055)),
        (0.33, 1, play(I.TRUMPET, "A4+D5+F#5:6")), (0.33, 0.6, play(I.GLOCKENSPIEL, "D6 F#6 A6 D7:6", 0.08))]),
    "Reward": Cue(NORMAL, 0.35, lambda: [
        (0, 0.6, scattered(0.4, 9, lambda pick: metal(0.2, 2400 + 1100 * pick))),
        (0, 1, play(I.CELESTA, "A5 D6 F#6+A6:5", 0.08))]),
}
# fmt: on
