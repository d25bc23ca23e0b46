#!/usr/bin/env python3
"""Tests of the lesson checker's stack and rhythm keys: what it refuses and what it lets
through."""

from __future__ import annotations

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_lessons as cl  # noqa: E402

C_MAJOR = [22, 25, 28, 31, 34, 37, 40, 43]  # C4 to C5 in the treble clef


def errors_of(vals: dict[str, str], notes: list[int]) -> list[str]:
    rep = cl.Report()
    choice = cl.check_stack_keys("lesson", vals, rep)
    cl.check_stacks_built("lesson", choice, notes, rep)
    return rep.errors


class StackKeys(unittest.TestCase):
    def test_accepted(self):
        cases = [
            ({}, C_MAJOR),
            ({"Stapel": "2", "StapelArten": "maj|min", "Umkehrungen": "0|1|2"}, C_MAJOR),
            ({"Stapel": "1", "StapelArten": "M3|P5|P8", "Spanne": "12"}, C_MAJOR),
            # a chord over both staffs: E3 G3 in the bass clef, C4 in the treble
            ({"Stapel": "2", "StapelArten": "maj", "Umkehrungen": "1"}, [149, 155, 22]),
            ({"Stapel": "2", "StapelArten": "dom7", "Spanne": "24"}, [34, 40, 46, 52]),
        ]
        for vals, notes in cases:
            with self.subTest(vals=vals):
                self.assertEqual(errors_of(vals, notes), [])

    def test_refused(self):
        cases = [
            ({"Stapel": "2", "Spanne": "30"}, C_MAJOR, "wider than a staff shows"),
            ({"Stapel": "2", "StapelArten": "maj", "Umkehrungen": "0|1", "Spanne": "7"}, C_MAJOR,
             "maj is wider than the lesson's span"),
            ({"Stapel": "1", "StapelArten": "P8", "Spanne": "11"}, C_MAJOR, "P8 is wider"),
            ({"Stapel": "2", "StapelArten": "maj|aug"}, C_MAJOR, "build ['aug']"),
            ({"Stapel": "2", "StapelArten": "Dur"}, C_MAJOR, "no chord kind"),
            ({"Stapel": "1", "StapelArten": "M3", "Umkehrungen": "1"}, C_MAJOR, "no Umkehrungen"),
            ({"Stapel": "3"}, C_MAJOR, "Stapel 1 (intervals) or 2"),
            ({"StapelArten": "maj"}, C_MAJOR, "Stapel 1 (intervals) or 2"),
            ({"Stapel": "2", "StapelAntwort": "5"}, C_MAJOR, "StapelAntwort"),
        ]
        for vals, notes, said in cases:
            with self.subTest(vals=vals):
                errors = errors_of(vals, notes)
                self.assertTrue(any(said in e for e in errors), errors)

    def test_spelling_of_built_chords(self):
        self.assertEqual(cl.build_chord(34, "dom7", 0), [34, 40, 46, 52])   # G B D F
        self.assertEqual(cl.build_chord(22, "maj", 1), [28, 34, 43])        # E G C
        self.assertIsNone(cl.build_chord(26, "aug", 0))                     # D# F## A##
        self.assertEqual(cl.interval_kind(40, 52), "d5")                    # B4 F5
        self.assertEqual(cl.interval_kind(155, 28), "M6")                   # G3 (bass) E4


GOOD_RHYTHM = {"Rhythmus": "1", "Takt": "3/4", "Werte": "4|4|8|8|2.|p4", "TempoVon": "60",
               "TempoBis": "90", "Takte": "8"}


def rhythm_errors(**changed: str) -> list[str]:
    rep = cl.Report()
    vals = dict(GOOD_RHYTHM, **changed)
    cl.check_rhythm_keys("lesson", {k: v for k, v in vals.items() if v != "<absent>"}, rep)
    return rep.errors


