#!/usr/bin/env python3
"""Writes the manual pages assets/Anleitung.html (German), assets/Anleitung.en.html
(English) and assets/Anleitung.XX.html for every other language of assets/Sprachen.ini
that has texts_XX.py, from those texts, so all keep the same sections, anchors and
pictures.

    make_manual.py                  the two pages, from the pictures in assets/
    make_manual.py --pictures BUILD first the pictures, shot by the screenshot tools built
                                    in BUILD, then the two pages

A picture in the texts is written [[Name|alt text]]; it becomes
assets/Anleitung-Name-de.png or -en.png, shown at most 560 pixels wide (the help viewer's
page is 630). Its size is read from the file, so the page never stretches it."""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
ASSETS = ROOT / "assets"
sys.path.insert(0, str(HERE))
import importlib  # noqa: E402


def language_codes():
    """The codes of assets/Sprachen.ini, in its order."""
    codes, inside = [], False
    for line in (ASSETS / "Sprachen.ini").read_text(encoding="utf-8-sig").splitlines():
        line = line.strip()
        if line.startswith("["):
            inside = line == "[Sprachen]"
        elif inside and "=" in line and not line.startswith(";"):
            codes.append(line.split("=", 1)[0].strip().lower())
    return codes


def page_file(code):
    return "Anleitung.html" if code == "de" else "Anleitung.%s.html" % code


def manual_texts():
    """The page of every language of the list that has tools/manual/texts_XX.py."""
    pages = {}
    for code in language_codes():
        if (HERE / ("texts_%s.py" % code)).exists():
            module = importlib.import_module("texts_%s" % code)
            pages[page_file(code)] = getattr(module, code.upper())
    return pages

SECTIONS = ["start", "startseite", "bildschirm", "methoden", "arbeitsschritte", "antworten",
            "rhythmus", "lektion", "assistent", "pruefung", "fortschritt", "einstellungen",
            "midi", "mikrofon", "lehrer", "dateien"]
PAGES = manual_texts()
WIDEST = 560
PICTURE = re.compile(r"\[\[(\w+)\|([^\]]+)\]\]")

# Where each picture comes from: the screenshot tool and the file it writes, per language
# ({lang}: de/en, {language}: german/english). The exercise pictures are named as in the
# manual already.
SHOTS = {
    "Start": ("exerciseshots", "Anleitung-Start-{lang}.png"),
    "Bildschirm": ("exerciseshots", "Anleitung-Bildschirm-{lang}.png"),
    "Einzelnoten": ("exerciseshots", "Anleitung-Einzelnoten-{lang}.png"),
    "Lernen": ("exerciseshots", "Anleitung-Lernen-{lang}.png"),
    "Countdown": ("exerciseshots", "Anleitung-Countdown-{lang}.png"),
    "Pruefung": ("exerciseshots", "Anleitung-Pruefung-{lang}.png"),
    "Ergebnis": ("exerciseshots", "Anleitung-Ergebnis-{lang}.png"),
    "Lektionen": ("browsershots", "{lang}_lessons.png"),
    "Quintenzirkel": ("browsershots", "{lang}_circle.png"),
    "Assistent": ("wizardshots", "{lang}_2_keyboard.png"),
    "Fortschritt": ("progressshots", "progress-{language}.png"),
    "Einstellungen": ("settingsshots", "settings-{language}-general.png"),
    "MidiIn": ("settingsshots", "settings-{language}-input.png"),
    "Mikrofon": ("settingsshots", "settings-{language}-mic-note.png"),
    "Lehrer": ("settingsshots", "settings-{language}-teacher.png"),
}
# Not shot here: Rhythmus, the staff of a played bar with its marks, is cut from
# rhythm-practice-marks.png of `exerciseshots OUT rhythm` (the paper without its heading, so
# it has no words and every language shows the same picture).
TOOL_ARGUMENTS = {"exerciseshots": ["manual"]}
# The tools that take language codes after their arguments and name their pictures by
# them ({language} is the code for every language but German and English).
TOOLS_WITH_LANGUAGES = {"exerciseshots", "settingsshots", "browsershots", "wizardshots",
                        "progressshots"}
LANGUAGE_WORDS = {"de": "german", "en": "english"}


