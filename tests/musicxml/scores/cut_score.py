#!/usr/bin/env python3
"""Keeps the first N measures of every part of a partwise MusicXML file.

The fixtures here are MuseScore 3's own demo scores exported as MusicXML
(`mscore3 -o NAME.musicxml DEMO.mscx`) and cut with this script, so that they stay
small and still are what a real program writes. Everything but the later measures
is kept as it stands (the DOCTYPE is written again: ElementTree drops it).

usage: cut_score.py IN.musicxml OUT.musicxml MEASURES
"""
import sys
import xml.etree.ElementTree as ET

DOCTYPE = ('<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" '
           '"http://www.musicxml.org/dtds/partwise.dtd">\n')


def main():
    source, target, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    tree = ET.parse(source)
    for part in tree.getroot().findall("part"):
        for measure in part.findall("measure")[count:]:
            part.remove(measure)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n' + DOCTYPE)
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    main()
