#!/usr/bin/env python3
"""Checks the page templates in resources/modèles and the tiles in resources/images.

    python3 scripts/check-templates.py [-v]

Standard library only; the markup check runs HTML Tidy when it is installed
(Debian package "tidy") and is skipped otherwise. What it guards against:
a template the new-document dialog lists but that is missing, a page that does
not declare UTF-8 early enough for a browser to notice, markup errors, a link or
picture that points nowhere (fragments included), a frame link aimed at a frame
that does not exist, anything that would make the page fetch from the network,
and background tiles that are dark, show a seam, or no longer match the script
that draws them.
"""

import html.parser
import importlib.util
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ET
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RESOURCES = os.path.join(ROOT, "resources")
TEMPLATES = os.path.join(RESOURCES, "modèles")
BACKGROUNDS = os.path.join(RESOURCES, "images", "backgrounds")
WIZARD_FOLDER = os.path.join(RESOURCES, "images", "arrière-plan")

# The new-document dialog's catalogue: preview page first, then the files it opens.
CATALOGUE = [
    ("default", ["standard.htm"]),
    ("entreprise/modèle1", ["index.htm", "main.htm", "menu.htm"]),
    ("entreprise/modèle2", ["index.htm"]),
    ("entreprise/modèle3", ["index.htm", "coin.htm", "haut.htm", "main.htm", "menu.htm"]),
    ("général/modèle1", ["index.htm"]),
    ("général/modèle2", ["index.htm"]),
    ("général/modèle3", ["index.htm"]),
    ("personnel/modèle1", ["index.htm"]),
    ("personnel/modèle2", ["index.htm"]),
    ("personnel/modèle3", ["index.htm"]),
    ("professionnel/modèle1", ["index.htm"]),
    ("professionnel/modèle2", ["index.htm"]),
    ("professionnel/modèle3", ["index.htm"]),
    ("html5/blank", ["index.htm"]),
    ("html5/layout", ["index.htm"]),
    ("html5/grid", ["index.htm"]),
    ("html5/contact", ["index.htm"]),
]

# Attributes that make a browser load something as soon as the page is shown.
LOADING_ATTRIBUTES = {
    ("img", "src"), ("frame", "src"), ("iframe", "src"), ("script", "src"), ("link", "href"),
    ("source", "src"), ("audio", "src"), ("video", "src"), ("video", "poster"), ("embed", "src"),
    ("object", "data"), ("input", "src"), ("body", "background"), ("table", "background"),
    ("td", "background"), ("th", "background"),
}
FRAME_TARGETS = {"_blank", "_self", "_parent", "_top"}
# Links the author is meant to replace may point to the reserved example domains, nowhere else.
EXAMPLE_LINK = re.compile(r"^(mailto:[^@\s]+@example\.(com|org|net)(\?.*)?|https?://(www\.)?example\.(com|org|net)(/.*)?)$")
CSS_URL = re.compile(r"url\(\s*['\"]?([^'\")]*)['\"]?\s*\)|@import\s+['\"]([^'\"]+)['\"]", re.I)


# ---------------------------------------------------------------------------
# Reading pages

