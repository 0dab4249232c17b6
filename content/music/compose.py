#!/usr/bin/env python3
"""Writes the game's own music: one short MIDI loop per music scene, from the scores below.

    content/music/compose.py [FOLDER]      # writes NN_name.mid into FOLDER (default: beside this)
    content/music/compose.py --check       # exit 1 when a file beside this is not its score's

Every piece is a score of parts over a chord chart. A melody is written note by note; an
accompaniment plays the chord chart in a named style; drums are step patterns. The files are
General MIDI, so any General MIDI SoundFont plays them. The output is the same byte for byte on
every run, and the build installs the written files with the game.
"""

import pathlib
import struct
import sys

TICKS_PER_BEAT = 480

# General MIDI programs (numbered from 0) and drum keys used below.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 8, 9, 10, 11, 12
TUBULAR_BELLS, CHURCH_ORGAN, ACCORDION, NYLON_GUITAR = 14, 19, 21, 24
DISTORTION_GUITAR, ACOUSTIC_BASS, FINGER_BASS, SYNTH_BASS = 30, 32, 33, 38
VIOLIN, CELLO, CONTRABASS, TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR = 48, 49, 52
TRUMPET, TROMBONE, TUBA, FRENCH_HORN, BRASS, SYNTH_BRASS = 56, 57, 58, 60, 61, 62
OBOE, BASSOON, CLARINET, FLUTE = 68, 70, 71, 73
SAW_LEAD, WARM_PAD = 81, 89
KICK, SNARE, CLOSED_HAT, CRASH, RIDE = 36, 38, 42, 49, 51

NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DURATIONS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "m7b5": (0, 3, 6, 10),
    "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10),
}


def pitch(name):
    """'C4' is middle C; '#' and 'b' raise and lower."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def pitch_class(name):
    return pitch(name + "0") % 12


def duration(text):
    """'q' a beat, 'h.' dotted, 'et' an eighth of a triplet."""
    beats = DURATIONS[text[0]]
    for mark in text[1:]:
        beats *= 1.5 if mark == "." else 2 / 3
    return beats


class Note:
    def __init__(self, start, length, key, velocity):
        self.start, self.length, self.key, self.velocity = start, length, key, velocity


def accented(piece, start, velocity):
    """Downbeats a little louder, so that the pieces move."""
    return min(127, velocity + 10) if abs(start % piece.bar_beats) < 1e-9 else velocity


class Melody:
    """Notes written out: 'D4:h.', 'F#4+A4:q' (a chord), 'r:q' (a rest); '|' checks a bar's end."""

    def __init__(self, program, score, velocity=90, channel=0, pan=64, transpose=0):
        self.program, self.score, self.velocity = program, score, velocity
        self.channel, self.pan, self.transpose = channel, pan, transpose

    def notes(self, piece):
        notes, beat, bar_start = [], 0.0, 0.0
        for token in self.score.split():
            if token == "|":
                if abs(beat - bar_start - piece.bar_beats) > 1e-9:
                    raise ValueError(f"{piece.name}: a bar of {beat - bar_start} beats")
                bar_start = beat
                continue
            keys, length = token.split(":")
            length = duration(length)
            if keys != "r":
                for key in keys.split("+"):
                    notes.append(Note(beat, length, pitch(key) + self.transpose,
                                      accented(piece, beat, self.velocity)))
            beat += length
        if abs(beat - piece.bars * piece.bar_beats) > 1e-9:
            raise ValueError(f"{piece.name}: the melody lasts {beat} beats")
        return notes


def chord_keys(symbol, octave):
    """The chord's notes from its root in `octave`, and its bass note an octave lower."""
    chord, _, bass = symbol.partition("/")
    root_length = 2 if len(chord) > 1 and chord[1] in "#b" else 1
    root = pitch(chord[:root_length] + str(octave))
    keys = [root + step for step in CHORD_SHAPES[chord[root_length:]]]
    bass_key = root - 12
    if bass:
        bass_key = 12 * (octave + 1) + pitch_class(bass)
        while bass_key >= root:
            bass_key -= 12
    return keys, bass_key


