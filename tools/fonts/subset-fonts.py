#!/usr/bin/env python3
"""Makes the game's fonts for the scripts Liberation Sans lacks.

Reads every text the game shows (each language's texts.txt and folianto.ts),
and for each script below writes a regular and a bold font holding only the
letters those texts use, cut from Debian's Noto fonts. The game stands them
behind its own font (src/covers/ScriptFonts.h), in the order of their file
names.

Usage: subset-fonts.py OUT_DIR TEXT_FILE...

The files written are the same for the same texts: nothing of the time, the
path or the order of a folder gets into them.
"""
import sys
import xml.etree.ElementTree as ElementTree

USAGE = __doc__.strip() + "\n"

NOTO = "/usr/share/fonts/truetype/noto/"
NOTO_CJK = "/usr/share/fonts/opentype/noto/"

# Each script: the file-name stem of its fonts (their order is the order in
# which the game asks them for a letter), the code points that are its, and
# the regular and bold fonts it is cut from (a collection's face by family).
SCRIPTS = [
    ("1-Arabic", [(0x0600, 0x06FF), (0x0750, 0x077F), (0x08A0, 0x08FF), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)],
     (NOTO + "NotoSansArabic-Regular.ttf", None), (NOTO + "NotoSansArabic-Bold.ttf", None)),
    ("2-Hebrew", [(0x0590, 0x05FF), (0xFB1D, 0xFB4F)],
     (NOTO + "NotoSansHebrew-Regular.ttf", None), (NOTO + "NotoSansHebrew-Bold.ttf", None)),
    ("3-Devanagari", [(0x0900, 0x097F), (0xA8E0, 0xA8FF), (0x1CD0, 0x1CFF)],
     (NOTO + "NotoSansDevanagari-Regular.ttf", None), (NOTO + "NotoSansDevanagari-Bold.ttf", None)),
    ("4-CJK", [(0x2E80, 0x2FDF), (0x3000, 0x303F), (0x3040, 0x30FF), (0x31F0, 0x31FF), (0x3400, 0x4DBF),
               (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0xFF00, 0xFFEF)],
     (NOTO_CJK + "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"),
     (NOTO_CJK + "NotoSansCJK-Bold.ttc", "Noto Sans CJK SC")),
]
# Beside a script's letters: what its shaping needs (a mark standing alone
# is drawn on a dotted circle).
EXTRA = "\u25cc"


def texts_of(path):
    """Every text a file holds that the game shows."""
    if path.endswith(".ts"):
        root = ElementTree.parse(path).getroot()
        return [t.text or "" for t in root.iter("translation")]
    out = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith("#") or line.startswith("~"):
                continue
            if " = " in line or "=" in line:
                out.append(line.split("=", 1)[1])
    return out


def face_index(path, family):
    from fontTools.ttLib import TTCollection
    for index, font in enumerate(TTCollection(path).fonts):
        if font["name"].getDebugName(1) == family:
            return index
    raise SystemExit("subset-fonts: %s holds no face of %s" % (path, family))


def cut(source, letters, out_path):
    from fontTools import subset
    path, family = source
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    if family:
        options.font_number = face_index(path, family)
    font = subset.load_font(path, options, dontLoadGlyphNames=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=letters)
    subsetter.subset(font)
    subset.save_font(font, out_path, options)


def main(argv):
    if "--help" in argv[1:]:
        sys.stdout.write(USAGE)
        return 0
    unknown = [a for a in argv[1:] if a.startswith("-")]
    if unknown:
        sys.stderr.write("subset-fonts: unknown option %s\n%s" % (unknown[0], USAGE))
        return 2
    if len(argv) < 3:
        sys.stderr.write("subset-fonts: needs an output folder and the text files\n" + USAGE)
        return 2
    import os
    out_dir, files = argv[1], sorted(argv[2:])
    used = set()
    for path in files:
        for text in texts_of(path):
            used.update(text)
    os.makedirs(out_dir, exist_ok=True)
    for stem, ranges, regular, bold in SCRIPTS:
        letters = sorted(c for c in used if any(lo <= ord(c) <= hi for lo, hi in ranges))
        text = "".join(letters) + EXTRA
        for style, source in (("Regular", regular), ("Bold", bold)):
            out = os.path.join(out_dir, "%s-%s.%s" % (stem, style, "otf" if source[1] else "ttf"))
            cut(source, text, out + ".new")
            os.replace(out + ".new", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
