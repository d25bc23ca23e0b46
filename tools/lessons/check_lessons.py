#!/usr/bin/env python3
"""Checks the lesson books in assets/ the way the program reads them.

The program finds sections and keys with plain substring searches, so this
checker reads every value the same way ("[" + section + "]" from the start of
the text, the body up to the next "[", LF + key + "=" in the body, the value up
to the CR) and compares it with a strict line-by-line parse. It then loads every
lesson as the loader does, for every staff and key the browser can pick, and
checks the notes that come out: spelled as the key's scale (a minor lesson's
raised sixth and seventh as its form names them), and for a lesson that names an
instrument in a clef that instrument reads and within its written range, which it
takes from the program's table in src/music/Instrument.cpp.

Usage: python3 tools/lessons/check_lessons.py [--steps] [assets folder]
With --steps it also prints, for every lesson, the range of its notes: pitch names, chroma
values, MIDI numbers and staff steps (lines at 9..17) with the ledger lines they need.
Exit status 0 when every check passes, 1 otherwise.
"""

from __future__ import annotations

import pathlib
import re
import sys

GERMAN_FILES = ["Lektionen.ini.de", "ViolinLektionen.ini.de", "BassLektionen.ini.de",
                "TonartenLektionen.ini.de", "SchluesselLektionen.ini.de",
                "OktavSchluesselLektionen.ini.de", "MollLektionen.ini.de",
                "InstrumentLektionen.ini.de", "IntervallLektionen.ini.de",
                "RhythmusLektionen.ini.de"]
# Every book in both languages: the same lessons, names and descriptions translated.
LESSON_FILES = GERMAN_FILES + [f[: -len(".de")] + ".en" for f in GERMAN_FILES]
REQUIRED_BOOK_FILES = ["ViolinLektionen.ini.de", "BassLektionen.ini.de",
                       "TonartenLektionen.ini.de", "SchluesselLektionen.ini.de",
                       "OktavSchluesselLektionen.ini.de", "MollLektionen.ini.de",
                       "InstrumentLektionen.ini.de", "IntervallLektionen.ini.de",
                       "RhythmusLektionen.ini.de"]
LESSON_KEYS = ["Name", "Noten", "System", "Tonart", "Transpose", "Intervall", "ZweiHand",
               "SpielZeit", "MaxRichtig", "MaxFalsch", "Level", "Beschreibung"]
# The stack keys: a lesson that asks intervals or chords (see docs/lessons.md).
STACK_KEYS = ["Stapel", "StapelArten", "Umkehrungen", "Spanne", "StapelAntwort"]
# The rhythm keys: a lesson that asks rhythm reading (see docs/lessons.md).
RHYTHM_KEYS = ["Rhythmus", "Takt", "Werte", "TempoVon", "TempoBis", "Takte"]
OPTIONAL_LESSON_KEYS = (["Oktave", "Notenfenster", "-", "Moll", "Instrument"] + STACK_KEYS
                        + RHYTHM_KEYS)
# "Moll": the form of a minor key; written only for minor lessons.
NATURAL_MINOR, HARMONIC_MINOR, MELODIC_MINOR = 1, 2, 3
BOOK_KEYS = ["Kurz", "Name", "Beschreibung", "Datei", "Level"]
# The English title, description and lesson file, read in place of the plain key in English.
ENGLISH_BOOK_KEYS = ["Name.en", "Beschreibung.en", "Datei.en"]


def other_language_book_keys(assets: pathlib.Path) -> list[str]:
    """The title, description and lesson file of every other language of Sprachen.ini,
    each optional: a language without them reads the English ones."""
    path = assets / "Sprachen.ini"
    if not path.exists():
        return []
    keys, inside = [], False
    for line in path.read_text(encoding="utf-8-sig").splitlines():
        line = line.strip()
        if line.startswith("["):
            inside = line == "[Sprachen]"
        elif inside and "=" in line and not line.startswith(";"):
            code = line.split("=", 1)[0].strip().lower()
            if code not in ("de", "en"):
                keys += [f"Name.{code}", f"Beschreibung.{code}", f"Datei.{code}"]
    return keys

INTERVALS = {4, 5, 7, 8, 10, 22, 99, 999}
KEYS = [0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11]          # 6 is no supported key
MAX_NOTES = 149
SAMPLE_LOW, SAMPLE_HIGH = 24, 89                     # MIDI range of the piano samples

