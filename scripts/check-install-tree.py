#!/usr/bin/env python3
"""Installs a build into a fresh folder, as the Debian package does (prefix /usr), and checks
the tree a desktop relies on: the program behind its bin/ link and running from there, the
desktop entry with its file types, the icon at every size, the software-centre description and
the manual page.

    scripts/check-install-tree.py BUILD_DIR
"""
import gzip
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
problems = []


def check(ok, what):
    if not ok:
        problems.append(what)
    return ok


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as stage:
        env = dict(os.environ, DESTDIR=stage)
        subprocess.run(["cmake", "--install", build, "--prefix", "/usr"], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        check(sorted(os.listdir(stage)) == ["usr"], "everything is installed under /usr")
        usr = os.path.join(stage, "usr")

        link = os.path.join(usr, "bin", "quillmere")
        if check(os.path.islink(link), "bin/quillmere is a link"):
            target = os.readlink(link)
            check(not os.path.isabs(target), "the bin/quillmere link is relative: " + target)
            program = os.path.realpath(link)
            check(program.startswith(usr + "/lib/") and program.endswith("/quillmere/quillmere"),
                  "the program is in lib/quillmere/: " + program)
            folder = os.path.dirname(program)
            check(os.access(program, os.X_OK), "the program can be run")
            check(os.path.isfile(os.path.join(folder, "quillmere_webpreview.so")), "the preview module beside the program")
            check(os.path.isfile(os.path.join(folder, "quillmere_fr.qm")), "the French translation beside the program")
            for name in ("data", "aide", "javascripts", "modèles"):
                check(os.path.isdir(os.path.join(folder, name)), "beside the program: " + name)

            version = subprocess.run([link, "--version"], capture_output=True, text=True,
                                     env=dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=""))
            check(version.returncode == 0 and version.stdout.startswith("HTML Quillmere "),
                  "the installed program prints its version: " + version.stdout + version.stderr)
            with tempfile.TemporaryDirectory() as home:
                run_env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUILLMERE_STARTUP_REPORT="1",
                               HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                               XDG_CACHE_HOME=home + "/cache", XDG_RUNTIME_DIR="")
                started = subprocess.run([link], capture_output=True, text=True, env=run_env, timeout=120)
                check(started.returncode == 0 and "first paint:" in started.stdout,
                      "the installed program starts from its folder: " + started.stdout + started.stderr)

        share = os.path.join(usr, "share")
        desktop = os.path.join(share, "applications", "quillmere.desktop")
        if check(os.path.isfile(desktop), "the desktop entry"):
            lines = open(desktop, encoding="utf-8").read().splitlines()
            mime = next((l.split("=", 1)[1] for l in lines if l.startswith("MimeType=")), "")
            check({"text/html", "application/xhtml+xml"} <= set(mime.split(";")),
                  "the desktop entry opens HTML and XHTML: " + mime)
            check("Exec=quillmere -- %F" in lines, "the desktop entry passes its files after --")

        icons = os.path.join(share, "icons", "hicolor")
        check(os.path.isfile(os.path.join(icons, "scalable", "apps", "quillmere.svg")), "the scalable icon")
        for side in ICON_SIZES:
            png = os.path.join(icons, "%dx%d" % (side, side), "apps", "quillmere.png")
            if check(os.path.isfile(png), "the %d pixel icon" % side):
                check(png_size(png) == (side, side), "the %d pixel icon is %r" % (side, png_size(png)))

        metainfo = os.path.join(share, "metainfo", "io.github.quillmere.quillmere.metainfo.xml")
        if check(os.path.isfile(metainfo), "the software-centre description"):
            # Each screenshot it names is a file of dist/screenshots of the size it says.
            images = ET.parse(metainfo).getroot().findall("./screenshots/screenshot/image")
            check(len(images) > 0, "the description shows screenshots")
            for image in images:
                shot = os.path.join(SOURCE, "dist", "screenshots", image.text.rsplit("/", 1)[-1])
                if check(os.path.isfile(shot), "the screenshot " + shot):
                    size = (int(image.get("width")), int(image.get("height")))
                    check(png_size(shot) == size, "%s is %r, not %r" % (shot, png_size(shot), size))
        manual = os.path.join(share, "man", "man1", "quillmere.1.gz")
        if check(os.path.isfile(manual), "the manual page"):
            text = gzip.open(manual, "rt", encoding="utf-8").read()
            check(text.startswith(".TH QUILLMERE 1 ") and "--new-instance" in text.replace("\\-", "-"),
                  "the manual page is the program's")

    for p in problems:
        print("missing or wrong:", p)
    print("install tree: %d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
