#!/usr/bin/env python3
"""Checks that the game's translations are complete.

Usage: check-translations.py [--lupdate LUPDATE --source DIR --folders F ...] TS...

Every message of every .ts file must be translated (no unfinished, obsolete
or vanished entry, no empty translation), keep the placeholders of its source
(%1 ... %9 and, in the plural forms but the first, %n) and keep a keyboard
mnemonic (&) where the source has one. With --lupdate, a copy of each file is
first brought up to date from the sources, so a text added to the code and not
yet translated fails too.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d|n)")


def mnemonics(text):
    return len(re.findall(r"&(?!&)\S", text.replace("&&", "")))


def check(path, shown_name):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{shown_name}: {name}: {source!r}"
            translation = message.find("translation")
            if translation is None:
                problems.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            wanted = set(PLACEHOLDER.findall(source))
            for index, form in enumerate(forms):
                if not form.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                have = set(PLACEHOLDER.findall(form))
                need = set(wanted)
                # The singular may say "one" in words instead of %n.
                if index == 0 and len(forms) > 1:
                    need.discard("n")
                    have.discard("n")
                if need - have:
                    problems.append(f"{where}: {form!r} loses {sorted(need - have)}")
                if have - wanted:
                    problems.append(f"{where}: {form!r} adds {sorted(have - wanted)}")
                if mnemonics(source) and mnemonics(form) != 1:
                    problems.append(f"{where}: {form!r} has no single & key")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--source")
    parser.add_argument("--folders", default="", help="the folders lupdate reads, separated by ;")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for ts in args.ts:
            checked = ts
            if args.lupdate:
                checked = os.path.join(work, os.path.basename(ts))
                shutil.copyfile(ts, checked)
                folders = [os.path.join(args.source, f) for f in args.folders.split(";") if f]
                run = subprocess.run(
                    [args.lupdate, "-locations", "none", "-extensions", "cpp,h", *folders,
                     "-ts", checked], capture_output=True, text=True)
                if run.returncode != 0:
                    problems.append(f"{ts}: lupdate failed: {run.stderr}")
                    continue
            problems += check(checked, os.path.basename(ts))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s); update the files with "
              "'cmake --build build --target update_translations' and translate what is new")
        return 1
    print(f"{len(args.ts)} translation(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
