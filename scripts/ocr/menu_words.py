#!/usr/bin/env python3
"""Checks the words of a language's menu read off the screen.

Usage: menu_words.py LANG_FOLDER CODE OCR_TEXT_FILE

LANG_FOLDER is the source's lang/; the menu's six words (its three entries
and its three difficulties) are the language's translations of them (for the
original, the words themselves). Each must be among the words read, letter
for letter after both are made plain (case, spaces and marks of the reading
set aside), or nearly so (a reader of letters may miss one letter in four).
Exits non-zero naming the words not read.
"""
import difflib
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

USAGE = __doc__.strip() + "\n"
MENU = ["Spielen", "Hilfe", "Ende", "Leicht", "Normal", "Schwer"]


def plain(text):
    text = unicodedata.normalize("NFKC", text).casefold()
    return "".join(c for c in text if c.isalnum())


def menu_words(lang_folder, code):
    if code == "de":
        return list(MENU)
    root = ElementTree.parse("%s/%s/folianto.ts" % (lang_folder, code)).getroot()
    words = {}
    for context in root.iter("context"):
        if context.findtext("name") != "Form1":
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            if source in MENU:
                words[source] = message.findtext("translation") or ""
    return [words.get(source, "") for source in MENU]


def read_well(word, text):
    word, text = plain(word), plain(text)
    if not word:
        return False
    if word in text:
        return True
    # The closest stretch of the reading of the word's own length.
    best = max((difflib.SequenceMatcher(None, word, text[i:i + len(word)]).ratio()
                for i in range(max(1, len(text) - len(word) + 1))), default=0)
    return best >= 0.75


def main(argv):
    if "--help" in argv[1:]:
        sys.stdout.write(USAGE)
        return 0
    unknown = [a for a in argv[1:] if a.startswith("-")]
    if unknown:
        sys.stderr.write("menu_words.py: unknown option %s\n%s" % (unknown[0], USAGE))
        return 2
    if len(argv) != 4:
        sys.stderr.write("menu_words.py: needs LANG_FOLDER CODE OCR_TEXT_FILE\n" + USAGE)
        return 2
    lang_folder, code, ocr = argv[1:]
    text = open(ocr, encoding="utf-8").read()
    missing = [w for w in menu_words(lang_folder, code) if not read_well(w, text)]
    if missing:
        print("menu OCR: in %s the menu's words %s are not read; read: %s"
              % (code, ", ".join('"%s"' % w for w in missing), " ".join(text.split())))
        return 1
    print("menu OCR: %s reads %s" % (code, " ".join(menu_words(lang_folder, code))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