def styled(style, keys, bass, length):
    """The notes an accompaniment plays over one chord: (offset, length, key) each."""
    root, third, fifth = keys[0], keys[1], keys[2]
    eighths = int(round(length / 0.5))
    beats = int(round(length))
    if style == "pad":
        return [(0, length, key) for key in keys]
    if style == "root":
        return [(0, length, bass)]
    if style == "arp8":
        cycle = [root, third, fifth, root + 12, fifth, third]
        return [(i * 0.5, 0.5, cycle[i % len(cycle)]) for i in range(eighths)]
    if style == "alberti":
        cycle = [root, fifth, third, fifth]
        return [(i * 0.5, 0.5, cycle[i % len(cycle)]) for i in range(eighths)]
    if style == "pulse8":
        return [(i * 0.5, 0.5, bass) for i in range(eighths)]
    if style == "octave8":
        return [(i * 0.5, 0.5, bass + (12 if i % 2 else 0)) for i in range(eighths)]
    if style == "power8":
        return [(i * 0.5, 0.5, key) for i in range(eighths) for key in (root, fifth)]
    if style == "pulse4":
        return [(i, 1.0, bass) for i in range(beats)]
    if style == "rootfifth":
        return [(i, 1.0, bass if i % 2 == 0 else bass + 7) for i in range(beats)]
    if style == "waltz":
        notes = [(0, 1.0, bass)]
        for beat in range(1, beats):
            notes += [(beat, 1.0, key) for key in keys]
        return notes
    if style == "oompah":
        notes = []
        for beat in range(beats):
            if beat % 2 == 0:
                notes.append((beat, 1.0, bass if beat % 4 == 0 else bass + 7))
            else:
                notes += [(beat, 0.5, key) for key in keys]
        return notes
    if style == "offbeat":
        return [(beat + 0.5, 0.5, key) for beat in range(beats) for key in keys]
    if style == "jig":
        notes = []
        for half in range(beats * 2 // 3):
            at = half * 1.5
            notes.append((at, 1.0, bass if half % 2 == 0 else bass + 7))
            notes += [(at + 1.0, 0.5, key) for key in keys]
        return notes
    if style == "stabs":
        return [(at, 0.5, key) for at in (0.0, 1.5) for key in keys]
    raise ValueError(f"no accompaniment style {style}")


class Accompaniment:
    """The chord chart played in a style, from `octave` up."""

    def __init__(self, program, style, octave, velocity=70, channel=1, pan=64):
        self.program, self.style, self.octave = program, style, octave
        self.velocity, self.channel, self.pan = velocity, channel, pan

    def notes(self, piece):
        notes = []
        for start, length, symbol in piece.chords():
            keys, bass = chord_keys(symbol, self.octave)
            for offset, note_length, key in styled(self.style, keys, bass, length):
                at = start + offset
                notes.append(Note(at, note_length, key, accented(piece, at, self.velocity)))
        return notes


class Drums:
    """Step patterns over a bar ('x' a hit, 'o' a soft one), for the bars listed (all by default)."""

    def __init__(self, patterns, bars=None, velocity=96):
        self.program, self.channel, self.pan = None, 9, 64
        self.patterns, self.bars, self.velocity = patterns, bars, velocity

    def notes(self, piece):
        notes = []
        for bar in self.bars or range(1, piece.bars + 1):
            for key, pattern in self.patterns.items():
                step = piece.bar_beats / len(pattern)
                for index, mark in enumerate(pattern):
                    if mark in "xo":
                        velocity = self.velocity if mark == "x" else self.velocity - 30
                        notes.append(Note((bar - 1) * piece.bar_beats + index * step, step, key,
                                          velocity))
        return notes


class Piece:
    def __init__(self, name, tempo, bars, chart, parts, beats_per_bar=4, rest_bars=0):
        self.name, self.tempo, self.bars, self.chart = name, tempo, bars, chart
        self.parts, self.bar_beats, self.rest_bars = parts, beats_per_bar, rest_bars

    def chords(self):
        """(start, length, symbol) for every chord of the chart; 'r' is a bar without one."""
        bars = [bar.split() for bar in self.chart.split("|")]
        if len(bars) != self.bars:
            raise ValueError(f"{self.name}: the chart has {len(bars)} bars")
        for number, symbols in enumerate(bars):
            length = self.bar_beats / len(symbols)
            for index, symbol in enumerate(symbols):
                if symbol != "r":
                    yield number * self.bar_beats + index * length, length, symbol

    def length(self):
        return (self.bars + self.rest_bars) * self.bar_beats


def variable_length(value):
    data = [value & 0x7F]
    value >>= 7
    while value:
        data.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(data))


