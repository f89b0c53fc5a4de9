"""The five music tracks. All stand on D, so that any two of them cross-fade, and the cues ring, in tune."""

from orchestra import BASS_DRUM, CYMBAL, SNARE, TAMBOURINE, TRIANGLE
from orchestra import Instrument as I
from score import Score


def main_menu():
    """A slow waltz for flute and harp. Its rising A-D-E-F is the game's motif."""
    score = Score(tempo=100, beats_per_bar=3, hall=0.75)
    flute, oboe, violins = score.part(I.FLUTE, 0, -0.1), score.part(I.OBOE, -1, 0.15), score.part(I.STRINGS, 0, -0.25)
    horn, celesta, harp = score.part(I.HORN, -5, 0.3), score.part(I.CELESTA, -5, 0.35), score.part(I.HARP, -4, -0.35)
    strings, basses = score.part(I.SLOW_STRINGS, -8, 0.15), score.part(I.PIZZICATO, -9, 0.1)
    timpani, triangle = score.part(I.TIMPANI, -10), score.part(I.PERCUSSION, -21, 0.4)

    def section(chords, velocity, arpeggio):
        bars = score.section(chords, velocity)
        bars.figure(harp, "F2", arpeggio, hold=3)
        bars.figure(basses, "A1", "0--")
        bars.pad(strings, "A3")
        return bars

    answer_chords = "Dm | Bb | F | C | Bb | Gm | A | Dm"
    answer = "A4 D5 E5 | F5:2 G5 | A5:1.5 G5:.5 F5 | E5:2 C5 | D5:1.5 E5:.5 F5 | G5 F5 D5 | E5:2 C#5 | D5:3"

    opening = section("Dm | G | Bb | C", 80, "023432")
    opening.tune(celesta, "A5 D6 E6 | D6:2 B5 | F5 Bb5 D6 | E6:2 G5")

    call = section("Dm | Bb | F | C | Dm | Bb | Gm | A", 74, "023432")
    call.tune(flute, "A4 D5 E5 | F5:2 D5 | C5:1.5 D5:.5 C5 | G4:2 r | A4 D5 E5 | F5:1.5 G5:.5 F5 | D5 Bb4 D5 | E5:2 r")

    reply = section(answer_chords, 78, "023453")
    reply.tune(flute, answer)
    reply.tune(horn, "F4:3 | D4:3 | C4:2 F4 | G4:2 E4 | F4:3 | Bb3:2 G4 | A4:2 G4 | F4:3")

    bridge = section("Bb | F/A | Gm | Dm | Bb | C | F | A7", 80, "024354 | 023432")
    bridge.tune(oboe, "F5 Bb5:1.5 A5:.5 | A5:2 F5 | G5 Bb5 G5 | F5:2 D5 | D5 F5 Bb5 | G5:1.5 F5:.5 G5 | A5:3 | G5 E5 C#5")
    bridge.tune(celesta, "r:3 | r C6 F6 | r:3 | r A5 D6 | r:3 | r:3 | r C6:.5 F6:.5 A6 | r:3")
    bridge.roll(timpani, "A2")

    tutti = section(answer_chords, 90, "023456543234")
    tutti.tune(violins, answer)
    tutti.tune(horn, answer, octave=-1)
    tutti.figure(timpani, "F2", "0-- | ...")
    tutti.drum(triangle, TRIANGLE, "x-- | ...")

    close = section("Bb | Gm | Asus4 | A", 76, "023432")
    close.tune(flute, "F5:2 D5 | Bb4:2 G4 | A4:3 | r:3")
    close.tune(celesta, "r:3 | r:3 | A5 D6 E6 | C#6:3")
    return score


