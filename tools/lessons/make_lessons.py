#!/usr/bin/env python3
"""Writes the lesson books of the data archive and their overview page.

The course is held here as data: every lesson names its notes as pitch names
("C4", "F#3", "Bb4"; C4 is middle C) per staff, and this script turns them into
chroma values and writes

    assets/Buch.ini
    assets/Lektionen.ini.de, assets/Lektionen.ini.en   (default course)
    assets/ViolinLektionen.ini.de, assets/ViolinLektionen.ini.en
    assets/BassLektionen.ini.de, assets/BassLektionen.ini.en
    assets/TonartenLektionen.ini.de, assets/TonartenLektionen.ini.en
    assets/SchluesselLektionen.ini.de, assets/SchluesselLektionen.ini.en
    assets/OktavSchluesselLektionen.ini.de, assets/OktavSchluesselLektionen.ini.en
    assets/MollLektionen.ini.de, assets/MollLektionen.ini.en
    assets/InstrumentLektionen.ini.de, assets/InstrumentLektionen.ini.en
    assets/IntervallLektionen.ini.de, assets/IntervallLektionen.ini.en
    assets/RhythmusLektionen.ini.de, assets/RhythmusLektionen.ini.en
    docs/lessons.md

The INI files are Windows-1252 text with CR LF line ends, because the program
reads them with plain substring searches: keys at line starts, exact case, no
blank before "=", no "[" inside a value.

Usage: python3 tools/lessons/make_lessons.py [repository root]
Then run tools/lessons/check_lessons.py.
"""

from __future__ import annotations

import importlib
import pathlib
import re
import sys
from dataclasses import dataclass, field

# ---------------------------------------------------------------- pitches ---

LETTERS = "CDEFGAB"
ACCIDENTAL_INDEX = {"b": 0, "": 1, "#": 2}
# Semitones above the octave block's C for spelling index 0..20.
SEMITONES = [-1, 0, 1, 1, 2, 3, 3, 4, 5, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12]

TREBLE, BASS = "t", "b"
ALTO, TENOR, TREBLE_8VB, BASS_8VB = "alto", "tenor", "treble8vb", "bass8vb"

# A chroma value v packs the clef n = v // 100 and c = v % 100 (octave block c // 21,
# spelling c % 21). Per clef: n, the octave of block 0's C (MIDI 12 * (octave + 1)), the
# staff step of block 0's C, and the lesson's System. The 8vb clefs read an octave below
# the treble and bass clefs: their notes are named here as they sound.
CLEFS = {
    TREBLE: (0, 3, 0, 1),
    BASS: (1, 1, -2, 2),
    ALTO: (2, 2, -1, 4),
    TENOR: (3, 2, 1, 5),
    TREBLE_8VB: (4, 2, 0, 6),
    BASS_8VB: (5, 0, -2, 7),
}
CLEF_OF_NUMBER = {n: clef for clef, (n, _, _, _) in CLEFS.items()}


def chroma(pitch: str, clef: str) -> int:
    """Chroma value of a pitch name such as "F#4" in the given clef."""
    letter = pitch[0].upper()
    octave = int(pitch[-1])
    acc = pitch[1:-1]
    if letter not in LETTERS or acc not in ACCIDENTAL_INDEX:
        raise ValueError(f"bad pitch {pitch!r}")
    n, block0, _, _ = CLEFS[clef]
    s = 3 * LETTERS.index(letter) + ACCIDENTAL_INDEX[acc]
    c = 21 * (octave - block0) + s
    if not 1 <= c <= 90:
        raise ValueError(f"{pitch} cannot be written in the {clef} clef")
    return 100 * n + c


