#!/usr/bin/env python3
"""Tests of the lesson checker's stack keys: what it refuses and what it lets through."""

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


if __name__ == "__main__":
    unittest.main()