def battle():
    """A steady march with a quiet middle, light enough to think over."""
    score = Score(tempo=112, beats_per_bar=4)
    horn, violins, oboe = score.part(I.HORN, 0, 0.2), score.part(I.STRINGS, -1, -0.25), score.part(I.OBOE, -2, 0.1)
    violas, pizzicato = score.part(I.STRINGS, -6, 0.3), score.part(I.PIZZICATO, -7, -0.3)
    pad, basses, harp = score.part(I.SLOW_STRINGS, -10), score.part(I.DOUBLE_BASS, -8), score.part(I.HARP, -7, -0.4)
    taiko, timpani, kit = score.part(I.TAIKO, -8), score.part(I.TIMPANI, -8, -0.1), score.part(I.PERCUSSION, -13, 0.15)

    def march(chords, velocity):
        bars = score.section(chords, velocity)
        bars.figure(violas, "A2", "00203020 | 00203231", hold=0.6)
        bars.figure(basses, "G1", "0--0 0-0-", hold=0.8)
        bars.drum(taiko, "C3", "X--o x-o- | X--o x-xo")
        return bars

    call = "D4:1.5 A4:.5 A4:2 | G4:.5 F4:.5 E4:.5 F4:.5 D4:2 | F4:1.5 Bb4:.5 Bb4 A4 | G4:3 r"

    opening = march("Dm | Dm | Bb | C", 92)
    opening.strike(timpani, "D3")
    opening.figure(pizzicato, "A3", "..2..1.0")
    opening.roll(timpani, "A2")

    first = march("Dm | Dm | Bb | C | Dm | F | Gm | A", 84)
    first.tune(horn, call + "| D4:1.5 A4:.5 A4 D5 | C5:1.5 Bb4:.5 A4:2 | Bb4 A4:.5 G4:.5 D4 G4 | A4:3 r")
    first.strike(timpani, "D3")
    first.pad(pad, "F3")

    second = march("Dm | Dm | Bb | C | Gm | Bb | A | Dm", 88)
    second.tune(violins, call + "| G4:1.5 A4:.5 Bb4 G4 | F4:1.5 G4:.5 F4 D4 | E4 A4 G4 E4 | D4:3 r", octave=1)
    second.tune(horn, "F4:4 | A4:2 F4:2 | D4:4 | E4:2 C4:2 | D4:4 | D4:2 Bb3:2 | C#4:4 | D4:3 r")
    second.pad(pad, "A3")
    second.drum(kit, SNARE, "....x..o..o.x... | ....x..o..o.xooo")

    lull = score.section("Gm | Dm | Eb | Bb | Gm | Dm | Bb | A", 72)
    lull.tune(
        oboe,
        "D5 G5 A5:.5 Bb5:1.5 | A5:1.5 F5:.5 D5:2 | Eb5 G5 Bb5 G5 | F5:3 r"
        "| D5 G5 A5:.5 Bb5:1.5 | A5:1.5 G5:.5 F5 A5 | F5:1.5 E5:.5 D5 F5 | E5:3 r",
    )
    lull.figure(pizzicato, "G2", "0.23.23.")
    lull.figure(basses, "G1", "0---")
    lull.pad(pad, "Bb3")
    lull.drum(kit, TAMBOURINE, "..o...oo")
    lull.roll(timpani, "A2")

    rise = march("F | C | Dm | Am | Bb | F | Gm | Asus4 A", 92)
    broad = (
        "A4:2 C5 F5 | E5:1.5 D5:.5 C5:2 | D5:2 F5 A5 | E5:3 C5"
        "| D5:1.5 E5:.5 F5 Bb5 | A5:1.5 G5:.5 F5 C5 | D5 G5 F5 D5 | E5:2 C#5:2"
    )
    rise.tune(violins, broad)
    rise.tune(horn, broad, octave=-1)
    rise.figure(harp, "F3", "01234321", hold=3)
    rise.pad(pad, "A3")
    rise.strike(kit, CYMBAL)
    rise.drum(kit, SNARE, "....x..o..o.x.oo")
    rise.roll(timpani, "A2")
    return score