class Page(html.parser.HTMLParser):
    """What the checks need from one HTML file."""

    def __init__(self, path):
        super().__init__(convert_charrefs=True)
        self.path = path
        self.ids = set()
        self.loads = []      # (tag, attribute, value) loaded with the page
        self.links = []      # href values of <a> and <area>
        self.targets = []    # target attribute values, <base target> included
        self.frames = []     # (name, src) of <frame> and <iframe>
        self.css = []        # text of <style> elements and style attributes
        self.scripts = 0
        self.tags = []       # tag names as written, for the case check
        self.has_frameset = False
        self._in_style = False
        with open(path, "rb") as f:
            self.raw = f.read()
        self.text = self.raw.decode("utf-8")  # raises on anything but UTF-8
        self.feed(self.text)
        self.close()
        for m in re.finditer(r"<(/?)([A-Za-z][A-Za-z0-9]*)", self.text):
            self.tags.append(m.group(2))

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        for name, value in attrs:
            if (tag, name) in LOADING_ATTRIBUTES and value is not None:
                self.loads.append((tag, name, value))
        if tag in ("a", "area") and a.get("href") is not None:
            self.links.append(a["href"])
        if a.get("target") is not None:
            self.targets.append(a["target"])
        if tag in ("frame", "iframe"):
            self.frames.append((a.get("name"), a.get("src")))
        if tag == "frameset":
            self.has_frameset = True
        if tag == "script":
            self.scripts += 1
        if a.get("style"):
            self.css.append(a["style"])
        self._in_style = tag == "style"

    handle_startendtag = handle_starttag

    def handle_endtag(self, tag):
        if tag == "style":
            self._in_style = False

    def handle_data(self, data):
        if self._in_style:
            self.css.append(data)


def template_pages():
    pages = []
    for folder, _, files in os.walk(TEMPLATES):
        pages += [os.path.join(folder, f) for f in files if f.lower().endswith((".htm", ".html"))]
    return sorted(pages)


def rel(path):
    return os.path.relpath(path, RESOURCES)


def resolve(page_path, reference):
    """The file a relative reference points to, and its fragment."""
    parts = urllib.parse.urlsplit(reference)
    target = page_path
    if parts.path:
        target = os.path.normpath(os.path.join(os.path.dirname(page_path), urllib.parse.unquote(parts.path)))
    return target, urllib.parse.unquote(parts.fragment)


def is_absolute(reference):
    return bool(urllib.parse.urlsplit(reference).scheme) or reference.startswith("//")


_parsed = {}


def parsed(path):
    if path not in _parsed:
        _parsed[path] = Page(path)
    return _parsed[path]


# ---------------------------------------------------------------------------
# Reading pictures (written here independently of the drawing script)

def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def read_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad CRC in chunk %r" % kind)
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 2, 0):
                raise ValueError("only 8-bit RGB, not interlaced, is read here")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 3
    rows = []
    prev = bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise ValueError("unknown PNG filter %d" % kind)
        rows.append([tuple(line[x * 3:x * 3 + 3]) for x in range(w)])
        prev = line
    return w, h, rows


def read_gif(data):
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("not a GIF file")
    w, h, flags = struct.unpack("<HHB", data[6:11])
    pos = 13
    palette = []
    if flags & 0x80:
        n = 2 << (flags & 7)
        palette = [tuple(data[pos + 3 * i:pos + 3 * i + 3]) for i in range(n)]
        pos += 3 * n
    while data[pos] == 0x21:  # extensions
        pos += 2
        while data[pos]:
            pos += data[pos] + 1
        pos += 1
    if data[pos] != 0x2C:
        raise ValueError("no image in GIF")
    _, _, iw, ih, iflags = struct.unpack("<HHHHB", data[pos + 1:pos + 10])
    if (iw, ih) != (w, h) or iflags & 0xC0:
        raise ValueError("only one full-size, non-interlaced image with the global palette is read here")
    pos += 10
    min_size = data[pos]
    pos += 1
    stream = bytearray()
    while data[pos]:
        stream += data[pos + 1:pos + 1 + data[pos]]
        pos += data[pos] + 1
    clear, end = 1 << min_size, (1 << min_size) + 1
    out = []
    bitpos = 0
    size = min_size + 1
    table = None
    prev = None
    while True:
        code = 0
        for i in range(size):
            byte = stream[(bitpos + i) >> 3]
            code |= ((byte >> ((bitpos + i) & 7)) & 1) << i
        bitpos += size
        if code == clear:
            table = [[i] for i in range(clear)] + [None, None]
            size = min_size + 1
            prev = None
            continue
        if code == end:
            break
        if prev is None:
            entry = table[code]
        else:
            if code < len(table):
                entry = table[code]
                table.append(prev + [entry[0]])
            elif code == len(table):
                entry = prev + [prev[0]]
                table.append(entry)
            else:
                raise ValueError("LZW code out of range")
            if len(table) == (1 << size) and size < 12:
                size += 1
        out += entry
        prev = entry
    if len(out) < w * h:
        raise ValueError("GIF holds %d pixels, expected %d" % (len(out), w * h))
    return w, h, [[palette[out[y * w + x]] for x in range(w)] for y in range(h)]