def ticks(beats):
    return int(round(beats * TICKS_PER_BEAT))


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def track_bytes(timed_events, end):
    """Events as (tick, order, bytes), written in time order, then the end of the track."""
    data, now = b"", 0
    for tick, _, event in sorted(timed_events, key=lambda item: (item[0], item[1])):
        data += variable_length(tick - now) + event
        now = tick
    return chunk(b"MTrk", data + variable_length(end - now) + b"\xff\x2f\x00")


def part_track(piece, part):
    channel = part.channel
    events = [
        (0, 0, bytes([0xB0 | channel, 7, 100])),
        (0, 0, bytes([0xB0 | channel, 10, part.pan])),
        (0, 0, bytes([0xB0 | channel, 91, 48])),
    ]
    if part.program is not None:
        events.append((0, 0, bytes([0xC0 | channel, part.program])))
    for note in part.notes(piece):
        start, end = ticks(note.start), ticks(note.start + note.length)
        # A note ends a little early, so that a repeated key sounds again.
        events.append((start, 2, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((max(start + 1, end - 10), 1, bytes([0x80 | channel, note.key, 0])))
    return track_bytes(events, ticks(piece.length()))


def midi_bytes(piece):
    tempo = 60_000_000 // piece.tempo
    meter = bytes([0xFF, 0x58, 4, piece.bar_beats, 2, 24, 8])
    conductor = track_bytes(
        [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (0, 0, meter)],
        ticks(piece.length()))
    tracks = [conductor] + [part_track(piece, part) for part in piece.parts]
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS_PER_BEAT))
    return header + b"".join(tracks)