def battle_intense():
    """The march driven hard: running strings, drums in three-three-two, brass and choir."""
    score = Score(tempo=148, beats_per_bar=4, hall=0.5)
    trumpet, horn = score.part(I.TRUMPET, -1, 0.2), score.part(I.HORN, -1, -0.2)
    violins, violas = score.part(I.STRINGS, -2, -0.3), score.part(I.STRINGS, -5, 0.3)
    trombone, basses = score.part(I.TROMBONE, -7, 0.15), score.part(I.DOUBLE_BASS, -8)
    choir, tremolo, bells = score.part(I.CHOIR, -6), score.part(I.TREMOLO, -9, -0.2), score.part(I.BELLS, -10, 0.3)
    taiko, timpani, kit = score.part(I.TAIKO, -5), score.part(I.TIMPANI, -7, -0.1), score.part(I.PERCUSSION, -9, 0.1)

    def drive(chords, velocity):
        bars = score.section(chords, velocity)
        bars.figure(violas, "A2", "300 300 32 | 300 300 21", hold=0.6)
        bars.figure(basses, "G1", "0--0--0-", hold=0.75)
        bars.figure(trombone, "A2", "0..0..0.", hold=1.2)
        bars.drum(taiko, "C3", "X-oX-oXo | X-oX-oXx")
        bars.strike(timpani, "D3")
        return bars

    def charge(chords, velocity):
        bars = drive(chords, velocity)
        bars.strike(kit, CYMBAL)
        bars.drum(kit, BASS_DRUM, "X..x..x.")
        bars.drum(kit, SNARE, "..o.x..o..o.x.oo | ..o.x..o..o.xoxx")
        return bars

    theme_chords = "Dm | Eb | Dm | C | Dm | Bb | Gm | A"
    theme = (
        "D4:1.5 A4:1.5 A4 | Bb4:1.5 G4:1.5 Eb4 | F4:.5 G4:.5 A4 D5 A4 | G4:3 r"
        "| D4:1.5 A4:1.5 D5 | F5:1.5 D5:1.5 Bb4 | D5:.5 C5:.5 Bb4 G4 Bb4 | A4:3 r"
    )

    opening = drive("Dm | Dm | Eb | A", 90)
    opening.pad(tremolo, "D4")
    opening.strike(bells, "D4")
    opening.roll(timpani, "A2")

    first = charge(theme_chords, 94)
    first.tune(horn, theme)
    first.pad(tremolo, "D4")

    climb = charge("Gm | Dm | Gm | A | Bb | C | Asus4 | A", 98)
    climb.tune(
        violins,
        "G5:.5 A5:.5 Bb5 G5 D5 | F5:.5 G5:.5 A5 F5 D5 | G5:.5 A5:.5 Bb5 D6 Bb5 | A5:2 E5:2"
        "| F5:1.5 Bb5:1.5 D6 | G5:1.5 C6:1.5 E6 | D6:2 E6 D6 | C#6:3 r",
    )
    climb.tune(horn, "Bb3:4 | A3:4 | D4:4 | C#4:2 E4:2 | F4:4 | G4:4 | A4:4 | A4:3 r")

    breath = score.section("Dm | Bb | Gm | A | Dm | Bb | Eb | A", 84)
    breath.pad(choir, "A3")
    breath.tune(horn, "A3 D4 E4:2 | F4:4 | G4:2 D4:2 | E4:4 | A3 D4 E4:2 | F4:2 Bb4:2 | G4:2 Bb4:2 | A4:3 r")
    breath.figure(violas, "A2", "00000000", hold=0.5)
    breath.figure(basses, "G1", "0---")
    breath.figure(bells, "C4", "0--- | ....")
    breath.drum(taiko, "C3", "Xx------")
    breath.roll(kit, SNARE)

    tutti = charge(theme_chords, 104)
    tutti.tune(trumpet, theme)
    tutti.tune(violins, theme, octave=1)
    tutti.pad(choir, "D4")

    close = charge("Bb | C | Eb | A", 100)
    close.tune(trumpet, "D5:1.5 D5:1.5 F5 | E5:1.5 E5:1.5 G5 | G5:1.5 Eb5:1.5 Bb4 | C#5:3 r")
    close.tune(horn, "F4:1.5 F4:1.5 Bb4 | G4:1.5 G4:1.5 C5 | Bb4:1.5 G4:1.5 G4 | E4:3 r")
    close.pad(choir, "D4")
    close.roll(timpani, "A2")
    return score