def jpeg_size(data):
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG file")
    pos = 2
    while pos < len(data):
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[pos + 5:pos + 9])
            return w, h, marker
        pos += 2 + length
    raise ValueError("no frame header in JPEG")


def seam_ratio(rows):
    """How the step across each wrap-around edge compares to the worst step inside the tile."""
    h, w = len(rows), len(rows[0])

    def step(p, q):
        return sum(abs(p[i] - q[i]) for i in range(3))

    cols = [sum(step(rows[y][x], rows[y][x + 1]) for y in range(h)) / h for x in range(w - 1)]
    lines = [sum(step(rows[y][x], rows[y + 1][x]) for x in range(w)) / w for y in range(h - 1)]
    seam_x = sum(step(rows[y][w - 1], rows[y][0]) for y in range(h)) / h
    seam_y = sum(step(rows[h - 1][x], rows[0][x]) for x in range(w)) / w
    return max(seam_x / max(max(cols), 1.0), seam_y / max(max(lines), 1.0))


def load_drawing_script():
    loader_info = importlib.util.spec_from_file_location("make_backgrounds", os.path.join(ROOT, "scripts", "make-backgrounds.py"))
    module = importlib.util.module_from_spec(loader_info)
    loader_info.loader.exec_module(module)
    return module


# ---------------------------------------------------------------------------

class Catalogue(unittest.TestCase):
    def test_every_listed_file_is_there(self):
        for folder, files in CATALOGUE:
            for name in files:
                with self.subTest(path=folder + "/" + name):
                    self.assertTrue(os.path.isfile(os.path.join(TEMPLATES, folder, name)))

    def test_every_template_page_is_in_the_catalogue(self):
        # A page nobody opens is dead weight, or a name the dialog expects spelt differently.
        listed = {os.path.normpath(os.path.join(TEMPLATES, f, n)) for f, names in CATALOGUE for n in names}
        for path in template_pages():
            with self.subTest(path=rel(path)):
                self.assertIn(os.path.normpath(path), listed)