def clef_of(value: int) -> str:
    return CLEF_OF_NUMBER[value // 100]


def midi(value: int) -> int:
    c = value % 100
    block0 = CLEFS[clef_of(value)][1]
    return 12 * (block0 + 1) + 12 * (c // 21) + SEMITONES[c % 21]


def staff_step(value: int) -> int:
    """Staff step of a note: lines at 9, 11, 13, 15, 17."""
    c = value % 100
    return (c % 21) // 3 + 7 * (c // 21) + CLEFS[clef_of(value)][2]


def pitch_name(value: int) -> str:
    c = value % 100
    k, s = divmod(c, 21)
    return LETTERS[s // 3] + ["b", "", "#"][s % 3] + str(k + CLEFS[clef_of(value)][1])


# ---------------------------------------------------------------- lessons ---


@dataclass
class Lesson:
    name: str
    desc: str
    treble: str = ""
    bass: str = ""
    notes: str = ""             # the notes of a lesson in one of the other clefs
    clef: str = ""
    system: object = 1          # 1, 2, 3 or "?"
    key: object = 0             # 0..11 or "?"
    transpose: object = 0       # 0..11, "?" or "T"
    interval: int = 4
    two_hands: int = 0
    time: int = 60
    right: int = 20
    wrong: int = 10
    level: int = 1
    name_en: str = ""
    desc_en: str = ""
    minor: int = 0              # "Moll": 0 major, 1 natural, 2 harmonic, 3 melodic minor
    instrument: str = ""        # "Instrument": an id of src/music/Instrument.cpp, or open
    # Stacks (see docs/lessons.md): "Stapel" 1 intervals, 2 chords; the kinds ("m3|M3",
    # "maj|min"), the inversions ("0|1"), the largest span in semitones, the answer way.
    stack: int = 0
    kinds: str = ""
    inversions: str = ""
    span: int = 0
    answer: int = 0
    # Rhythm reading (see docs/lessons.md): "Rhythmus" 1 rhythm only, 2 with the notes; the
    # time signature, the value tokens, the tempo range in quarter notes per minute and the
    # examination's bars.
    rhythm: int = 0
    takt: str = ""
    werte: str = ""
    tempo: tuple = (0, 0)
    takte: int = 0

    def values(self) -> list[int]:
        """Notes in file order: the lower staff first, each staff ascending."""
        if self.clef:
            return [chroma(p, self.clef) for p in self.notes.split()]
        notes = [chroma(p, BASS) for p in self.bass.split()]
        notes += [chroma(p, TREBLE) for p in self.treble.split()]
        return notes


@dataclass
class Book:
    file: str
    kurz: str
    name: str
    desc: str
    title_en: str
    lessons: list[Lesson] = field(default_factory=list)
    desc_en: str = ""

    def file_en(self) -> str:
        """The English lesson file: the German one's name with ".en" for ".de"."""
        return self.file[: -len(".de")] + ".en"


def naturals(low: str, high: str) -> str:
    """All natural pitch names from low to high, inclusive."""
    lo = 7 * int(low[-1]) + LETTERS.index(low[0])
    hi = 7 * int(high[-1]) + LETTERS.index(high[0])
    return " ".join(f"{LETTERS[n % 7]}{n // 7}" for n in range(lo, hi + 1))


# Examination figures by level: seconds, questions, lives.
EXAM = {1: (60, 15, 10), 2: (90, 25, 8), 3: (120, 30, 8), 4: (120, 30, 6), 5: (150, 40, 5)}


def L(name, desc, *, level, time=None, right=None, wrong=None, **kw) -> Lesson:
    t, r, w = EXAM[level]
    return Lesson(name=name, desc=desc, level=level, time=time or t,
                  right=right or r, wrong=wrong or w, **kw)


STAFF_HINT_DE = " Wähle unten das Notensystem."
STAFF_HINT_EN = " Choose the staff below."
KEY_HINT_DE = " Nach OK wählst du die Tonart im Quintenzirkel."
KEY_HINT_EN = " After OK you pick the key on the circle of fifths."

# ------------------------------------------------------- default course ---

GRUNDKURS = [
    L("Rechte Hand: Mittel-C bis G",
      "Der erste Schritt: die fünf Töne der rechten Hand in C-Lage. Das Mittel-C auf der "
      "Hilfslinie unter dem System und das G auf der zweiten Linie, um die sich der "
      "Violinschlüssel windet, sind deine Orientierungspunkte; D, E und F liegen dazwischen. "
      "Die Noten folgen in kleinen Schritten.",
      name_en="Right hand: middle C to G",
      desc_en="Your first step: the five notes of the right hand in C position. Middle C on "
      "the ledger line below the staff and G on the second line, which the treble clef curls "
      "around, are your landmarks; D, E and F lie in between. The notes move in small steps.",
      treble="C4 D4 E4 F4 G4", system=1, interval=4, level=1),
    L("Linke Hand: F bis Mittel-C",
      "Jetzt der Bassschlüssel: Seine zwei Punkte umschließen die vierte Linie, dort steht "
      "das F. Von ihm aus steigst du über G, A und H bis zum Mittel-C auf der Hilfslinie "
      "über dem System.",
      name_en="Left hand: F up to middle C",
      desc_en="Now the bass clef: its two dots frame the fourth line, where F sits. From F you "
      "climb through G, A and B to middle C on the ledger line above the staff.",
      bass="F3 G3 A3 B3 C4", system=2, interval=4, level=1),
    L("Violinschlüssel: G bis D",
      "Vom G auf der zweiten Linie aufwärts bis zum D auf der vierten Linie: die Mitte des "
      "Violinsystems. Die Note auf der dritten Linie ist das H, das C darüber steht im dritten "
      "Zwischenraum.",
      name_en="Treble clef: G to D",
      desc_en="From G on the second line up to D on the fourth line: the middle of the treble "
      "staff. The C here sits in the third space, one octave above middle C.",
      treble="G4 A4 B4 C5 D5", system=1, interval=4, level=1),
    L("Bassschlüssel: C bis G",
      "Die linke Hand in C-Lage, eine Oktave unter dem Mittel-C: Das kleine c steht im "
      "zweiten Zwischenraum, das G im obersten. Wieder nur Schritte von Ton zu Ton.",
      name_en="Bass clef: C to G",
      desc_en="The left hand in C position, one octave below middle C: this C sits in the "
      "second space, G in the top space. Again only steps from note to note.",
      bass="C3 D3 E3 F3 G3", system=2, interval=4, level=1),
    L("Violinschlüssel: eine Oktave",
      "Alle Stammtöne vom Mittel-C bis zum C im dritten Zwischenraum. Neben Schritten "
      "kommen jetzt auch Terzen und Quarten vor.",
      name_en="Treble clef: one octave",
      desc_en="All natural notes from middle C up to the C in the third space. Besides steps "
      "you now meet thirds and fourths.",
      treble=naturals("C4", "C5"), system=1, interval=5, level=2),
    L("Bassschlüssel: eine Oktave",
      "Alle Stammtöne vom kleinen c im zweiten Zwischenraum bis zum Mittel-C, in Schritten, "
      "Terzen und Quarten.",
      name_en="Bass clef: one octave",
      desc_en="All natural notes from the C in the second space up to middle C, in steps, "
      "thirds and fourths.",
      bass=naturals("C3", "C4"), system=2, interval=5, level=2),
    L("Linien und Zwischenräume (Schlüssel nach Wahl)",
      "Neun Töne, die ohne Hilfslinien auskommen: im Violinschlüssel vom F im ersten "
      "Zwischenraum bis zum G über der obersten Linie, im Bassschlüssel vom F unter dem System "
      "bis zum G im obersten Zwischenraum; mit beiden Systemen übst du beides zugleich. Achte "
      "darauf, ob eine Note auf einer Linie oder in einem Zwischenraum steht." + STAFF_HINT_DE,
      name_en="Lines and spaces (clef of your choice)",
      desc_en="Nine notes that need no ledger lines: in the treble clef from F in the first "
      "space to G above the top line, in the bass clef from F below the staff to G in the top "
      "space; with both staves you practise both at once. Watch whether a note sits on a line "
      "or in a space." + STAFF_HINT_EN,
      treble=naturals("F4", "G5"), system="?", interval=7, level=2),
    L("Rund um das Mittel-C",
      "Zum ersten Mal beide Systeme: Die linke Hand liest von F bis C im Bassschlüssel, die "
      "rechte von C bis G im Violinschlüssel. Das Mittel-C kann in beiden stehen, auf der "
      "Hilfslinie über dem Bass- oder unter dem Violinsystem. Es ist immer dieselbe Taste.",
      name_en="Around middle C",
      desc_en="Both staves for the first time: the left hand reads F to C in the bass clef, "
      "the right hand C to G in the treble clef. Middle C can stand in either, on the ledger "
      "line above the bass staff or below the treble staff. It is always the same piano key.",
      bass="F3 G3 A3 B3 C4", treble="C4 D4 E4 F4 G4", system=3, interval=5, level=2),
    L("Sprünge im Dreiklang",
      "Nur die Töne des C-Dur-Dreiklangs über zwei Oktaven: C, E und G. Statt Schritten liest "
      "du Terzen, Quarten und Sexten. Von einer Linie zur nächsten oder von einem Zwischenraum "
      "zum nächsten ist es immer eine Terz.",
      name_en="Skips along the C major chord",
      desc_en="Only the notes of the C major chord over two octaves: C, E and G. Instead of "
      "steps you read thirds, fourths and sixths. From one line to the next, or from one space "
      "to the next, is always a third.",
      treble="C4 E4 G4 C5 E5 G5", system=1, interval=8, level=3, time=90, right=25),
    L("Hilfslinien über dem Violinschlüssel",
      "Über der obersten Linie (F) geht es weiter: G direkt darüber, A auf der ersten "
      "Hilfslinie, H darüber und C auf der zweiten Hilfslinie. Zähle die Hilfslinien, bis du "
      "sie nicht mehr zählen musst.",
      name_en="Ledger lines above the treble staff",
      desc_en="The notes go on above the top line (F): G just above it, A on the first ledger "
      "line, B above that and C on the second ledger line. Count the ledger lines until you no "
      "longer need to.",
      treble="F5 G5 A5 B5 C6", system=1, interval=5, level=3, time=90, right=25),
    L("Hilfslinien unter dem Bassschlüssel",
      "Unter der untersten Linie (G) liegen das F, das E auf der ersten Hilfslinie, das D "
      "darunter und das große C auf der zweiten Hilfslinie. Das A im ersten Zwischenraum hilft "
      "dir, dich zurechtzufinden.",
      name_en="Ledger lines below the bass staff",
      desc_en="Below the bottom line (G) lie F, then E on the first ledger line, D under it "
      "and low C on the second ledger line. A in the first space keeps you anchored.",
      bass="C2 D2 E2 F2 G2 A2", system=2, interval=5, level=3, time=90, right=25),
    L("Großer Tonumfang (Schlüssel nach Wahl)",
      "Dreizehn Töne, die bis zu einer Hilfslinie über oder unter das System reichen: im "
      "Violinschlüssel vom D unter der untersten Linie bis zum H über der ersten Hilfslinie, im "
      "Bassschlüssel zwei Oktaven tiefer vom D unter der ersten Hilfslinie bis zum H über der "
      "obersten Linie, oder in beiden Systemen zugleich. Je länger du übst, desto größer "
      "dürfen die Sprünge werden." + STAFF_HINT_DE,
      name_en="Wide range (clef of your choice)",
      desc_en="Thirteen notes reaching up to one ledger line beyond the staff: in the treble "
      "clef from D below the bottom line to B above the first ledger line, in the bass clef two "
      "octaves lower from D below the first ledger line to B above the top line, or on both "
      "staves at once. The longer you practise, the wider the "
      "leaps may become." + STAFF_HINT_EN,
      treble=naturals("D4", "B5"), system="?", interval=8, level=3),
    L("Beide Hände in C-Lage",
      "Jetzt spielen beide Hände: oben die rechte Hand von C bis G, unten die linke Hand "
      "zwischen G und H. Die Noten kommen in ganzen Takten, und die linke Hand klingt immer "
      "eine Terz oder Sexte unter der rechten.",
      name_en="Both hands in C position",
      desc_en="Now both hands play: the right hand from C to G on top, the left hand between G "
      "and B below. The notes come in whole bars, and the left hand always sounds a third or a "
      "sixth below the right.",
      treble="C4 D4 E4 F4 G4", bass=naturals("G2", "B3"), system=3, interval=7, two_hands=1,
      level=3, time=150),
    L("Kreuze und Bs im Violinschlüssel",
      "Die chromatische Tonleiter vom Mittel-C bis zum nächsten C. Ein Kreuz erhöht einen Ton "
      "um einen Halbton (Cis, Fis), ein b erniedrigt ihn (Es, As, B); auf dem Klavier sind "
      "das die schwarzen Tasten. Ein Vorzeichen gilt bis zum Ende des Taktes.",
      name_en="Sharps and flats in the treble clef",
      desc_en="The chromatic scale from middle C to the next C. A sharp raises a note by a "
      "semitone (C sharp, F sharp), a flat lowers it (E flat, A flat, B flat): the black keys "
      "of the piano. An accidental lasts until the end of the bar.",
      treble="C4 C#4 D4 Eb4 E4 F4 F#4 G4 Ab4 A4 Bb4 B4 C5", system=1, interval=5, level=4),
    L("Kreuze und Bs im Bassschlüssel",
      "Die chromatische Tonleiter vom kleinen c bis zum Mittel-C im Bassschlüssel, mit Cis, "
      "Es, Fis, Gis und B. Merke: Ein b vor dem H macht daraus das B.",
      name_en="Sharps and flats in the bass clef",
      desc_en="The chromatic scale from the C in the second space up to middle C in the bass "
      "clef, with C sharp, E flat, F sharp, G sharp and B flat.",
      bass="C3 C#3 D3 Eb3 E3 F3 F#3 G3 G#3 A3 Bb3 B3 C4", system=2, interval=5, level=4),
    L("G-Dur: ein Kreuz",
      "Das Kreuz am Anfang der Zeile steht auf der obersten Linie, dem F, und gilt für jedes "
      "F: In G-Dur wird jedes F als Fis gespielt, auch wenn vor der Note kein Zeichen steht.",
      name_en="G major: one sharp",
      desc_en="The sharp at the start of the line sits on the top line, F, and holds for every F: "
      "in G major each F is played as F sharp, even with no sign in front of the note.",
      treble="D4 E4 F#4 G4 A4 B4 C5 D5 E5 F#5 G5", system=1, key=7, interval=7, level=4),
    L("F-Dur im Bassschlüssel: ein b",
      "Das b am Zeilenanfang steht auf der zweiten Linie, dem H: In F-Dur wird jedes H zum B. "
      "Du liest vom F unter dem System bis zum Mittel-C.",
      name_en="F major in the bass clef: one flat",
      desc_en="The flat at the start of the line sits on the second line, B: in F major every "
      "B becomes B flat. You read from F below the staff up to middle C.",
      bass="F2 G2 A2 Bb2 C3 D3 E3 F3 G3 A3 Bb3 C4", system=2, key=5, interval=7, level=4),
    L("Beide Hände in G-Dur",
      "Beide Hände mit Vorzeichen: rechts von G bis D, links darunter in Terzen und Sexten. "
      "Das Fis der linken Hand steht im Bassschlüssel auf der vierten Linie; das Kreuz am "
      "Zeilenanfang gilt in beiden Systemen.",
      name_en="Both hands in G major",
      desc_en="Both hands with a key signature: the right hand from G to D, the left hand "
      "below it in thirds and sixths. The left hand's F sharp sits on the fourth line of the "
      "bass staff; the sharp at the start of the line holds on both staves.",
      treble="G4 A4 B4 C5 D5", bass="A2 B2 C3 D3 E3 F#3 G3 A3 B3 C4", system=3, key=7,
      interval=7, two_hands=1, level=4, time=150),
    L("Tonleiter in einer Tonart nach Wahl",
      "Die Tonleiter erscheint in der gewählten Dur-Tonart, mit deren Vorzeichen am "
      "Zeilenanfang; denk bei jeder Note an sie. Beginne mit G-, D- oder F-Dur und wage dich "
      "dann weiter." + KEY_HINT_DE,
      name_en="A scale in the key of your choice",
      desc_en="The scale appears in the major key you choose, with that key's signature at "
      "the start of the line; keep it in mind for every note. Start with G, D or F major, then "
      "venture further." + KEY_HINT_EN,
      treble=naturals("C4", "E5"), system=1, key="?", transpose="T", interval=7, level=4),
    L("Bassmelodie mit einzelnen Vorzeichen",
      "Die Töne werden in die gewählte Tonart versetzt, aber ohne Vorzeichen am Zeilenanfang: "
      "Jedes Kreuz und jedes b steht direkt vor seiner Note. So trainierst du das Lesen von "
      "Versetzungszeichen." + KEY_HINT_DE,
      name_en="Bass melody with accidentals written out",
      desc_en="The notes move into the key you choose, but without a key signature: every "
      "sharp and flat stands right in front of its note. A workout for reading "
      "accidentals." + KEY_HINT_EN,
      bass=naturals("C3", "E4"), system=2, key=0, transpose="?", interval=7, level=5,
      right=30),
    L("Großes Notensystem mit Hilfslinien",
      "Das ganze Klaviersystem vom großen C bis zum dreigestrichenen c: Hilfslinien unter dem "
      "Basssystem, zwischen den Systemen und über dem Violinschlüssel. Große Sprünge "
      "zwischen den Systemen sind erlaubt.",
      name_en="Grand staff with ledger lines",
      desc_en="The whole grand staff from low C, two ledger lines below the bass staff, to "
      "high C, two ledger lines above the treble staff: ledger lines below, between and "
      "above. Large leaps between the staves are allowed.",
      bass=naturals("C2", "B3"), treble=naturals("C4", "C6"), system=3, interval=22, level=5),
    L("Alle Töne, alle Sprünge",
      "Die Abschlussprüfung des Grundkurses: alle Töne vom E auf der ersten Hilfslinie unter "
      "dem Bass- bis zum A auf der ersten Hilfslinie über dem Violinsystem, mit Kreuzen und "
      "Bs und ohne Grenze für die Sprünge.",
      name_en="All notes, all leaps",
      desc_en="The final test of the basic course: every note from E on the first ledger line "
      "below the bass staff to A on the first ledger line above the treble staff, with sharps "
      "and flats and no limit on the leaps.",
      bass="E2 F2 F#2 G2 A2 Bb2 B2 C3 C#3 D3 Eb3 E3 F3 F#3 G3 G#3 A3 Bb3 B3",
      treble="C4 C#4 D4 Eb4 E4 F4 F#4 G4 Ab4 A4 Bb4 B4 C5 C#5 D5 Eb5 E5 F5 F#5 G5 Ab5 A5",
      system=3, interval=99, level=5),
]

# ------------------------------------------------------------ treble book ---

VIOLIN = [
    L("Mittel-C, D und E",
      "Der sanfte Einstieg: das Mittel-C auf der Hilfslinie unter dem System, das D direkt "
      "unter der untersten Linie und das E auf ihr. Nur drei Nachbartöne, damit du sie sicher "
      "unterscheidest.",
      treble="C4 D4 E4", interval=4, level=1),
    L("Fünf Töne: C bis G",
      "Die rechte Hand in C-Lage. Zum Mittel-C kommt das G auf der zweiten Linie als zweiter "
      "Orientierungspunkt: Um diese Linie windet sich der Violinschlüssel.",
      treble="C4 D4 E4 F4 G4", interval=4, level=1),
    L("Das G und seine Nachbarn: G bis D",
      "Vom G auf der zweiten Linie aufwärts bis zum D auf der vierten Linie. Die Note auf der "
      "dritten Linie heißt H, das C darüber steht im dritten Zwischenraum.",
      treble="G4 A4 B4 C5 D5", interval=4, level=1),
    L("Eine Oktave: C bis C",
      "Alle Stammtöne vom Mittel-C bis zum C im dritten Zwischenraum, in Schritten, Terzen "
      "und Quarten.",
      treble=naturals("C4", "C5"), interval=5, level=2),
    L("Die Linien: E, G, H, D, F",
      "Nur die fünf Töne auf den Linien, von unten nach oben E, G, H, D und F. Ein Merksatz "
      "hilft: Es geht hurtig durch Fleiß.",
      treble="E4 G4 B4 D5 F5", interval=4, level=2, right=20),
    L("Die Zwischenräume: D, F, A, C, E, G",
      "Nur die Töne zwischen den Linien: das D unter dem System, F, A, C und E in den vier "
      "Zwischenräumen und das G über der obersten Linie.",
      treble="D4 F4 A4 C5 E5 G5", interval=4, level=2, right=20),
    L("Linien und Zwischenräume",
      "Alle elf Töne vom D unter bis zum G über dem System, gemischt. Entscheide bei jeder "
      "Note zuerst: Linie oder Zwischenraum?",
      treble=naturals("D4", "G5"), interval=7, level=2),
    L("Sprünge im Dreiklang",
      "Nur C, E und G über zwei Oktaven. Statt Schritten liest du Terzen, Quarten und Sexten; "
      "von Linie zu Linie ist es immer eine Terz.",
      treble="C4 E4 G4 C5 E5 G5", interval=8, level=3, time=90, right=25),
    L("Hilfslinien unten: bis zum G",
      "Unter dem Mittel-C geht es weiter: das H direkt darunter, das A auf der zweiten "
      "Hilfslinie und das G unter ihr. Dazu D, E und F zur Orientierung.",
      treble="G3 A3 B3 C4 D4 E4 F4", interval=5, level=3, time=90, right=25),
    L("Hilfslinien oben: bis zum E",
      "Über der obersten Linie (F) geht es weiter: das G direkt darüber, das A auf der ersten, "
      "das C auf der zweiten und das E auf der dritten Hilfslinie, H und D dazwischen. "
      "Zähle die Hilfslinien, bis du sie nicht mehr zählen musst.",
      treble="F5 G5 A5 B5 C6 D6 E6", interval=5, level=3, time=90, right=25),
    L("Zwei Oktaven: C bis C",
      "Alle Stammtöne vom Mittel-C bis zum dreigestrichenen c auf der zweiten Hilfslinie. "
      "Die Sprünge dürfen bis zur kleinen Sexte reichen.",
      treble=naturals("C4", "C6"), interval=8, level=3),
    L("Nur Linien: vom Mittel-C bis zum hohen C",
      "Jeder zweite Ton, alle auf einer Linie: das Mittel-C, die fünf Notenlinien und die "
      "ersten beiden Hilfslinien darüber. Von einer Linie zur nächsten ist es immer eine Terz; "
      "bei größeren Sprüngen überspringst du Linien.",
      treble="C4 E4 G4 B4 D5 F5 A5 C6", interval=10, level=3),
    L("Kreuze: Cis, Fis und Gis",
      "Ein Kreuz erhöht die Note um einen Halbton: aus C wird Cis, aus F Fis, aus G Gis. Das "
      "Zeichen gilt bis zum Ende des Taktes.",
      treble="C4 C#4 D4 E4 F4 F#4 G4 G#4 A4 B4 C5 C#5 D5", interval=5, level=4),
    L("Bs: Es, As und B",
      "Ein b erniedrigt die Note um einen Halbton: aus E wird Es, aus A As und aus H das B. "
      "Das Zeichen gilt bis zum Ende des Taktes.",
      treble="C4 D4 Eb4 E4 F4 G4 Ab4 A4 Bb4 B4 C5 D5 Eb5", interval=5, level=4),
    L("G-Dur mit Vorzeichen",
      "Das Kreuz am Zeilenanfang steht auf der obersten Linie und gilt für jedes F in jeder "
      "Oktave: In G-Dur spielst du Fis, auch ohne Zeichen vor der Note.",
      treble="D4 E4 F#4 G4 A4 B4 C5 D5 E5 F#5 G5", key=7, interval=7, level=4),
    L("F-Dur mit Vorzeichen",
      "Das b am Zeilenanfang steht auf der dritten Linie: In F-Dur wird jedes H zum B, in "
      "jeder Oktave und ohne Zeichen vor der Note.",
      treble="C4 D4 E4 F4 G4 A4 Bb4 C5 D5 E5 F5 G5", key=5, interval=7, level=4),
    L("Chromatik mit Hilfslinien",
      "Kreuze und Bs über fast zwei Oktaven, vom H unter dem Mittel-C bis zum A auf der "
      "ersten Hilfslinie über dem System. Sprünge bis zur kleinen Septime.",
      treble="B3 C4 C#4 D4 Eb4 E4 F4 F#4 G4 G#4 A4 Bb4 B4 C5 C#5 D5 Eb5 E5 F5 F#5 G5 Ab5 A5",
      interval=10, level=5),
    L("Melodie in fremder Tonart",
      "Die Töne werden in die gewählte Tonart versetzt, aber ohne Vorzeichen am "
      "Zeilenanfang: Jedes Kreuz und jedes b steht direkt vor seiner Note." + KEY_HINT_DE,
      treble=naturals("C4", "A5"), key=0, transpose="?", interval=8, level=5),
    L("Der ganze Violinschlüssel",
      "Alle Stammtöne vom G unter der zweiten Hilfslinie unten bis zum E auf der dritten "
      "Hilfslinie oben, mit beliebig großen Sprüngen: die Abschlussprüfung dieses Buches.",
      treble=naturals("G3", "E6"), interval=999, level=5),
]

# -------------------------------------------------------------- bass book ---

BASSBUCH = [
    L("Mittel-C, H und A",
      "Der sanfte Einstieg in den Bassschlüssel: das Mittel-C auf der Hilfslinie über dem "
      "System, das H direkt über der obersten Linie und das A auf ihr.",
      bass="A3 B3 C4", system=2, interval=4, level=1),
    L("Das F und seine Nachbarn: F bis C",
      "Die zwei Punkte des Bassschlüssels umschließen die vierte Linie: Dort steht das F. "
      "Von ihm aus steigst du über G, A und H bis zum Mittel-C.",
      bass="F3 G3 A3 B3 C4", system=2, interval=4, level=1),
    L("Linke Hand in C-Lage: C bis G",
      "Eine Oktave unter dem Mittel-C: Das kleine c steht im zweiten Zwischenraum, das G im "
      "obersten. Nur Schritte von Ton zu Ton.",
      bass="C3 D3 E3 F3 G3", system=2, interval=4, level=1),
    L("Eine Oktave: C bis C",
      "Alle Stammtöne vom kleinen c bis zum Mittel-C, in Schritten, Terzen und Quarten.",
      bass=naturals("C3", "C4"), system=2, interval=5, level=2),
    L("Die Linien: G, H, D, F, A",
      "Nur die fünf Töne auf den Linien, von unten nach oben G, H, D, F und A. Die F-Linie "
      "zwischen den Punkten des Schlüssels ist die vierte.",
      bass="G2 B2 D3 F3 A3", system=2, interval=4, level=2, right=20),
    L("Die Zwischenräume: F, A, C, E, G, H",
      "Nur die Töne zwischen den Linien: das F unter dem System, A, C, E und G in den vier "
      "Zwischenräumen und das H über der obersten Linie.",
      bass="F2 A2 C3 E3 G3 B3", system=2, interval=4, level=2, right=20),
    L("Linien und Zwischenräume",
      "Alle elf Töne vom F unter bis zum H über dem System, gemischt. Entscheide bei jeder "
      "Note zuerst: Linie oder Zwischenraum?",
      bass=naturals("F2", "B3"), system=2, interval=7, level=2),
    L("Sprünge im Dreiklang",
      "Nur C, E und G, vom E auf der ersten Hilfslinie bis zum Mittel-C. Statt Schritten "
      "liest du Terzen, Quarten und Sexten.",
      bass="E2 G2 C3 E3 G3 C4", system=2, interval=8, level=3, time=90, right=25),
    L("Hilfslinien oben: bis zum F",
      "Über der obersten Linie (A) geht es weiter: das H direkt darüber, das Mittel-C auf der "
      "ersten Hilfslinie, das D, das E auf der zweiten Hilfslinie und das F darüber. So liest "
      "die linke Hand bis in den Bereich des Violinschlüssels.",
      bass="A3 B3 C4 D4 E4 F4", system=2, interval=5, level=3, time=90, right=25),
    L("Hilfslinien unten: bis zum C",
      "Unter der untersten Linie (G) geht es weiter: das F direkt darunter, das E auf der "
      "ersten Hilfslinie, das D und das große C auf der zweiten Hilfslinie. A und H im System "
      "helfen dir, dich zurechtzufinden.",
      bass=naturals("C2", "B2"), system=2, interval=5, level=3, time=90, right=25),
    L("Zwei Oktaven: C bis C",
      "Alle Stammtöne vom großen C bis zum Mittel-C. Die Sprünge dürfen bis zur kleinen "
      "Sexte reichen.",
      bass=naturals("C2", "C4"), system=2, interval=8, level=3),
    L("Nur Linien: vom großen C bis zum Mittel-C",
      "Jeder zweite Ton, alle auf einer Linie: die beiden Hilfslinien unten, die fünf "
      "Notenlinien und das Mittel-C. Zwischen zwei Nachbarn liegt immer eine Terz.",
      bass="C2 E2 G2 B2 D3 F3 A3 C4", system=2, interval=10, level=3),
    L("Kreuze: Cis, Fis und Gis",
      "Ein Kreuz erhöht die Note um einen Halbton: aus C wird Cis, aus F Fis, aus G Gis. Das "
      "Zeichen gilt bis zum Ende des Taktes.",
      bass="C3 C#3 D3 E3 F3 F#3 G3 G#3 A3 B3 C4 C#4", system=2, interval=5, level=4),
    L("Bs: Es, As und B",
      "Ein b erniedrigt die Note um einen Halbton: aus E wird Es, aus A As und aus H das B. "
      "Das Zeichen gilt bis zum Ende des Taktes.",
      bass="Bb2 C3 D3 Eb3 E3 F3 G3 Ab3 A3 Bb3 B3 C4", system=2, interval=5, level=4),
    L("G-Dur mit Vorzeichen",
      "Das Kreuz am Zeilenanfang steht auf der vierten Linie, dem F, und gilt für jedes F: "
      "In G-Dur spielst du Fis, auch ohne Zeichen vor der Note.",
      bass="F#2 G2 A2 B2 C3 D3 E3 F#3 G3 A3 B3 C4", system=2, key=7, interval=7, level=4),
    L("F-Dur mit Vorzeichen",
      "Das b am Zeilenanfang steht auf der zweiten Linie, dem H: In F-Dur wird jedes H zum B, "
      "in jeder Oktave.",
      bass="F2 G2 A2 Bb2 C3 D3 E3 F3 G3 A3 Bb3 C4", system=2, key=5, interval=7, level=4),
    L("Tonleiter in einer Tonart nach Wahl",
      "Die Tonleiter erscheint in der gewählten Dur-Tonart, mit deren Vorzeichen am "
      "Zeilenanfang. Beginne mit G- oder F-Dur und nimm dann mehr Vorzeichen dazu."
      + KEY_HINT_DE,
      bass=naturals("C3", "E4"), system=2, key="?", transpose="T", interval=7, level=4),
    L("Chromatik mit Hilfslinien",
      "Kreuze und Bs vom E auf der ersten Hilfslinie unten bis zum D über dem Mittel-C, mit "
      "Sprüngen bis zur kleinen Septime.",
      bass="E2 F2 F#2 G2 Ab2 A2 Bb2 B2 C3 C#3 D3 Eb3 E3 F3 F#3 G3 G#3 A3 Bb3 B3 C4 C#4 D4",
      system=2, interval=10, level=5),
    L("Bassmelodie mit einzelnen Vorzeichen",
      "Die Töne werden in die gewählte Tonart versetzt, aber ohne Vorzeichen am "
      "Zeilenanfang: Jedes Kreuz und jedes b steht direkt vor seiner Note." + KEY_HINT_DE,
      bass=naturals("G2", "C4"), system=2, key=0, transpose="?", interval=10, level=5),
    L("Der ganze Bassschlüssel",
      "Alle Stammtöne vom großen C auf der zweiten Hilfslinie unten bis zum E auf der "
      "zweiten Hilfslinie oben, mit Sprüngen bis fast zwei Oktaven: die Abschlussprüfung "
      "dieses Buches.",
      bass=naturals("C2", "E4"), system=2, interval=22, level=5),
]

# -------------------------------------------------------------- keys book ---

TONARTEN = [
    L("C-Dur: ohne Vorzeichen",
      "Der Ausgangspunkt aller Tonarten: C-Dur kommt ohne Kreuze und Bs aus, auf dem Klavier "
      "nur weiße Tasten. Präge dir die Tonleiter vom Mittel-C bis zum C im dritten "
      "Zwischenraum ein; alle anderen Tonarten bauen auf ihr auf.",
      treble=naturals("C4", "C5"), interval=5, level=1, right=20),
    L("G-Dur: ein Kreuz (Fis)",
      "Eine Quinte über C liegt G-Dur mit einem Kreuz. Es steht auf der obersten Linie und "
      "macht jedes F zum Fis.",
      treble="D4 E4 F#4 G4 A4 B4 C5 D5 E5 F#5 G5", key=7, interval=5, level=1, time=90,
      right=20),
    L("F-Dur: ein b (B)",
      "Eine Quinte unter C liegt F-Dur mit einem b. Es steht auf der dritten Linie und macht "
      "jedes H zum B.",
      treble="C4 D4 E4 F4 G4 A4 Bb4 C5 D5 E5 F5", key=5, interval=5, level=2),
    L("D-Dur: zwei Kreuze (Fis, Cis)",
      "Zum Fis kommt das Cis: Jedes neue Kreuz liegt eine Quinte über dem vorigen. In D-Dur "
      "sind F und C erhöht.",
      treble="C#4 D4 E4 F#4 G4 A4 B4 C#5 D5 E5 F#5", key=2, interval=5, level=2),
    L("B-Dur: zwei Bs (B, Es)",
      "Zum B kommt das Es: Jedes neue b liegt eine Quinte unter dem vorigen. In B-Dur sind H "
      "und E erniedrigt.",
      treble="Bb3 C4 D4 Eb4 F4 G4 A4 Bb4 C5 D5 Eb5 F5", key=10, interval=5, level=2),
    L("D-Dur im Bassschlüssel",
      "Dieselben Vorzeichen, anders platziert: Im Bassschlüssel steht das Fis-Kreuz auf der "
      "vierten Linie, das Cis-Kreuz im zweiten Zwischenraum.",
      bass="A2 B2 C#3 D3 E3 F#3 G3 A3 B3 C#4 D4", system=2, key=2, interval=7, level=2),
    L("A-Dur: drei Kreuze",
      "Fis, Cis und Gis: In A-Dur sind F, C und G erhöht. Die Tonleiter reicht vom A unter "
      "dem Mittel-C bis zum E im vierten Zwischenraum.",
      treble="A3 B3 C#4 D4 E4 F#4 G#4 A4 B4 C#5 D5 E5", key=9, interval=7, level=3),
    L("Es-Dur im Bassschlüssel: drei Bs",
      "B, Es und As: In Es-Dur sind H, E und A erniedrigt. Gelesen wird im Bassschlüssel, "
      "vom Es auf der ersten Hilfslinie bis zum B über dem System.",
      bass="Eb2 F2 G2 Ab2 Bb2 C3 D3 Eb3 F3 G3 Ab3 Bb3", system=2, key=3, interval=7, level=3),
    L("E-Dur: vier Kreuze",
      "Fis, Cis, Gis und Dis: In E-Dur sind nur noch A, H und E ohne Kreuz. Achte besonders "
      "auf das Dis direkt unter jedem E.",
      treble="B3 C#4 D#4 E4 F#4 G#4 A4 B4 C#5 D#5 E5 F#5 G#5", key=4, interval=7, level=3),
    L("As-Dur im Bassschlüssel: vier Bs",
      "B, Es, As und Des: In As-Dur bleiben nur C, F und G unverändert. Gelesen wird vom As "
      "im ersten Zwischenraum bis zum Mittel-C.",
      bass="Ab2 Bb2 C3 Db3 Eb3 F3 G3 Ab3 Bb3 C4", system=2, key=8, interval=7, level=3),
    L("Beide Hände in D-Dur",
      "Beide Hände mit zwei Kreuzen: rechts die fünf Töne von D bis A, links darunter in "
      "Terzen und Sexten. Die Vorzeichen stehen in beiden Systemen und gelten in beiden.",
      treble="D4 E4 F#4 G4 A4", bass="G2 A2 B2 C#3 D3 E3 F#3 G3 A3 B3", system=3, key=2,
      interval=7, two_hands=1, level=3, time=150),
    L("H-Dur: fünf Kreuze",
      "Fis, Cis, Gis, Dis und Ais: In H-Dur sind nur E und H ohne Kreuz. Die Tonleiter reicht "
      "vom H unter dem Mittel-C bis zum Fis auf der obersten Linie.",
      treble="B3 C#4 D#4 E4 F#4 G#4 A#4 B4 C#5 D#5 E5 F#5", key=11, interval=8, level=4),
    L("Des-Dur: fünf Bs",
      "B, Es, As, Des und Ges: In Des-Dur sind nur C und F ohne b. Denk bei D, E, G, A und H "
      "an das b, auch wenn keines vor der Note steht.",
      treble="C4 Db4 Eb4 F4 Gb4 Ab4 Bb4 C5 Db5 Eb5 F5 Gb5 Ab5", key=1, interval=8, level=4),
    L("D-Dur im großen Notensystem",
      "Zwei Oktaven D-Dur über beide Systeme: die untere Oktave im Bass-, die obere im "
      "Violinschlüssel. Das Cis direkt über dem Mittel-C steht im Bassschlüssel auf der "
      "ersten Hilfslinie über dem System.",
      bass="D3 E3 F#3 G3 A3 B3 C#4", treble="D4 E4 F#4 G4 A4 B4 C#5 D5", system=3, key=2,
      interval=8, level=4),
    L("Tonleiter in einer Tonart nach Wahl",
      "Die Töne der Tonleiter in der Tonart, die du wählst, mit deren Vorzeichen am "
      "Zeilenanfang. Wiederhole die Lektion in immer neuen Tonarten." + KEY_HINT_DE,
      treble=naturals("C4", "E5"), key="?", transpose="T", interval=5, level=4),
    L("Tonleiter nach Wahl im Bassschlüssel",
      "Wie die vorige Lektion, aber im Bassschlüssel: Hier steht jedes Vorzeichen eine Linie "
      "oder einen Zwischenraum tiefer als im Violinschlüssel." + KEY_HINT_DE,
      bass=naturals("C3", "E4"), system=2, key="?", transpose="T", interval=5, level=4),
    L("Tonart und Notensystem nach Wahl",
      "Du bestimmst beides: unten das Notensystem, nach OK die Tonart im Quintenzirkel. Neun "
      "Töne der Tonleiter, die ohne oder mit wenigen Hilfslinien auskommen.",
      treble=naturals("F4", "G5"), system="?", key="?", transpose="T", interval=7, level=5),
    L("Beide Hände in einer Tonart nach Wahl",
      "Beide Hände in der gewählten Tonart: rechts die ersten fünf Töne der Tonleiter, links "
      "darunter in Terzen und Sexten. Die Vorzeichen gelten in beiden Systemen." + KEY_HINT_DE,
      treble="C4 D4 E4 F4 G4", bass=naturals("G2", "B3"), system=3, key="?", transpose="T",
      interval=7, two_hands=1, level=5, right=30),
    L("Fremde Tonart ohne Vorzeichen",
      "Die Töne beider Systeme werden in die gewählte Tonart versetzt, aber ohne "
      "Vorzeichen am Zeilenanfang: Jedes Kreuz und jedes b steht vor seiner Note und gilt bis "
      "zum Taktende." + KEY_HINT_DE,
      bass=naturals("G2", "B3"), treble=naturals("C4", "G5"), system=3, key=0, transpose="?",
      interval=8, level=5),
    L("As-Dur im großen Notensystem",
      "Vier Bs in beiden Systemen, vom As im ersten Zwischenraum des Bassschlüssels bis zum "
      "Es im vierten Zwischenraum des Violinschlüssels, mit Sprüngen bis zur kleinen Septime.",
      bass="Ab2 Bb2 C3 Db3 Eb3 F3 G3 Ab3 Bb3", treble="C4 Db4 Eb4 F4 G4 Ab4 Bb4 C5 Db5 Eb5",
      system=3, key=8, interval=10, level=5),
    L("H-Dur im Bassschlüssel mit Hilfslinien",
      "Fünf Kreuze über mehr als zwei Oktaven, vom Cis auf der zweiten Hilfslinie unter bis "
      "zum E auf der zweiten Hilfslinie über dem System, mit großen Sprüngen.",
      bass="C#2 D#2 E2 F#2 G#2 A#2 B2 C#3 D#3 E3 F#3 G#3 A#3 B3 C#4 D#4 E4", system=2, key=11,
      interval=22, level=5),
]

# English names and descriptions of the three books above, lesson by lesson.

def english(lessons: list[Lesson], texts: list[tuple[str, str]]) -> None:
    """Gives each lesson its English name and description, in order."""
    if len(lessons) != len(texts):
        raise ValueError(f"{len(texts)} English texts for {len(lessons)} lessons")
    for lesson, (name, desc) in zip(lessons, texts):
        lesson.name_en, lesson.desc_en = name, desc


english(VIOLIN, [
    ("Middle C, D and E",
     "A gentle start: middle C on the ledger line below the staff, D just under the bottom "
     "line and E on it. Only three neighbours, so you learn to tell them apart for sure."),
    ("Five notes: C to G",
     "The right hand in C position. G on the second line joins middle C as your second "
     "landmark: the treble clef curls around this line."),
    ("G and its neighbours: G to D",
     "From G on the second line up to D on the fourth line. The note on the middle line is "
     "B, and C sits in the third space just above it."),
    ("One octave: C to C",
     "All the white-key notes from middle C up to the C in the third space, in steps, thirds "
     "and fourths."),
    ("The lines: E, G, B, D, F",
     "Only the five notes on the lines, from the bottom up E, G, B, D and F. A little "
     "sentence helps: Every Good Boy Deserves Fun."),
    ("The spaces: D, F, A, C, E, G",
     "Only the notes between the lines: D below the staff, F, A, C and E in the four spaces "
     "(they spell FACE) and G above the top line."),
    ("Lines and spaces",
     "All eleven notes from D below to G above the staff, mixed. For each note ask yourself "
     "first: is it on a line or in a space?"),
    ("Skips along the chord",
     "Only C, E and G over two octaves. Instead of steps you read thirds, fourths and sixths; "
     "from one line to the next is always a third."),
    ("Ledger lines below: down to G",
     "Below middle C the notes go on: B just under it, A on the second ledger line and G "
     "below that. D, E and F help you find your way."),
    ("Ledger lines above: up to E",
     "Above the top line (F) the notes go on: G just above it, A on the first, C on the "
     "second and E on the third ledger line, with B and D in between. Count the ledger lines "
     "until you don't need to count any more."),
    ("Two octaves: C to C",
     "All the white-key notes from middle C up to the high C on the second ledger line. The "
     "leaps can be as wide as a sixth."),
    ("Lines only: from middle C to high C",
     "Every other note, each one on a line: middle C, the five lines of the staff and the "
     "first two ledger lines above. From one line to the next is always a third; bigger "
     "leaps skip lines."),
    ("Sharps: C sharp, F sharp and G sharp",
     "A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes "
     "G sharp. The sign lasts until the end of the bar."),
    ("Flats: E flat, A flat and B flat",
     "A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes "
     "B flat. The sign lasts until the end of the bar."),
    ("G major with its key signature",
     "The sharp at the start of the line sits on the top line and counts for every F in "
     "every octave: in G major you play F sharp, even with no sign in front of the note."),
    ("F major with its key signature",
     "The flat at the start of the line sits on the middle line: in F major every B becomes "
     "B flat, in every octave and with no sign in front of the note."),
    ("Sharps and flats with ledger lines",
     "Sharps and flats over almost two octaves, from the B below middle C up to the A on the "
     "first ledger line above the staff. Leaps as wide as a seventh."),
    ("A tune in a new key",
     "The notes move to the key you choose, but with no key signature: every sharp and every "
     "flat stands right in front of its note." + KEY_HINT_EN),
    ("The whole treble clef",
     "All the white-key notes from the G below the second ledger line down low up to the E "
     "on the third ledger line up high, with leaps of any size: the final test of this book."),
])

english(BASSBUCH, [
    ("Middle C, B and A",
     "A gentle start in the bass clef: middle C on the ledger line above the staff, B just "
     "above the top line and A on it."),
    ("F and its neighbours: F to C",
     "The two dots of the bass clef frame the fourth line: that is where F lives. From F you "
     "climb through G, A and B to middle C."),
    ("Left hand in C position: C to G",
     "One octave below middle C: this C sits in the second space and G in the top space. "
     "Only steps from one note to the next."),
    ("One octave: C to C",
     "All the white-key notes from the C in the second space up to middle C, in steps, "
     "thirds and fourths."),
    ("The lines: G, B, D, F, A",
     "Only the five notes on the lines, from the bottom up G, B, D, F and A (Good Boys Do Fine "
     "Always). The F line between the dots of the clef is the fourth one."),
    ("The spaces: F, A, C, E, G, B",
     "Only the notes between the lines: F below the staff, A, C, E and G in the four spaces "
     "(All Cows Eat Grass) and B above the top line."),
    ("Lines and spaces",
     "All eleven notes from F below to B above the staff, mixed. For each note ask yourself "
     "first: is it on a line or in a space?"),
    ("Skips along the chord",
     "Only C, E and G, from the E on the first ledger line up to middle C. Instead of steps "
     "you read thirds, fourths and sixths."),
    ("Ledger lines above: up to F",
     "Above the top line (A) the notes go on: B just above it, middle C on the first ledger "
     "line, then D, E on the second ledger line and F above it. Now the left hand reads up "
     "into the treble clef's notes."),
    ("Ledger lines below: down to C",
     "Below the bottom line (G) the notes go on: F just under it, E on the first ledger line, "
     "then D, and low C on the second ledger line. A and B inside the staff help you find "
     "your way."),
    ("Two octaves: C to C",
     "All the white-key notes from low C up to middle C. The leaps can be as wide as a sixth."),
    ("Lines only: from low C to middle C",
     "Every other note, each one on a line: the two ledger lines below, the five lines of the "
     "staff and middle C. Two neighbours are always a third apart."),
    ("Sharps: C sharp, F sharp and G sharp",
     "A sharp raises a note by a half step: C becomes C sharp, F becomes F sharp, G becomes "
     "G sharp. The sign lasts until the end of the bar."),
    ("Flats: E flat, A flat and B flat",
     "A flat lowers a note by a half step: E becomes E flat, A becomes A flat and B becomes "
     "B flat. The sign lasts until the end of the bar."),
    ("G major with its key signature",
     "The sharp at the start of the line sits on the fourth line, the F, and counts for every "
     "F: in G major you play F sharp, even with no sign in front of the note."),
    ("F major with its key signature",
     "The flat at the start of the line sits on the second line, the B: in F major every B "
     "becomes B flat, in every octave."),
    ("A scale in the key of your choice",
     "The scale appears in the major key you choose, with its key signature at the start of "
     "the line. Begin with G or F major, then take keys with more sharps or flats."
     + KEY_HINT_EN),
    ("Sharps and flats with ledger lines",
     "Sharps and flats from the E on the first ledger line below up to the D above middle C, "
     "with leaps as wide as a seventh."),
    ("Bass tune with single sharps and flats",
     "The notes move to the key you choose, but with no key signature: every sharp and every "
     "flat stands right in front of its note." + KEY_HINT_EN),
    ("The whole bass clef",
     "All the white-key notes from low C on the second ledger line below up to the E on the "
     "second ledger line above, with leaps of almost two octaves: the final test of this book."),
])

english(TONARTEN, [
    ("C major: no sharps or flats",
     "Where all keys begin: C major needs no sharps or flats, only white keys on the piano. "
     "Learn its scale from middle C up to the C in the third space well; every other key is "
     "built on it."),
    ("G major: one sharp (F sharp)",
     "A fifth above C lies G major with one sharp. It sits on the top line and turns every F "
     "into F sharp."),
    ("F major: one flat (B flat)",
     "A fifth below C lies F major with one flat. It sits on the middle line and turns every "
     "B into B flat."),
    ("D major: two sharps (F sharp, C sharp)",
     "C sharp joins F sharp: each new sharp lies a fifth above the one before. In D major F "
     "and C are raised."),
    ("B flat major: two flats (B flat, E flat)",
     "E flat joins B flat: each new flat lies a fifth below the one before. In B flat major B "
     "and E are lowered."),
    ("D major in the bass clef",
     "The same key signature in new places: in the bass clef the F sharp sits on the fourth "
     "line and the C sharp in the second space."),
    ("A major: three sharps",
     "F sharp, C sharp and G sharp: in A major F, C and G are raised. The scale runs from the "
     "A below middle C up to the E in the fourth space."),
    ("E flat major in the bass clef: three flats",
     "B flat, E flat and A flat: in E flat major B, E and A are lowered. You read in the bass "
     "clef, from the E flat on the first ledger line up to the B flat above the staff."),
    ("E major: four sharps",
     "F sharp, C sharp, G sharp and D sharp: in E major only A, B and E have no sharp. Watch "
     "out for the D sharp just below every E."),
    ("A flat major in the bass clef: four flats",
     "B flat, E flat, A flat and D flat: in A flat major only C, F and G stay as they are. You "
     "read from the A flat in the first space up to middle C."),
    ("Both hands in D major",
     "Both hands with two sharps: the right hand plays the five notes from D to A, the left "
     "hand below in thirds and sixths. The key signature stands on both staves and counts "
     "on both."),
    ("B major: five sharps",
     "F sharp, C sharp, G sharp, D sharp and A sharp: in B major only E and B have no sharp. "
     "The scale runs from the B below middle C up to the F sharp on the top line."),
    ("D flat major: five flats",
     "B flat, E flat, A flat, D flat and G flat: in D flat major only C and F have no flat. "
     "Remember the flat on D, E, G, A and B, even when there is no sign in front of the note."),
    ("D major on the grand staff",
     "Two octaves of D major across both staves: the lower octave in the bass clef, the upper "
     "one in the treble clef. The C sharp just above middle C sits in the bass clef on the "
     "first ledger line above the staff."),
    ("A scale in the key of your choice",
     "The notes of the scale in the key you choose, with its key signature at the start of "
     "the line. Play the lesson again and again in new keys." + KEY_HINT_EN),
    ("A scale of your choice in the bass clef",
     "Like the lesson before, but in the bass clef: here every sharp or flat of the key "
     "signature sits one line or space lower than in the treble clef." + KEY_HINT_EN),
    ("Key and staff of your choice",
     "You decide both: the staff below, and after OK the key on the circle of fifths. Nine "
     "notes of the scale that need few or no ledger lines."),
    ("Both hands in a key of your choice",
     "Both hands in the key you choose: the right hand plays the first five notes of the "
     "scale, the left hand below in thirds and sixths. The key signature counts on both "
     "staves." + KEY_HINT_EN),
    ("A new key without a key signature",
     "The notes of both staves move to the key you choose, but with no key signature: every "
     "sharp and every flat stands in front of its note and lasts until the end of the bar."
     + KEY_HINT_EN),
    ("A flat major on the grand staff",
     "Four flats on both staves, from the A flat in the first space of the bass clef up to "
     "the E flat in the fourth space of the treble clef, with leaps as wide as a seventh."),
    ("B major in the bass clef with ledger lines",
     "Five sharps over more than two octaves, from the C sharp on the second ledger line "
     "below up to the E on the second ledger line above the staff, with big leaps."),
])

# ------------------------------------------------------------ clef books ---
# Lessons in the alto, tenor, treble 8vb and bass 8vb clefs. The notes are named as they
# sound: the 8vb clefs read an octave below the treble and bass clefs, so the guitar's open
# G string, on the second line, is G3. Per clef: the notes round the clef's reference line,
# then the whole staff, then ledger lines, then keys, then everything.

ALT = [
    L("Altschlüssel: das Mittel-C auf der Mittellinie",
      "Der Altschlüssel ist ein C-Schlüssel: Seine beiden Bögen treffen sich auf der "
      "Mittellinie, und dort steht das Mittel-C. Bratschistinnen und Bratschisten lesen fast "
      "alles in diesem Schlüssel. Um das C herum liegen A und H darunter, D und E darüber.",
      name_en="Alto clef: middle C on the middle line",
      desc_en="The alto clef is a C clef: its two curls meet on the middle line, and that "
      "line is middle C. Violists read almost everything in this clef. Around C lie A and B "
      "below it, D and E above.",
      notes="A3 B3 C4 D4 E4", clef=ALTO, system=4, interval=4, level=1),
    L("Altschlüssel: vom Mittel-C abwärts bis zum F",
      "Vom Mittel-C auf der Mittellinie steigst du ab bis zum F auf der untersten Linie. Das "
      "H steht im zweiten Zwischenraum, das A auf der zweiten Linie, das G im ersten "
      "Zwischenraum.",
      name_en="Alto clef: down from middle C to F",
      desc_en="From middle C on the middle line you step down to the F on the bottom line. B "
      "sits in the second space, A on the second line, G in the first space.",
      notes="F3 G3 A3 B3 C4", clef=ALTO, system=4, interval=4, level=1),
    L("Altschlüssel: vom Mittel-C aufwärts bis zum G",
      "Vom Mittel-C aufwärts: D im dritten Zwischenraum, E auf der vierten Linie, F im "
      "obersten Zwischenraum und G auf der obersten Linie. Das D ist die leere D-Saite der "
      "Bratsche.",
      name_en="Alto clef: up from middle C to G",
      desc_en="From middle C upwards: D in the third space, E on the fourth line, F in the top "
      "space and G on the top line. D is the viola's open D string.",
      notes="C4 D4 E4 F4 G4", clef=ALTO, system=4, interval=4, level=1),
    L("Altschlüssel: die Linien F, A, C, E, G",
      "Nur die fünf Töne auf den Linien, von unten nach oben F, A, C, E und G. Das C in der "
      "Mitte hält alles zusammen: Von ihm aus ist es eine Terz bis zur nächsten Linie darunter "
      "und darüber.",
      name_en="Alto clef: the lines F, A, C, E, G",
      desc_en="Only the five notes on the lines, from the bottom F, A, C, E and G. C in the "
      "middle holds them together: from it, the next line down or up is a third away.",
      notes="F3 A3 C4 E4 G4", clef=ALTO, system=4, interval=4, level=2, right=20),
    L("Altschlüssel: die Zwischenräume E, G, H, D, F, A",
      "Nur die Töne zwischen den Linien: das E unter dem System, G, H, D und F in den vier "
      "Zwischenräumen und das A über der obersten Linie, die leere A-Saite der Bratsche.",
      name_en="Alto clef: the spaces E, G, B, D, F, A",
      desc_en="Only the notes between the lines: E below the staff, G, B, D and F in the four "
      "spaces, and A above the top line, the viola's open A string.",
      notes="E3 G3 B3 D4 F4 A4", clef=ALTO, system=4, interval=4, level=2, right=20),
    L("Altschlüssel: Linien und Zwischenräume",
      "Alle elf Töne vom E unter bis zum A über dem System, gemischt. Entscheide bei jeder "
      "Note zuerst: Linie oder Zwischenraum? Dann zählst du vom Mittel-C auf der Mittellinie "
      "aus.",
      name_en="Alto clef: lines and spaces",
      desc_en="All eleven notes from E below to A above the staff, mixed. For each note decide "
      "first: line or space? Then count from middle C on the middle line.",
      notes=naturals("E3", "A4"), clef=ALTO, system=4, interval=7, level=2),
    L("Altschlüssel: Hilfslinien unten bis zum C",
      "Unter der untersten Linie (F) geht es weiter: das E direkt darunter, das D auf der "
      "ersten Hilfslinie und das kleine c unter ihr, die tiefste Saite der Bratsche.",
      name_en="Alto clef: ledger lines down to C",
      desc_en="Below the bottom line (F) the notes go on: E just below it, D on the first "
      "ledger line and the C below that, the viola's lowest string.",
      notes="C3 D3 E3 F3 G3 A3", clef=ALTO, system=4, interval=5, level=3, time=90, right=25),
    L("Altschlüssel: Hilfslinien oben bis zum E",
      "Über der obersten Linie (G) liegen das A, das H auf der ersten Hilfslinie, das C "
      "darüber, das D auf der zweiten Hilfslinie und das E. Noch höhere Stellen schreibt man "
      "für die Bratsche meist im Violinschlüssel.",
      name_en="Alto clef: ledger lines up to E",
      desc_en="Above the top line (G) lie A, B on the first ledger line, C above it, D on the "
      "second ledger line and E. Still higher passages for the viola are mostly written in the "
      "treble clef.",
      notes="G4 A4 B4 C5 D5 E5", clef=ALTO, system=4, interval=5, level=3, time=90, right=25),
    L("Die leeren Saiten der Bratsche: C, G, D, A",
      "Die vier Saiten der Bratsche im Altschlüssel: das C unter der ersten Hilfslinie, das G "
      "im ersten Zwischenraum, das D im dritten Zwischenraum und das A über dem System. Von "
      "Saite zu Saite ist es immer eine Quinte.",
      name_en="The viola's open strings: C, G, D, A",
      desc_en="The viola's four strings in the alto clef: C below the first ledger line, G in "
      "the first space, D in the third space and A above the staff. From string to string is "
      "always a fifth.",
      notes="C3 G3 D4 A4", clef=ALTO, system=4, interval=7, level=3, time=90, right=25),
    L("Altschlüssel: D-Dur mit zwei Kreuzen",
      "Fis und Cis: In D-Dur sind F und C erhöht, in jeder Oktave und ohne Zeichen vor der "
      "Note. Im Altschlüssel steht das Fis-Kreuz im obersten Zwischenraum, das Cis-Kreuz auf "
      "der Mittellinie. D-Dur liegt der Bratsche gut: D und A sind leere Saiten.",
      name_en="Alto clef: D major with two sharps",
      desc_en="F sharp and C sharp: in D major F and C are raised, in every octave and with no "
      "sign in front of the note. In the alto clef the F sharp of the key signature sits in the "
      "top space, the C sharp on the middle line. D major suits the viola: D and A are open "
      "strings.",
      notes="D3 E3 F#3 G3 A3 B3 C#4 D4 E4 F#4 G4 A4", clef=ALTO, system=4, key=2, interval=7,
      level=4),
    L("Altschlüssel: F-Dur mit einem b",
      "Das b am Zeilenanfang steht im Altschlüssel im zweiten Zwischenraum, dem H: In F-Dur "
      "wird jedes H zum B, in jeder Oktave und ohne Zeichen vor der Note.",
      name_en="Alto clef: F major with one flat",
      desc_en="In the alto clef the flat of the key signature sits in the second space, on B: "
      "in F major every B becomes B flat, in every octave and with no sign in front of the "
      "note.",
      notes="C3 D3 E3 F3 G3 A3 Bb3 C4 D4 E4 F4 G4", clef=ALTO, system=4, key=5, interval=7,
      level=4),
    L("Der ganze Altschlüssel mit Vorzeichen",
      "Die Abschlussprüfung für den Altschlüssel: alle Töne vom tiefen C der Bratsche bis zum "
      "E über der zweiten Hilfslinie, mit Kreuzen und Bs und Sprüngen bis fast zwei Oktaven.",
      name_en="The whole alto clef with sharps and flats",
      desc_en="The final test for the alto clef: every note from the viola's low C up to the E "
      "above the second ledger line, with sharps and flats and leaps of almost two octaves.",
      notes="C3 C#3 D3 Eb3 E3 F3 F#3 G3 Ab3 A3 Bb3 B3 C4 C#4 D4 Eb4 E4 F4 F#4 G4 G#4 A4 Bb4 "
      "B4 C5 C#5 D5 Eb5 E5", clef=ALTO, system=4, interval=22, level=5),
]

TENOR_LESSONS = [
    L("Tenorschlüssel: das Mittel-C auf der vierten Linie",
      "Der Tenorschlüssel ist derselbe C-Schlüssel wie der Altschlüssel, nur eine Linie "
      "höher: Seine Bögen treffen sich auf der vierten Linie, und dort steht das Mittel-C. "
      "Cello, Fagott und Posaune lesen ihn in ihren hohen Lagen. Um das C herum liegen A und "
      "H darunter, D und E darüber.",
      name_en="Tenor clef: middle C on the fourth line",
      desc_en="The tenor clef is the same C clef as the alto clef, one line higher: its curls "
      "meet on the fourth line, and that line is middle C. Cello, bassoon and trombone read it "
      "in their high registers. Around C lie A and B below it, D and E above.",
      notes="A3 B3 C4 D4 E4", clef=TENOR, system=5, interval=4, level=1),
    L("Tenorschlüssel: vom Mittel-C abwärts bis zum F",
      "Vom Mittel-C auf der vierten Linie abwärts: das H im dritten Zwischenraum, das A auf "
      "der Mittellinie, das G im zweiten Zwischenraum und das F auf der zweiten Linie.",
      name_en="Tenor clef: down from middle C to F",
      desc_en="From middle C on the fourth line downwards: B in the third space, A on the "
      "middle line, G in the second space and F on the second line.",
      notes="F3 G3 A3 B3 C4", clef=TENOR, system=5, interval=4, level=1),
    L("Tenorschlüssel: vom D auf der untersten Linie",
      "Die untere Hälfte des Systems: das D auf der untersten Linie, E, F, G und das A auf "
      "der Mittellinie. Das D ist die leere D-Saite des Cellos, das A seine A-Saite.",
      name_en="Tenor clef: up from D on the bottom line",
      desc_en="The lower half of the staff: D on the bottom line, E, F, G and A on the middle "
      "line. D is the cello's open D string, A its A string.",
      notes="D3 E3 F3 G3 A3", clef=TENOR, system=5, interval=4, level=1),
    L("Tenorschlüssel: die Linien D, F, A, C, E",
      "Nur die fünf Töne auf den Linien, von unten nach oben D, F, A, C und E. Die vierte "
      "Linie, das Mittel-C, zeigt dir der Schlüssel.",
      name_en="Tenor clef: the lines D, F, A, C, E",
      desc_en="Only the five notes on the lines, from the bottom D, F, A, C and E. The fourth "
      "line, middle C, is the one the clef marks.",
      notes="D3 F3 A3 C4 E4", clef=TENOR, system=5, interval=4, level=2, right=20),
    L("Tenorschlüssel: die Zwischenräume C, E, G, H, D, F",
      "Nur die Töne zwischen den Linien: das kleine c unter dem System, E, G, H und D in den "
      "vier Zwischenräumen und das F über der obersten Linie.",
      name_en="Tenor clef: the spaces C, E, G, B, D, F",
      desc_en="Only the notes between the lines: C below the staff, E, G, B and D in the four "
      "spaces, and F above the top line.",
      notes="C3 E3 G3 B3 D4 F4", clef=TENOR, system=5, interval=4, level=2, right=20),
    L("Tenorschlüssel: Linien und Zwischenräume",
      "Alle elf Töne vom kleinen c unter bis zum F über dem System, gemischt. Entscheide bei "
      "jeder Note zuerst: Linie oder Zwischenraum? Dann zählst du vom Mittel-C auf der vierten "
      "Linie aus.",
      name_en="Tenor clef: lines and spaces",
      desc_en="All eleven notes from C below to F above the staff, mixed. For each note decide "
      "first: line or space? Then count from middle C on the fourth line.",
      notes=naturals("C3", "F4"), clef=TENOR, system=5, interval=7, level=2),
    L("Tenorschlüssel: Hilfslinien oben bis zum C",
      "Über der obersten Linie (E) liegen das F, das G auf der ersten Hilfslinie, das A, das "
      "H auf der zweiten Hilfslinie und das C darüber: die hohe Sololage von Cello, Fagott "
      "und Posaune.",
      name_en="Tenor clef: ledger lines up to C",
      desc_en="Above the top line (E) lie F, G on the first ledger line, A, B on the second "
      "ledger line and C above it: the high solo register of cello, bassoon and trombone.",
      notes="E4 F4 G4 A4 B4 C5", clef=TENOR, system=5, interval=5, level=3, time=90, right=25),
    L("Tenorschlüssel: Hilfslinien unten bis zum G",
      "Unter der untersten Linie (D) liegen das kleine c, das H auf der ersten Hilfslinie, "
      "das A und das G auf der zweiten Hilfslinie. So tiefe Töne stehen meist im "
      "Bassschlüssel; hier lernst du, sie auch im Tenorschlüssel zu erkennen.",
      name_en="Tenor clef: ledger lines down to G",
      desc_en="Below the bottom line (D) lie C, B on the first ledger line, A, and G on the "
      "second ledger line. Notes this low are mostly written in the bass clef; here you learn "
      "to recognise them in the tenor clef too.",
      notes="G2 A2 B2 C3 D3 E3", clef=TENOR, system=5, interval=5, level=3, time=90, right=25),
    L("Tenorschlüssel: zwei Oktaven",
      "Alle Stammtöne vom A unter der ersten Hilfslinie bis zum A über der ersten Hilfslinie "
      "oben. Die Sprünge dürfen bis zur kleinen Sexte reichen.",
      name_en="Tenor clef: two octaves",
      desc_en="Every natural note from the A below the first ledger line up to the A above the "
      "first ledger line at the top. Leaps may reach a minor sixth.",
      notes=naturals("A2", "A4"), clef=TENOR, system=5, interval=8, level=3),
    L("Tenorschlüssel: D-Dur mit zwei Kreuzen",
      "Fis und Cis: In D-Dur sind F und C erhöht, in jeder Oktave und ohne Zeichen vor der "
      "Note. Das Cis-Kreuz steht im Tenorschlüssel auf der vierten Linie, dem Mittel-C; auch "
      "das Fis-Kreuz hat hier seinen eigenen Platz, nicht den aus dem Bassschlüssel.",
      name_en="Tenor clef: D major with two sharps",
      desc_en="F sharp and C sharp: in D major F and C are raised, in every octave and with no "
      "sign in front of the note. In the tenor clef the C sharp of the key signature sits on "
      "the fourth line, middle C; the F sharp too has its own place here, not the one it has "
      "in the bass clef.",
      notes="C#3 D3 E3 F#3 G3 A3 B3 C#4 D4 E4 F#4 G4", clef=TENOR, system=5, key=2,
      interval=7, level=4),
    L("Tenorschlüssel: B-Dur mit zwei Bs",
      "B und Es: In B-Dur sind H und E erniedrigt, in jeder Oktave. B-Dur ist die "
      "Grundtonart der Posaune; achte auf das Es auf der obersten Linie und im ersten "
      "Zwischenraum.",
      name_en="Tenor clef: B flat major with two flats",
      desc_en="B flat and E flat: in B flat major B and E are lowered, in every octave. B flat "
      "is the trombone's home key; watch the E flat on the top line and in the first space.",
      notes="Bb2 C3 D3 Eb3 F3 G3 A3 Bb3 C4 D4 Eb4 F4", clef=TENOR, system=5, key=10,
      interval=7, level=4),
    L("Der ganze Tenorschlüssel mit Vorzeichen",
      "Die Abschlussprüfung für den Tenorschlüssel: alle Töne vom A unter der ersten "
      "Hilfslinie bis zum C über der zweiten Hilfslinie, mit Kreuzen und Bs und Sprüngen bis "
      "fast zwei Oktaven.",
      name_en="The whole tenor clef with sharps and flats",
      desc_en="The final test for the tenor clef: every note from the A below the first "
      "ledger line up to the C above the second ledger line, with sharps and flats and leaps "
      "of almost two octaves.",
      notes="A2 Bb2 B2 C3 C#3 D3 Eb3 E3 F3 F#3 G3 G#3 A3 Bb3 B3 C4 C#4 D4 Eb4 E4 F4 F#4 G4 "
      "Ab4 A4 Bb4 B4 C5", clef=TENOR, system=5, interval=22, level=5),
]

GITARRE = [
    L("Oktav-Violinschlüssel: das G auf der zweiten Linie",
      "Der Violinschlüssel mit der kleinen 8 darunter klingt eine Oktave tiefer, als er "
      "aussieht: So lesen Gitarre und Tenorstimme. Das G auf der zweiten Linie, um die sich "
      "der Schlüssel windet, ist die leere G-Saite der Gitarre. Auf dem Klavier oder der "
      "MIDI-Tastatur spielst du die Töne eine Oktave tiefer, so wie sie klingen.",
      name_en="Treble 8vb: G on the second line",
      desc_en="The treble clef with a small 8 below it sounds an octave lower than it looks: "
      "guitar and tenor voice read it. G on the second line, which the clef curls round, is "
      "the guitar's open G string. On the piano or a MIDI keyboard you play the notes an "
      "octave lower, as they sound.",
      notes="E3 F3 G3 A3 B3", clef=TREBLE_8VB, system=6, interval=4, level=1),
    L("Oktav-Violinschlüssel: G bis D",
      "Vom G auf der zweiten Linie aufwärts bis zum D auf der vierten Linie. Das H auf der "
      "Mittellinie ist die leere H-Saite der Gitarre, und das C im dritten Zwischenraum "
      "klingt als Mittel-C.",
      name_en="Treble 8vb: G to D",
      desc_en="From G on the second line up to D on the fourth line. B on the middle line is "
      "the guitar's open B string, and the C in the third space sounds as middle C.",
      notes="G3 A3 B3 C4 D4", clef=TREBLE_8VB, system=6, interval=4, level=1),
    L("Oktav-Violinschlüssel: D bis A",
      "Unten im System: Das D direkt unter der untersten Linie ist die leere D-Saite der "
      "Gitarre. Darüber folgen das E auf der untersten Linie, F, G und das A im zweiten "
      "Zwischenraum.",
      name_en="Treble 8vb: D to A",
      desc_en="The bottom of the staff: D just below the bottom line is the guitar's open D "
      "string. Above it come E on the bottom line, F, G and A in the second space.",
      notes="D3 E3 F3 G3 A3", clef=TREBLE_8VB, system=6, interval=4, level=1),
    L("Oktav-Violinschlüssel: die Linien E, G, H, D, F",
      "Nur die fünf Töne auf den Linien, von unten nach oben E, G, H, D und F: dieselben "
      "Linien wie im Violinschlüssel, nur eine Oktave tiefer gespielt. Ein Merksatz hilft: Es "
      "geht hurtig durch Fleiß.",
      name_en="Treble 8vb: the lines E, G, B, D, F",
      desc_en="Only the five notes on the lines, from the bottom E, G, B, D and F: the same "
      "lines as in the treble clef, played an octave lower. A rhyme helps: Every Good Boy "
      "Deserves Fruit.",
      notes="E3 G3 B3 D4 F4", clef=TREBLE_8VB, system=6, interval=4, level=2, right=20),
    L("Oktav-Violinschlüssel: die Zwischenräume D, F, A, C, E, G",
      "Nur die Töne zwischen den Linien: das D unter dem System, F, A, C und E in den vier "
      "Zwischenräumen und das G über der obersten Linie. Das E im obersten Zwischenraum ist "
      "die hohe E-Saite der Gitarre.",
      name_en="Treble 8vb: the spaces D, F, A, C, E, G",
      desc_en="Only the notes between the lines: D below the staff, F, A, C and E in the four "
      "spaces, and G above the top line. The E in the top space is the guitar's high E "
      "string.",
      notes="D3 F3 A3 C4 E4 G4", clef=TREBLE_8VB, system=6, interval=4, level=2, right=20),
    L("Oktav-Violinschlüssel: Linien und Zwischenräume",
      "Alle elf Töne vom D unter bis zum G über dem System, gemischt. Entscheide bei jeder "
      "Note zuerst: Linie oder Zwischenraum?",
      name_en="Treble 8vb: lines and spaces",
      desc_en="All eleven notes from D below to G above the staff, mixed. For each note decide "
      "first: line or space?",
      notes=naturals("D3", "G4"), clef=TREBLE_8VB, system=6, interval=7, level=2),
    L("Oktav-Violinschlüssel: Hilfslinien unten, die Basssaiten",
      "Unter dem System liegen die tiefen Saiten der Gitarre: das A auf der zweiten "
      "Hilfslinie und das tiefe E unter der dritten. Das C auf der ersten Hilfslinie klingt "
      "als kleines c, eine Oktave unter dem Mittel-C.",
      name_en="Treble 8vb: ledger lines below, the bass strings",
      desc_en="Below the staff lie the guitar's low strings: A on the second ledger line and "
      "low E below the third. The C on the first ledger line sounds an octave below middle C.",
      notes="E2 F2 G2 A2 B2 C3 D3", clef=TREBLE_8VB, system=6, interval=5, level=3, time=90,
      right=25),
    L("Oktav-Violinschlüssel: Hilfslinien oben bis zum C",
      "Über der obersten Linie (F) liegen das G, das A auf der ersten Hilfslinie, das H und "
      "das C auf der zweiten Hilfslinie. Auf der Gitarre findest du sie auf der hohen E-Saite "
      "bis zum achten Bund.",
      name_en="Treble 8vb: ledger lines up to C",
      desc_en="Above the top line (F) lie G, A on the first ledger line, B, and C on the "
      "second ledger line. On the guitar you find them on the high E string up to the eighth "
      "fret.",
      notes="F4 G4 A4 B4 C5", clef=TREBLE_8VB, system=6, interval=5, level=3, time=90,
      right=25),
    L("Die leeren Saiten der Gitarre",
      "Die sechs leeren Saiten von der tiefsten zur höchsten: E unter der dritten "
      "Hilfslinie, A auf der zweiten Hilfslinie, D unter dem System, G auf der zweiten Linie, "
      "H auf der Mittellinie und E im obersten Zwischenraum.",
      name_en="The guitar's open strings",
      desc_en="The six open strings from lowest to highest: E below the third ledger line, A "
      "on the second ledger line, D below the staff, G on the second line, B on the middle "
      "line and E in the top space.",
      notes="E2 A2 D3 G3 B3 E4", clef=TREBLE_8VB, system=6, interval=10, level=3, time=90,
      right=25),
    L("Oktav-Violinschlüssel: G-Dur mit einem Kreuz",
      "Das Kreuz am Zeilenanfang steht auf der obersten Linie und gilt für jedes F: In G-Dur "
      "spielst du Fis, auch ohne Zeichen vor der Note. G-Dur und e-Moll gehören zu den ersten "
      "Tonarten auf der Gitarre.",
      name_en="Treble 8vb: G major with one sharp",
      desc_en="The sharp at the start of the line sits on the top line and holds for every F: "
      "in G major you play F sharp, even with no sign in front of the note. G major and E "
      "minor are among the first keys on the guitar.",
      notes="D3 E3 F#3 G3 A3 B3 C4 D4 E4 F#4 G4", clef=TREBLE_8VB, system=6, key=7,
      interval=7, level=4),
    L("Oktav-Violinschlüssel: F-Dur mit einem b",
      "Das b am Zeilenanfang steht auf der Mittellinie: In F-Dur wird jedes H zum B, auch "
      "die leere H-Saite, die du nun im ersten Bund greifst.",
      name_en="Treble 8vb: F major with one flat",
      desc_en="The flat at the start of the line sits on the middle line: in F major every B "
      "becomes B flat, the open B string too, which you now stop at the first fret.",
      notes="C3 D3 E3 F3 G3 A3 Bb3 C4 D4 E4 F4 G4", clef=TREBLE_8VB, system=6, key=5,
      interval=7, level=4),
    L("Der ganze Oktav-Violinschlüssel mit Vorzeichen",
      "Die Abschlussprüfung: alle Töne vom tiefen E der Gitarre bis zum C auf der zweiten "
      "Hilfslinie, mit Kreuzen und Bs und Sprüngen bis fast zwei Oktaven. Für Tenorstimmen "
      "ist das der ganze Stimmumfang und mehr.",
      name_en="The whole treble 8vb clef with sharps and flats",
      desc_en="The final test: every note from the guitar's low E up to the C on the second "
      "ledger line, with sharps and flats and leaps of almost two octaves. For tenor voices "
      "this is the whole range and more.",
      notes="E2 F2 F#2 G2 G#2 A2 Bb2 B2 C3 C#3 D3 Eb3 E3 F3 F#3 G3 G#3 A3 Bb3 B3 C4 C#4 D4 "
      "Eb4 E4 F4 F#4 G4 Ab4 A4 Bb4 B4 C5", clef=TREBLE_8VB, system=6, interval=22, level=5),
]

KONTRABASS = [
    L("Oktav-Bassschlüssel: das F zwischen den Punkten",
      "Kontrabass und E-Bass klingen eine Oktave tiefer als notiert; der Bassschlüssel mit "
      "der 8 darunter sagt es. Seine zwei Punkte umschließen die vierte Linie, das F; "
      "darunter liegen D auf der Mittellinie und E, darüber G und A auf der obersten Linie. "
      "Auf dem Klavier spielst du die Töne eine Oktave tiefer, so wie sie klingen.",
      name_en="Bass 8vb: F between the dots",
      desc_en="Double bass and bass guitar sound an octave lower than written; the bass clef "
      "with an 8 below says so. Its two dots frame the fourth line, F; below it lie D on the "
      "middle line and E, above it G and A on the top line. On the piano you play the notes "
      "an octave lower, as they sound.",
      notes="D2 E2 F2 G2 A2", clef=BASS_8VB, system=7, interval=4, level=1),
    L("Oktav-Bassschlüssel: H bis F",
      "Vom H auf der zweiten Linie aufwärts bis zum F auf der vierten Linie. Das D auf der "
      "Mittellinie ist die leere D-Saite von Kontrabass und E-Bass.",
      name_en="Bass 8vb: B to F",
      desc_en="From B on the second line up to F on the fourth line. D on the middle line is "
      "the open D string of double bass and bass guitar.",
      notes="B1 C2 D2 E2 F2", clef=BASS_8VB, system=7, interval=4, level=1),
    L("Oktav-Bassschlüssel: G bis D",
      "Unten im System: das G auf der untersten Linie, das A im ersten Zwischenraum, die "
      "leere A-Saite, dann H, C und das D auf der Mittellinie.",
      name_en="Bass 8vb: G to D",
      desc_en="The bottom of the staff: G on the bottom line, A in the first space, the open A "
      "string, then B, C and D on the middle line.",
      notes="G1 A1 B1 C2 D2", clef=BASS_8VB, system=7, interval=4, level=1),
    L("Oktav-Bassschlüssel: die Linien G, H, D, F, A",
      "Nur die fünf Töne auf den Linien, von unten nach oben G, H, D, F und A: dieselben "
      "Linien wie im Bassschlüssel, nur eine Oktave tiefer gespielt.",
      name_en="Bass 8vb: the lines G, B, D, F, A",
      desc_en="Only the five notes on the lines, from the bottom G, B, D, F and A: the same "
      "lines as in the bass clef, played an octave lower.",
      notes="G1 B1 D2 F2 A2", clef=BASS_8VB, system=7, interval=4, level=2, right=20),
    L("Oktav-Bassschlüssel: die Zwischenräume F, A, C, E, G, H",
      "Nur die Töne zwischen den Linien: das F unter dem System, A, C, E und G in den vier "
      "Zwischenräumen und das H über der obersten Linie. A und G sind leere Saiten.",
      name_en="Bass 8vb: the spaces F, A, C, E, G, B",
      desc_en="Only the notes between the lines: F below the staff, A, C, E and G in the four "
      "spaces, and B above the top line. A and G are open strings.",
      notes="F1 A1 C2 E2 G2 B2", clef=BASS_8VB, system=7, interval=4, level=2, right=20),
    L("Oktav-Bassschlüssel: Linien und Zwischenräume",
      "Alle elf Töne vom F unter bis zum H über dem System, gemischt. Entscheide bei jeder "
      "Note zuerst: Linie oder Zwischenraum?",
      name_en="Bass 8vb: lines and spaces",
      desc_en="All eleven notes from F below to B above the staff, mixed. For each note decide "
      "first: line or space?",
      notes=naturals("F1", "B2"), clef=BASS_8VB, system=7, interval=7, level=2),
    L("Oktav-Bassschlüssel: Hilfslinien unten, die E-Saite",
      "Unter der untersten Linie (G) liegen das F, das tiefe E auf der ersten Hilfslinie, die "
      "tiefste Saite des viersaitigen Basses, dann D und das C auf der zweiten Hilfslinie. "
      "Diese beiden spielt der Kontrabass auf einer verlängerten E-Saite, der E-Bass auf "
      "einer fünften Saite.",
      name_en="Bass 8vb: ledger lines below, the E string",
      desc_en="Below the bottom line (G) lie F, low E on the first ledger line, the lowest "
      "string of the four-string bass, then D and C on the second ledger line. The double "
      "bass plays those two on an extended E string, the bass guitar on a fifth string.",
      notes="C1 D1 E1 F1 G1 A1", clef=BASS_8VB, system=7, interval=5, level=3, time=90,
      right=25),
    L("Oktav-Bassschlüssel: Hilfslinien oben bis zum G",
      "Über der obersten Linie (A) liegen das H, das kleine c auf der ersten Hilfslinie, D, "
      "E auf der zweiten Hilfslinie, das F und das G auf der dritten. So hoch steigt der Bass in "
      "Melodien und Soli.",
      name_en="Bass 8vb: ledger lines up to G",
      desc_en="Above the top line (A) lie B, C on the first ledger line, D, E on the second "
      "ledger line, F, and G on the third. The bass climbs this high in melodies and solos.",
      notes="A2 B2 C3 D3 E3 F3 G3", clef=BASS_8VB, system=7, interval=5, level=3, time=90,
      right=25),
    L("Die leeren Saiten des Basses",
      "Die vier Saiten von Kontrabass und E-Bass: E auf der ersten Hilfslinie unter dem "
      "System, A im ersten Zwischenraum, D auf der Mittellinie und G im obersten "
      "Zwischenraum. Von Saite zu Saite ist es eine Quarte.",
      name_en="The bass's open strings",
      desc_en="The four strings of double bass and bass guitar: E on the first ledger line "
      "below the staff, A in the first space, D on the middle line and G in the top space. "
      "From string to string is a fourth.",
      notes="E1 A1 D2 G2", clef=BASS_8VB, system=7, interval=5, level=3, time=90, right=25),
    L("Oktav-Bassschlüssel: G-Dur mit einem Kreuz",
      "Das Kreuz am Zeilenanfang steht auf der vierten Linie, dem F, und gilt für jedes F, "
      "auch für das Fis direkt unter dem System: In G-Dur spielst du Fis, auch ohne Zeichen "
      "vor der Note.",
      name_en="Bass 8vb: G major with one sharp",
      desc_en="The sharp at the start of the line sits on the fourth line, F, and holds for "
      "every F, the F sharp just below the staff too: in G major you play F sharp, even with "
      "no sign in front of the note.",
      notes="E1 F#1 G1 A1 B1 C2 D2 E2 F#2 G2 A2 B2", clef=BASS_8VB, system=7, key=7,
      interval=7, level=4),
    L("Oktav-Bassschlüssel: Es-Dur mit drei Bs",
      "B, Es und As: In Es-Dur sind H, E und A erniedrigt, in jeder Oktave. Die drei Bs am "
      "Zeilenanfang gelten auch für die leeren Saiten E und A, die du nun gegriffen spielst.",
      name_en="Bass 8vb: E flat major with three flats",
      desc_en="B flat, E flat and A flat: in E flat major B, E and A are lowered, in every "
      "octave. The three flats at the start of the line hold for the open E and A strings too, "
      "which you now stop with a finger.",
      notes="F1 G1 Ab1 Bb1 C2 D2 Eb2 F2 G2 Ab2 Bb2", clef=BASS_8VB, system=7, key=3,
      interval=7, level=4),
    L("Der ganze Oktav-Bassschlüssel mit Vorzeichen",
      "Die Abschlussprüfung: alle Töne vom tiefen E auf der ersten Hilfslinie unten bis zum "
      "kleinen c auf der ersten Hilfslinie oben, mit Kreuzen und Bs und Sprüngen bis fast "
      "zwei Oktaven.",
      name_en="The whole bass 8vb clef with sharps and flats",
      desc_en="The final test: every note from low E on the first ledger line below up to the "
      "C on the first ledger line above the staff, with sharps and flats and leaps of almost "
      "two octaves.",
      notes="E1 F1 F#1 G1 Ab1 A1 Bb1 B1 C2 C#2 D2 Eb2 E2 F2 F#2 G2 G#2 A2 Bb2 B2 C3",
      clef=BASS_8VB, system=7, interval=22, level=5),
]

# ------------------------------------------------------------ minor keys ---
# Minor lessons name their form in "Moll" (1 natural, 2 harmonic, 3 melodic) and keep the
# relative major's signature in "Tonart". The raised sixth and seventh are written as
# notes with their own sharp or natural, printed against the bar. A minor lesson whose key
# is chosen is written in A minor (the signature of C) and moves like a major one.

MOLL_KEY_HINT_DE = " Nach OK wählst du die Molltonart im inneren Ring des Quintenzirkels."
MOLL_KEY_HINT_EN = " After OK you pick the minor key on the inner ring of the circle of fifths."

MOLL = [
    L("a-Moll natürlich",
      "a-Moll ist die Paralleltonart von C-Dur: dieselben Töne und keine Vorzeichen, aber "
      "der Grundton ist das A. Die natürliche Molltonleiter reicht hier vom A im zweiten "
      "Zwischenraum bis zum A auf der ersten Hilfslinie über dem System. Hör auf den "
      "Halbton zwischen H und C: Er liegt in Moll schon zwischen der zweiten und dritten Stufe.",
      name_en="A natural minor",
      desc_en="A minor is the relative minor of C major: the same notes and no sharps or "
      "flats, but the home note is A. The natural minor scale runs here from the A in the "
      "second space up to the A on the first ledger line above the staff. Listen for the half "
      "step between B and C: in minor it already comes between the second and third notes.",
      treble="A4 B4 C5 D5 E5 F5 G5 A5", key=0, minor=1, interval=5, level=1),
    L("e-Moll natürlich: ein Kreuz (Fis)",
      "e-Moll teilt sein Kreuz mit G-Dur, der Tonart eine kleine Terz darüber. Das Fis der "
      "Vorzeichnung gilt für jedes F; die Tonleiter reicht vom E auf der untersten bis zum E "
      "im vierten Zwischenraum.",
      name_en="E natural minor: one sharp (F sharp)",
      desc_en="E minor shares its sharp with G major, the key a minor third above. The F sharp "
      "of the key signature counts for every F; the scale runs from the E on the bottom line "
      "up to the E in the fourth space.",
      treble="E4 F#4 G4 A4 B4 C5 D5 E5", key=7, minor=1, interval=5, level=2),
    L("d-Moll natürlich: ein b (B)",
      "d-Moll hat das b von F-Dur, seiner Paralleltonart: Jedes H wird zum B. Die Tonleiter "
      "beginnt auf dem D unter dem System und endet auf dem D auf der vierten Linie.",
      name_en="D natural minor: one flat (B flat)",
      desc_en="D minor has the flat of F major, its relative major: every B becomes B flat. "
      "The scale starts on the D below the staff and ends on the D on the fourth line.",
      treble="D4 E4 F4 G4 A4 Bb4 C5 D5", key=5, minor=1, interval=5, level=2),
    L("a-Moll im Bassschlüssel",
      "Dieselbe natürliche Molltonleiter für die linke Hand: vom A im ersten Zwischenraum bis "
      "zum A auf der obersten Linie des Bassschlüssels, ohne Vorzeichen.",
      name_en="A minor in the bass clef",
      desc_en="The same natural minor scale for the left hand: from the A in the first space "
      "up to the A on the top line of the bass clef, with no sharps or flats.",
      bass="A2 B2 C3 D3 E3 F3 G3 A3", system=2, key=0, minor=1, interval=5, level=2),
    L("a-Moll harmonisch: das Gis",
      "Harmonisch Moll erhöht die siebte Stufe: Aus dem G wird das Gis, das einen Halbton "
      "unter dem Grundton zu ihm hinführt. Sein Kreuz steht nicht in der Vorzeichnung, sondern "
      "vor der Note, und gilt bis zum Taktende. Zwischen F und Gis liegt ein großer Schritt "
      "von anderthalb Tönen.",
      name_en="A harmonic minor: the G sharp",
      desc_en="Harmonic minor raises the seventh note: G becomes G sharp, which leads up to "
      "the home note a half step above. Its sharp is not in the key signature but in front of "
      "the note, and it lasts until the end of the bar. Between F and G sharp lies a wide step "
      "of one and a half tones.",
      treble="A4 B4 C5 D5 E5 F5 G#5 A5", key=0, minor=2, interval=5, level=3),
    L("e-Moll harmonisch: Dis neben dem Fis",
      "In e-Moll wird das D zum Dis erhöht. Das Fis kommt aus der Vorzeichnung, das Dis steht "
      "als Kreuz vor der Note auf der vierten Linie: Lies beide Kreuze, das vorgezeichnete "
      "und das vor der Note.",
      name_en="E harmonic minor: D sharp beside the F sharp",
      desc_en="In E minor, D is raised to D sharp. F sharp comes from the key signature, while "
      "D sharp carries its own sharp in front of the note on the fourth line: read both, the "
      "one at the start of the line and the one in front of the note.",
      treble="E4 F#4 G4 A4 B4 C5 D#5 E5", key=7, minor=2, interval=5, level=3),
    L("d-Moll harmonisch im Bassschlüssel",
      "d-Moll mit dem b der Vorzeichnung und dem erhöhten Cis: Das Cis steht mit seinem Kreuz "
      "auf der Hilfslinie über dem Bassschlüssel, direkt unter dem D, zu dem es führt.",
      name_en="D harmonic minor in the bass clef",
      desc_en="D minor with the flat of its key signature and the raised C sharp: the C sharp "
      "stands with its sharp on the ledger line above the bass staff, just below the D it "
      "leads to.",
      bass="D3 E3 F3 G3 A3 Bb3 C#4 D4", system=2, key=5, minor=2, interval=5, level=3),
    L("a-Moll melodisch",
      "Melodisch Moll erhöht aufwärts die sechste und die siebte Stufe: Fis und Gis stehen "
      "mit ihren Kreuzen vor der Note, und der große Schritt von F zu Gis verschwindet. "
      "Abwärts kehrt die Tonleiter meist zur natürlichen Form zurück; hier übst du die "
      "aufsteigende.",
      name_en="A melodic minor",
      desc_en="Melodic minor raises the sixth and the seventh notes on the way up: F sharp "
      "and G sharp carry their sharps in front of the note, and the wide step from F to G "
      "sharp is gone. On the way down the scale usually returns to the natural form; here you "
      "practise the rising one.",
      treble="A4 B4 C5 D5 E5 F#5 G#5 A5", key=0, minor=3, interval=5, level=4),
    L("g-Moll harmonisch: zwei Bs und das Fis",
      "g-Moll hat die zwei Bs von B-Dur, B und Es. Die erhöhte siebte Stufe ist das Fis: ein "
      "Kreuz vor der Note auf der obersten Linie, mitten zwischen den Bs.",
      name_en="G harmonic minor: two flats and the F sharp",
      desc_en="G minor has the two flats of B flat major, B flat and E flat. Its raised seventh "
      "is F sharp: a sharp in front of the note on the top line, among the flats.",
      treble="G4 A4 Bb4 C5 D5 Eb5 F#5 G5", key=10, minor=2, interval=5, level=4),
    L("h-Moll harmonisch: zwei Kreuze und das Ais",
      "h-Moll hat die Kreuze von D-Dur, Fis und Cis. Dazu kommt das Ais im zweiten "
      "Zwischenraum, die erhöhte siebte Stufe einen Halbton unter dem H auf der Mittellinie.",
      name_en="B harmonic minor: two sharps and the A sharp",
      desc_en="B minor has the sharps of D major, F sharp and C sharp. A sharp in the second "
      "space joins them: the raised seventh, a half step below the B on the middle line.",
      treble="B3 C#4 D4 E4 F#4 G4 A#4 B4", key=2, minor=2, interval=5, level=4),
    L("fis-Moll harmonisch: das Eis",
      "fis-Moll hat die drei Kreuze von A-Dur. Die erhöhte siebte Stufe klingt wie das F, "
      "heißt aber Eis: Sie steht auf der Linie des E, mit einem Kreuz davor. Auf dem Klavier "
      "ist das die weiße Taste F.",
      name_en="F sharp harmonic minor: the E sharp",
      desc_en="F sharp minor has the three sharps of A major. Its raised seventh sounds like F "
      "but is called E sharp: it stands in the E's place with a sharp in front. On the piano "
      "it is the white key F.",
      treble="F#4 G#4 A4 B4 C#5 D5 E#5 F#5", key=9, minor=2, interval=7, level=5),
    L("c-Moll harmonisch im großen Notensystem",
      "c-Moll über zwei Oktaven und beide Systeme, mit den drei Bs von Es-Dur. Die erhöhte "
      "siebte Stufe ist das H: Es bekommt ein Auflösungszeichen, weil die Vorzeichnung "
      "sonst ein B daraus machen würde.",
      name_en="C harmonic minor on the grand staff",
      desc_en="C minor over two octaves and both staves, with the three flats of E flat major. "
      "Its raised seventh is B natural: it needs a natural sign, since the key signature "
      "would otherwise make it B flat.",
      bass="C3 D3 Eb3 F3 G3 Ab3 B3", treble="C4 D4 Eb4 F4 G4 Ab4 B4 C5", system=3, key=3,
      minor=2, interval=8, level=5),
    L("Harmonisch Moll in einer Tonart nach Wahl",
      "Die harmonische Molltonleiter in der Molltonart, die du wählst, mit ihrer Vorzeichnung "
      "und der erhöhten siebten Stufe als Versetzungszeichen vor der Note. Wiederhole die "
      "Lektion in immer neuen Tonarten." + MOLL_KEY_HINT_DE,
      name_en="Harmonic minor in the key of your choice",
      desc_en="The harmonic minor scale in the minor key you choose, with its key signature "
      "and the raised seventh as an accidental in front of the note. Play the lesson again "
      "in new keys." + MOLL_KEY_HINT_EN,
      treble="C4 D4 E4 F4 G#4 A4 B4 C5 D5 E5", key="?", transpose="T", minor=2,
      interval=5, level=5),
]

# ------------------------------------------------------------ instruments ---
# Lessons that name their instrument ("Instrument", an id of src/music/Instrument.cpp), in
# its clef and written range: the notes a beginner on it reads first, in a key players of
# that instrument meet early. Notes are named as written, except in the octave clefs, which
# name the pitch the clef reads (as the clef books do). The lessons of one instrument stand
# together, their levels rising.

INSTRUMENTE = [
    L("Sopranblockflöte: G, A, H, C und D",
      "Die ersten Griffe auf der Blockflöte greift die linke Hand: das H mit Daumen und "
      "erstem Finger, das A mit zwei, das G mit drei Fingern. Das C darüber nimmt Daumen und "
      "zweiten Finger, das D den zweiten Finger allein. Die Noten stehen vom G auf der "
      "zweiten bis zum D auf der vierten Linie.",
      name_en="Soprano recorder: G, A, B, C and D",
      desc_en="The first fingerings on the recorder belong to the left hand: B with the thumb "
      "and first finger, A with two fingers, G with three. C above takes the thumb and second "
      "finger, D the second finger alone. The notes run from G on the second line up to D on "
      "the fourth line.",
      treble="G4 A4 B4 C5 D5", instrument="recorder", interval=4, level=1),
    L("Sopranblockflöte: hinunter bis zum tiefen C",
      "Jetzt kommt die rechte Hand dazu: F, E, D und das tiefe C auf der Hilfslinie unter dem "
      "System, bei dem alle Löcher geschlossen sind. Das F greifst du auf der barocken Flöte "
      "mit dem Gabelgriff. Neun Töne vom tiefen C bis zum D auf der vierten Linie.",
      name_en="Soprano recorder: down to low C",
      desc_en="Now the right hand joins in: F, E, D and low C on the ledger line below the "
      "staff, with every hole closed. On a baroque recorder F takes the fork fingering. Nine "
      "notes from low C up to the D on the fourth line.",
      treble=naturals("C4", "D5"), instrument="recorder", interval=5, level=2),
    L("Querflöte: F-Dur in der ersten Oktave",
      "Viele Flötenschulen beginnen mit B, A und G und gehen von dort in die tiefe Oktave. "
      "Hier liest du die F-Dur-Tonleiter vom F im ersten Zwischenraum bis zum F auf der "
      "obersten Linie, mit dem b der Vorzeichnung auf der Mittellinie.",
      name_en="Flute: F major in the first octave",
      desc_en="Many flute methods start with B flat, A and G and go down into the low octave "
      "from there. Here you read the F major scale from the F in the first space up to the F "
      "on the top line, with the key signature's flat on the middle line.",
      treble="F4 G4 A4 Bb4 C5 D5 E5 F5", key=5, instrument="flute", interval=5, level=2),
    L("Klarinette in B: C bis G",
      "Die Klarinette beginnt in der tiefen Lage, die die linke Hand allein greift: Das G auf "
      "der zweiten Linie ist leer, für F, E, D und C kommen Daumen und Finger nacheinander "
      "dazu. Fünf Töne vom C unter dem System bis zum G.",
      name_en="Clarinet in B flat: C to G",
      desc_en="The clarinet starts in its low register, fingered by the left hand alone: G on "
      "the second line is open, and for F, E, D and C the thumb and the fingers join one "
      "after another. Five notes from the C below the staff up to G.",
      treble="C4 D4 E4 F4 G4", instrument="clarinet-bb", interval=4, level=1),
    L("Klarinette in B: tiefe Lage in F-Dur",
      "Mit der rechten Hand geht es hinunter bis zum F auf der dritten Hilfslinie unter "
      "dem System, und "
      "oben kommen die Kehltöne A und B dazu, die du mit den Klappen oben an der Klarinette "
      "greifst. Notiert ist F-Dur mit einem b, es klingt Es-Dur.",
      name_en="Clarinet in B flat: the low register in F major",
      desc_en="The right hand takes you down to the F on the third ledger line below the staff, "
      "and at the top the throat notes A and B flat join in, played with the keys at the top of the "
      "instrument. Written in F major with one flat, it sounds in E flat major.",
      treble="F3 G3 A3 Bb3 C4 D4 E4 F4 G4 A4 Bb4", key=5, instrument="clarinet-bb",
      interval=5, level=3),
    L("Klarinette in B: über den Registerwechsel",
      "Ab dem H auf der Mittellinie spielt die Klarinette mit der Überblasklappe eine "
      "Duodezime höher: Das H greifst du wie das tiefe E, das C wie das tiefe F. Hier wechseln "
      "die Töne von G-Dur zwischen beiden Lagen hin und her; klingend ist das F-Dur.",
      name_en="Clarinet in B flat: across the break",
      desc_en="From the B on the middle line up, the clarinet plays a twelfth higher with the "
      "register key: B takes the fingering of low E, C that of low F. Here the notes of G "
      "major cross between the two registers; they sound in F major.",
      treble="D4 E4 F#4 G4 A4 B4 C5 D5", key=7, instrument="clarinet-bb", interval=5,
      level=4),
    L("Altsaxophon in Es: G, A, H, C und D",
      "Wie auf der Blockflöte greift die linke Hand zuerst H, A und G. Das C darüber nimmt den "
      "Mittelfinger allein, das D ist der Griff des tiefen D mit der Oktavklappe. Die Noten "
      "stehen vom G auf der zweiten bis zum D auf der vierten Linie.",
      name_en="Alto saxophone in E flat: G, A, B, C and D",
      desc_en="As on the recorder, the left hand plays B, A and G first. C above takes the "
      "middle finger alone, and D is the fingering of low D with the octave key. The notes "
      "run from G on the second line up to D on the fourth line.",
      treble="G4 A4 B4 C5 D5", instrument="alto-sax", interval=4, level=1),
    L("Tenorsaxophon in B: vom D bis zum D",
      "Die Griffe sind dieselben wie auf dem Altsaxophon, nur klingt das Tenor tiefer. Eine "
      "Oktave vom D unter dem System bis zum D auf der vierten Linie: das tiefe D mit allen "
      "sechs Fingern, das hohe genauso mit der Oktavklappe.",
      name_en="Tenor saxophone in B flat: D to D",
      desc_en="The fingerings are those of the alto saxophone; only the tenor sounds lower. "
      "One octave from the D below the staff up to the D on the fourth line: low D with all "
      "six fingers down, the high one the same with the octave key.",
      treble=naturals("D4", "D5"), instrument="tenor-sax", interval=5, level=2),
    L("Trompete in B: C bis G",
      "Das C unter dem System und das G auf der zweiten Linie spielst du ohne Ventil, nur mit "
      "den Lippen; für das D drückst du das erste und dritte Ventil, für das E das erste und "
      "zweite, für das F das erste.",
      name_en="Trumpet in B flat: C to G",
      desc_en="The C below the staff and the G on the second line need no valve, only the "
      "lips; D takes the first and third valves, E the first and second, F the first.",
      treble="C4 D4 E4 F4 G4", instrument="trumpet-bb", interval=4, level=1),
    L("Trompete in B: vom tiefen G bis zum hohen C",
      "Unter dem C geht es mit den Ventilen hinunter bis zum G unter der zweiten Hilfslinie, "
      "oben mit festeren Lippen bis zum C im dritten Zwischenraum. Elf Töne, notiert in "
      "C-Dur, klingend in B-Dur.",
      name_en="Trumpet in B flat: from low G to high C",
      desc_en="Below C the valves take you down to the G below the second ledger line; above, "
      "firmer lips take you up to the C in the third space. Eleven notes, written in C major, "
      "sounding in B flat major.",
      treble=naturals("G3", "C5"), instrument="trumpet-bb", interval=5, level=3),
    L("Horn in F: C-Dur in der Mittellage",
      "Das Horn liest im Violinschlüssel und klingt eine Quinte tiefer. Anfänger beginnen in "
      "der Mittellage, vom C unter dem System bis zum C im dritten Zwischenraum: notiert "
      "C-Dur, klingend F-Dur.",
      name_en="Horn in F: C major in the middle register",
      desc_en="The horn reads the treble clef and sounds a fifth lower. Beginners start in the "
      "middle register, from the C below the staff up to the C in the third space: written in "
      "C major, sounding in F major.",
      treble=naturals("C4", "C5"), instrument="horn-f", interval=5, level=2),
    L("Violine: die leeren Saiten G, D, A, E",
      "Bevor ein Finger auf die Saite kommt, streichst du die vier leeren Saiten: das G unter "
      "zwei Hilfslinien unter dem System, das D direkt unter der untersten Linie, das A im "
      "zweiten und das E im vierten Zwischenraum.",
      name_en="Violin: the open strings G, D, A, E",
      desc_en="Before a finger touches a string you bow the four open strings: G below two "
      "ledger lines under the staff, D just below the bottom line, A in the second space and "
      "E in the fourth space.",
      treble="G3 D4 A4 E5", instrument="violin", interval=7, level=1),
    L("Violine: A-Dur auf A- und E-Saite",
      "Die erste Lage auf den beiden hohen Saiten: Auf der A-Saite greifen die Finger H, Cis "
      "und D, auf der E-Saite Fis, Gis und A. Die drei Kreuze der Vorzeichnung gelten für "
      "jedes F, C und G.",
      name_en="Violin: A major on the A and E strings",
      desc_en="First position on the two upper strings: on the A string the fingers play B, "
      "C sharp and D, on the E string F sharp, G sharp and A. The three sharps of the key "
      "signature count for every F, C and G.",
      treble="A4 B4 C#5 D5 E5 F#5 G#5 A5", key=9, instrument="violin", interval=5, level=2),
    L("Bratsche: G-Dur auf G- und D-Saite",
      "Die Bratsche liest im Altschlüssel, das Mittel-C steht auf der Mittellinie. Die leere "
      "G-Saite steht im ersten Zwischenraum, die D-Saite im dritten. In der ersten Lage "
      "greifst du A, H, C und E, Fis, G dazu: die G-Dur-Tonleiter bis zum G auf der obersten "
      "Linie.",
      name_en="Viola: G major on the G and D strings",
      desc_en="The viola reads the alto clef, with middle C on the middle line. The open G "
      "string stands in the first space, the D string in the third. In first position you add "
      "A, B, C and E, F sharp, G: the G major scale up to the G on the top line.",
      notes="G3 A3 B3 C4 D4 E4 F#4 G4", clef=ALTO, system=4, key=7, instrument="viola",
      interval=5, level=2),
    L("Bratsche: C-Dur von der C-Saite an",
      "Die tiefste Saite der Bratsche, das C, steht unter der ersten Hilfslinie unter dem "
      "System, das D auf ihr. Eine Oktave C-Dur auf C- und G-Saite, bis zum Mittel-C auf der "
      "Mittellinie.",
      name_en="Viola: C major from the C string",
      desc_en="The viola's lowest string, C, stands below the first ledger line under the "
      "staff, and D on that line. One octave of C major on the C and G strings, up to middle "
      "C on the middle line.",
      notes=naturals("C3", "C4"), clef=ALTO, system=4, instrument="viola", interval=5,
      level=3),
    L("Violoncello: D-Dur auf D- und A-Saite",
      "Das Cello liest meist im Bassschlüssel. Die leere D-Saite steht auf der Mittellinie, "
      "die A-Saite auf der obersten Linie; dazu greifen die Finger E, Fis, G und H, Cis, D. "
      "Das Cis steht auf der Hilfslinie über dem System.",
      name_en="Cello: D major on the D and A strings",
      desc_en="The cello reads mostly in the bass clef. The open D string sits on the middle "
      "line, the A string on the top line; the fingers add E, F sharp, G and B, C sharp, D. "
      "C sharp sits on the ledger line above the staff.",
      bass="D3 E3 F#3 G3 A3 B3 C#4 D4", system=2, key=2, instrument="cello", interval=5,
      level=2),
    L("Violoncello im Tenorschlüssel: D-Dur auf der A-Saite",
      "Weiter oben auf der A-Saite wechselt das Cello in den Tenorschlüssel, damit die Noten "
      "nicht auf viele Hilfslinien steigen. Das Mittel-C liegt hier auf der vierten Linie, "
      "die leere A-Saite auf der Mittellinie. Eine Oktave D-Dur von diesem A bis zum A über "
      "der ersten Hilfslinie.",
      name_en="Cello in the tenor clef: D major on the A string",
      desc_en="Higher up the A string the cello changes to the tenor clef, so that the notes "
      "do not climb onto many ledger lines. Middle C lies on the fourth line here, the open A "
      "string on the middle line. One octave of D major from that A up to the A above the "
      "first ledger line.",
      notes="A3 B3 C#4 D4 E4 F#4 G4 A4", clef=TENOR, system=5, key=2, instrument="cello",
      interval=5, level=4),
    L("Gitarre: H- und hohe E-Saite",
      "Die Gitarre liest im Violinschlüssel mit der kleinen 8 darunter. Die leere H-Saite "
      "steht auf der Mittellinie, C und D greifst du im ersten und dritten Bund; die leere "
      "hohe E-Saite steht im obersten Zwischenraum, F und G im ersten und dritten Bund.",
      name_en="Guitar: the B and high E strings",
      desc_en="The guitar reads the treble clef with a small 8 below it. The open B string "
      "sits on the middle line, and you fret C and D at the first and third frets; the open "
      "high E string sits in the top space, F and G at the first and third frets.",
      notes="B3 C4 D4 E4 F4 G4", clef=TREBLE_8VB, system=6, instrument="guitar", interval=4,
      level=1),
    L("Gitarre: erste Lage auf D-, G-, H- und E-Saite",
      "Jetzt kommen die mittleren Saiten dazu: die leere D-Saite unter dem System mit E und "
      "F, die leere G-Saite auf der zweiten Linie mit A. Elf Töne C-Dur vom D bis zum G über "
      "dem System, alle in der ersten Lage.",
      name_en="Guitar: first position on the D, G, B and E strings",
      desc_en="Now the middle strings join in: the open D string below the staff with E and "
      "F, the open G string on the second line with A. Eleven notes of C major from D up to "
      "the G above the staff, all in first position.",
      notes=naturals("D3", "G4"), clef=TREBLE_8VB, system=6, instrument="guitar",
      interval=5, level=2),
    L("E-Bass: die erste Lage",
      "Der E-Bass liest im Bassschlüssel mit der 8 darunter. Die leere E-Saite steht auf der "
      "ersten Hilfslinie unter dem System, die A-Saite im ersten Zwischenraum, die D-Saite "
      "auf der Mittellinie und die G-Saite im obersten Zwischenraum; die Töne dazwischen "
      "liegen in den ersten vier Bünden.",
      name_en="Bass guitar: first position",
      desc_en="The bass guitar reads the bass clef with an 8 below it. The open E string sits "
      "on the first ledger line below the staff, the A string in the first space, the D "
      "string on the middle line and the G string in the top space; the notes in between lie "
      "on the first four frets.",
      notes=naturals("E1", "B2"), clef=BASS_8VB, system=7, instrument="bass-guitar",
      interval=5, level=3),
    L("Sopran: G-Dur vom D bis zum G",
      "Wer singt, trifft den Ton, den das Klavier anschlägt. Die Sopranstimme liest im "
      "Violinschlüssel; hier die G-Dur-Tonleiter vom D unter dem System bis zum G über der "
      "obersten Linie, mit dem Fis der Vorzeichnung.",
      name_en="Soprano voice: G major from D to G",
      desc_en="A singer sings the note the piano plays. The soprano voice reads the treble "
      "clef; here the G major scale from the D below the staff up to the G above the top "
      "line, with the F sharp of the key signature.",
      treble="D4 E4 F#4 G4 A4 B4 C5 D5 E5 F#5 G5", key=7, instrument="voice-soprano",
      interval=5, level=2),
    L("Alt: hinunter bis zum A",
      "Die Altstimme liest ebenfalls im Violinschlüssel, liegt aber tiefer: Ihre tiefen Töne "
      "stehen unter dem System, das A auf der zweiten Hilfslinie, das H darüber und das "
      "Mittel-C auf der ersten. Elf Töne von diesem A bis zum D auf der vierten Linie.",
      name_en="Alto voice: down to A",
      desc_en="The alto voice reads the treble clef too, but lies lower: its low notes stand "
      "below the staff, A on the second ledger line, B above it and middle C on the first. "
      "Eleven notes from that A up to the D on the fourth line.",
      treble=naturals("A3", "D5"), instrument="voice-alto", interval=5, level=3),
    L("Tenor: F-Dur im Oktav-Violinschlüssel",
      "Tenöre lesen den Violinschlüssel mit der 8 darunter. Das C auf der Hilfslinie unter "
      "dem System ist das kleine c, das C im dritten Zwischenraum das Mittel-C. Die "
      "F-Dur-Tonleiter vom kleinen c bis zum F auf der obersten Linie.",
      name_en="Tenor voice: F major in the treble 8vb clef",
      desc_en="Tenors read the treble clef with an 8 below it. The C on the ledger line below "
      "the staff is the C an octave below middle C, and the C in the third space is middle C. "
      "The F major scale from that low C up to the F on the top line.",
      notes="C3 D3 E3 F3 G3 A3 Bb3 C4 D4 E4 F4", clef=TREBLE_8VB, system=6, key=5,
      instrument="voice-tenor", interval=5, level=3),
    L("Bass: G-Dur im Bassschlüssel",
      "Die Bassstimme liest im Bassschlüssel, vom G auf der untersten Linie bis zum Mittel-C "
      "auf der Hilfslinie darüber. Das Kreuz der Vorzeichnung steht auf der vierten Linie und "
      "macht jedes F zum Fis.",
      name_en="Bass voice: G major in the bass clef",
      desc_en="The bass voice reads the bass clef, from the G on the bottom line up to middle "
      "C on the ledger line above. The sharp of the key signature sits on the fourth line and "
      "turns every F into F sharp.",
      bass="G2 A2 B2 C3 D3 E3 F#3 G3 A3 B3 C4", system=2, key=7, instrument="voice-bass",
      interval=5, level=2),
]

# What a played key answers for each instrument: keys answer with the sounding pitch, the
# note names with the written one. Added to every description of the instrument book.
ANSWER_TRANSPOSED_DE = (" Auf der MIDI-Tastatur und dem Klavier im Bild antwortest du mit dem "
                        "Ton, der klingt: {}. Die Notennamen-Knöpfe und die Buchstabentasten "
                        "antworten mit dem notierten Namen.")
ANSWER_TRANSPOSED_EN = (" On a MIDI keyboard or the on-screen piano you answer with the pitch "
                        "that sounds: {}. The note-name buttons and the letter keys answer with "
                        "the written name.")
ANSWER_AT_PITCH = (" Die Noten klingen, wie sie notiert sind: Auf der MIDI-Tastatur und dem "
                   "Klavier im Bild ist die notierte Note auch die Taste.",
                   " The notes sound as written: on a MIDI keyboard or the on-screen piano "
                   "the written note is also the key.")
ANSWER_OCTAVE_CLEF = (" Die Noten klingen eine Oktave tiefer, als der Schlüssel ohne 8 sie "
                      "zeigen würde: Auf der MIDI-Tastatur und dem Klavier im Bild spielst du "
                      "die Taste eine Oktave tiefer, die Notennamen bleiben dieselben.",
                      " The notes sound an octave lower than the clef without the 8 would show "
                      "them: on a MIDI keyboard or the on-screen piano you play the key an "
                      "octave lower, and the note names stay the same.")


def transposed(de: str, en: str) -> tuple[str, str]:
    return ANSWER_TRANSPOSED_DE.format(de), ANSWER_TRANSPOSED_EN.format(en)


ANSWER_HINTS = {
    "recorder": transposed(
        "eine Oktave über der notierten Note, das notierte G ist also die Taste G eine "
        "Oktave höher",
        "an octave above the written note, so the written G is the G key an octave higher"),
    "clarinet-bb": transposed(
        "einen Ganzton unter der notierten Note, das notierte D ist also die Taste C",
        "a whole tone below the written note, so the written D is the key C"),
    "trumpet-bb": transposed(
        "einen Ganzton unter der notierten Note, das notierte D ist also die Taste C",
        "a whole tone below the written note, so the written D is the key C"),
    "alto-sax": transposed(
        "eine große Sexte unter der notierten Note, das notierte C ist also die Taste Es "
        "darunter",
        "a major sixth below the written note, so the written C is the E flat key below it"),
    "tenor-sax": transposed(
        "eine Oktave und einen Ganzton unter der notierten Note, das notierte D ist also die "
        "Taste C eine Oktave tiefer",
        "an octave and a whole tone below the written note, so the written D is the C key an "
        "octave lower"),
    "horn-f": transposed(
        "eine Quinte unter der notierten Note, das notierte C ist also die Taste F darunter",
        "a fifth below the written note, so the written C is the F key below it"),
    "flute": ANSWER_AT_PITCH,
    "violin": ANSWER_AT_PITCH,
    "viola": ANSWER_AT_PITCH,
    "cello": ANSWER_AT_PITCH,
    "voice-soprano": ANSWER_AT_PITCH,
    "voice-alto": ANSWER_AT_PITCH,
    "voice-bass": ANSWER_AT_PITCH,
    "guitar": ANSWER_OCTAVE_CLEF,
    "bass-guitar": ANSWER_OCTAVE_CLEF,
    "voice-tenor": ANSWER_OCTAVE_CLEF,
}

for _lesson in INSTRUMENTE:
    _de, _en = ANSWER_HINTS[_lesson.instrument]
    _lesson.desc += _de
    _lesson.desc_en += _en



# ------------------------------------------------ intervals and chords ---
# Stacks built from the lesson's notes: every interval or chord of the named kinds that the
# notes hold (an inversion's notes must all be in the lesson too). The notes are the key's
# scale over an octave or more, so that each named kind has several places to appear.

INTERVALLE_UND_AKKORDE = [
    L("Sekunden und Terzen",
      "Zwei Noten übereinander: Liegen sie auf Nachbarlinie und Nachbarzwischenraum, ist es "
      "eine Sekunde; liegen beide auf Linien oder beide in Zwischenräumen direkt "
      "übereinander, eine Terz. Klein oder groß hörst du am Abstand der Tasten.",
      name_en="Seconds and thirds",
      desc_en="Two notes stacked: a line and the space next to it make a second; two lines "
      "or two spaces next to each other make a third. Whether it is minor or major shows in "
      "the distance between the keys.",
      treble=naturals("C4", "C5"), interval=99, level=1, stack=1, kinds="m2|M2|m3|M3"),
    L("Quarten und Quinten",
      "Die Quinte reicht von Linie zu Linie (oder Zwischenraum zu Zwischenraum) über eine "
      "dazwischen, die Quarte von einer Linie zu einem Zwischenraum. Beide klingen leer und "
      "offen; zwischen F und H liegt die übermäßige Quarte.",
      name_en="Fourths and fifths",
      desc_en="A fifth reaches from line to line (or space to space) with one in between, a "
      "fourth from a line to a space. Both sound open and hollow; F to B is the augmented "
      "fourth.",
      treble=naturals("C4", "E5"), interval=99, level=1, stack=1, kinds="P4|P5"),
    L("Dur-Dreiklänge in Grundstellung",
      "Drei Noten auf drei Linien oder in drei Zwischenräumen übereinander: ein Dreiklang in "
      "Grundstellung, der Grundton unten. In C-Dur sind C, F und G Dur-Dreiklänge.",
      name_en="Major triads in root position",
      desc_en="Three notes on three lines or in three spaces stacked like a snowman: a triad "
      "in root position, its root at the bottom. In C major, C, F and G are major triads.",
      treble=naturals("C4", "G5"), interval=99, level=1, stack=2, kinds="maj",
      inversions="0"),
    L("Sexten, Septimen und Oktaven",
      "Die weiten Intervalle: Die Oktave verbindet zwei Noten gleichen Namens, die Septime "
      "liegt einen Schritt darunter, die Sexte zwei. Zähle die Linien und Zwischenräume von "
      "unten nach oben.",
      name_en="Sixths, sevenths and octaves",
      desc_en="The wide intervals: an octave joins two notes of the same name, a seventh lies "
      "one step below it, a sixth two. Count the lines and spaces from the bottom up.",
      treble=naturals("C4", "G5"), interval=99, level=2, stack=1, kinds="m6|M6|m7|M7|P8"),
    L("Intervalle im Bassschlüssel",
      "Dieselben Intervalle für die linke Hand: von der Sekunde bis zur Oktave zwischen dem "
      "C im zweiten Zwischenraum und dem Mittel-C.",
      name_en="Intervals in the bass clef",
      desc_en="The same intervals for the left hand: from the second to the octave between "
      "the C in the second space and middle C.",
      bass=naturals("C3", "C4"), system=2, interval=99, level=2, stack=1,
      kinds="m2|M2|m3|M3|P4|P5|m6|M6|P8"),
    L("Dur und Moll in Grundstellung",
      "Dur hat unten eine große Terz, Moll eine kleine; die Quinte ist in beiden rein. In "
      "C-Dur sind D, E und A Moll-Dreiklänge.",
      name_en="Major and minor in root position",
      desc_en="Major has a major third at the bottom, minor a minor one; the fifth is perfect "
      "in both. In C major, D, E and A are minor triads.",
      treble=naturals("C4", "A5"), interval=99, level=2, stack=2, kinds="maj|min",
      inversions="0"),
    L("Dreiklänge im Bassschlüssel",
      "Dur- und Moll-Dreiklänge in Grundstellung für die linke Hand, vom F unter dem System "
      "bis zum D über dem Mittel-C.",
      name_en="Triads in the bass clef",
      desc_en="Major and minor triads in root position for the left hand, from the F below "
      "the staff up to the D above middle C.",
      bass=naturals("F2", "D4"), system=2, interval=99, level=2, stack=2, kinds="maj|min",
      inversions="0"),
    L("Intervalle im großen Notensystem",
      "Die untere Note im Bassschlüssel, die obere im Violinschlüssel: Zähle über das "
      "Mittel-C hinweg, das zwischen den beiden Systemen liegt.",
      name_en="Intervals on the grand staff",
      desc_en="The lower note in the bass clef, the upper one in the treble clef: count "
      "across middle C, which lies between the two staffs.",
      bass=naturals("C3", "B3"), treble=naturals("C4", "C5"), system=3, interval=99,
      level=3, stack=1, kinds="m3|M3|P4|P5|m6|M6|P8"),
    L("Intervalle in D-Dur: zwei Kreuze",
      "Fis und Cis aus der Vorzeichnung verändern die Intervalle: D-Fis ist eine große Terz, "
      "G-Cis eine übermäßige Quarte.",
      name_en="Intervals in D major: two sharps",
      desc_en="F sharp and C sharp from the key signature change the intervals: D to F sharp "
      "is a major third, G to C sharp an augmented fourth.",
      treble="D4 E4 F#4 G4 A4 B4 C#5 D5 E5 F#5", key=2, interval=99, level=3, stack=1,
      kinds="M2|m3|M3|P4|A4|P5|m6|M6|P8"),
    L("Intervalle in B-Dur im Bassschlüssel",
      "Zwei Bs, B und Es, im Bassschlüssel: Es-A ist die übermäßige Quarte, B-D die große "
      "Terz über dem Grundton.",
      name_en="Intervals in B flat major in the bass clef",
      desc_en="Two flats, B flat and E flat, in the bass clef: E flat to A is the augmented "
      "fourth, B flat to D the major third above the home note.",
      bass="Bb2 C3 D3 Eb3 F3 G3 A3 Bb3 C4", system=2, key=10, interval=99, level=3,
      stack=1, kinds="m2|M2|m3|M3|P4|A4|P5|m6|M6|P8"),
    L("Dreiklänge: die erste Umkehrung",
      "Liegt der Grundton oben, steht die Terz im Bass: die erste Umkehrung (Sextakkord). "
      "Zwischen den beiden oberen Noten liegt dann eine Quarte.",
      name_en="Triads: the first inversion",
      desc_en="With the root on top, the third is in the bass: the first inversion. The two "
      "upper notes are then a fourth apart.",
      treble=naturals("C4", "A5"), interval=99, level=3, stack=2, kinds="maj|min",
      inversions="0|1"),
    L("Dreiklänge: die zweite Umkehrung",
      "Die Quinte im Bass: die zweite Umkehrung (Quartsextakkord). Unten liegt eine Quarte, "
      "darüber eine Terz.",
      name_en="Triads: the second inversion",
      desc_en="The fifth in the bass: the second inversion. A fourth lies at the bottom, a "
      "third above it.",
      bass=naturals("F2", "E4"), system=2, interval=99, level=4, stack=2, kinds="maj|min",
      inversions="0|1|2"),
    L("Vermindert und übermäßig",
      "Zwei kleine Terzen übereinander ergeben den verminderten Dreiklang (H-D-F), zwei "
      "große den übermäßigen (C-E-Gis). Das Gis steht als Versetzungszeichen vor der Note.",
      name_en="Diminished and augmented",
      desc_en="Two minor thirds stacked make the diminished triad (B-D-F), two major thirds "
      "the augmented one (C-E-G sharp). The G sharp stands as an accidental in front of the "
      "note.",
      treble="C4 D4 E4 F4 G4 G#4 A4 B4 C5 D5 E5 F5", interval=99, level=4, stack=2,
      kinds="maj|min|dim|aug", inversions="0"),
    L("Dreiklänge in A-Dur: drei Kreuze",
      "Die Dreiklänge der Tonleiter von A-Dur in Grundstellung und erster Umkehrung: A, D "
      "und E sind Dur, H, Cis und Fis Moll, Gis vermindert.",
      name_en="Triads in A major: three sharps",
      desc_en="The triads of the A major scale in root position and first inversion: A, D "
      "and E are major, B, C sharp and F sharp minor, G sharp diminished.",
      treble="C#4 D4 E4 F#4 G#4 A4 B4 C#5 D5 E5 F#5 G#5 A5", key=9, interval=99, level=4,
      stack=2, kinds="maj|min|dim", inversions="0|1"),
    L("Dreiklänge in E-Dur im Bassschlüssel",
      "Vier Kreuze: Fis, Cis, Gis und Dis. Die Dreiklänge von E-Dur für die linke Hand, in "
      "Grundstellung und erster Umkehrung.",
      name_en="Triads in E major in the bass clef",
      desc_en="Four sharps: F sharp, C sharp, G sharp and D sharp. The triads of E major for "
      "the left hand, in root position and first inversion.",
      bass="E2 F#2 G#2 A2 B2 C#3 D#3 E3 F#3 G#3 A3 B3 C#4", system=2, key=4, interval=99,
      level=4, stack=2, kinds="maj|min|dim", inversions="0|1"),
    L("Dreiklänge in As-Dur im großen Notensystem",
      "Vier Bs im großen Notensystem: Die Dreiklänge von As-Dur stehen in beiden Systemen "
      "und reichen auch über das Mittel-C hinweg, in allen drei Stellungen.",
      name_en="Triads in A flat major on the grand staff",
      desc_en="Four flats on the grand staff: the triads of A flat major stand in both "
      "staffs and also reach across middle C, in all three positions.",
      bass="Ab2 Bb2 C3 Db3 Eb3 F3 G3 Ab3 Bb3", treble="C4 Db4 Eb4 F4 G4 Ab4 Bb4 C5 Db5 Eb5",
      system=3, key=8, interval=99, level=4, stack=2, kinds="maj|min", inversions="0|1|2"),
    L("Dominantseptakkorde",
      "Ein Dur-Dreiklang mit kleiner Septime darüber: vier Noten auf vier Linien oder in vier "
      "Zwischenräumen. G7, C7 und D7 in allen vier Stellungen; in der dritten Umkehrung "
      "liegt die Septime im Bass.",
      name_en="Dominant seventh chords",
      desc_en="A major triad with a minor seventh on top: four notes on four lines or in four "
      "spaces. G7, C7 and D7 in all four positions; in the third inversion the seventh is in "
      "the bass.",
      treble="C4 D4 E4 F4 F#4 G4 A4 Bb4 B4 C5 D5 E5 F5 F#5 G5 A5 B5", interval=99,
      level=5, stack=2, kinds="dom7", inversions="0|1|2|3"),
    L("Septakkorde in F-Dur",
      "Die Septakkorde der Tonleiter von F-Dur in Grundstellung: große Septime auf F und B, "
      "Mollseptakkorde auf G, A und D, der Dominantseptakkord auf C und der halbverminderte "
      "auf E.",
      name_en="Seventh chords in F major",
      desc_en="The seventh chords of the F major scale in root position: major sevenths on F "
      "and B flat, minor sevenths on G, A and D, the dominant seventh on C and the "
      "half-diminished seventh on E.",
      treble="E4 F4 G4 A4 Bb4 C5 D5 E5 F5 G5 A5 Bb5", key=5, interval=99, level=5, stack=2,
      kinds="maj7|m7|dom7|hdim7", inversions="0"),
    L("Septakkorde im Bassschlüssel",
      "Septakkorde von G-Dur für die linke Hand, in Grundstellung und erster Umkehrung: Der "
      "Quintsextakkord hat die Terz im Bass und die Sekunde zwischen Septime und Grundton "
      "oben.",
      name_en="Seventh chords in the bass clef",
      desc_en="Seventh chords of G major for the left hand, in root position and first "
      "inversion: with the third in the bass, the seventh and the root make a second at the "
      "top.",
      bass="G2 A2 B2 C3 D3 E3 F#3 G3 A3 B3 C4 D4", system=2, key=7, interval=99, level=5,
      stack=2, kinds="dom7|maj7|m7", inversions="0|1"),
    L("Akkorde benennen in Es-Dur",
      "Drei Bs im großen Notensystem: Dur, Moll und Dominantseptakkorde in allen Stellungen. "
      "Hier nennst du jeden Akkord mit seinem Namen, statt ihn zu spielen.",
      name_en="Naming chords in E flat major",
      desc_en="Three flats on the grand staff: major, minor and dominant seventh chords in "
      "every position. Here you name each chord instead of playing it.",
      bass="Eb3 F3 G3 Ab3 Bb3", treble="C4 D4 Eb4 F4 G4 Ab4 Bb4 C5 D5 Eb5", system=3, key=3,
      interval=99, level=5, stack=2, kinds="maj|min|dom7", inversions="0|1|2", answer=2),
]

# ----------------------------------------------------------------- rhythm ---

# Bars of the rhythm examination by level; the lives are the level's, as elsewhere.
RHYTHM_BARS = {1: 8, 2: 8, 3: 12, 4: 12, 5: 16}
FIVE_NOTES = "C4 D4 E4 F4 G4"


def R(name, desc, *, level, takt, werte, tempo, rhythm=1, name_en, desc_en) -> Lesson:
    """A rhythm lesson. A rhythm-only one keeps the five notes C4-G4 for the other methods;
    its rhythm is written on one line and any key answers it."""
    return L(name, desc, level=level, treble=FIVE_NOTES, interval=4, rhythm=rhythm, takt=takt,
             werte=werte, tempo=tempo, takte=RHYTHM_BARS[level], name_en=name_en,
             desc_en=desc_en)


RHYTHMUS = [
    R("Viertel und Halbe", "Der erste Rhythmus im 4/4-Takt: Viertelnoten und halbe Noten. "
      "Zähle zum Metronom mit, 1 2 3 4, und spiele genau auf dem Klick; eine Halbe dauert "
      "zwei Schläge.", level=1, takt="4/4", werte="4|4|4|2", tempo=(60, 80),
      name_en="Quarters and halves", desc_en="The first rhythm in 4/4 time: quarter notes and "
      "half notes. Count along with the metronome, 1 2 3 4, and play right on the click; a "
      "half note lasts two beats."),
    R("Viertelpausen", "Die Viertelpause ist ein Schlag Stille: Zähle ihn mit, aber spiele "
      "nicht. Viertel, Halbe und Viertelpausen im 4/4-Takt.", level=1, takt="4/4",
      werte="4|4|4|2|p4", tempo=(60, 80), name_en="Quarter rests",
      desc_en="A quarter rest is one beat of silence: count it, but do not play. Quarters, "
      "halves and quarter rests in 4/4 time."),
    R("Ganze Noten und halbe Pausen", "Die ganze Note klingt den ganzen 4/4-Takt, vier "
      "Schläge lang; die halbe Pause schweigt zwei Schläge. Dazu Viertel und Halbe.",
      level=1, takt="4/4", werte="4|4|4|2|2|1|p2|p4", tempo=(60, 84),
      name_en="Whole notes and half rests", desc_en="The whole note sounds through the "
      "whole 4/4 bar, four beats long; the half rest is silent for two beats. With quarters "
      "and halves."),
    R("Zweivierteltakt", "Zwei Schläge im Takt, betont auf der Eins, wie in einem Marsch: "
      "Viertel, Halbe und Viertelpausen im 2/4-Takt.", level=2, takt="2/4",
      werte="4|4|4|2|p4", tempo=(60, 90), name_en="Two-four time",
      desc_en="Two beats to the bar, stressed on one, as in a march: quarters, halves and "
      "quarter rests in 2/4 time."),
    R("Dreivierteltakt", "Drei Schläge im Takt, wie im Walzer: 1 2 3. Viertel, Halbe und "
      "Viertelpausen im 3/4-Takt.", level=2, takt="3/4", werte="4|4|4|2|p4",
      tempo=(60, 90), name_en="Three-four time", desc_en="Three beats to the bar, as in a "
      "waltz: 1 2 3. Quarters, halves and quarter rests in 3/4 time."),
    R("Achtelnoten", "Zwei Achtel teilen einen Schlag: Zähle 1 und 2 und 3 und 4 und. "
      "Achtelpaare unter einem Balken, dazu Viertel und Halbe im 4/4-Takt.", level=2,
      takt="4/4", werte="4|4|4|8|8|8|8|2", tempo=(60, 80), name_en="Eighth notes",
      desc_en="Two eighths share one beat: count 1 and 2 and 3 and 4 and. Pairs of eighths "
      "under one beam, with quarters and halves in 4/4 time."),
    R("Achtel im Dreivierteltakt", "Achtel, Viertel, Halbe und Viertelpausen im 3/4-Takt: "
      "Die Achtel stehen paarweise unter einem Balken, ein Balken je Schlag.", level=2,
      takt="3/4", werte="4|4|8|8|8|8|2|p4", tempo=(60, 88),
      name_en="Eighths in three-four", desc_en="Eighths, quarters, halves and quarter rests "
      "in 3/4 time: the eighths stand in pairs under a beam, one beam to a beat."),
    R("Punktierte Halbe", "Der Punkt verlängert eine Note um die Hälfte: Die punktierte "
      "Halbe dauert drei Schläge und füllt einen 3/4-Takt. Dazu Viertel, Halbe und Achtel.",
      level=3, takt="3/4", werte="2.|2.|4|4|2|8|8", tempo=(60, 90),
      name_en="Dotted halves", desc_en="A dot makes a note half as long again: the dotted "
      "half lasts three beats and fills a bar of 3/4. With quarters, halves and eighths."),
    R("Achtelpausen", "Die Achtelpause schweigt einen halben Schlag. Wenn sie auf dem Schlag "
      "steht, kommt die Note danach auf das Und: 1 und.", level=3, takt="4/4",
      werte="4|4|8|8|8|8|p8|2|p4", tempo=(60, 80), name_en="Eighth rests",
      desc_en="An eighth rest is silent for half a beat. When it stands on the beat, the "
      "note after it comes on the and: 1 and."),
    R("Punktierte Viertel und Achtel", "Die punktierte Viertel dauert anderthalb Schläge, "
      "die Achtel danach kommt auf das Und des zweiten Schlags: 1 2 und.", level=3,
      takt="4/4", werte="4.|8|4.|8|4|4|2|8|8", tempo=(60, 80),
      name_en="Dotted quarter and eighth", desc_en="A dotted quarter lasts a beat and a "
      "half; the eighth after it comes on the and of the second beat: 1 2 and."),
    R("Haltebögen", "Ein Haltebogen verbindet zwei Noten gleicher Höhe zu einem Ton: Spiele "
      "die erste und halte sie durch die zweite. Lange Werte, die über die Taktmitte oder "
      "einen Schlag reichen, stehen so geschrieben.", level=3, takt="4/4",
      werte="4|4|2|2.|4.|8|8|8", tempo=(60, 80), name_en="Ties",
      desc_en="A tie joins two notes of the same pitch into one sound: play the first and "
      "hold it through the second. Long values that reach over the middle of the bar or "
      "over a beat are written this way."),
    R("Sechzehntel", "Vier Sechzehntel teilen einen Schlag: 1 e und e. Sechzehntel, Achtel "
      "und Viertel im 2/4-Takt, langsam.", level=4, takt="2/4",
      werte="4|4|8|8|8|8|16|16|16|16", tempo=(50, 72), name_en="Sixteenth notes",
      desc_en="Four sixteenths share one beat: 1 e and a. Sixteenths, eighths and quarters "
      "in 2/4 time, slowly."),
    R("Sechsachteltakt", "Im 6/8-Takt zählt man zwei Schläge zu je drei Achteln: 1 2 3 4 5 6. "
      "Das Metronom klickt die punktierte Viertel.", level=4,
      takt="6/8", werte="8|8|8|8|4|4.|4.|2.", tempo=(60, 90), name_en="Six-eight time",
      desc_en="In 6/8 time there are two beats of three eighths each: 1 2 3 4 5 6. The "
      "metronome clicks the dotted quarter."),
    R("Dreiachteltakt", "Ein Schlag zu drei Achteln im Takt, schwingend wie ein schneller "
      "Walzer. Das Metronom klickt die punktierte Viertel.",
      level=4, takt="3/8", werte="8|8|8|8|4|4.|p8", tempo=(90, 120),
      name_en="Three-eight time", desc_en="One beat of three eighths to the bar, swinging "
      "like a fast waltz. The metronome clicks the dotted quarter."),
    R("Achteltriolen", "Eine Triole teilt einen Schlag in drei gleiche Achtel: tri-o-le. "
      "Wechsle zwischen Triolen, Achtelpaaren und Vierteln.", level=4, takt="4/4",
      werte="4|4|t8|t8|8|8|2", tempo=(60, 84), name_en="Eighth-note triplets",
      desc_en="A triplet divides one beat into three equal eighths: tri-po-let. Change "
      "between triplets, pairs of eighths and quarters."),
    R("Synkopen", "Eine Note auf dem leichten Schlag, die über den betonten hinweg klingt: "
      "Die Halbe auf der Zwei hält durch die Drei. Spiele auf der Zwei, zähle weiter und "
      "spiele auf der Drei nicht neu an.", level=5, takt="4/4", werte="4|2|2|2|8|8|p4",
      tempo=(60, 88), name_en="Syncopation", desc_en="A note on a weak beat that sounds on "
      "over the strong one: the half note on two holds through three. Play on two, keep "
      "counting and do not play again on three."),
    R("Punktierte Achtel und Sechzehntel", "Die punktierte Achtel dauert drei Sechzehntel, "
      "die Sechzehntel danach kommt kurz vor dem nächsten Schlag: 1 - - a. Dazu Achtel und "
      "Viertel.", level=5, takt="2/4", werte="8.|16|8.|16|8|8|4|4", tempo=(50, 72),
      name_en="Dotted eighth and sixteenth", desc_en="A dotted eighth lasts three "
      "sixteenths; the sixteenth after it comes just before the next beat: 1 - - a. With "
      "eighths and quarters."),
    R("Töne im Takt: Viertel und Halbe", "Rhythmus und Töne zusammen: die fünf Töne C bis G "
      "im Violinschlüssel in Vierteln, Halben und Ganzen. Der Ton muss stimmen und pünktlich "
      "kommen.", level=2, rhythm=2, takt="4/4", werte="4|4|4|2|1|p4", tempo=(60, 72),
      name_en="Notes in time: quarters and halves", desc_en="Rhythm and pitch together: the "
      "five notes C to G in the treble clef in quarters, halves and wholes. The note must be "
      "right and come on time."),
    R("Töne im Takt: Achtel im Dreier", "Die fünf Töne C bis G im 3/4-Takt mit Achteln und "
      "punktierten Halben.", level=3, rhythm=2, takt="3/4", werte="4|4|4|8|8|2|2.",
      tempo=(60, 80), name_en="Notes in time: eighths in three",
      desc_en="The five notes C to G in 3/4 time with eighths and dotted halves."),
    R("Töne im Takt: punktierte Viertel", "Die fünf Töne C bis G mit punktierten Vierteln "
      "und Achteln im 4/4-Takt.", level=4, rhythm=2, takt="4/4",
      werte="4.|8|4|4|8|8|2|p4", tempo=(60, 80),
      name_en="Notes in time: dotted quarters", desc_en="The five notes C to G with dotted "
      "quarters and eighths in 4/4 time."),
    R("Töne im Takt: Sechsachteltakt", "Die fünf Töne C bis G im 6/8-Takt: zwei Schläge zu "
      "drei Achteln, punktierte Viertel und Viertel mit Achtel.", level=5, rhythm=2,
      takt="6/8", werte="8|8|8|4|8|4.|4.", tempo=(72, 96),
      name_en="Notes in time: six-eight", desc_en="The five notes C to G in 6/8 time: two "
      "beats of three eighths, dotted quarters and quarters with eighths."),
]

BOOKS = [
    Book("ViolinLektionen.ini.de", "A", "Violinschlüssel",
         "Notenlesen im Violinschlüssel für die rechte Hand: vom Mittel-C über Linien und "
         "Zwischenräume zu den Hilfslinien unter und über dem System, dann Kreuze, Bs und die "
         "ersten Tonarten.", "Treble clef", VIOLIN,
         desc_en="Reading the treble clef for the right hand: from middle C over the lines "
         "and spaces to the ledger lines below and above the staff, then sharps, flats and the "
         "first keys."),
    Book("BassLektionen.ini.de", "B", "Bassschlüssel",
         "Notenlesen im Bassschlüssel für die linke Hand: vom Mittel-C abwärts über Linien und "
         "Zwischenräume bis zu den Hilfslinien unten und oben, dann Kreuze, Bs und Tonarten.",
         "Bass clef", BASSBUCH,
         desc_en="Reading the bass clef for the left hand: from middle C downwards over the "
         "lines and spaces to the ledger lines below and above, then sharps, flats and keys."),
    Book("TonartenLektionen.ini.de", "C", "Tonarten",
         "Die Dur-Tonarten im Quintenzirkel, von C-Dur bis zu fünf Kreuzen und fünf Bs, in "
         "beiden Schlüsseln, im großen Notensystem und mit beiden Händen; dazu Lektionen, in "
         "denen du die Tonart selbst wählst.", "Keys", TONARTEN,
         desc_en="The major keys around the circle of fifths, from C major up to five sharps "
         "and five flats, in both clefs, on the grand staff and with both hands; and lessons "
         "where you choose the key yourself."),
    Book("Lektionen.ini.de", "D", "Grundkurs",
         "Der Kurs, mit dem das Programm startet: Violin- und Bassschlüssel im Wechsel, "
         "Hilfslinien, das große Notensystem, Vorzeichen, erste Tonarten und beide Hände.",
         "Basic course", GRUNDKURS,
         desc_en="The course the program starts with: treble and bass clef in turn, ledger "
         "lines, the grand staff, sharps and flats, the first keys and both hands."),
    # A book holds at most 24 lessons (the result code's lesson letter), so the four new
    # clefs, twelve lessons each, fill two books: the C clefs and the octave clefs.
    Book("SchluesselLektionen.ini.de", "E", "Schlüssel: Alt und Tenor",
         "Die C-Schlüssel: der Altschlüssel der Bratsche und der Tenorschlüssel von Cello, "
         "Fagott und Posaune. Je zwölf Lektionen: erst die Töne rund um das Mittel-C, dann das "
         "ganze System, Hilfslinien und Tonarten.", "Clefs: alto and tenor", ALT + TENOR_LESSONS,
         desc_en="The C clefs: the alto clef of the viola and the tenor clef of cello, bassoon "
         "and trombone. Twelve lessons each: first the notes around middle C, then the whole "
         "staff, ledger lines and keys."),
    Book("OktavSchluesselLektionen.ini.de", "F", "Schlüssel: eine Oktave tiefer",
         "Violin- und Bassschlüssel mit der 8 darunter: So lesen Gitarre und Tenorstimme, "
         "E-Bass und Kontrabass, die eine Oktave tiefer klingen als notiert. Je zwölf "
         "Lektionen: erst die Töne rund um die Schlüssellinie, dann das ganze System, "
         "Hilfslinien und Tonarten.", "Clefs: an octave lower", GITARRE + KONTRABASS,
         desc_en="The treble and bass clefs with an 8 below: read by guitar and tenor voice, "
         "bass guitar and double bass, which sound an octave lower than written. Twelve "
         "lessons each: first the notes around the clef's own line, then the whole staff, "
         "ledger lines and keys."),
    # The Keys book has room for three more lessons, the minor keys need more: a book of
    # their own.
    Book("MollLektionen.ini.de", "G", "Moll",
         "Die Molltonarten: natürliches, harmonisches und melodisches Moll, von a-Moll ohne "
         "Vorzeichen bis zu fis- und c-Moll, in beiden Schlüsseln und im großen Notensystem. "
         "Die erhöhte sechste und siebte Stufe steht als Versetzungszeichen vor der Note.",
         "Minor keys", MOLL,
         desc_en="The minor keys: natural, harmonic and melodic minor, from A minor without "
         "sharps or flats to F sharp and C minor, in both clefs and on the grand staff. The "
         "raised sixth and seventh stand as accidentals in front of the note."),
    Book("InstrumentLektionen.ini.de", "H", "Instrumente",
         "Die ersten Noten für Blockflöte, Querflöte, Klarinette, Saxophon, Trompete, Horn, "
         "Violine, Bratsche, Cello, Gitarre, E-Bass und die vier Stimmlagen, im Schlüssel und "
         "Tonumfang des Instruments. Bei Blockflöte, Klarinette, Saxophon, Trompete und Horn "
         "antwortet die Tastatur mit dem klingenden Ton.",
         "Instruments", INSTRUMENTE,
         desc_en="The first notes for recorder, flute, clarinet, saxophone, trumpet, horn, "
         "violin, viola, cello, guitar, bass guitar and the four voices, in the instrument's "
         "clef and range. For recorder, clarinet, saxophone, trumpet and horn a keyboard "
         "answers with the sounding pitch."),
    # Stacks: intervals, then triads, their inversions and seventh chords.
    Book("IntervallLektionen.ini.de", "I", "Intervalle und Akkorde",
         "Zwei, drei und vier Noten auf einmal lesen: Sekunden bis Oktaven, Dur- und "
         "Moll-Dreiklänge in Grundstellung und Umkehrungen, verminderte und übermäßige "
         "Dreiklänge und Septakkorde, im Violin- und Bassschlüssel und im großen Notensystem, "
         "bis zu vier Kreuzen und vier Bs.", "Intervals and chords", INTERVALLE_UND_AKKORDE,
         desc_en="Reading two, three and four notes at once: seconds to octaves, major and "
         "minor triads in root position and inversions, diminished and augmented triads and "
         "seventh chords, in the treble and bass clefs and on the grand staff, up to four "
         "sharps and four flats."),
    # Rhythm reading: rhythm only first, its levels rising, then rhythm with the five notes.
    Book("RhythmusLektionen.ini.de", "J", "Rhythmus",
         "Rhythmus lesen und im Takt zum Metronom spielen: Viertel, Halbe und Ganze mit ihren "
         "Pausen, Achtel, punktierte Noten, Haltebögen, Sechzehntel, Triolen und Synkopen im "
         "2/4-, 3/4-, 4/4-, 6/8- und 3/8-Takt; zuletzt Rhythmus und Töne zusammen auf den "
         "fünf Tönen C bis G.", "Rhythm", RHYTHMUS,
         desc_en="Reading rhythm and playing it in time to the metronome: quarter, half and "
         "whole notes with their rests, eighths, dotted notes, ties, sixteenths, triplets and "
         "syncopation in 2/4, 3/4, 4/4, 6/8 and 3/8; at the end rhythm and pitch together on "
         "the five notes C to G."),
]

# ---------------------------------------------------------------- writing ---

FILE_NOTE = "' Written by tools/lessons/make_lessons.py; change the course there."


def rhythm_suffix(lesson: Lesson, lang: str) -> str:
    """The tempo range (in 6/8 and 3/8 also as the dotted quarter the metronome clicks) and
    the rhythm examination."""
    low, high = lesson.tempo
    eighths = lesson.takt.endswith("/8")
    if lang == "de":
        dotted = (f" (punktierte Viertel {low * 2 // 3} bis {high * 2 // 3})"
                  if eighths else "")
        return (f" Tempo: {low} bis {high} Viertel pro Minute{dotted}. Prüfung: "
                f"{lesson.takte} Takte, {lesson.wrong} Leben.")
    dotted = f" (dotted quarter {low * 2 // 3} to {high * 2 // 3})" if eighths else ""
    return (f" Tempo: {low} to {high} quarter notes a minute{dotted}. Examination: "
            f"{lesson.takte} bars, {lesson.wrong} lives.")


def suffix(lesson: Lesson, lang: str) -> str:
    if lesson.rhythm:
        return rhythm_suffix(lesson, lang)
    if lang == "de":
        return (f" Prüfung: {lesson.right} Fragen in {lesson.time} Sekunden, "
                f"{lesson.wrong} Leben.")
    return (f" Examination: {lesson.right} questions in {lesson.time} seconds, "
            f"{lesson.wrong} lives.")


def lesson_lines(number: int, lesson: Lesson, lang: str) -> list[str]:
    if lang in ("de", "en"):
        name = lesson.name if lang == "de" else lesson.name_en
        desc = (lesson.desc if lang == "de" else lesson.desc_en) + suffix(lesson, lang)
    else:
        name, desc = translated(lesson, lang)
    lines = [
        f"[Lesen {number}]",
        f"Name={name}",
        "Noten=" + "|".join(str(v) for v in lesson.values()),
        f"System={lesson.system}",
        f"Tonart={lesson.key}",
        f"Transpose={lesson.transpose}",
    ]
    # The two optional keys only where they say something: every other lesson reads as
    # before, in a major key and open to the learner's own instrument.
    if lesson.minor:
        lines.append(f"Moll={lesson.minor}")
    if lesson.instrument:
        lines.append(f"Instrument={lesson.instrument}")
    if lesson.stack:
        lines.append(f"Stapel={lesson.stack}")
        lines.append(f"StapelArten={lesson.kinds}")
        if lesson.inversions:
            lines.append(f"Umkehrungen={lesson.inversions}")
        if lesson.span:
            lines.append(f"Spanne={lesson.span}")
        if lesson.answer:
            lines.append(f"StapelAntwort={lesson.answer}")
    if lesson.rhythm:
        lines += [f"Rhythmus={lesson.rhythm}", f"Takt={lesson.takt}", f"Werte={lesson.werte}",
                  f"TempoVon={lesson.tempo[0]}", f"TempoBis={lesson.tempo[1]}",
                  f"Takte={lesson.takte}"]
    return lines + [
        f"Intervall={lesson.interval}",
        f"ZweiHand={lesson.two_hands}",
        f"SpielZeit={lesson.time}",
        f"MaxRichtig={lesson.right}",
        f"MaxFalsch={lesson.wrong}",
        f"Level={lesson.level}",
        f"Beschreibung={desc}",
    ]


def write_ini(path: pathlib.Path, lines: list[str], utf8: bool = False) -> None:
    """Writes single-byte text, or with `utf8` UTF-8 behind a byte-order mark (the book
    file, whose names in Polish and later languages need letters beyond one byte)."""
    for line in lines:
        # A "[" anywhere else would end the section for the reader.
        if "[" in line and not (line.startswith("[") and line.endswith("]")):
            raise ValueError(f"{path.name}: '[' outside a section header: {line}")
    text = "\r\n".join(lines) + "\r\n"
    if utf8:
        path.write_bytes(b"\xef\xbb\xbf" + text.encode("utf-8"))
        return
    for ch in text:
        # Only characters that Windows-1252 and Latin-1 encode alike: the
        # program decodes files without a byte-order mark as Latin-1.
        if ord(ch) > 0xFF or 0x80 <= ord(ch) <= 0x9F:
            raise ValueError(f"{path.name}: character {ch!r} is not portable single-byte text")
    path.write_bytes(text.encode("cp1252"))


def lesson_file(title: str, lessons: list[Lesson], lang: str) -> list[str]:
    lines = [f"' Lesmora: {title}", FILE_NOTE, ""]
    for n, lesson in enumerate(lessons, start=1):
        lines += lesson_lines(n, lesson, lang)
        lines.append("")
    return lines[:-1]


# ----------------------------------------------------------- translations ---
# The further languages read their lesson names and descriptions from
# tools/lessons/lessons_XX.py: NAMES and DESCRIPTIONS map each English text to the
# language's own, and EXAM, RHYTHM and DOTTED are its sentences for the examination and the
# tempo. A book whose lessons are not all translated stays English in that language.
OTHER_LANGUAGES = ["fr", "it", "es", "nl", "pl"]
_WORDS: dict[str, object] = {}


def words(lang: str):
    """The translation module of a language, or None when there is none."""
    if lang not in _WORDS:
        here = pathlib.Path(__file__).resolve().parent
        if not (here / f"lessons_{lang}.py").exists():
            _WORDS[lang] = None
        else:
            sys.path.insert(0, str(here))
            _WORDS[lang] = importlib.import_module(f"lessons_{lang}")
    return _WORDS[lang]


def other_suffix(lesson: Lesson, module) -> str:
    if lesson.rhythm:
        low, high = lesson.tempo
        dotted = (module.DOTTED.format(low=low * 2 // 3, high=high * 2 // 3)
                  if lesson.takt.endswith("/8") else "")
        return module.RHYTHM.format(low=low, high=high, dotted=dotted, bars=lesson.takte,
                                    lives=lesson.wrong)
    return module.EXAM.format(right=lesson.right, time=lesson.time, lives=lesson.wrong)


def translated(lesson: Lesson, lang: str) -> tuple[str, str]:
    module = words(lang)
    name = module.NAMES.get(lesson.name_en, "")
    desc = module.DESCRIPTIONS.get(lesson.desc_en, "")
    if not name or not desc:
        raise KeyError(f"{lang}: no translation of lesson '{lesson.name_en}'")
    return name, desc + other_suffix(lesson, module)


def untranslated(book: Book, lang: str) -> list[str]:
    """The English names of the book's lessons that the language lacks."""
    module = words(lang)
    if module is None:
        return [lesson.name_en for lesson in book.lessons]
    return [lesson.name_en for lesson in book.lessons
            if not module.NAMES.get(lesson.name_en) or
            not module.DESCRIPTIONS.get(lesson.desc_en)]


def translated_file(book: Book, lang: str) -> str:
    return book.file[: -len(".de")] + "." + lang


def skeleton_entries(text_of, after_key: str) -> list[str]:
    """Each English text of the course once, book by book, with an empty translation."""
    out: list[str] = []
    seen: set[str] = set()
    for book in BOOKS:
        out.append(f"    # {book.title_en}")
        for text in map(text_of, book.lessons):
            if text not in seen:
                seen.add(text)
                out.append(f"    {text!r}:{after_key}'',")
    return out


def skeleton(lang: str) -> str:
    """A translation module with every English text of the course and no translations yet."""
    out = [f'"""Lesson names and descriptions in the language "{lang}", by their English text.',
           "", "Read by make_lessons.py; an empty text leaves the lesson's book English.", '"""',
           "", 'EXAM = ""', 'RHYTHM = ""', 'DOTTED = ""', "", "NAMES = {"]
    out += skeleton_entries(lambda lesson: lesson.name_en, " ")
    out += ["}", "", "DESCRIPTIONS = {"]
    out += skeleton_entries(lambda lesson: lesson.desc_en, "\n        ")
    return "\n".join(out + ["}", ""])


def translated_book_lines(path: pathlib.Path) -> dict[str, list[str]]:
    """The lines of the other languages ("Name.fr=", "Beschreibung.nl=") of each section of
    the existing book file: the translators write them, this script keeps them below the
    English lines of their book. "Datei.fr=" it writes itself, for a translated book."""
    kept: dict[str, list[str]] = {}
    if not path.exists():
        return kept
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = raw.decode("latin-1")
    section = ""
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif re.match(r"(Name|Beschreibung)\.(?!en=)[a-z]{2}=", line):
            kept.setdefault(section, []).append(line)
    return kept


def book_file(translated: dict[str, list[str]] | None = None) -> list[str]:
    translated = translated or {}
    lines = ["' Lesmora: Übungsbücher", FILE_NOTE, ""]
    for n, book in enumerate(BOOKS, start=1):
        lines += [
            f"[DE {n}]",
            f"Kurz={book.kurz}",
            f"Name={book.name}",
            f"Beschreibung={book.desc}",
            f"Datei={book.file}",
            f"Name.en={book.title_en}",
            f"Beschreibung.en={book.desc_en}",
            f"Datei.en={book.file_en()}",
            *translated.get(f"DE {n}", []),
            *[f"Datei.{lang}={translated_file(book, lang)}" for lang in OTHER_LANGUAGES
              if not untranslated(book, lang)],
            "Level=" + ",".join(str(v) for v in sorted({les.level for les in book.lessons})),
            "",
        ]
    return lines[:-1]


# ------------------------------------------------------------------- docs ---

KEY_NAMES = {0: "C", 1: "Db", 2: "D", 3: "Eb", 4: "E", 5: "F", 7: "G", 8: "Ab", 9: "A",
             10: "Bb", 11: "B"}
STAFF_NAMES = {1: "treble", 2: "bass", 3: "grand", 4: "alto (4)", 5: "tenor (5)",
               6: "treble 8vb (6)", 7: "bass 8vb (7)", "?": "chosen (?)"}


MINOR_NAMES = {0: "A", 1: "Bb", 2: "B", 3: "C", 4: "C#", 5: "D", 7: "E", 8: "F", 9: "F#",
               10: "G", 11: "G#"}
MINOR_FORMS = {1: "natural", 2: "harmonic", 3: "melodic"}
SOUNDING_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def transposition(instrument: str) -> int:
    """Semitones from written to sounding, from the program's instrument table."""
    from check_lessons import Report, instrument_table
    root = pathlib.Path(__file__).resolve().parents[2]
    return instrument_table(root / "src" / "music" / "Instrument.cpp", Report())[instrument][3]


def sounding_name(midi_number: int) -> str:
    return f"{SOUNDING_NAMES[midi_number % 12]}{midi_number // 12 - 1}"


def span(values: list[int]) -> str:
    if not values:
        return ""
    lo = min(values, key=midi)
    hi = max(values, key=midi)
    return pitch_name(lo) if lo == hi else f"{pitch_name(lo)}–{pitch_name(hi)}"


def range_text(lesson: Lesson) -> str:
    vals = lesson.values()
    if lesson.clef:
        steps = [staff_step(v) for v in vals]
        return (f"{span(vals)}, chroma {min(vals)}–{max(vals)}, "
                f"steps {min(steps)}–{max(steps)}")
    treble = [v for v in vals if v < 100]
    bass = [v for v in vals if v > 100]
    if lesson.system == "?":
        other = [v + 100 for v in treble]
        text = f"treble {span(treble)} / bass {span(other)}"
    elif treble and bass:
        text = f"bass {span(bass)}, treble {span(treble)}"
    else:
        text = span(treble or bass)
    if lesson.transpose in ("T", "?"):
        text += f" (written in {'A minor' if lesson.minor else 'C'}, moved to the chosen key)"
    shift = transposition(lesson.instrument) if lesson.instrument else 0
    if shift:
        lo, hi = min(midi(v) for v in vals) + shift, max(midi(v) for v in vals) + shift
        text += f", sounding {sounding_name(lo)}–{sounding_name(hi)}"
    return text


def key_text(lesson: Lesson) -> str:
    if lesson.minor:
        form = f"{MINOR_FORMS[lesson.minor]} minor (Moll {lesson.minor})"
        if lesson.key == "?":
            return f"chosen (? / T), {form}"
        return f"{MINOR_NAMES[lesson.key]} {form}, signature {lesson.key}"
    if lesson.key == "?" and lesson.transpose == "T":
        return "chosen (? / T)"
    if lesson.transpose == "?":
        sig = "no signature" if lesson.key == 0 else f"{KEY_NAMES[lesson.key]} signature"
        return f"{sig}, notes moved to the chosen key ({lesson.key} / ?)"
    if lesson.key == 0:
        return "C, no signature (0)"
    return f"{KEY_NAMES[lesson.key]} major ({lesson.key})"


def staff_text(lesson: Lesson) -> str:
    staff = STAFF_NAMES[lesson.system]
    return f"{staff}, `{lesson.instrument}`" if lesson.instrument else staff


def docs() -> str:
    out = [
        "# Lesson books",
        "",
        "The lessons shipped in the data archive, as written by "
        "`tools/lessons/make_lessons.py` (the course is data in that script; edit it there "
        "and run it, then `tools/lessons/check_lessons.py`).",
        "",
        "| Book (`Buch.ini`) | `Kurz` | File | Lessons |",
        "|---|---|---|---|",
    ]
    for n, book in enumerate(BOOKS, start=1):
        out.append(f"| DE {n} {book.name} ({book.title_en}) | {book.kurz} | `{book.file}` "
                   f"| {len(book.lessons)} |")
    out += [
        "",
        "Every book exists in German (`.de`) and English (`.en`): the same lessons, notes, "
        "keys and figures, with names and descriptions written for each language. "
        "`Buch.ini` names the German file in `Datei` and the English one in `Datei.en`, and "
        "the English title and description in `Name.en` and `Beschreibung.en`; the program "
        "reads the key with the current language's suffix where there is one. The start-up "
        "copy puts `Lektionen.ini.de` or `.en` into the user folder as the working copy "
        "`Lektionen.ini`. Book `D` makes the same course selectable in the browser, so that a "
        "result code always carries a book letter.",
        "",
        "French, Italian, Spanish, Dutch and Polish take their lesson names and descriptions "
        "from `tools/lessons/lessons_XX.py` (each English text with its translation, and the "
        "language's sentences for the examination and the tempo). A book whose lessons are "
        "all translated gets its own UTF-8 file (`.fr`, `.it`, ...) and `Datei.XX` in "
        "`Buch.ini`; any other book reads the English file in that language. "
        "`make_lessons.py --skeleton XX` prints an empty module for a further language.",
        "",
        "The two clef books (`E` and `F`) hold twelve lessons for each of the four clefs "
        "beside treble and bass, one clef after the other: `System` 4 alto (viola), 5 tenor "
        "(cello, bassoon, trombone), 6 treble 8vb (guitar, tenor voice), 7 bass 8vb (bass "
        "guitar, double bass). Their notes are chroma values of the clef's own hundred: 2xx "
        "alto, 3xx tenor, 4xx treble 8vb, 5xx bass 8vb, each c = v mod 100 in octave block "
        "k = c div 21 with spelling s = c mod 21 as in the treble clef. MIDI = base + 12k + "
        "semitones(s) with base 36 (alto, tenor, treble 8vb) or 12 (bass 8vb): the 8vb clefs "
        "read an octave below the treble and bass clefs, so their pitch names below are the "
        "sounding ones (the guitar's open G string on the second line is G3, chroma 434). The "
        "staff step is Y = step(s) + 7k + shift with shift -1 (alto), 1 (tenor), 0 (treble "
        "8vb), -2 (bass 8vb); the staff lines are Y 9, 11, 13, 15, 17, so middle C lies on "
        "Y 13 in the alto clef and Y 15 in the tenor clef. Each clef's lessons go from the "
        "notes round its reference line (level 1) over lines and spaces (2) and ledger lines "
        "and open strings (3) to keys (4) and the whole range with accidentals (5); the "
        "Range column gives the chroma values and staff steps, which "
        "`tools/lessons/check_lessons.py --steps` prints for every lesson. Since a book holds "
        "at most 24 lessons, the C clefs (alto, tenor) and the octave clefs (treble 8vb, bass "
        "8vb) are two books, and their levels rise within each clef.",
        "",
        "The minor book (`G`) names the form of each lesson's minor key in the key `Moll` "
        "(1 natural, 2 harmonic, 3 melodic; see `docs/minor-keys.md`) and keeps the relative "
        "major's signature in `Tonart`, so A minor is `Tonart` 0 and E minor 7. The raised "
        "sixth and seventh are written as notes with their own sharp or natural (G sharp in A "
        "minor, D sharp in E minor, E sharp in F sharp minor, B natural in C minor), which the "
        "staff prints against the bar. It runs from natural minor (levels 1 and 2) over "
        "harmonic minor (3) and melodic minor with two sharps or flats (4) to F sharp and C "
        "minor, the grand staff and a key of the learner's choice (5). The key-open lesson is "
        "written in A minor and moves like a major one; the loader writes each moved raised "
        "degree as that degree of the chosen minor key, and the checker loads it in all eleven "
        "keys the same way.",
        "",
        "The instrument book (`H`) names an instrument in each lesson (`Instrument`, an id of "
        "`src/music/Instrument.cpp`; see `docs/instruments.md`): the notes a beginner on it "
        "reads first, in its clef and written range, in a written key its players meet early "
        "(clarinet in written C, F and G, trumpet and horn in written C). The lessons of one "
        "instrument stand together with rising levels. Its Range column gives the written "
        "notes and, for a transposing instrument, the sounding ones: a MIDI keyboard and the "
        "on-screen piano answer with the sounding pitch, the note names with the written "
        "note, and every description says so for its instrument.",
        "",
        "The book of intervals and chords (`I`) asks stacks instead of single notes. Five "
        "optional keys, written after `Transpose` and read by `src/lessons/LektionStapel.cpp`, "
        "say which; a lesson without `Stapel` asks single notes, so every older lesson file "
        "reads as before:",
        "",
        "| Key | Values | Meaning |",
        "|---|---|---|",
        "| `Stapel` | `1`, `2` | 1 intervals (two notes), 2 chords (three or four notes); "
        "absent or 0: single notes |",
        "| `StapelArten` | `m2\\|M2\\|m3` ... or `maj\\|min\\|dom7` ... | the kinds asked, "
        "joined by \"\\|\": intervals `P1 A1 d2 m2 M2 A2 d3 m3 M3 A3 d4 P4 A4 d5 P5 A5 d6 m6 "
        "M6 A6 d7 m7 M7 A7 d8 P8` (the language keys `INT_0` to `INT_25`), chords `maj min dim "
        "aug sus2 sus4 6 m6 dom7 maj7 m7 hdim7 dim7` (`CHO_0` to `CHO_12`); the key's numbers "
        "also read; absent: every kind |",
        "| `Umkehrungen` | `0\\|1\\|2\\|3` | the inversions of a chord asked: 0 root "
        "position, 1 first (third in the bass), 2 second (fifth), 3 third (seventh or sixth); "
        "absent: root position only |",
        "| `Spanne` | semitones, at most 24 | the widest stack; absent or 0: 24, the most a "
        "staff shows readably with its ledger lines |",
        "| `StapelAntwort` | `0`, `1`, `2` | how a stack is answered: 0 as the settings say, "
        "1 by playing all its notes, 2 by naming it |",
        "",
        "The stacks come from the lesson's own notes: every pair of notes an allowed interval "
        "apart, and every chord of an allowed kind and inversion whose notes are all the "
        "lesson's (the same pitch spelled the same; on the grand staff a chord may take its "
        "notes from both staffs, and an inverted chord's root may lie an octave above a "
        "lesson note). So the notes are the key's scale over an octave or more, and a chord "
        "with an accidental (the G sharp of C augmented) needs that note in the lesson. A "
        "lesson naming a kind its notes cannot build says so on standard output and asks "
        "nothing; a `Spanne` over 24, or a kind or inversion wider than the `Spanne`, is "
        "refused the same way, and by the checker and the lesson wizard. The checker "
        "(`tools/lessons/check_lessons.py`) rebuilds the stacks of every shipped stack "
        "lesson in every key and staff the browser offers. In the program, the pool over "
        "stacks gives each stack three lots; a stack answered wrongly gains two (at most 24), "
        "one answered right loses one, down to one. The lesson wizard makes such lessons: "
        "after the preview it asks whether a question shows one note, an interval, a major "
        "or minor triad, a triad also inverted or a seventh chord also inverted, then the "
        "largest span; it refuses a span over 24 semitones, a span narrower than a chosen "
        "chord in one of its positions, and notes that build no such stack, and saves only "
        "the kinds the notes build.",
        "",
        "The rhythm book (`J`) asks when a note is played. Six optional keys, written after "
        "`Transpose` and read by `src/lessons/LektionRhythmus.cpp`, say how; a lesson without "
        "`Rhythmus` asks notes as every older file does, and its other rhythm keys are not "
        "read:",
        "",
        "| Key | Values | Meaning |",
        "|---|---|---|",
        "| `Rhythmus` | `0`, `1`, `2` | 0 or absent: no rhythm; 1 rhythm only (written on one "
        "line, any key, the space bar or a click on the drum pad answers); 2 rhythm with "
        "pitch (the lesson's `Noten`, the note must be right and on time) |",
        "| `Takt` | `2/4`, `3/4`, `4/4`, `6/8`, `3/8` | the time signature; absent: 4/4 |",
        "| `Werte` | tokens joined by \"\\|\" | the values a bar is filled from: `1` whole, `2` "
        "half, `4` quarter, `8` eighth, `16` sixteenth; a trailing `.` dots a value (`2.`, "
        "`4.`, `8.`; not `1.` or `16.`), a leading `p` makes it a rest (`p4`, `p8`); `t8` is "
        "a group of three triplet eighths filling one quarter (not in 6/8 and 3/8). A token "
        "named more often is drawn more often |",
        "| `TempoVon`, `TempoBis` | 30 to 240 | the tempo range in quarter notes per minute "
        "(in 6/8 and 3/8 the metronome clicks the dotted quarter, two thirds of it); practice "
        "starts at `TempoVon`, rises a step after a clean bar and falls after a poor one. "
        "Absent: `TempoVon` is `Tempo` (or 60), `TempoBis` is `TempoVon` |",
        "| `Takte` | 1 to 64 | bars of the examination; absent: 8. `MaxFalsch` gives its "
        "lives |",
        "",
        "Bad input loads with one line on standard output each: an unknown value token is "
        "left out and named; values that cannot fill the time signature exactly (say `2.` "
        "alone in 4/4), values that are all rests, no values at all, or a time signature "
        "other than the five leave the lesson asking nothing rhythmic; a tempo outside 30 to "
        "240 is clamped; `TempoVon` above `TempoBis` is swapped; a `Rhythmus`, `Takte` or "
        "tempo that is no number reads as its default; `Rhythmus` 2 without notes reads as "
        "1. The checker refuses all of these in shipped books and checks with a small fill "
        "search that every lesson's values fill its signature, each value placed where the "
        "program's bar filling (`src/music/Rhythmus.h`) may begin it: eighths on the eighth, "
        "sixteenths on the sixteenth, quarters and longer on the beat (in 6/8 and 3/8 a "
        "quarter on any eighth), dotted eighths and triplets on the beat. So a drawn bar "
        "never begins a quarter on the and; the syncopation lesson holds a half note from the "
        "second beat over the third. A rhythm-only lesson keeps "
        "the five notes C4 to G4 for the other methods. Its lessons run from quarters and "
        "halves in 4/4 at a slow tempo over rests, whole notes, 2/4 and 3/4, eighths, dotted "
        "halves, eighth rests, the dotted quarter with an eighth, ties (long values written "
        "over the middle of the bar or over a beat), sixteenths, 6/8 and 3/8, triplets, "
        "syncopation and the dotted eighth with a sixteenth (levels 1 to 5), then four "
        "lessons of rhythm with pitch on C4 to G4 (levels 2 to 5). The examination has 8 "
        "bars at levels 1 and 2, 12 at levels 3 and 4, 16 at level 5.",
        "",
        "How the course is graded: level 1 reads landmark notes around middle C (treble C4 and "
        "G4, bass F3 and C4) in five-note positions with `Intervall` 4 (steps and thirds); "
        "level 2 widens to an octave, lines and spaces and the first grand-staff reading; "
        "level 3 brings ledger lines above and below, skips and two octaves, and the first "
        "two-handed lesson; level 4 accidentals and key signatures; level 5 wide ranges, keys "
        "with many accidentals, transposition and free leaps. Within a book the figures for "
        "the examination grow with the level (60 s / 15 questions / 10 lives at level 1 up to "
        "150 s / 40 questions / 5 lives at level 5).",
        "",
        "Columns: **Staff** is `System` (chosen (?) means the browser offers treble, bass or "
        "both); **Key** is `Tonart` and `Transpose`; **Range** gives the written notes as "
        "pitch names (C4 = middle C, B = B natural); **Int.** is `Intervall`, the largest step "
        "in semitones while practising (it grows by one every ten seconds); **2H** is "
        "`ZweiHand`; **Exam** is `SpielZeit` s / `MaxRichtig` questions / `MaxFalsch` lives.",
    ]
    for n, book in enumerate(BOOKS, start=1):
        out += ["", f"## {book.name} ({book.title_en}) — `{book.file}`", ""]
        out += ["| No. | Name (de / en) | Level | Staff | Key | Range | Int. | 2H | Exam |",
                "|---|---|---|---|---|---|---|---|---|"]
        for i, les in enumerate(book.lessons, start=1):
            name = f"{les.name} / {les.name_en}"
            out.append(
                f"| {i} | {name} | {les.level} | {staff_text(les)} | {key_text(les)} "
                f"| {range_text(les)} | {les.interval} | {les.two_hands} "
                f"| {les.time} s / {les.right} / {les.wrong} |")
        rhythmic = [(i, les) for i, les in enumerate(book.lessons, start=1) if les.rhythm]
        if rhythmic:
            out += ["", "| No. | `Rhythmus` | `Takt` | `Werte` | Tempo | `Takte` |",
                    "|---|---|---|---|---|---|"]
            for i, les in rhythmic:
                kind = "rhythm only" if les.rhythm == 1 else "with pitch"
                out.append(f"| {i} | {les.rhythm} ({kind}) | {les.takt} "
                           f"| {les.werte.replace('|', ' ')} | {les.tempo[0]}-{les.tempo[1]} "
                           f"| {les.takte} |")
        stacked = [(i, les) for i, les in enumerate(book.lessons, start=1) if les.stack]
        if stacked:
            out += ["", "| No. | `Stapel` | `StapelArten` | `Umkehrungen` | `Spanne` "
                    "| `StapelAntwort` |", "|---|---|---|---|---|---|"]
            for i, les in stacked:
                kind = "intervals" if les.stack == 1 else "chords"
                out.append(f"| {i} | {les.stack} ({kind}) | {les.kinds.replace('|', ' ')} "
                           f"| {les.inversions.replace('|', ' ') or '-'} | {les.span or '-'} "
                           f"| {les.answer} |")
    out += [
        "",
        "## Format decisions",
        "",
        "- Lesson files are Windows-1252 with CR LF line ends and use only characters that "
        "Windows-1252 and Latin-1 encode alike (no curly quotes or dashes), because a file "
        "without a byte-order mark is decoded as Latin-1. `Buch.ini` is UTF-8 behind a "
        "byte-order mark (CR LF), so that book names in Polish and any later language keep "
        "their letters; the program detects the mark and still reads a single-byte book file "
        "of old. No value contains \"[\", which would end the section for the reader.",
        "- Every lesson writes all twelve keys the program reads, in the order `Name`, `Noten`, "
        "`System`, `Tonart`, `Transpose`, `Intervall`, `ZweiHand`, `SpielZeit`, `MaxRichtig`, "
        "`MaxFalsch`, `Level`, `Beschreibung`. A minor lesson adds `Moll` and an instrument's "
        "lesson `Instrument` after `Transpose`; the others write neither, so they read as "
        "major lessons open to the learner's own instrument. `Oktave`, `Notenfenster` and "
        "the \"-\" separator are not written: nothing reads them.",
        "- A minor lesson holds the raised degrees of its form and no others: natural minor "
        "neither the raised sixth nor the raised seventh, harmonic minor the raised seventh "
        "and not the natural one (nor a raised sixth), melodic minor (rising) both raised "
        "degrees and neither natural one. Its notes are spelled as the signature's scale plus "
        "those raised degrees, also after every transposition; G sharp minor's raised seventh, "
        "F double sharp, is the one written as its natural twin G.",
        "- A lesson that names an instrument has a `System` the instrument reads (the checker "
        "keeps a list per instrument and compares the ids and usual clefs with the program's "
        "table), and every note lies within the instrument's written range, so the loader "
        "leaves none out.",
        "- Lesson 1 of every file has a fixed staff, a fixed key and one hand, since it is "
        "loaded at start-up without the browser.",
        "- Notes of a lesson are written lower staff first, each staff ascending, so that "
        "\"learn and see\" shows them as scales.",
        "- A `System` \"?\" lesson holds treble values only. The loader moves them into the "
        "bass clef by adding 100, which sounds two octaves lower and sits a third lower on the "
        "staff, and choosing both staves doubles them; the ranges were picked to need few "
        "ledger lines in either clef (treble F4–G5 is bass F2–G3).",
        "- Lessons with a chosen key (`Tonart` \"?\" with `Transpose` \"T\", or `Tonart` 0 with "
        "`Transpose` \"?\") are written in C with natural notes. Most span more than an octave "
        "per staff, so that the loader's range keeping folds a transposed note back into the "
        "written range by octaves; the right hand of the two-handed one is a five-note position "
        "that simply moves with the key (A major puts it at A3–E4). The checker loads every "
        "such lesson in all eleven keys and every offered staff.",
        "- Fixed-key lessons use only the scale notes of their key, spelled as the key "
        "signature spells them. Lessons in C with accidentals use the black keys spelled as "
        "sharps or flats, never Cb, Fb, E# or B#.",
        "- Two-handed lessons offer the left hand at least two notes a third or a sixth below "
        "every right-hand note (checked for every chosen key), so the random draw finds a "
        "consonant partner.",
        "- All notes, also after every possible transposition, sound within MIDI 24–89, the "
        "range of the piano samples (an instrument's lesson counts its notes as they sound), "
        "and every file has at most 24 lessons so that the "
        "lesson letter of a result code stays within A–Z.",
        "",
    ]
    return "\n".join(out)


def main() -> int:
    if len(sys.argv) > 2 and sys.argv[1] == "--skeleton":
        print(skeleton(sys.argv[2]), end="")
        return 0
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2]
    assets = root / "assets"
    assets.mkdir(exist_ok=True)
    write_ini(assets / "Buch.ini", book_file(translated_book_lines(assets / "Buch.ini")),
              utf8=True)
    english_books: dict[str, list[str]] = {lang: [] for lang in OTHER_LANGUAGES}
    for book in BOOKS:
        write_ini(assets / book.file, lesson_file(book.name, book.lessons, "de"))
        write_ini(assets / book.file_en(), lesson_file(book.title_en, book.lessons, "en"))
        for lang in OTHER_LANGUAGES:
            path = assets / translated_file(book, lang)
            if untranslated(book, lang):
                path.unlink(missing_ok=True)
                english_books[lang].append(book.title_en)
            else:
                write_ini(path, lesson_file(book.title_en, book.lessons, lang), utf8=True)
    for lang, books in english_books.items():
        if books and words(lang) is not None:
            print(f"{lang}: {len(books)} of {len(BOOKS)} books stay English, their lessons not "
                  f"all translated: {', '.join(books)}")
    (root / "docs").mkdir(exist_ok=True)
    (root / "docs" / "lessons.md").write_text(docs(), encoding="utf-8")
    total = sum(len(b.lessons) for b in BOOKS)
    print(f"wrote {len(BOOKS)} books, {total} lessons, and docs/lessons.md under {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