def victory():
    """The motif turned to D major: a procession, then a song to count the spoils by."""
    score = Score(tempo=108, beats_per_bar=4)
    trumpet, horn, flute = score.part(I.TRUMPET, 0, 0.2), score.part(I.HORN, -5, -0.25), score.part(I.FLUTE, -1, -0.1)
    violins, pad = score.part(I.STRINGS, -1, -0.25), score.part(I.SLOW_STRINGS, -8, 0.2)
    harp, basses = score.part(I.HARP, -6, -0.35), score.part(I.PIZZICATO, -8)
    chimes, timpani = score.part(I.GLOCKENSPIEL, -11, 0.35), score.part(I.TIMPANI, -8)
    kit = score.part(I.PERCUSSION, -13, 0.1)

    def section(chords, velocity):
        bars = score.section(chords, velocity)
        bars.pad(pad, "A3")
        bars.figure(basses, "A1", "0-2-")
        bars.figure(harp, "G2", "02345432", hold=3)
        return bars

    def procession(chords):
        bars = section(chords, 92)
        bars.strike(kit, CYMBAL)
        bars.drum(kit, SNARE, "x...o.oox...o... | x...o.oox.o.o.o.")
        bars.figure(timpani, "F2", "0--- | ....")
        return bars

    call = "A4:.75 A4:.25 D5:.5 E5:.5 F#5:2 | G5:1.5 F#5:.5 E5 D5 | F#5:1.5 E5:.5 D5 F#5 | E5:3 r"

    first = procession("D | G | D | A | Bm | G | Em A | D")
    first.tune(trumpet, call + "| B4:.75 B4:.25 D5:.5 E5:.5 F#5:2 | G5:1.5 F#5:.5 G5 B4 | E5 G5 E5 C#5 | D5:3 r")
    first.pad(horn, "A3")

    song = section("G | D/F# | Em | Bm | G | D | Em | Asus4 A", 76)
    song.tune(
        flute,
        "B5:1.5 A5:.5 G5 D5 | F#5:1.5 G5:.5 A5:2 | G5:1.5 F#5:.5 E5 B4 | D5:3 r"
        "| B4 D5 G5 B5 | A5:1.5 G5:.5 F#5 D5 | E5:1.5 F#5:.5 G5 B5 | A5:3 r",
    )
    song.drum(kit, TRIANGLE, "o--- | ....")
    song.roll(timpani, "A2")

    last = procession("D | G | D | A | Bb | C | D | Asus4 A")
    finale = call + "| F5:1.5 D5:.5 F5 Bb5 | G5:1.5 E5:.5 G5 C6 | A5:4 | E5:2 C#5 r"
    last.tune(violins, finale)
    last.tune(chimes, finale, octave=1)
    last.tune(horn, finale, octave=-1)
    last.roll(timpani, "A2")
    return score


def defeat():
    """The motif falling instead of rising, for piano and cello, with a little hope in the second half."""
    score = Score(tempo=68, beats_per_bar=4, hall=0.8)
    right_hand, left_hand = score.part(I.PIANO, 0, 0.1), score.part(I.PIANO, -5, -0.15)
    cello, pad = score.part(I.CELLO, -1, 0.2), score.part(I.SLOW_STRINGS, -10, -0.2)

    lament = score.section("Dm | Am/C | Bb | F/A | Gm | Dm/F | Gm | Asus4 A", 62)
    lament.tune(
        right_hand,
        "F5 E5 D5 A4 | C5:1.5 D5:.5 E5:2 | D5 C5 Bb4 F4 | A4:4 | Bb4 D5 G5:1.5 F5:.5 | F5:1.5 E5:.5 D5:2"
        "| D5 Bb4 G4 Bb4 | A4:4",
    )

    solace = score.section("Bb | F | Gm | Dm | Bb | C | Gm A7 | Dm", 68)
    solace.tune(
        cello,
        "F3 Bb3 C4 D4 | C4:3 A3 | Bb3:1.5 C4:.5 D4 G4 | F4:3 r | F4:1.5 E4:.5 D4 F4 | E4:1.5 D4:.5 C4:2"
        "| Bb3 D4 C#4 E4 | D4:3 r",
    )
    solace.tune(right_hand, "D5:4 | r:2 F5 C5 | D5:4 | r A5 F5 D5 | D5:4 | r:2 G5 E5 | D5:2 E5:2 | F5:2 r:2")

    for section in (lament, solace):
        section.figure(left_hand, "F2", "023243--", hold=2)
        section.pad(pad, "A3")
    return score


TRACKS = {
    "MainMenu": main_menu,
    "Battle": battle,
    "BattleIntense": battle_intense,
    "Victory": victory,
    "Defeat": defeat,
}