# Spelling index 0..20: letter step, semitones above the block's C.
STEP = [i // 3 for i in range(21)]
SEMITONES = [-1, 0, 1, 1, 2, 3, 3, 4, 5, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12]
NAMES = ["Cb", "C", "C#", "Db", "D", "D#", "Eb", "E", "E#", "Fb", "F", "F#", "Gb", "G",
         "G#", "Ab", "A", "A#", "Bb", "B", "B#"]
ODD_SPELLINGS = {0, 8, 9, 20}                        # Cb, E#, Fb, B#

# Key signature: letters altered (C D E F G A B) and kind (1 sharps, 2 flats).
SIGNATURE = {
    0: ("0000000", 0), 1: ("0110111", 2), 2: ("1001000", 1), 3: ("0010011", 2),
    4: ("1101100", 1), 5: ("0000001", 2), 7: ("0001000", 1), 8: ("0110011", 2),
    9: ("1001100", 1), 10: ("0010001", 2), 11: ("1101110", 1),
}

# Rows "Einfach1".."Einfach11" of the transposition table ("Listen.ini").
EINFACH = {
    1: "22|24|25|25|27|28|28|31|33|31|33|34|34|36|37|37|39|40|40|22|24",
    2: "23|25|26|27|28|31|31|32|34|32|34|35|36|37|38|39|40|22|22|23|25",
    3: "25|27|28|28|31|32|33|34|36|34|36|37|37|39|40|40|22|23|24|25|27",
    4: "27|28|31|31|32|34|34|35|37|35|37|38|39|40|22|22|23|25|25|26|28",
    5: "28|31|32|33|34|35|36|37|38|37|39|40|40|22|23|24|25|26|27|28|31",
    7: "32|34|35|36|37|38|39|40|22|40|22|23|24|25|26|27|28|31|31|32|34",
    8: "34|36|37|37|39|40|40|22|24|22|24|25|25|27|28|28|31|32|33|34|36",
    9: "35|37|38|39|40|22|22|23|25|24|25|26|27|28|31|31|32|34|34|35|37",
    10: "37|39|40|40|22|23|24|25|27|25|27|28|28|31|32|33|34|35|36|37|39",
    11: "38|40|22|22|23|25|25|26|28|26|28|31|31|32|34|34|35|37|37|38|40",
}
TRANSPOSE_TABLE = {t: [int(v) % 21 for v in row.split("|")] for t, row in EINFACH.items()}


# ------------------------------------------------------------ pitch model ---

# A chroma value v is clef n = v // 100 with c = v % 100 (1..90): octave block c // 21,
# spelling c % 21. Per clef: the MIDI number of block 0's C, the staff step of block 0's C,
# its name, and the System of a lesson in that clef alone. The 8vb clefs read an octave
# below the treble and bass clefs.
CLEFS = {
    0: (48, 0, "treble", "1"),
    1: (24, -2, "bass", "2"),
    2: (36, -1, "alto", "4"),
    3: (36, 1, "tenor", "5"),
    4: (36, 0, "treble 8vb", "6"),
    5: (12, -2, "bass 8vb", "7"),
}
# The clefs a lesson's notes may be written in, by its System.
CLEFS_OF_SYSTEM = {"1": {0}, "2": {1}, "3": {0, 1}, "?": {0}, "4": {2}, "5": {3}, "6": {4},
                   "7": {5}}
CLEF_SYSTEMS = ("4", "5", "6", "7")
# Staff steps: lines at 9, 11, 13, 15, 17. A lesson of the clef books stays within three
# ledger lines below (step 3) and above (step 23) and the notes just beyond them.
LOWEST_STEP, HIGHEST_STEP = 2, 24
# The note each clef is named after, as a chroma value: its first lesson holds it.
REFERENCE_NOTE = {"4": 243, "5": 343, "6": 434, "7": 552}   # C4, C4, G3, F2


def clef(v: int) -> int:
    return v // 100


def valid_chroma(v: int) -> bool:
    return clef(v) in CLEFS and 1 <= v % 100 <= 90


def midi(v: int) -> int:
    c = v % 100
    return CLEFS[clef(v)][0] + 12 * (c // 21) + SEMITONES[c % 21]


def staff_step(v: int) -> int:
    c = v % 100
    return STEP[c % 21] + 7 * (c // 21) + CLEFS[clef(v)][1]


def spelling(v: int) -> int:
    return (v % 100) % 21


def name(v: int) -> str:
    octave = (midi(v) - SEMITONES[spelling(v)]) // 12 - 1
    suffix = "" if clef(v) == 0 else f"({CLEFS[clef(v)][2]})"
    return f"{NAMES[spelling(v)]}{octave}{suffix}"


def scale_spellings(key: int) -> set[int]:
    altered, kind = SIGNATURE[key]
    result = set()
    for letter in range(7):
        acc = 1
        if altered[letter] == "1":
            acc = 2 if kind == 1 else 0
        result.add(3 * letter + acc)
    return result


def umrechnen(v: int, t: int) -> int:
    """Moves a chroma value t semitones up, spelled by the table."""
    if t == 0:
        return v
    c = v % 100
    w = TRANSPOSE_TABLE[t][c % 21]
    start = c if t <= 8 else max(c - 21, w)
    r = start + (w - start) % 21
    return v - c + r


# ------------------------------------------------------------ minor keys ---

# Letter (C=0 .. B=6) of the minor tonic of each signature (its relative major); the
# signature 6 is no key.
MINOR_TONIC_LETTER = [5, 6, 6, 0, 0, 1, -1, 2, 3, 3, 4, 4]
NATURAL_SEMITONES = [0, 2, 4, 5, 7, 9, 11]


def spelling_of(letter: int, pitch_class: int) -> int:
    """Spelling index of a letter sounding the pitch class; -1 for a double accidental."""
    shift = (pitch_class - NATURAL_SEMITONES[letter]) % 12
    return {11: 3 * letter, 0: 3 * letter + 1, 1: 3 * letter + 2}.get(shift, -1)


def raised_degrees(tonart: int) -> dict[int, tuple[int, int]]:
    """The raised sixth and seventh of the minor key with this signature: degree ->
    (pitch class, spelling index, -1 when it needs a double sharp)."""
    tonic, letter = (tonart + 9) % 12, MINOR_TONIC_LETTER[tonart]
    return {6: ((tonic + 9) % 12, spelling_of((letter + 5) % 7, tonic + 9)),
            7: ((tonic + 11) % 12, spelling_of((letter + 6) % 7, tonic + 11))}


def natural_degrees(tonart: int) -> dict[int, int]:
    """Pitch classes of the natural (unraised) sixth and seventh of that minor key."""
    tonic = (tonart + 9) % 12
    return {6: (tonic + 8) % 12, 7: (tonic + 10) % 12}


def pitch_class(v: int) -> int:
    return midi(v) % 12


def spell_as_raised_degree(v: int, tonart: int) -> int:
    """As the loader respells a moved note of a minor lesson: a note sounding the raised
    sixth or seventh of the minor key of this signature is written as that degree, at the
    same pitch; a degree that would need a double sharp stays as it is."""
    if MINOR_TONIC_LETTER[tonart] < 0 or not valid_chroma(v):
        return v
    target = next((s for pc, s in raised_degrees(tonart).values() if pc == pitch_class(v)), -1)
    if target < 0 or target == spelling(v):
        return v
    c = v % 100
    semitones = 12 * (c // 21) + SEMITONES[spelling(v)] - SEMITONES[target]
    if semitones % 12:
        return v
    respelled = v - c + 21 * (semitones // 12) + target
    return respelled if valid_chroma(respelled) else v


def minor_spellings(key: int, form: int) -> dict[int, set[int]]:
    """Besides the signature's scale, the spellings a minor lesson of this form may use:
    pitch class -> spellings. A raised degree that needs a double sharp (F## of G# minor)
    is written as the natural note of the same pitch."""
    allowed: dict[int, set[int]] = {}
    degrees = {HARMONIC_MINOR: (7,), MELODIC_MINOR: (6, 7)}.get(form, ())
    for degree in degrees:
        pc, s = raised_degrees(key)[degree]
        if s < 0:
            s = next(3 * letter + 1 for letter in range(7) if NATURAL_SEMITONES[letter] == pc)
        allowed.setdefault(pc, set()).add(s)
    return allowed


# ----------------------------------------------------------- instruments ---

# The clefs (System) each instrument of src/music/Instrument.cpp reads in its lessons; the
# table's own System is the first. The checker compares this list with the table.
INSTRUMENT_CLEFS = {
    "piano": ("3", "1", "2"), "violin": ("1",), "viola": ("4", "1"),
    "cello": ("2", "5", "1"), "double-bass": ("7",), "flute": ("1",), "recorder": ("1",),
    "clarinet-bb": ("1",), "trumpet-bb": ("1",), "alto-sax": ("1",), "tenor-sax": ("1",),
    "horn-f": ("1", "2"), "trombone": ("2", "5"), "guitar": ("6",), "bass-guitar": ("7",),
    "voice-soprano": ("1",), "voice-alto": ("1",), "voice-tenor": ("6",),
    "voice-bass": ("2",),
}
INSTRUMENT_ROW = re.compile(r'\{"([a-z0-9-]+)",\s*"INS_[0-9]+",\s*([0-9]+),\s*([0-9]+),'
                            r'\s*([0-9]+),\s*(-?[0-9]+),\s*[0-9]+\}')


def instrument_table(source: pathlib.Path, rep: "Report") -> dict[str, tuple]:
    """id -> (System, lowest and highest written MIDI, transposition), read from the
    program's table."""
    if not source.is_file():
        rep.error(source.name, "the instrument table is missing")
        return {}
    table = {m.group(1): (m.group(2), int(m.group(3)), int(m.group(4)), int(m.group(5)))
             for m in INSTRUMENT_ROW.finditer(source.read_text(encoding="utf-8"))}
    if list(table) != list(INSTRUMENT_CLEFS):
        rep.error(source.name, f"the instruments {list(table)} are not the checker's "
                  f"{list(INSTRUMENT_CLEFS)}")
    for ident, (system, _, _, _) in table.items():
        if INSTRUMENT_CLEFS.get(ident, (None,))[0] != system:
            rep.error(source.name, f"{ident} reads System {system}, the checker says "
                      f"{INSTRUMENT_CLEFS.get(ident)}")
    return table


INSTRUMENTS: dict[str, tuple] = {}


def load_notes(text: str, choice: int, transpose: int, minor_key: int | None = None) -> list[int]:
    """The loader's note building: clef switch, transposition, range keeping, and for a
    minor lesson moved into the key `minor_key` the spelling of its raised degrees."""
    elems = []
    for part in text.split("|"):
        if part == "":
            continue
        elems.append(int(part) if re.fullmatch(r"[0-9]+", part) else 0)
    if choice == 1:
        elems = [e - 100 if e > 100 else e for e in elems]
    elif choice == 2:
        elems = [e + 100 if e < 100 else e for e in elems]
    elif choice == 3:
        elems = elems + [e + 100 if e < 100 else e - 100 if e > 100 else e for e in elems]
    def group(e: int) -> int:   # the range kept: treble up to 100, else the clef's
        return 0 if e <= 100 else clef(e)
    ranges = {}
    for g in {group(e) for e in elems}:
        members = [e for e in elems if group(e) == g]
        ranges[g] = (min(members), max(members))
    out = []
    for e in elems:
        t = umrechnen(e, transpose)
        lo, hi = ranges[group(e)]
        if t > hi:
            t %= 21
            t += 21
            while t <= lo:
                t += 21
        elif t < lo:
            t += 105
            t -= 21
            while t >= hi:
                t -= 21
        out.append(t)
    if minor_key is not None and 1 <= transpose <= 11:
        out = [spell_as_raised_degree(v, minor_key) for v in out]
    return out


# ---------------------------------------------------------- stacked notes ---

# Interval kinds in the order of the INT_ keys and chord types in the order of the CHO_
# keys, each as (letters, semitones) above the lowest note or the root: the program's
# tables in src/music/Akkord.cpp.
INTERVAL_KINDS = {
    "P1": (0, 0), "A1": (0, 1), "m2": (1, 1), "M2": (1, 2), "A2": (1, 3), "m3": (2, 3),
    "M3": (2, 4), "P4": (3, 5), "A4": (3, 6), "P5": (4, 7), "A5": (4, 8), "m6": (5, 8),
    "M6": (5, 9), "m7": (6, 10), "M7": (6, 11), "d8": (7, 11), "P8": (7, 12), "d5": (4, 6),
    "d7": (6, 9), "d4": (3, 4), "A6": (5, 10), "d3": (2, 2), "A3": (2, 5), "d6": (5, 7),
    "A7": (6, 12), "d2": (1, 0),
}
CHORD_TYPES = {
    "maj": [(0, 0), (2, 4), (4, 7)], "min": [(0, 0), (2, 3), (4, 7)],
    "dim": [(0, 0), (2, 3), (4, 6)], "aug": [(0, 0), (2, 4), (4, 8)],
    "sus2": [(0, 0), (1, 2), (4, 7)], "sus4": [(0, 0), (3, 5), (4, 7)],
    "6": [(0, 0), (2, 4), (4, 7), (5, 9)], "m6": [(0, 0), (2, 3), (4, 7), (5, 9)],
    "dom7": [(0, 0), (2, 4), (4, 7), (6, 10)], "maj7": [(0, 0), (2, 4), (4, 7), (6, 11)],
    "m7": [(0, 0), (2, 3), (4, 7), (6, 10)], "hdim7": [(0, 0), (2, 3), (4, 6), (6, 10)],
    "dim7": [(0, 0), (2, 3), (4, 6), (6, 9)],
}
# The widest stack a staff shows readably with its ledger lines (kMaxStapelSpanne).
MAX_STACK_SPAN = 24
NATURAL = [0, 2, 4, 5, 7, 9, 11]


def letter_step(v: int) -> int:
    """Letters above the C of MIDI 0, comparable across clefs."""
    c = v % 100
    return (CLEFS[clef(v)][0] // 12 + c // 21) * 7 + spelling(v) // 3


def interval_kind(a: int, b: int) -> str:
    lo, hi = sorted((a, b), key=lambda v: (letter_step(v), midi(v)))
    size = (letter_step(hi) - letter_step(lo), midi(hi) - midi(lo))
    return next((k for k, v in INTERVAL_KINDS.items() if v == size), "")


def chord_span(kind: str, inversion: int) -> int:
    tones = CHORD_TYPES[kind]
    if inversion == 0:
        return tones[-1][1]
    return tones[inversion - 1][1] + 12 - tones[inversion][1]


def build_chord(root: int, kind: str, inversion: int) -> list[int] | None:
    """The spelled chord on `root` in its clef, lowest first; None where a note needs a
    double accidental or leaves the clef."""
    base = CLEFS[clef(root)][0]
    notes = []
    for i, (letters, semitones) in enumerate(CHORD_TYPES[kind]):
        up = 1 if i < inversion else 0
        step = letter_step(root) + letters + 7 * up
        pitch = midi(root) + semitones + 12 * up
        octave, letter = divmod(step, 7)
        accidental = pitch - (12 * octave + NATURAL[letter])
        c = (octave - base // 12) * 21 + 3 * letter + accidental + 1
        if abs(accidental) > 1 or not 1 <= c <= 90:
            return None
        notes.append(100 * clef(root) + c)
    return notes[inversion:] + notes[:inversion]


def stack_kinds_built(notes: list[int], stack: int, kinds: list[str], inversions: list[int],
                      span: int) -> set[str]:
    """The named kinds that two or more of the notes build within the span, as the program's
    pool finds them: a chord's notes must all be the lesson's (same pitch, same spelling)."""
    built = set()
    sounding = {(midi(v), spelling(v)) for v in notes}
    if stack == 1:
        for a in notes:
            for b in notes:
                kind = interval_kind(a, b)
                if kind in kinds and kind != "P1" and abs(midi(a) - midi(b)) <= span:
                    built.add(kind)
        return built
    for kind in kinds:
        for inversion in inversions:
            if inversion >= len(CHORD_TYPES[kind]):
                continue
            for v in notes:
                for root in (v, v - 21):
                    if root != v and (inversion == 0 or v % 100 <= 21):
                        continue
                    chord = build_chord(root, kind, inversion)
                    if chord and max(map(midi, chord)) - min(map(midi, chord)) <= span and all(
                            (midi(n), spelling(n)) in sounding for n in chord):
                        built.add(kind)
    return built


def check_stack_keys(at: str, vals: dict[str, str], rep: "Report") -> dict | None:
    """The stack keys' values. Refused: an unknown kind or inversion, a span wider than a
    staff shows, a kind whose narrowest stack is wider than the span. Returns the choice, or
    None for a lesson of single notes."""
    given = {k: vals.get(k, "") for k in STACK_KEYS if vals.get(k, "")}
    if not given:
        return None
    stack = given.get("Stapel", "")
    if stack not in ("1", "2"):
        rep.error(at, f"Stapel={stack!r}: stack keys need Stapel 1 (intervals) or 2 (chords)")
        return None
    stack = int(stack)
    table = INTERVAL_KINDS if stack == 1 else CHORD_TYPES
    kinds = [k for k in given.get("StapelArten", "").split("|") if k]
    for k in kinds:
        if k not in table:
            rep.error(at, f"StapelArten names {k!r}, which is no "
                      f"{'interval' if stack == 1 else 'chord'} kind")
    kinds = [k for k in kinds if k in table] or list(table)
    inversions = [0]
    if "Umkehrungen" in given:
        if stack == 1:
            rep.error(at, "an interval lesson has no Umkehrungen")
        if not re.fullmatch(r"[0-3](\|[0-3])*", given["Umkehrungen"]):
            rep.error(at, f"Umkehrungen={given['Umkehrungen']!r} is not inversions 0-3 "
                      f"joined by '|'")
        inversions = sorted({int(u) for u in re.findall(r"[0-3]", given["Umkehrungen"])})
    span = MAX_STACK_SPAN
    if "Spanne" in given:
        if not re.fullmatch(r"[0-9]+", given["Spanne"]):
            rep.error(at, f"Spanne={given['Spanne']!r} is not a plain number")
        elif int(given["Spanne"]) > MAX_STACK_SPAN:
            rep.error(at, f"Spanne={given['Spanne']}: a stack wider than {MAX_STACK_SPAN} "
                      f"semitones is wider than a staff shows")
        else:
            span = int(given["Spanne"]) or MAX_STACK_SPAN
    if given.get("StapelAntwort", "0") not in ("0", "1", "2"):
        rep.error(at, f"StapelAntwort={given['StapelAntwort']!r} is not 0, 1 or 2")
    if "StapelArten" in given:
        for k in kinds:
            widths = ([INTERVAL_KINDS[k][1]] if stack == 1 else
                      [chord_span(k, u) for u in inversions if u < len(CHORD_TYPES[k])])
            if widths and max(widths) > span:
                rep.error(at, f"{k} is wider than the lesson's span of {span} semitones")
    return {"stack": stack, "kinds": kinds, "named": "StapelArten" in given,
            "inversions": inversions, "span": span}


def check_stacks_built(at: str, choice: dict, notes: list[int], rep: "Report") -> None:
    """Every kind the lesson names is built by its notes, or the program asks nothing."""
    if not choice or not choice["named"]:
        return
    built = stack_kinds_built(notes, choice["stack"], choice["kinds"], choice["inversions"],
                              choice["span"])
    missing = [k for k in choice["kinds"] if k not in built]
    if missing:
        rep.error(at, f"no notes of the lesson build {missing}; the program would ask nothing")


# ------------------------------------------------------------------ rhythm ---

TICKS_PER_QUARTER = 48
WHOLE, EIGHTH, SIXTEENTH = 192, 24, 12
# Ticks of a bar of each time signature a rhythm is written in.
BAR_TICKS = {"2/4": 96, "3/4": 144, "4/4": 192, "6/8": 144, "3/8": 72}
COMPOUND = {"6/8", "3/8"}
# `p` a rest, then the value, `.` dotted; `t8` a group of three triplet eighths. A dotted whole
# outlasts every bar and a dotted sixteenth would need a thirty-second to complete it.
VALUE_TOKEN = re.compile(r"(p?)(1|2|4|8|16)(\.?)|t8")
SLOWEST_TEMPO, FASTEST_TEMPO = 30, 240
MOST_EXAM_BARS = 64


def token_ticks(token: str) -> int | None:
    """Ticks a value token fills; a triplet token is its whole group of three, one quarter.
    None for a token that is none."""
    m = VALUE_TOKEN.fullmatch(token)
    if not m:
        return None
    if token == "t8":
        return TICKS_PER_QUARTER
    ticks = WHOLE // int(m.group(2))
    if m.group(3) and ticks in (WHOLE, SIXTEENTH):
        return None
    return ticks * 3 // 2 if m.group(3) else ticks


def token_grid(token: str, takt: str) -> int:
    """Where a drawn value may begin, as the program's bar filling places it: eighths on the
    eighth, sixteenths on the sixteenth, quarters and longer on the beat (in 6/8 and 3/8 a
    quarter on any eighth), dotted eighths and triplets on the beat."""
    beat = 72 if takt in COMPOUND else TICKS_PER_QUARTER
    if token == "t8":
        return beat
    m = VALUE_TOKEN.fullmatch(token)
    plain, dotted = WHOLE // int(m.group(2)), bool(m.group(3))
    if plain >= WHOLE:
        return WHOLE
    if plain <= SIXTEENTH:
        return SIXTEENTH
    if plain == EIGHTH:
        return beat if dotted else EIGHTH
    if plain == TICKS_PER_QUARTER and takt in COMPOUND and not dotted:
        return EIGHTH
    return beat


def can_fill(takt: str, tokens: list[str]) -> bool:
    """Whether the values, each used any number of times and each placed on its grid, fill
    exactly one bar. Triplets are not written in 6/8 and 3/8."""
    bar = BAR_TICKS[takt]
    done = [False] * bar + [True]
    for p in range(bar - 1, -1, -1):
        for t in set(tokens):
            ticks = token_ticks(t)
            if ticks is None or (t == "t8" and takt in COMPOUND):
                continue
            if p % token_grid(t, takt) == 0 and p + ticks <= bar and done[p + ticks]:
                done[p] = True
                break
    return done[0]


def tempo_key(at: str, vals: dict[str, str], key: str, rep: "Report") -> int | None:
    v = vals.get(key, "")
    if not re.fullmatch(r"[0-9]+", v):
        rep.error(at, f"{key}={v!r} is not a plain number")
        return None
    if not SLOWEST_TEMPO <= int(v) <= FASTEST_TEMPO:
        rep.error(at, f"{key} {v} outside {SLOWEST_TEMPO}..{FASTEST_TEMPO} (the loader clamps it)")
    return int(v)


def check_rhythm_keys(at: str, vals: dict[str, str], rep: "Report") -> dict | None:
    """The rhythm keys of one lesson: what they ask, or None for a lesson of notes."""
    kind = vals.get("Rhythmus", "")
    if not kind:
        given = [k for k in RHYTHM_KEYS if vals.get(k)]
        if given:
            rep.error(at, f"{given} without Rhythmus are not read")
        return None
    if kind not in ("1", "2"):
        rep.error(at, f"Rhythmus={kind!r}; a rhythm lesson gives 1 (rhythm only) or 2 (with "
                  "pitch), a lesson of notes none")
        return None
    takt = vals.get("Takt", "")
    if takt not in BAR_TICKS:
        rep.error(at, f"Takt={takt!r} is none of {', '.join(BAR_TICKS)}")
        return None
    tokens = [t for t in vals.get("Werte", "").split("|") if t]
    unknown = [t for t in tokens if token_ticks(t) is None]
    if unknown:
        rep.error(at, f"Werte names {unknown}, which are no value tokens")
    known = [t for t in tokens if token_ticks(t) is not None]
    if not any(not t.startswith("p") for t in known):
        rep.error(at, f"Werte={vals.get('Werte', '')!r} names no note value")
    elif not can_fill(takt, known):
        rep.error(at, f"the values {'|'.join(known)} cannot fill a bar of {takt}")
    low = tempo_key(at, vals, "TempoVon", rep)
    high = tempo_key(at, vals, "TempoBis", rep)
    if low is not None and high is not None and low > high:
        rep.error(at, f"TempoVon {low} above TempoBis {high} (the loader swaps them)")
    bars = vals.get("Takte", "")
    if not re.fullmatch(r"[0-9]+", bars) or not 1 <= int(bars) <= MOST_EXAM_BARS:
        rep.error(at, f"Takte={bars!r} is no number of bars from 1 to {MOST_EXAM_BARS}")
    return {"kind": int(kind), "takt": takt, "tokens": known}


def repetition_window(count: int, max_interval: int) -> int:
    if count < 6 or max_interval < 5:
        return 1
    if count >= 9 and max_interval >= 8:
        return 3
    return 2


# ------------------------------------------------------------ INI reading ---

class IniText:
    """Reads values exactly as the program's settings store does."""

    def __init__(self, text: str):
        self.text = text

    def read(self, section: str, key: str) -> str:
        head = self.text.find("[" + section + "]")
        if head < 0:
            return ""
        body_start = self.text.find("]", head)
        body_end = self.text.find("[", body_start)
        body = self.text[body_start: body_end if body_end >= 0 else len(self.text)]
        at = body.find("\n" + key + "=")
        if at < 0:
            return ""
        line_end = body.find("\n", at + 1)
        line = body[at + 1: line_end] if line_end >= 0 else body[at + 1:]
        value = line.split("=", 1)[1]
        return value[:-1] if line_end >= 0 else value

    def value(self, section: str, key: str) -> int:
        m = re.match(r"\s*([+-]?)([0-9]*)", self.read(section, key))
        digits = m.group(2)
        return int(m.group(1) + digits) if digits else 0


def decode_like_program(raw: bytes) -> str:
    """No byte-order mark: UTF-8 when the bytes are valid UTF-8, else Latin-1."""
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("latin-1")


class Report:
    def __init__(self):
        self.errors: list[str] = []

    def error(self, where: str, message: str) -> None:
        self.errors.append(f"{where}: {message}")


def check_text_file(path: pathlib.Path, rep: Report, allowed_keys: set[str],
                    header: re.Pattern) -> tuple[str, dict[str, dict[str, str]]] | None:
    """Byte-level and line-level checks; returns the text and a strict parse."""
    where = path.name
    if not path.is_file():
        rep.error(where, "missing")
        return None
    raw = path.read_bytes()
    if raw[:3] == b"\xef\xbb\xbf" or raw[:2] in (b"\xff\xfe", b"\xfe\xff"):
        rep.error(where, "starts with a byte-order mark")
    if any(0x80 <= b <= 0x9F for b in raw):
        rep.error(where, "holds bytes 0x80-0x9F, which Windows-1252 and Latin-1 read differently")
    try:
        cp = raw.decode("cp1252")
    except UnicodeDecodeError:
        rep.error(where, "is not Windows-1252 text")
        return None
    text = decode_like_program(raw)
    if text != cp:
        rep.error(where, "the program would not read it as the Windows-1252 text it is")
    if not raw.endswith(b"\r\n"):
        rep.error(where, "does not end with CR LF")
    if re.search(rb"(?<!\r)\n", raw) or re.search(rb"\r(?!\n)", raw):
        rep.error(where, "has a line end other than CR LF")
    sections: dict[str, dict[str, str]] = {}
    current = None
    for no, line in enumerate(text.split("\r\n")[:-1], start=1):
        at = f"{where}:{no}"
        if line == "" or line.startswith("'"):
            if "[" in line:
                rep.error(at, "'[' in a comment would be found as a section start")
            continue
        if line.startswith("["):
            m = header.fullmatch(line)
            if not m:
                rep.error(at, f"unexpected section header {line!r}")
                current = None
                continue
            current = line[1:-1]
            if current in sections:
                rep.error(at, f"section {current!r} appears twice")
            sections[current] = {}
            continue
        if "[" in line:
            rep.error(at, "'[' inside a value cuts the section short")
        if "=" not in line:
            rep.error(at, "line is neither a key, a comment nor a header")
            continue
        key, value = line.split("=", 1)
        if key not in allowed_keys:
            rep.error(at, f"unknown key {key!r} (keys are case-sensitive, no blanks)")
            continue
        if current is None:
            rep.error(at, "key outside a section")
            continue
        if key in sections[current]:
            rep.error(at, f"key {key} twice in section {current!r}")
            continue
        if value != value.strip():
            rep.error(at, f"value of {key} has leading or trailing blanks")
        sections[current][key] = value
    return text, sections


def numbered(sections: dict, prefix: str, rep: Report, where: str) -> int:
    numbers = [int(s[len(prefix):]) for s in sections]
    expected = list(range(1, len(numbers) + 1))
    if numbers != expected:
        rep.error(where, f"sections are not {prefix}1..{prefix}{len(numbers)} in order: "
                  f"{numbers}")
    return len(numbers)


# ----------------------------------------------------------- lesson check ---

def combos(system: str, tonart: str, transpose: str):
    """(staff choice, key used, transposition used) for every pick the browser allows."""
    choices = [1, 2, 3] if system == "?" else [0]
    if tonart == "?" and transpose == "T":
        keys = [(k, k) for k in KEYS]
    elif tonart == "?":
        keys = [(k, int(transpose)) for k in KEYS]
    elif transpose == "?":
        keys = [(int(tonart), k) for k in KEYS]
    else:
        # A "T" beside a fixed Tonart reads as no transposition.
        keys = [(int(tonart), 0 if transpose == "T" else int(transpose))]
    return [(c, k, t) for c in choices for k, t in keys]


def check_lesson(ini: IniText, strict: dict[str, str], number: int, where: str,
                 rep: Report, stats: dict) -> dict:
    sec = f"Lesen {number}"
    at = f"{where} [{sec}]"
    vals = {}
    for key in LESSON_KEYS:
        v = ini.read(sec, key)
        if key not in strict:
            rep.error(at, f"key {key} missing")
        elif v != strict[key]:
            rep.error(at, f"{key}: substring reader gives {v!r}, the line says {strict[key]!r}")
        vals[key] = v
    for key in ["Moll", "Instrument"] + STACK_KEYS + RHYTHM_KEYS:
        v = ini.read(sec, key)
        if v != strict.get(key, ""):
            rep.error(at, f"{key}: substring reader gives {v!r}, the line says {strict.get(key)!r}")
        vals[key] = v
    for key in ("Name", "Beschreibung"):
        if not vals[key]:
            rep.error(at, f"{key} is empty")
        if re.search(r"[<>&{}]", vals[key]):
            rep.error(at, f"{key} holds a character that the HTML preview or the token "
                      f"replacement would misread")
    num_keys = ["Intervall", "ZweiHand", "SpielZeit", "MaxRichtig", "MaxFalsch", "Level"]
    for key in num_keys:
        if not re.fullmatch(r"[0-9]+", vals[key]):
            rep.error(at, f"{key}={vals[key]!r} is not a plain number")
    num = {k: ini.value(sec, k) for k in num_keys}
    system, tonart, transpose = vals["System"], vals["Tonart"], vals["Transpose"]
    if system not in CLEFS_OF_SYSTEM:
        rep.error(at, f"System={system!r}")
        return {}
    if tonart != "?" and (not tonart.isdigit() or int(tonart) not in KEYS):
        rep.error(at, f"Tonart={tonart!r} is no supported key")
        return {}
    if transpose not in ("?", "T") and (not transpose.isdigit()
                                        or int(transpose) not in KEYS):
        rep.error(at, f"Transpose={transpose!r} is no supported amount")
        return {}
    if transpose == "T" and tonart != "?":
        rep.error(at, "Transpose T needs Tonart ?; with a fixed Tonart it reads as 0")
    if tonart == "?" and transpose == "?":
        rep.error(at, "Tonart ? with Transpose ? leaves nothing fixed; use T")
    if num["Intervall"] not in INTERVALS:
        rep.error(at, f"Intervall {num['Intervall']} is not one of {sorted(INTERVALS)}")
    if num["ZweiHand"] not in (0, 1):
        rep.error(at, f"ZweiHand {num['ZweiHand']}")
    if not 30 <= num["SpielZeit"] <= 180:
        rep.error(at, f"SpielZeit {num['SpielZeit']} outside 30..180 s")
    if not 10 <= num["MaxRichtig"] <= 50:
        rep.error(at, f"MaxRichtig {num['MaxRichtig']} outside 10..50")
    if not 5 <= num["MaxFalsch"] <= 15:
        rep.error(at, f"MaxFalsch {num['MaxFalsch']} outside 5..15")
    if not 1 <= num["Level"] <= 5:
        rep.error(at, f"Level {num['Level']} outside 1..5")
    if num["SpielZeit"] < 2 * num["MaxRichtig"]:
        rep.error(at, "less than two seconds per question")

    form = 0
    if "Moll" in strict:
        if vals["Moll"] not in ("1", "2", "3"):
            rep.error(at, f"Moll={vals['Moll']!r} names no minor form (1, 2 or 3; a major "
                      f"lesson writes no Moll)")
        else:
            form = int(vals["Moll"])
    instrument = vals["Instrument"]
    if "Instrument" in strict and instrument not in INSTRUMENTS:
        rep.error(at, f"Instrument={instrument!r} is no id of the instrument table")
        instrument = ""
    if instrument and system not in INSTRUMENT_CLEFS.get(instrument, ()):
        rep.error(at, f"{instrument} does not read System {system} (it reads "
                  f"{', '.join(INSTRUMENT_CLEFS[instrument])})")
    low, high, shift = (INSTRUMENTS[instrument][1:] if instrument else (0, 999, 0))

    raw = vals["Noten"]
    if not re.fullmatch(r"[0-9]+(\|[0-9]+)*", raw):
        rep.error(at, f"Noten is not numbers joined by '|': {raw!r}")
        return {}
    source = [int(p) for p in raw.split("|")]
    for v in source:
        if not valid_chroma(v):
            rep.error(at, f"note {v} is no valid chroma value (n*100 + 1..90, n 0..5)")
    if len(set(source)) != len(source):
        rep.error(at, "a note is listed twice")
    if system == "?" and any(v > 100 for v in source):
        rep.error(at, "a lesson with System ? should list treble values only")
    wrong = [v for v in source if clef(v) not in CLEFS_OF_SYSTEM[system]]
    if wrong:
        rep.error(at, f"notes in another clef than System {system}'s: {wrong}")
    if system in CLEF_SYSTEMS:
        # The loader's clef switch and range keeping by transposition know the treble and
        # bass clefs only; a lesson in another clef names its key and keeps its notes.
        if tonart == "?" or transpose != "0":
            rep.error(at, f"a System {system} lesson needs a fixed Tonart and Transpose 0")
        steps = [staff_step(v) for v in source if valid_chroma(v)]
        far = [name(v) for v in source
               if valid_chroma(v) and not LOWEST_STEP <= staff_step(v) <= HIGHEST_STEP]
        if far:
            rep.error(at, f"notes beyond three ledger lines: {far}")
        if num["Level"] == 1 and steps and (min(steps) < 8 or max(steps) > 18):
            rep.error(at, f"a level 1 lesson stays on the staff (steps 8-18), not "
                      f"{min(steps)}-{max(steps)}")
    transposable = tonart == "?" or transpose == "?"
    # A minor lesson is written in its key with the raised degrees of its form; one moved to
    # a chosen key is written in A minor, the signature of C.
    written_key = 0 if tonart == "?" else int(tonart)
    raised = minor_spellings(written_key, form) if form else {}
    if transposable and any(spelling(v) % 3 != 1 and spelling(v) not in raised.get(
            pitch_class(v), ()) for v in source if valid_chroma(v)):
        rep.error(at, "a lesson moved to a chosen key must be written in C (A minor) with "
                  "natural notes and the raised degrees of its minor form")
    if form:
        check_minor_form(at, [v for v in source if valid_chroma(v)], written_key, form, rep)

    two_hands = num["ZweiHand"] == 1
    if two_hands and system != "3":
        rep.error(at, "a two-handed lesson needs System 3")
    if number == 1 and (system == "?" or tonart == "?" or transpose in ("?", "T") or two_hands):
        rep.error(at, "lesson 1 is loaded at start-up without the browser: it needs a fixed "
                  "staff, a fixed key and one hand")

    stacks = check_stack_keys(at, vals, rep)
    rhythm = check_rhythm_keys(at, vals, rep)
    max_count = 0
    for choice, key, t in combos(system, tonart, transpose):
        pick = f"{at} (staff choice {choice}, key {key}, transposition {t})"
        notes = load_notes(raw, choice, t, (written_key + t) % 12 if form else None)
        max_count = max(max_count, len(notes))
        if len(notes) > MAX_NOTES:
            rep.error(pick, f"{len(notes)} notes, more than {MAX_NOTES}")
        bad = [v for v in notes if not valid_chroma(v)]
        if bad:
            rep.error(pick, f"invalid chroma values after loading: {bad}")
            continue
        check_stacks_built(pick, stacks, notes, rep)
        # The instrument sounds each written note moved by its transposition.
        silent = [name(v) for v in notes if not SAMPLE_LOW <= midi(v) + shift <= SAMPLE_HIGH]
        if silent:
            rep.error(pick, f"notes sounding outside the piano samples (MIDI 24-89): {silent}")
        beyond = [name(v) for v in notes if not low <= midi(v) <= high]
        if beyond:
            rep.error(pick, f"notes outside the written range of {instrument} "
                      f"(MIDI {low}-{high}): {beyond}")
        target = t if t != 0 else key
        if key != 0 and target != key:
            rep.error(pick, "the key signature does not match the notes' key")
        if target != 0 or form:
            extra = minor_spellings(target, form) if form else {}
            odd = [name(v) for v in notes if spelling(v) not in scale_spellings(target)
                   and spelling(v) not in extra.get(pitch_class(v), ())]
            if odd:
                kind = f"the minor form {form} of key {target}" if form else f"key {target}"
                rep.error(pick, f"not spelled as the scale of {kind}: {odd}")
        else:
            odd = [name(v) for v in notes if spelling(v) in ODD_SPELLINGS]
            if odd:
                rep.error(pick, f"Cb, Fb, E# or B# in C: {odd}")
        treble = [v for v in notes if v < 100]
        bass = [v for v in notes if v > 100]
        window = repetition_window(len(notes), num["Intervall"])
        groups = [treble, bass] if (two_hands or choice == 3 or system == "3") else [notes]
        for group in groups:
            distinct = sorted(set(group))
            if len(distinct) < 3 and group:
                rep.error(pick, f"a staff with fewer than three notes: {[name(v) for v in group]}")
            if two_hands or len(groups) == 1:
                for v in distinct:
                    near = [w for w in distinct
                            if w != v and abs(midi(w) - midi(v)) <= num["Intervall"]]
                    if len(near) < window:
                        rep.error(pick, f"{name(v)} has {len(near)} other notes within "
                                  f"{num['Intervall']} semitones; the draw needs {window}")
        if two_hands:
            right = [v for v in treble if v <= 89]
            if len(set(right)) < 5 or len(set(bass)) < 4:
                rep.error(pick, "a two-handed lesson needs five treble and four bass notes")
            for r in sorted(set(right)):
                partners = {b for b in bass if midi(b) < midi(r)
                            and abs(midi(b) % 12 - midi(r) % 12) in (3, 4, 8, 9)}
                if len(partners) < 2:
                    rep.error(pick, f"right-hand {name(r)} has {len(partners)} left-hand notes "
                              f"a third or sixth below it (needs 2)")
    stats["max_notes"] = max(stats.get("max_notes", 0), max_count)
    return {"vals": vals, "num": num, "system": system, "tonart": tonart,
            "transpose": transpose, "notes": len(source), "loaded_max": max_count,
            "source": source, "minor": form, "instrument": instrument, "stacks": stacks,
            "rhythm": rhythm}


def check_minor_form(at: str, notes: list[int], key: int, form: int, rep: Report) -> None:
    """The notes are the form the lesson names: natural minor without its raised sixth and
    seventh, harmonic with the raised seventh only, melodic (rising) with both raised."""
    classes = {pitch_class(v) for v in notes}
    raised = {degree: pc for degree, (pc, _) in raised_degrees(key).items()}
    natural = natural_degrees(key)
    want_raised = {NATURAL_MINOR: (), HARMONIC_MINOR: (7,), MELODIC_MINOR: (6, 7)}[form]
    for degree in (6, 7):
        if degree in want_raised:
            if raised[degree] not in classes:
                rep.error(at, f"minor form {form} lacks its raised {degree}th degree")
            if natural[degree] in classes:
                rep.error(at, f"minor form {form} holds its natural {degree}th degree too")
        elif raised[degree] in classes:
            rep.error(at, f"minor form {form} holds a raised {degree}th degree")


def check_lesson_file(path: pathlib.Path, rep: Report, stats: dict) -> list[dict] | None:
    allowed = set(LESSON_KEYS) | set(OPTIONAL_LESSON_KEYS)
    res = check_text_file(path, rep, allowed, re.compile(r"\[Lesen [1-9][0-9]?\]"))
    if res is None:
        return None
    text, sections = res
    ini = IniText(text)
    count = numbered(sections, "Lesen ", rep, path.name)
    if not 12 <= count <= 24:
        rep.error(path.name, f"{count} lessons; a book holds 12 to 24 "
                  "(the result code's lesson letter ends at Y for 24)")
    for n in range(1, count + 1):
        if text.count(f"[Lesen {n}]") != 1:
            rep.error(path.name, f"'[Lesen {n}]' occurs more than once in the text")
    lessons = []
    for n in range(1, count + 1):
        lessons.append(check_lesson(ini, sections.get(f"Lesen {n}", {}), n, path.name, rep,
                                    stats))
    ok = [les for les in lessons if les]
    clef_systems = [les["system"] for les in ok if les["system"] in CLEF_SYSTEMS]
    runs = [ok]
    rhythmic = [les for les in ok if les["rhythm"]]
    if rhythmic:
        # A rhythm book runs from rhythm only (levels 1 to 5) to rhythm with pitch, whose
        # levels rise again.
        if len(rhythmic) != len(ok):
            rep.error(path.name, "a rhythm book mixes rhythm lessons with lessons of notes")
        kinds = [les["rhythm"]["kind"] for les in rhythmic]
        if kinds != sorted(kinds):
            rep.error(path.name, "rhythm with pitch comes before rhythm only")
        pitched = [les for les in rhythmic if les["rhythm"]["kind"] == 2]
        runs = [[les for les in rhythmic if les["rhythm"]["kind"] == 1]]
        levels = [les["num"]["Level"] for les in pitched]
        if levels != sorted(levels):
            rep.error(path.name, f"levels do not rise through rhythm with pitch: {levels}")
    instruments = [les["instrument"] for les in ok if les["instrument"]]
    if instruments:
        # A book of instruments keeps each instrument's lessons together, their levels
        # rising from the notes a beginner on it reads first; the book starts at level 1.
        if len(instruments) != len(ok):
            rep.error(path.name, "an instrument book mixes lessons with and without instrument")
        order = list(dict.fromkeys(instruments))
        changes = sum(a["instrument"] != b["instrument"] for a, b in zip(ok, ok[1:]))
        if changes != len(order) - 1:
            rep.error(path.name, "the instruments' lessons are not one run per instrument")
        for ident in order:
            levels = [les["num"]["Level"] for les in ok if les["instrument"] == ident]
            if levels != sorted(levels):
                rep.error(path.name, f"levels do not rise through {ident}: {levels}")
        if ok and ok[0]["num"]["Level"] != 1:
            rep.error(path.name, "an instrument book starts at level 1")
        runs = []
    elif clef_systems:
        # A book of the other clefs runs through its clefs one after the other: the levels
        # rise within each clef, which has at least twelve lessons, the first on its
        # reference line.
        order = list(dict.fromkeys(les["system"] for les in ok))
        runs = [[les for les in ok if les["system"] == sy] for sy in order]
        if len(clef_systems) != len(ok):
            rep.error(path.name, "a clef book mixes System 4-7 with other staffs")
        changes = sum(a["system"] != b["system"] for a, b in zip(ok, ok[1:]))
        if changes != len(order) - 1:
            rep.error(path.name, "the clefs' lessons are not one run per clef")
        for run in runs:
            sy = run[0]["system"]
            if len(run) < 12:
                rep.error(path.name, f"System {sy}: {len(run)} lessons, fewer than 12")
            if REFERENCE_NOTE[sy] not in run[0]["source"]:
                rep.error(path.name, f"System {sy}: the first lesson lacks the clef's "
                          f"reference note {name(REFERENCE_NOTE[sy])}")
    for run in runs:
        levels = [les["num"]["Level"] for les in run]
        what = f"System {run[0]['system']}" if clef_systems else "the book"
        if set(levels) != {1, 2, 3, 4, 5}:
            rep.error(path.name, f"levels {sorted(set(levels))} of {what} do not cover 1 to 5")
        if levels != sorted(levels):
            rep.error(path.name, f"levels do not rise through {what}: {levels}")
    names = [les["vals"]["Name"] for les in lessons if les]
    if len(set(names)) != len(names):
        rep.error(path.name, "two lessons share a name")
    return lessons


def check_books(assets: pathlib.Path, rep: Report) -> list[str]:
    res = check_text_file(assets / "Buch.ini", rep,
                          set(BOOK_KEYS + ENGLISH_BOOK_KEYS + other_language_book_keys(assets)),
                          re.compile(r"\[DE [1-9][0-9]?\]"))
    if res is None:
        return []
    text, sections = res
    ini = IniText(text)
    count = numbered(sections, "DE ", rep, "Buch.ini")
    files, letters = [], []
    for n in range(1, count + 1):
        sec = f"DE {n}"
        at = f"Buch.ini [{sec}]"
        for key in BOOK_KEYS + ENGLISH_BOOK_KEYS:
            if ini.read(sec, key) != sections.get(sec, {}).get(key):
                rep.error(at, f"{key} missing or read differently by the substring reader")
        kurz = ini.read(sec, "Kurz")
        if not re.fullmatch(r"[A-Z]", kurz):
            rep.error(at, f"Kurz={kurz!r} is not one capital letter")
        letters.append(kurz)
        for key in ("Name", "Beschreibung", "Name.en", "Beschreibung.en"):
            if not ini.read(sec, key) or re.search(r"[<>&{}]", ini.read(sec, key)):
                rep.error(at, f"{key} empty or with a character the preview would misread")
        for key in ("Name", "Beschreibung"):
            if ini.read(sec, key) == ini.read(sec, key + ".en"):
                rep.error(at, f"{key}.en is not translated")
        datei = ini.read(sec, "Datei")
        files.append(datei)
        for key in ("Datei", "Datei.en"):
            if not (assets / ini.read(sec, key)).is_file():
                rep.error(at, f"{key} {ini.read(sec, key)!r} is not in the archive folder")
        if ini.read(sec, "Datei.en") != datei[: -len(".de")] + ".en":
            rep.error(at, f"Datei.en {ini.read(sec, 'Datei.en')!r} is not the English {datei}")
        if not re.fullmatch(r"[1-5](,[1-5])*", ini.read(sec, "Level")):
            rep.error(at, "Level is not a comma-separated list of levels")
    if len(set(letters)) != len(letters):
        rep.error("Buch.ini", f"Kurz letters repeat: {letters}")
    for f in REQUIRED_BOOK_FILES:
        if f not in files:
            rep.error("Buch.ini", f"no book for {f}")
    return files


def check_pair(name: str, de: list[dict], en: list[dict], rep: Report) -> None:
    """The English file holds the German file's lessons: every number, note and key the
    same, only the names and descriptions translated."""
    if len(de) != len(en):
        rep.error(f"{name}.de/.en", f"{len(de)} and {len(en)} lessons")
        return
    for n, (a, b) in enumerate(zip(de, en), start=1):
        if not a or not b:
            continue
        for key in LESSON_KEYS + STACK_KEYS + RHYTHM_KEYS:
            same = a["vals"][key] == b["vals"][key]
            if key in ("Name", "Beschreibung") and same:
                rep.error(f"{name}.en [Lesen {n}]", f"{key} is not translated")
            if key not in ("Name", "Beschreibung") and not same:
                rep.error(f"{name}.en [Lesen {n}]", f"{key} differs from the German file")


def ledger_lines(step: int) -> int:
    """Ledger lines a note on this staff step needs, below or above the staff."""
    if step < 9:
        return (9 - step) // 2
    return (step - 17) // 2 if step > 17 else 0


def step_table(per_file: dict[str, list[dict]]) -> list[str]:
    rows = [f"{'file':<32} {'no':>2} {'System':<16} {'notes':<11} {'chroma':<9} "
            f"{'MIDI':<7} {'steps':<7} ledger below/above"]
    for f in GERMAN_FILES:
        for n, les in enumerate(per_file.get(f, []), start=1):
            notes = [v for v in les.get("source", []) if valid_chroma(v)] if les else []
            if not notes:
                continue
            lo, hi = min(notes, key=midi), max(notes, key=midi)
            steps = [staff_step(v) for v in notes]
            clefs = "+".join(CLEFS[c][2] for c in sorted({clef(v) for v in notes}))
            rows.append(
                f"{f:<32} {n:>2} {les['system'] + ' ' + clefs:<16} "
                f"{name(lo).split('(')[0] + '-' + name(hi).split('(')[0]:<11} "
                f"{min(notes)}-{max(notes):<5} {midi(lo)}-{midi(hi):<4} "
                f"{min(steps)}-{max(steps):<4} "
                f"{ledger_lines(min(steps))}/{ledger_lines(max(steps))}")
    return rows


def main() -> int:
    args = [a for a in sys.argv[1:] if a != "--steps"]
    show_steps = len(args) != len(sys.argv) - 1
    root = pathlib.Path(__file__).resolve().parents[2]
    assets = pathlib.Path(args[0]) if args else root / "assets"
    rep = Report()
    stats: dict = {}
    INSTRUMENTS.update(instrument_table(root / "src" / "music" / "Instrument.cpp", rep))
    book_files = check_books(assets, rep)
    print(f"Buch.ini: {len(book_files)} books: {', '.join(book_files)}")
    per_file = {}
    for f in LESSON_FILES:
        lessons = check_lesson_file(assets / f, rep, stats)
        if lessons is None:
            continue
        per_file[f] = lessons
        ok = [les for les in lessons if les]
        levels = [les["num"]["Level"] for les in ok]
        print(f"{f}: {len(lessons)} lessons, levels {min(levels, default=0)}-"
              f"{max(levels, default=0)}, "
              f"{sum(1 for les in ok if les['num']['ZweiHand'])} two-handed, "
              f"{sum(1 for les in ok if les['system'] == '?')} with staff ?, "
              f"{sum(1 for les in ok if les['tonart'] == '?')} with Tonart ?/T, "
              f"{sum(1 for les in ok if les['transpose'] == '?')} with Transpose ?, "
              f"most notes after loading {max((les['loaded_max'] for les in ok), default=0)}")
    for german in GERMAN_FILES:
        english = german[: -len(".de")] + ".en"
        if german in per_file and english in per_file:
            check_pair(german[: -len(".de")], per_file[german], per_file[english], rep)
        else:
            rep.error(english, "the English book is missing or unreadable")

    every = [les for f in GERMAN_FILES for les in per_file.get(f, []) if les]
    used = {les["num"]["Intervall"] for les in every}
    if INTERVALS - used:
        rep.error("books", f"Intervall values never used: {sorted(INTERVALS - used)}")
    features = {
        "System ?": any(les["system"] == "?" for les in every),
        "Tonart ? with Transpose T": any(les["tonart"] == "?" and les["transpose"] == "T"
                                         for les in every),
        "fixed Tonart with Transpose ?": any(les["tonart"] != "?" and les["transpose"] == "?"
                                             for les in every),
        "fixed key other than C": any(les["tonart"] not in ("?", "0") for les in every),
        "two two-handed lessons": sum(les["num"]["ZweiHand"] for les in every) >= 2,
        "every minor form": {les["minor"] for les in every} >= {1, 2, 3},
        "a minor key of the learner's choice": any(les["minor"] and les["tonart"] == "?"
                                                   for les in every),
        "an instrument": any(les["instrument"] for les in every),
        "rhythm only": any(les["rhythm"] and les["rhythm"]["kind"] == 1 for les in every),
        "rhythm with pitch": any(les["rhythm"] and les["rhythm"]["kind"] == 2 for les in every),
        "every time signature of rhythm": {les["rhythm"]["takt"] for les in every
                                           if les["rhythm"]} == set(BAR_TICKS),
    }
    for feature, present in features.items():
        if not present:
            rep.error("books", f"no lesson uses {feature}")
    print(f"Intervall values used: {sorted(used)}; features: "
          f"{', '.join(k for k, v in features.items() if v)}")
    lists = assets / "Listen.ini"
    if lists.is_file():
        table = IniText(decode_like_program(lists.read_bytes()))
        for t, row in EINFACH.items():
            if table.read("Transposer", f"Einfach{t}").replace(" ", "") != row:
                print(f"note: Listen.ini row Einfach{t} differs from the table checked here")
    print(f"largest lesson after clef doubling: {stats.get('max_notes', 0)} notes "
          f"(limit {MAX_NOTES})")
    if show_steps:
        print("\n".join(step_table(per_file)))
    if rep.errors:
        for e in rep.errors:
            print("ERROR", e)
        print(f"{len(rep.errors)} problem(s)")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