class Pages(unittest.TestCase):
    def test_utf8_declared_where_browsers_look(self):
        # Browsers only honour a charset declaration within the first 1024 bytes.
        for path in template_pages():
            with self.subTest(path=rel(path)):
                page = parsed(path)
                self.assertRegex(page.raw[:1024].decode("utf-8", "replace").lower(), r'<meta charset="?utf-8"?>')
                self.assertFalse(page.raw.startswith(b"\xef\xbb\xbf"), "byte order mark")

    def test_title_and_language(self):
        for path in template_pages():
            with self.subTest(path=rel(path)):
                text = parsed(path).text
                self.assertRegex(text, r"(?is)<title>\s*\S.*?</title>")
                self.assertRegex(text, r'(?i)<html[^>]*\blang="[a-z]')

    def test_tag_case_is_consistent(self):
        for path in template_pages():
            with self.subTest(path=rel(path)):
                tags = [t for t in parsed(path).tags if t.upper() != "DOCTYPE"]
                lower = all(t == t.lower() for t in tags)
                upper = all(t == t.upper() for t in tags)
                self.assertTrue(lower or upper, "mixed tag case")

    def test_tidy_finds_no_fault(self):
        if not shutil.which("tidy"):
            self.skipTest("tidy is not installed")
        for path in template_pages():
            with self.subTest(path=rel(path)):
                run = subprocess.run(["tidy", "-q", "-e", path], capture_output=True, text=True)
                messages = [m for m in run.stderr.splitlines() if " - " in m]
                self.assertFalse([m for m in messages if "Error:" in m], "errors")
                warnings = [m for m in messages if "Warning:" in m]
                if parsed(path).has_frameset:
                    # Frames are out of HTML5; remarks about them are expected, nothing else.
                    warnings = [m for m in warnings if not re.search(r"<(frameset|frame|noframes)>", m)]
                self.assertEqual(warnings, [])

    def test_nothing_is_fetched_from_the_network(self):
        for path in template_pages():
            page = parsed(path)
            refs = [v for _, _, v in page.loads]
            for css in page.css:
                refs += [a or b for a, b in CSS_URL.findall(css)]
            for value in refs:
                with self.subTest(path=rel(path), ref=value):
                    self.assertFalse(is_absolute(value), "loads from outside the folder")

    def test_loaded_files_exist(self):
        for path in template_pages():
            page = parsed(path)
            refs = [v for _, _, v in page.loads]
            for css in page.css:
                refs += [a or b for a, b in CSS_URL.findall(css)]
            for value in refs:
                if is_absolute(value) or value.startswith("data:"):
                    continue
                with self.subTest(path=rel(path), ref=value):
                    target, _ = resolve(path, value)
                    self.assertTrue(os.path.isfile(target), "missing " + rel(target))
                    self.assertTrue(target.startswith(TEMPLATES + os.sep), "outside the templates")

    def test_links_lead_somewhere(self):
        for path in template_pages():
            for href in parsed(path).links:
                with self.subTest(path=rel(path), href=href):
                    if is_absolute(href):
                        self.assertRegex(href, EXAMPLE_LINK)
                        continue
                    target, fragment = resolve(path, href)
                    self.assertTrue(os.path.isfile(target), "missing " + rel(target))
                    if fragment:
                        self.assertIn(fragment, parsed(target).ids, "no such anchor")

    def test_frames_and_targets_match(self):
        for folder, files in CATALOGUE:
            base = os.path.join(TEMPLATES, folder)
            pages = [os.path.join(base, f) for f in files if os.path.isfile(os.path.join(base, f))]
            names = set()
            for path in pages:
                for name, src in parsed(path).frames:
                    with self.subTest(path=rel(path), frame=name):
                        self.assertTrue(name, "frame without a name")
                        self.assertNotIn(name, names, "two frames of one name")
                        self.assertFalse(is_absolute(src or ""))
                        self.assertTrue(os.path.isfile(resolve(path, src)[0]), "missing frame page")
                        names.add(name)
            for path in pages:
                for target in parsed(path).targets:
                    with self.subTest(path=rel(path), target=target):
                        self.assertIn(target, names | FRAME_TARGETS)

    def test_scripts_stay_out(self):
        # Templates need no scripts; one that slipped in could raise errors in the preview.
        for path in template_pages():
            with self.subTest(path=rel(path)):
                self.assertEqual(parsed(path).scripts, 0)


class TemplatePictures(unittest.TestCase):
    def pictures(self):
        found = []
        for folder, _, files in os.walk(TEMPLATES):
            found += [os.path.join(folder, f) for f in files if not f.lower().endswith((".htm", ".html"))]
        return sorted(found)

    def test_svg_pictures_are_self_contained(self):
        for path in self.pictures():
            if not path.endswith(".svg"):
                continue
            with self.subTest(path=rel(path)):
                root = ET.parse(path).getroot()
                self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
                for attr in ("width", "height", "viewBox"):
                    self.assertIn(attr, root.attrib)
                for element in root.iter():
                    self.assertNotIn(element.tag.split("}")[-1], ("script", "image", "foreignObject"))
                    for key, value in element.attrib.items():
                        self.assertFalse(is_absolute(value) and "href" in key, "%s=%s" % (key, value))
                    self.assertNotRegex(element.text or "", r"url\(|@import")

    def test_every_picture_is_used(self):
        used = set()
        for path in template_pages():
            page = parsed(path)
            for _, _, value in page.loads:
                if not is_absolute(value):
                    used.add(resolve(path, value)[0])
        for path in self.pictures():
            with self.subTest(path=rel(path)):
                self.assertIn(os.path.normpath(path), used)


class Backgrounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.script = load_drawing_script()
        cls.models = {}
        import random
        for i, (name, draw) in enumerate(cls.script.PICTURES):
            cls.models[name] = draw(random.Random(1000 + i))

    def files(self):
        return sorted(os.listdir(BACKGROUNDS))

    def test_folder_holds_what_the_script_draws(self):
        self.assertEqual(self.files(), sorted(self.models))

    def test_classic_formats_are_covered(self):
        kinds = {os.path.splitext(n)[1] for n in self.files()}
        self.assertTrue({".png", ".gif", ".jpg"} <= kinds)

    def test_files_match_the_drawings(self):
        for name in self.files():
            path = os.path.join(BACKGROUNDS, name)
            with open(path, "rb") as f:
                data = f.read()
            w, h, rows = self.models[name]
            with self.subTest(name=name):
                self.assertTrue(32 <= w <= 256 and 32 <= h <= 256, "tile size %dx%d" % (w, h))
                if name.endswith((".png", ".gif")):
                    dw, dh, decoded = (read_png if name.endswith(".png") else read_gif)(data)
                    self.assertEqual((dw, dh), (w, h))
                    # Compared by hand: a failing assertEqual on whole pictures takes minutes to print.
                    wrong = [(x, y) for y in range(h) for x in range(w) if decoded[y][x] != rows[y][x]]
                    self.assertFalse(wrong, "%d pixels differ, the first at %s" % (len(wrong), wrong[:1]))
                else:
                    self.assertEqual(jpeg_size(data), (w, h, 0xC0))

    def test_redrawing_gives_the_committed_jpegs(self):
        # PNG bytes hang on the zlib version; the JPEG and GIF encoders are ours alone.
        with tempfile.TemporaryDirectory() as out:
            with open(os.devnull, "w") as quiet:
                saved, sys.stdout = sys.stdout, quiet
                try:
                    self.script.main(["make-backgrounds.py", out])
                finally:
                    sys.stdout = saved
            for name in self.files():
                if name.endswith((".jpg", ".gif")):
                    with self.subTest(name=name):
                        with open(os.path.join(out, name), "rb") as a, open(os.path.join(BACKGROUNDS, name), "rb") as b:
                            self.assertEqual(a.read(), b.read())

    def test_light_enough_for_black_text(self):
        for name, (w, h, rows) in sorted(self.models.items()):
            with self.subTest(name=name):
                values = [luminance(p) for row in rows for p in row]
                # 7:1 against black even on the darkest pixel, and a pale tile overall.
                self.assertGreaterEqual((min(values) + 0.05) / 0.05, 7.0)
                self.assertGreaterEqual(sum(values) / len(values), 0.7)

    def test_tiles_are_seamless(self):
        for name, (w, h, rows) in sorted(self.models.items()):
            with self.subTest(name=name):
                self.assertLessEqual(seam_ratio(rows), 1.0)

    def test_seam_check_sees_a_seam(self):
        # A plain left-to-right ramp is smooth inside and jumps at the edge.
        ramp = [[(100 + x, 100 + x, 100 + x) for x in range(64)] for _ in range(64)]
        self.assertGreater(seam_ratio(ramp), 10)

    def test_wizard_folder_shows_the_same_pictures(self):
        self.assertTrue(os.path.isdir(WIZARD_FOLDER))
        self.assertEqual(sorted(os.listdir(WIZARD_FOLDER)), self.files())
        if os.path.islink(WIZARD_FOLDER):
            self.assertFalse(os.path.isabs(os.readlink(WIZARD_FOLDER)), "the link must survive being copied")


if __name__ == "__main__":
    unittest.main()
