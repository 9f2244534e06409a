#!/usr/bin/env python3
"""Makes a pseudo-translation of the game for the tests.

Usage: pseudo-translation.py IN.ts OUT.ts

Every text becomes its English source in brackets, lengthened by 40 % with
tildes ("[Deal~~]"), its placeholders and & key kept: a window under it shows
at once a text that does not go through the translation system (no brackets)
and a control too small for a longer language (the closing bracket cut off).
"""
import math
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    return "[" + text + "~" * math.ceil(len(text) * 0.4) + "]"


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            # The language's two forms, both with the count.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
