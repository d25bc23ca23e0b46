#!/usr/bin/env python3
"""Checks the manual pages in ROOT/assets: check_manual.py ROOT

Every page make_manual.py writes (each language of assets/Sprachen.ini with its texts)
has at least 1,500 words; every picture it names lies in assets/, is copied to
the user folder by Setup.Lst, is of the page's language (or English, standing in for a
picture not yet made in a third language) and has an alt text; every link into the page
finds its anchor, and all pages have the same anchors; only the plain HTML
that the help viewer shows is used; and the pages are what tools/manual/make_manual.py
writes from its texts. Prints one line per fault and exits 1 on any."""
import html
import importlib.util
import pathlib
import re
import sys

# The pages and the suffix of their pictures: filled from make_manual.py's list.
PAGES = {"Anleitung.html": "-de", "Anleitung.en.html": "-en"}
LEAST_WORDS = 1500
PLAIN_TAGS = {"html", "head", "meta", "link", "title", "body", "a", "p", "img", "h2", "h3",
              "table", "tr", "td", "ol", "ul", "li", "b", "i", "br"}
SHARED_PICTURES = {"logo.png"}


def words(text):
    text = html.unescape(re.sub(r"<[^>]+>", " ", text))
    return [word for word in text.split() if re.search(r"\w", word)]


def check_page(assets, name, suffix, listed):
    faults = []
    text = (assets / name).read_text(encoding="utf-8")
    count = len(words(text))
    if count < LEAST_WORDS:
        faults.append("%s has %d words, fewer than %d" % (name, count, LEAST_WORDS))
    for tag in re.finditer(r"<img\b[^>]*>", text):
        source = re.search(r'src="([^"]*)"', tag.group(0))
        alt = re.search(r'alt="([^"]*)"', tag.group(0))
        picture = source.group(1) if source else ""
        if not picture or not (assets / picture).is_file():
            faults.append("%s names the picture %r, which is not in assets/" % (name, picture))
        elif picture.lower() not in listed:
            faults.append("%s names %s, which Setup.Lst does not copy" % (name, picture))
        if (picture not in SHARED_PICTURES and not picture.endswith(suffix + ".png")
                and not (suffix not in ("-de", "-en") and picture.endswith("-en.png"))):
            faults.append("%s shows %s, a picture of another language" % (name, picture))
        if not alt or not alt.group(1).strip():
            faults.append("%s shows %s without an alt text" % (name, picture))
    anchors = set(re.findall(r'<a name="([^"]+)"', text))
    for link in re.findall(r'href="#([^"]*)"', text):
        if link not in anchors:
            faults.append("%s links to #%s, which it does not have" % (name, link))
    for tag in set(re.findall(r"</?([a-zA-Z0-9]+)", text)):
        if tag.lower() not in PLAIN_TAGS:
            faults.append("%s uses <%s>, which the help viewer's plain HTML lacks" % (name, tag))
    return faults, anchors


def load_maker(root, assets):
    spec = importlib.util.spec_from_file_location("make_manual",
                                                  root / "tools" / "manual" / "make_manual.py")
    make = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(make)
    make.ASSETS = assets
    return make


def check_generated(root, assets):
    """The committed pages are the generator's output for the committed pictures."""
    make = load_maker(root, assets)
    faults = []
    for name, texts in make.PAGES.items():
        if (assets / name).read_bytes() != make.page(texts).encode("utf-8"):
            faults.append("%s is not what make_manual.py writes: run it" % name)
    return faults


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else ".").resolve()
    assets = root / "assets"
    listed = {line.strip().lower()
              for line in (assets / "Setup.Lst").read_text(encoding="utf-8").splitlines()}
    faults, anchor_sets = [], []
    try:
        pages = {name: texts["suffix"] for name, texts in load_maker(root, assets).PAGES.items()}
    except (OSError, ValueError, KeyError, AttributeError, ImportError) as error:
        faults.append("make_manual.py cannot list the pages: %s" % error)
        pages = PAGES
    for name, suffix in pages.items():
        page_faults, anchors = check_page(assets, name, suffix, listed)
        faults += page_faults
        anchor_sets.append(anchors)
    for anchors in anchor_sets[1:]:
        if anchors != anchor_sets[0]:
            faults.append("the pages' anchors differ: %s"
                          % sorted(anchor_sets[0].symmetric_difference(anchors)))
    try:
        faults += check_generated(root, assets)
    except (OSError, ValueError, KeyError, AttributeError) as error:
        faults.append("make_manual.py cannot write the pages: %s" % error)
    for fault in faults:
        print(fault)
    if not faults:
        print("manual: %d pages checked" % len(pages))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