PIECES = [
    Piece("01_title", 80, 8, "D | Bm | G | A | D | F#m | G A | D", [
        Melody(FRENCH_HORN, """
            D4:h. A4:q | F#4:q. E4:e D4:q B3:q | G4:h B4:q. A4:e | A4:w |
            D5:h. C#5:e B4:e | A4:q. F#4:e A4:q C#5:q | B4:q G4:q A4:q. E4:e | D4:w |""",
               velocity=76),
        Accompaniment(STRINGS, "pad", 3, velocity=40, channel=1, pan=40),
        Accompaniment(HARP, "arp8", 4, velocity=50, channel=2, pan=90),
        Accompaniment(CONTRABASS, "root", 3, velocity=48, channel=3),
        Melody(TIMPANI, "D3:q r:h. | r:w | r:w | A2:q r:h. | D3:q r:h. | r:w | r:w | D3:h r:h |",
               velocity=64, channel=4),
    ]),
    Piece("02_castle", 132, 16,
          "F | F | C7 | C7 | Gm | C7 | F | F | Bb | Bb | F | D7 | Gm | C7 | F | F", [
        Melody(FLUTE, """
            A4:q C5:q F5:q | E5:h D5:q | C5:q Bb4:q G4:q | E4:h. |
            G4:q Bb4:q D5:q | C5:q Bb4:q E4:q | G4:q A4:q F4:q | F4:h. |
            F5:q D5:q Bb4:q | D5:h Bb4:q | C5:q A4:q F4:q | F#4:q A4:q D5:q |
            D5:q Bb4:q G4:q | E4:q G4:q Bb4:q | A4:q C5:q A4:q | F4:h. |""", velocity=84),
        Accompaniment(PIZZICATO, "waltz", 4, velocity=62, channel=1, pan=44),
        Accompaniment(CONTRABASS, "root", 3, velocity=60, channel=2),
    ], beats_per_bar=3),
    Piece("03_edge_of_town", 92, 8, "Am | F | C | G | Am | Dm | E | Am", [
        Melody(OBOE, """
            E5:q. D5:e C5:q B4:q | A4:h. C5:q | G4:q. A4:e G4:q E4:q | D4:w |
            E4:q A4:q C5:q E5:q | F5:q. E5:e D5:q A4:q | G#4:q. A4:e B4:q E4:q | A4:w |""",
               velocity=80),
        Accompaniment(NYLON_GUITAR, "arp8", 3, velocity=64, channel=1, pan=40),
        Accompaniment(CELLO, "root", 3, velocity=52, channel=2, pan=80),
    ]),
    Piece("04_shop", 126, 8, "C | Am | Dm | G7 | C | Am | F G7 | C", [
        Melody(MARIMBA, """
            E5:e G5:e E5:e C5:e D5:q G4:q | A4:e C5:e E5:e C5:e A4:h |
            F4:e A4:e D5:e F5:e E5:q D5:q | B4:q G4:q D5:q r:q |
            E5:e G5:e C6:e G5:e E5:q C5:q | A4:e C5:e E5:e A5:e G5:q E5:q |
            F5:q A5:q G5:q F5:q | E5:q G4:q C5:h |""", velocity=92),
        Accompaniment(VIBRAPHONE, "offbeat", 4, velocity=52, channel=1, pan=84),
        Accompaniment(ACOUSTIC_BASS, "rootfifth", 3, velocity=76, channel=2),
        Drums({CLOSED_HAT: "x.o.x.o.", KICK: "x...x..."}, velocity=70),
    ]),
    Piece("05_tavern", 174, 16,
          "D | G | D | A | D | G | A7 | D | Bm | G | D | A | Bm | G | A | D", [
        Melody(VIOLIN, """
            A4:e D5:e F#5:e A5:e F#5:e D5:e | B4:e D5:e G5:e B5:e G5:e D5:e |
            A5:e F#5:e D5:e F#5:e E5:e D5:e | E5:e C#5:e A4:e A4:q. |
            D5:e F#5:e A5:e D6:e A5:e F#5:e | G5:e B5:e G5:e D5:e B4:e G4:e |
            A4:e C#5:e E5:e G5:e F#5:e E5:e | D5:q. r:q. |
            F#5:e G5:e A5:e B5:e A5:e F#5:e | G5:e F#5:e E5:e D5:e E5:e G5:e |
            F#5:e E5:e D5:e A4:e D5:e F#5:e | E5:e C#5:e A4:e E5:e C#5:e A4:e |
            B4:e D5:e F#5:e B5:e F#5:e D5:e | G5:e B5:e D6:e B5:e G5:e E5:e |
            C#5:e E5:e A5:e G5:e F#5:e E5:e | D5:q. r:q. |""", velocity=86),
        Accompaniment(ACCORDION, "jig", 4, velocity=56, channel=1, pan=40),
        Drums({KICK: "x..x.."}, velocity=60),
    ], beats_per_bar=3),
    Piece("06_temple", 60, 8, "G D/F# | Em C | G/D D | G | C G/B | Am D | Em D | G", [
        Melody(CHOIR, """
            B4:h A4:h | G4:h E4:h | D4:q G4:q A4:h | G4:w |
            E4:q G4:q D4:h | C5:h A4:q F#4:q | G4:q E4:q F#4:h | G4:w |""", velocity=78),
        Accompaniment(CHURCH_ORGAN, "pad", 3, velocity=58, channel=1),
        Accompaniment(CHURCH_ORGAN, "root", 3, velocity=58, channel=2),
    ]),
    Piece("07_inn", 84, 8, "Bb | Gm | Eb | F | Bb | Gm | Eb F | Bb", [
        Melody(MUSIC_BOX, """
            D5:h F5:q | D5:h Bb4:q | G4:q Bb4:q Eb5:q | C5:h A4:q |
            Bb4:q D5:q F5:q | G5:h F5:q | G5:q Eb5:q C5:q | Bb4:h. |""", velocity=80),
        Accompaniment(SLOW_STRINGS, "pad", 3, velocity=50, channel=1, pan=44),
        Accompaniment(HARP, "arp8", 3, velocity=46, channel=2, pan=84),
    ], beats_per_bar=3),
    Piece("08_observatory", 72, 8,
          "Em | Cmaj7 | Am7 | B7sus4 B7 | Em | Cmaj7 | F#m7b5 | B7", [
        Melody(CELESTA, """
            B5:e G5:e E5:e B4:e G5:e E5:e B4:e G4:e |
            B5:e G5:e E5:e C5:e G5:e E5:e C5:e B4:e |
            A5:e E5:e C5:e G4:e E5:e C5:e A4:e G4:e |
            F#5:e E5:e B4:e A4:e F#5:e D#5:e B4:e A4:e |
            E6:e B5:e G5:e E5:e B5:e G5:e E5:e B4:e |
            E6:e B5:e G5:e E5:e C6:e G5:e E5:e C5:e |
            A5:e E5:e C5:e A4:e F#5:e C5:e A4:e F#4:e |
            D#5:e F#5:e A5:e B5:e A5:h |""", velocity=74),
        Accompaniment(WARM_PAD, "pad", 3, velocity=54, channel=1),
        Accompaniment(CONTRABASS, "root", 3, velocity=44, channel=2),
    ]),
    Piece("09_training_grounds", 112, 8, "Bb | F | Bb | F | Eb | Bb | F7 | Bb", [
        Melody(TRUMPET, """
            F4:q. F4:e Bb4:q D5:q | C5:q. A4:e F4:h | D5:q. D5:e F5:q D5:q | C5:h. r:q |
            Eb5:q. G4:e Bb4:q Eb5:q | D5:q. Bb4:e F4:q Bb4:q | C5:q. A4:e Eb5:q C5:q |
            Bb4:h. r:q |""", velocity=88),
        Accompaniment(TUBA, "oompah", 3, velocity=70, channel=1),
        Accompaniment(FRENCH_HORN, "offbeat", 3, velocity=50, channel=2, pan=44),
        Drums({SNARE: "x...x.o.x...x.oo", KICK: "x.......x......."}, velocity=78),
        Drums({CRASH: "x..."}, bars=[1, 5], velocity=70),
    ]),
    Piece("10_maze", 96, 8, "Dm | Dm | Bb | C | Dm | Gm | A7 | Dm", [
        Melody(CLARINET, """
            D5:h. A4:q | F5:q. E5:e D5:q C#5:q | D5:h Bb4:h | C5:q. D5:e E5:q G5:q |
            F5:h. E5:q | D5:q. C5:e Bb4:q G4:q | A4:q C#5:q E5:q G5:q | F5:q E5:q D5:h |""",
               velocity=78),
        Accompaniment(STRINGS, "pulse8", 3, velocity=58, channel=1, pan=48),
        Accompaniment(HARP, "arp8", 4, velocity=44, channel=2, pan=84),
    ]),
    Piece("11_maze_top_floor", 70, 8, "Em | F | Em | Dm | Em | F | G F | Em", [
        Melody(CHOIR, """
            B4:w | C5:w | B4:h G4:h | A4:w | E5:h D5:h | C5:h A4:h | B4:h A4:h | G4:h E4:h |""",
               velocity=72),
        Accompaniment(SLOW_STRINGS, "pad", 3, velocity=54, channel=1, pan=44),
        Accompaniment(CONTRABASS, "pulse4", 3, velocity=62, channel=2),
        Melody(TUBULAR_BELLS, """
            E5:w | r:w | r:w | r:w | E5:w | r:w | r:w | r:w |""", velocity=60, channel=3,
               pan=90),
    ]),
    Piece("12_battle", 152, 8, "Am | F | G | Am | Am | F | Dm | E", [
        Melody(BRASS, """
            A4:q. B4:e C5:q E5:q | F5:q. E5:e C5:q A4:q | B4:q. C5:e D5:q G5:q | E5:h. r:q |
            A5:q. G5:e E5:q C5:q | F5:q. A5:e F5:q C5:q | D5:q. E5:e F5:q A5:q |
            G#5:q B5:q G#5:q E5:q |""", velocity=96),
        Accompaniment(STRINGS, "octave8", 3, velocity=70, channel=1, pan=40),
        Accompaniment(FINGER_BASS, "pulse8", 3, velocity=82, channel=2),
        Drums({KICK: "x.....x.x.......", SNARE: "....x.......x...",
               CLOSED_HAT: "x.x.x.x.x.x.x.x."}, velocity=88),
        Drums({CRASH: "x..."}, bars=[1, 5], velocity=80),
    ]),
    Piece("13_battle2", 164, 8, "Em | C | D | B | Em | C | Am | B7", [
        Melody(SAW_LEAD, """
            E5:e F#5:e G5:q B5:q G5:e F#5:e | E5:q C5:q G5:q E5:q | F#5:e G5:e A5:q D5:q F#5:q |
            D#5:h B4:h | E5:e G5:e B5:q E6:q B5:e G5:e | C6:q G5:q E5:q C5:q |
            A5:e B5:e C6:q B5:q A5:q | F#5:q A5:q D#5:q B4:q |""", velocity=80),
        Accompaniment(DISTORTION_GUITAR, "power8", 3, velocity=64, channel=1, pan=40),
        Accompaniment(SYNTH_BASS, "octave8", 3, velocity=78, channel=2),
        Drums({KICK: "x...x...x...x...", SNARE: "....x.......x..x",
               CLOSED_HAT: "x.x.x.x.x.x.x.x."}, velocity=88),
    ]),
    Piece("14_boss", 138, 8, "Cm | Ab | Fm | G | Cm | Ab | Db | G7", [
        Melody(TROMBONE, """
            C4:q. G3:e C4:q Eb4:q | Ab4:h G4:q Eb4:q | F4:q. C4:e F4:q Ab4:q | B3:q D4:q G4:h |
            C5:q. Bb4:e G4:q Eb4:q | Ab4:q. G4:e Eb4:q C4:q | Db4:q F4:q Ab4:q Db5:q |
            B4:q D5:q F4:q G4:q |""", velocity=100),
        Accompaniment(TREMOLO_STRINGS, "pad", 4, velocity=62, channel=1, pan=40),
        Accompaniment(CHOIR, "pad", 3, velocity=56, channel=2, pan=88),
        Accompaniment(TIMPANI, "rootfifth", 3, velocity=84, channel=3),
        Drums({KICK: "x.......x.x.....", SNARE: "....x.......x..."}, velocity=90),
        Drums({CRASH: "x..."}, bars=[1, 5], velocity=84),
    ]),
    Piece("15_boss2", 128, 8, "Bm | G | Em | F# | Bm | G | C | F#7", [
        Melody(CHURCH_ORGAN, """
            B4:q F#4:q B4:q D5:q | G5:h. F#5:e E5:e | E5:q. G5:e B5:q E5:q | F#5:h. A#4:q |
            B4:e C#5:e D5:e E5:e F#5:q B5:q | G5:q. F#5:e E5:q D5:q | E5:q. C5:e G4:q E5:q |
            F#5:q C#5:q A#4:q E5:q |""", velocity=86),
        Accompaniment(STRINGS, "octave8", 3, velocity=68, channel=1, pan=40),
        Accompaniment(CHOIR, "pad", 4, velocity=54, channel=2, pan=88),
        Drums({KICK: "x..x..x.x..x..x.", SNARE: "....x.......x...",
               RIDE: "x.x.x.x.x.x.x.x."}, velocity=86),
    ]),
    Piece("16_victory", 132, 3, "C | C | C", [
        Melody(TRUMPET, """
            G4:e. G4:s C5:q E5:q G5:q | E5:e. C5:s E5:q G5:h | C6:w |""", velocity=100),
        Melody(TROMBONE, """
            E4:e. E4:s E4:q G4:q C5:q | G4:e. G4:s G4:q C5:h | C4+E4+G4:w |""", velocity=84,
               channel=1, pan=44),
        Melody(TIMPANI, "C3:q r:h. | r:w | C3:q G2:q C3:h |", velocity=90, channel=2),
    ], rest_bars=2),
    Piece("17_wiped_out", 60, 3, "Dm | A7 | Dm", [
        Melody(CELLO, "A4:h F4:h | E4:h C#4:h | D4:w |", velocity=76),
        Accompaniment(SLOW_STRINGS, "pad", 3, velocity=54, channel=1, pan=44),
        Accompaniment(CONTRABASS, "root", 3, velocity=56, channel=2),
    ], rest_bars=2),
    Piece("18_camp", 84, 8, "G | Em | C | D | G | Em | Am D | G", [
        Melody(FLUTE, """
            B4:q. A4:e G4:h | B4:q. D5:e E5:h | E5:q. D5:e C5:q E5:q | D5:h A4:h |
            G5:q. F#5:e D5:q B4:q | E5:q. D5:e B4:q G4:q | A4:q C5:q F#4:q A4:q | G4:w |""",
               velocity=72),
        Accompaniment(NYLON_GUITAR, "arp8", 3, velocity=60, channel=1, pan=44),
        Accompaniment(ACOUSTIC_BASS, "root", 3, velocity=50, channel=2),
    ]),
    Piece("19_encounter", 150, 2, "r | r", [
        Melody(BRASS, """
            C#4+E4+G4+A#4:e r:e C#4+E4+G4+A#4:e r:e D4+F4+G#4+B4:h |
            r:q A3+D#4+F#4+C5:h. |""", velocity=104),
        Melody(TREMOLO_STRINGS, "D3:w | D#3:w |", velocity=80, channel=1),
        Melody(TIMPANI, "D3:e D3:e D3:e D3:e D3:h | r:w |", velocity=96, channel=2),
    ], rest_bars=1),
]


def main():
    here = pathlib.Path(__file__).parent
    if sys.argv[1:] == ["--check"]:
        stale = [piece.name for piece in PIECES
                 if not (here / f"{piece.name}.mid").is_file()
                 or (here / f"{piece.name}.mid").read_bytes() != midi_bytes(piece)]
        for name in stale:
            print(f"{name}.mid is not what its score writes; run compose.py", file=sys.stderr)
        sys.exit(1 if stale else 0)
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here
    folder.mkdir(parents=True, exist_ok=True)
    for piece in PIECES:
        (folder / f"{piece.name}.mid").write_bytes(midi_bytes(piece))


if __name__ == "__main__":
    main()