class RhythmKeys(unittest.TestCase):
    def test_accepted(self):
        cases = [
            {},
            {"Rhythmus": "2"},
            {"Takt": "6/8", "Werte": "8|8|8|4.|4"},
            {"Takt": "3/8", "Werte": "4.|8|p8"},
            {"Takt": "2/4", "Werte": "t8|4|16"},
            {"Takt": "4/4", "Werte": "4.|8|2"},
            {"TempoVon": "30", "TempoBis": "240", "Takte": "64"},
        ]
        for changed in cases:
            with self.subTest(changed=changed):
                self.assertEqual(rhythm_errors(**changed), [])

    def test_refused(self):
        cases = [
            ({"Rhythmus": "3"}, "gives 1 (rhythm only) or 2"),
            ({"Takt": "5/4"}, "Takt='5/4' is none of"),
            ({"Takt": "<absent>"}, "Takt='' is none of"),
            ({"Werte": "4|3|x8"}, "['3', 'x8'], which are no value tokens"),
            ({"Werte": "p4|p2"}, "names no note value"),
            ({"Takt": "2/4", "Werte": "2.|p2."}, "cannot fill a bar of 2/4"),
            ({"Takt": "4/4", "Werte": "2.|4."}, "cannot fill a bar of 4/4"),
            ({"Takt": "3/8", "Werte": "4|t8"}, "cannot fill a bar of 3/8"),
            ({"Takt": "6/8", "Werte": "t8|2"}, "cannot fill a bar of 6/8"),
            ({"Werte": "4|1.|16."}, "['1.', '16.'], which are no value tokens"),
            ({"TempoVon": "20"}, "TempoVon 20 outside 30..240"),
            ({"TempoBis": "300"}, "TempoBis 300 outside 30..240"),
            ({"TempoVon": "100", "TempoBis": "80"}, "TempoVon 100 above TempoBis 80"),
            ({"TempoVon": "fast"}, "TempoVon='fast' is not a plain number"),
            ({"Takte": "0"}, "no number of bars"),
            ({"Takte": "<absent>"}, "no number of bars"),
        ]
        for changed, said in cases:
            with self.subTest(changed=changed):
                errors = rhythm_errors(**changed)
                self.assertTrue(any(said in e for e in errors), errors)

    def test_rhythm_keys_without_rhythmus(self):
        rep = cl.Report()
        self.assertIsNone(cl.check_rhythm_keys("lesson", {"Werte": "4|4"}, rep))
        self.assertTrue(any("without Rhythmus" in e for e in rep.errors), rep.errors)
        rep = cl.Report()
        self.assertIsNone(cl.check_rhythm_keys("lesson", {}, rep))
        self.assertEqual(rep.errors, [])

    def test_fill_search(self):
        self.assertEqual(cl.token_ticks("4"), 48)
        self.assertEqual(cl.token_ticks("p8."), 36)
        self.assertEqual(cl.token_ticks("t8"), 48)   # the whole group of three
        self.assertIsNone(cl.token_ticks("pt8"))
        self.assertIsNone(cl.token_ticks("1."))
        self.assertIsNone(cl.token_ticks("16."))
        cases = [
            ("6/8", ["4.", "8"], True),
            ("4/4", ["2."], False),           # a dotted half alone
            ("4/4", ["2.", "4"], True),
            ("3/8", ["4"], False),            # quarters alone
            ("3/8", ["4", "8"], True),        # a quarter on any eighth of the beat
            ("2/4", [], False),
            ("2/4", ["8.", "16"], True),
            ("4/4", ["4.", "8"], True),       # the eighth after the dotted quarter
            ("4/4", ["8", "4."], True),
            ("6/8", ["t8", "4."], True),      # the dotted quarters alone
            ("6/8", ["t8"], False),           # no triplets in compound time
            ("3/4", ["8.", "4."], False),     # the sum fits, but each starts on the beat only
        ]
        for takt, tokens, fills in cases:
            with self.subTest(takt=takt, tokens=tokens):
                self.assertEqual(cl.can_fill(takt, tokens), fills)

if __name__ == "__main__":
    unittest.main()
