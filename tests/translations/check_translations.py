#!/usr/bin/env python3
"""Checks that the English translation covers every text of the program.

Runs lupdate over src/ into a temporary copy of the committed .ts file and names
  - every text of the code that the committed file does not hold,
  - every message still unfinished or with an empty translation,
  - every translation that still holds Cyrillic letters or loses or adds a %N marker.
Exits with 1 when it names anything.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

CYRILLIC = re.compile("[\u0400-\u04FF]")
MARKER = re.compile(r"%L?\d+")


def messages(ts_file):
    """(context, source) -> (translation text, translation type) of every live message."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = translation.text if translation is not None else None
            found[(name, message.findtext("source") or "")] = (text or "", kind)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--src", required=True)
    parser.add_argument("--ts", required=True)
    args = parser.parse_args()

    committed = messages(args.ts)
    with tempfile.TemporaryDirectory() as temp:
        copy = Path(temp) / Path(args.ts).name
        shutil.copyfile(args.ts, copy)
        run = subprocess.run([args.lupdate, "-silent", "-locations", "none", "-source-language", "ru_RU",
                              "-target-language", "en_US", args.src, "-ts", str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print("lupdate failed")
            return 1
        gathered = messages(copy)

    problems = []
    for (context, source), (text, kind) in sorted(gathered.items()):
        where = f"[{context}] {source!r}"
        if (context, source) not in committed:
            problems.append(f"not in {Path(args.ts).name}: {where}")
        elif kind == "unfinished" or not text.strip():
            problems.append(f"untranslated: {where}")
        elif CYRILLIC.search(text):
            problems.append(f"Cyrillic left in the translation of {where}: {text!r}")
        elif sorted(MARKER.findall(source)) != sorted(MARKER.findall(text)):
            problems.append(f"the markers differ in the translation of {where}: {text!r}")
    for line in problems:
        print(line)
    print(f"{len(gathered)} texts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