def picture_file(name, texts):
    """The language's own picture, else the English one."""
    own = "Anleitung-%s%s.png" % (name, texts["suffix"])
    return own if (ASSETS / own).exists() else "Anleitung-%s-en.png" % name


def png_size(path):
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is no PNG file" % path)
    return struct.unpack(">II", head[16:24])


def picture_tag(name, alt, texts):
    path = ASSETS / picture_file(name, texts)
    width, height = png_size(path)
    if width > WIDEST:
        width, height = WIDEST, round(height * WIDEST / width)
    return ("<p class=\"bild\"><img src=\"%s\" width=\"%d\" height=\"%d\" alt=\"%s\"></p>"
            % (path.name, width, height, alt))


def section_body(text, texts):
    return PICTURE.sub(lambda m: picture_tag(m.group(1), m.group(2), texts), text.strip())


def page(texts):
    out = [
        "<html lang=\"%s\">" % texts["lang"],
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"styles.css\">",
        "<title>%s</title></head>" % texts["title"],
        "<body>",
        "<a name=\"inhalt\"></a>",
        "<p class=\"logo\" align=\"center\"><img src=\"logo.png\" alt=\"Lesmora\"></p>",
        "<p>%s</p>" % texts["intro"],
        "<h2>%s</h2>" % texts["contents"],
        "<table class=\"inhalt\" width=\"100%\" cellpadding=\"6\"><tr><td><ol>",
    ]
    for key in SECTIONS:
        out.append("<li><a href=\"#%s\">%s</a></li>" % (key, texts["names"][key]))
    out.append("</ol></td></tr></table>")
    for number, key in enumerate(SECTIONS, 1):
        out.append("<h2><a name=\"%s\"></a>%d. %s</h2>" % (key, number, texts["names"][key]))
        out.append(section_body(texts["body"][key], texts))
        out.append("<p class=\"klein\" align=\"right\"><a href=\"#inhalt\">&uarr; %s</a></p>"
                   % texts["top"])
    out += ["</body>", "</html>", ""]
    return "\r\n".join(out)


def pictures_named(texts):
    return [m.group(1) for key in SECTIONS for m in PICTURE.finditer(texts["body"][key])]


def shoot(build):
    """Runs each screenshot tool once into a folder of its own and copies the manual's
    pictures into assets/. A tool that fails or a picture it did not write leaves the
    picture in assets/ as it was, and says so."""
    build = pathlib.Path(build).resolve()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
               # The tools' German run is a German first start, as on a German system.
               LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
    kept = []
    with tempfile.TemporaryDirectory(prefix="lesmora-manual-") as work:
        for tool in sorted({tool for tool, _ in SHOTS.values()}):
            binary = build / "tools" / tool / tool
            folder = pathlib.Path(work) / tool
            if not binary.exists():
                print("make_manual: %s is not built" % binary)
                continue
            codes = [c for c in language_codes() if tool in TOOLS_WITH_LANGUAGES]
            run = subprocess.run([str(binary), str(folder)] + TOOL_ARGUMENTS.get(tool, []) + codes,
                                 env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, timeout=600)
            if run.returncode != 0:
                print("make_manual: %s ended with %d" % (tool, run.returncode))
        for name, (tool, pattern) in SHOTS.items():
            for lang in language_codes():
                if lang not in LANGUAGE_WORDS and tool not in TOOLS_WITH_LANGUAGES:
                    continue  # the English picture stands in
                language = LANGUAGE_WORDS.get(lang, lang)
                shot = pathlib.Path(work) / tool / pattern.format(lang=lang, language=language)
                target = ASSETS / ("Anleitung-%s-%s.png" % (name, lang))
                if shot.exists():
                    shutil.copyfile(shot, target)
                    print("make_manual: %s from %s" % (target.name, tool))
                else:
                    kept.append(target.name)
    for name in kept:
        print("make_manual: %s not shot, the one in assets/ stays" % name)


def main(argv):
    if len(argv) == 3 and argv[1] == "--pictures":
        shoot(argv[2])
    elif len(argv) != 1:
        print(__doc__)
        return 2
    for file, texts in PAGES.items():
        (ASSETS / file).write_bytes(page(texts).encode("utf-8"))
        print("make_manual: wrote assets/%s" % file)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
