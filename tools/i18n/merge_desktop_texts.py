#!/usr/bin/env python3
"""Writes the desktop entry and AppStream texts of every language of assets/Sprachen.ini
that has data/l10n/XX.ini into data/de.corvello.Lesmora.desktop and
data/de.corvello.Lesmora.metainfo.xml: "Key[XX]=" lines after the German ones, and
xml:lang="XX" elements after each German element. Lines of those languages written by an
earlier run are replaced, so the script may run again after a text changes.

Usage: python3 tools/i18n/merge_desktop_texts.py [--check] [repository folder]
  --check  write nothing; exit 1 when the files are not what the script writes.
"""
import configparser
import html
import pathlib
import re
import sys

DESKTOP_KEYS = ["GenericName", "Comment", "Keywords"]
# The German elements of the metainfo file in document order, and the key of each.
METAINFO_KEYS = (["Summary", "Description1", "Offers"] + ["Feature%d" % i for i in range(1, 6)]
                 + ["Languages", "Caption1", "Caption2", "Keyword1", "Keyword2", "Keyword3",
                    "Release"])


def language_codes(root):
    codes, inside = [], False
    for line in (root / "assets" / "Sprachen.ini").read_text(encoding="utf-8-sig").splitlines():
        line = line.strip()
        if line.startswith("["):
            inside = line == "[Sprachen]"
        elif inside and "=" in line and not line.startswith(";"):
            codes.append(line.split("=", 1)[0].strip().lower())
    return [c for c in codes if c not in ("en", "de")
            and (root / "data" / "l10n" / ("%s.ini" % c)).exists()]


def texts_of(root, code):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",),
                                       comment_prefixes=(";",), inline_comment_prefixes=None)
    parser.optionxform = str
    parser.read(root / "data" / "l10n" / ("%s.ini" % code), encoding="utf-8")
    return dict(parser["Texte"]) if parser.has_section("Texte") else {}


def merged_desktop(text, languages):
    codes = set(languages)
    lines = [l for l in text.splitlines()
             if not any(l.startswith("%s[%s]=" % (k, c)) for k in DESKTOP_KEYS for c in codes)]
    out = []
    for line in lines:
        out.append(line)
        for key in DESKTOP_KEYS:
            if line.startswith("%s[de]=" % key):
                out += ["%s[%s]=%s" % (key, code, texts[key])
                        for code, texts in languages.items() if texts.get(key)]
    return "\n".join(out) + "\n"


GERMAN = re.compile(r'^(\s*)<(\w+) xml:lang="de">')


def merged_metainfo(text, languages):
    codes = "|".join(re.escape(c) for c in languages)
    own = re.compile(r'^\s*<\w+ xml:lang="(%s)">.*</\w+>\s*$' % codes) if codes else None
    lines = [l for l in text.splitlines() if not (own and own.match(l))]
    out, index, open_tag = [], 0, None
    for line in lines:
        out.append(line)
        match = GERMAN.match(line)
        if match and not open_tag:
            open_tag = (match.group(1), match.group(2))
        if open_tag and "</%s>" % open_tag[1] in line:
            indent, tag = open_tag
            open_tag = None
            if index >= len(METAINFO_KEYS):
                continue
            key = METAINFO_KEYS[index]
            index += 1
            for code, texts in languages.items():
                if texts.get(key):
                    out.append('%s<%s xml:lang="%s">%s</%s>'
                               % (indent, tag, code, html.escape(texts[key], quote=False), tag))
    return "\n".join(out) + "\n"


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parents[2]
    languages = {code: texts_of(root, code) for code in language_codes(root)}
    faults = 0
    for name, merge in (("de.corvello.Lesmora.desktop", merged_desktop),
                        ("de.corvello.Lesmora.metainfo.xml", merged_metainfo)):
        path = root / "data" / name
        current = path.read_text(encoding="utf-8")
        wanted = merge(current, languages)
        if current == wanted:
            continue
        if check:
            print("%s lacks the texts of data/l10n/: run %s" % (name, pathlib.Path(__file__).name))
            faults += 1
        else:
            path.write_text(wanted, encoding="utf-8")
            print("wrote data/%s (%s)" % (name, ", ".join(languages)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
