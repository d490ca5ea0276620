#!/usr/bin/env python3
"""Checks the translations against the sources: lupdate, run on a copy of every
translations/quillmere_<lang>.ts, must find no text left to translate (a text added to the code
and not translated, or one whose English changed). In the French file, each translation keeps
the placeholders (%1, %n) and the accelerator mark (&) of its source, and follows French
typography: a no-break space before : ; ? ! and guillemets rather than straight double quotes.

    scripts/check-translations.py          # exit code 0 when all is well
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
problems = []


def texts(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [f.text or "" for f in forms] if forms else [translation.text or ""]


def check_french(context, source, text):
    where = "%s: %r" % (context, source)
    if sorted(set(re.findall(r"%(\d+|n)", source))) != sorted(set(re.findall(r"%(\d+|n)", text))):
        problems.append(where + ": the placeholders differ in %r" % text)
    if ("&" in source.replace("&&", "")) != ("&" in text.replace("&&", "")):
        problems.append(where + ": the accelerator mark is missing or extra in %r" % text)
    if re.search(r" [:;?!](\s|$)", text):
        problems.append(where + ": a plain space before a high punctuation mark in %r" % text)
    if '"' in re.sub(r"<[^>]*>", "", text):
        problems.append(where + ": straight double quotes instead of guillemets in %r" % text)


def main():
    files = sorted(glob.glob(os.path.join(SOURCE, "translations", "quillmere_*.ts")))
    if not files:
        problems.append("no translations/quillmere_*.ts")
    with tempfile.TemporaryDirectory() as work:
        for original in files:
            name = os.path.basename(original)
            copy = os.path.join(work, name)
            shutil.copy(original, copy)
            only = ["-pluralonly"] if name == "quillmere_en.ts" else []
            run = subprocess.run([LUPDATE, "-locations", "none", "-no-obsolete", *only, "-extensions", "cpp,h",
                                  os.path.join(SOURCE, "src"), "-ts", copy], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append("%s: lupdate failed: %s" % (name, run.stderr.strip()))
                continue
            for context in ET.parse(copy).getroot().iter("context"):
                cname = context.find("name").text
                for message in context.iter("message"):
                    source = message.find("source").text or ""
                    translation, forms = texts(message)
                    if translation.get("type") == "unfinished" or not all(forms):
                        problems.append("%s: %s: %r is not translated" % (name, cname, source))
                    elif name == "quillmere_fr.ts":
                        for form in forms:
                            check_french(cname, source, form)
    for p in problems:
        print(p)
    print("translations: %d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
