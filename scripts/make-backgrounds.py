#!/usr/bin/env python3
"""Draws the tiling background pictures that ship in resources/images/backgrounds.

Python standard library only, so the pictures can be redrawn on any machine:
    python3 scripts/make-backgrounds.py [output-folder]

Every picture is seamless: whatever is drawn near one edge wraps round to the
opposite edge (positions are taken modulo the tile size, and the noise is built
on a lattice that repeats with the tile). All of them stay light so that black
text remains easy to read over them. The random generator is seeded, so a
re-run draws the same pictures (GIF and JPEG files come out byte for byte;
PNG bytes may vary with the zlib version, their pixels do not).
"""

import heapq
import math
import os
import random
import struct
import sys
import zlib


# ---------------------------------------------------------------------------
# Pictures: a picture is (width, height, rows), rows being lists of (r, g, b).

def blank(w, h, colour):
    return w, h, [[colour] * w for _ in range(h)]


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(round(v))


def mix(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def finish(w, h, pixel):
    """Builds a picture from a function of (x, y) returning a float colour."""
    rows = []
    for y in range(h):
        rows.append([tuple(clamp(c) for c in pixel(x, y)) for x in range(w)])
    return w, h, rows


def smooth(t):
    return t * t * (3 - 2 * t)


class TileNoise:
    """Value noise that repeats every `size` pixels in both directions.

    Each octave uses a lattice whose cell count divides the tile, so the last
    column blends back into the first one.
    """

    def __init__(self, rng, size, cells=4, octaves=4):
        self.size = size
        self.layers = []
        n = cells
        amp = 1.0
        for _ in range(octaves):
            if n > size:
                break
            grid = [[rng.random() for _ in range(n)] for _ in range(n)]
            self.layers.append((n, amp, grid))
            n *= 2
            amp *= 0.5
        self.total = sum(a for _, a, _ in self.layers)

    def __call__(self, x, y):
        value = 0.0
        for n, amp, grid in self.layers:
            fx = x * n / self.size
            fy = y * n / self.size
            x0 = int(math.floor(fx))
            y0 = int(math.floor(fy))
            tx = smooth(fx - x0)
            ty = smooth(fy - y0)
            x0 %= n
            y0 %= n
            x1 = (x0 + 1) % n
            y1 = (y0 + 1) % n
            top = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * tx
            bottom = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * tx
            value += amp * (top + (bottom - top) * ty)
        return value / self.total  # 0..1


def wrap_delta(a, b, size):
    """Shortest distance between two coordinates on a circle of `size`."""
    d = abs(a - b) % size
    return min(d, size - d)


# ---------------------------------------------------------------------------
# The pictures

def paper(rng):
    size = 128
    cloud = TileNoise(rng, size, cells=4, octaves=3)
    grain = [[rng.uniform(-1, 1) for _ in range(size)] for _ in range(size)]
    base = (250, 247, 238)
    # A few pale fibres: short arcs, drawn with wrap-around.
    fibre = [[0.0] * size for _ in range(size)]
    for _ in range(26):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        angle = rng.uniform(0, 2 * math.pi)
        bend = rng.uniform(-0.05, 0.05)
        for _ in range(rng.randint(10, 24)):
            fibre[int(y) % size][int(x) % size] += 0.5
            x += math.cos(angle)
            y += math.sin(angle)
            angle += bend

    def pixel(x, y):
        shade = (cloud(x, y) - 0.5) * 10 + grain[y][x] * 2.5 - min(fibre[y][x], 1.0) * 9
        return (base[0] + shade, base[1] + shade, base[2] + shade * 1.1)

    return finish(size, size, pixel)


def linen(rng):
    size = 128
    rows_shade = [rng.uniform(-1, 1) for _ in range(size)]
    cols_shade = [rng.uniform(-1, 1) for _ in range(size)]
    grain = [[rng.uniform(-1, 1) for _ in range(size)] for _ in range(size)]
    base = (241, 237, 227)

    def pixel(x, y):
        # Threads cross every two pixels: warp on even columns, weft on even rows.
        weave = 3 if (x + y) % 2 == 0 else -3
        shade = weave + rows_shade[y] * 4 + cols_shade[x] * 4 + grain[y][x] * 2
        return (base[0] + shade, base[1] + shade, base[2] + shade)

    return finish(size, size, pixel)


def dots(rng):
    size = 64
    paper_colour = (252, 250, 243)
    dot_colour = (206, 225, 244)
    centres = [(16, 16), (48, 48)]
    radius = 5.0

    def pixel(x, y):
        cover = 0.0
        for cx, cy in centres:
            d = math.hypot(wrap_delta(x + 0.5, cx, size), wrap_delta(y + 0.5, cy, size))
            cover = max(cover, min(1.0, max(0.0, radius + 0.5 - d)))
        return mix(paper_colour, dot_colour, cover)

    return finish(size, size, pixel)


def blue_grid(rng):
    # Graph paper: a fine line every 16 pixels, a stronger one at each tile edge.
    size = 64
    sheet = (250, 252, 255)
    minor = (214, 229, 246)
    major = (178, 205, 236)

    def pixel(x, y):
        if x == 0 or y == 0:
            return major
        if x % 16 == 0 or y % 16 == 0:
            return minor
        return sheet

    return finish(size, size, pixel)


def stripes(rng):
    # Diagonal stripes: the period (32) divides the tile, so they run on across edges.
    size = 64
    period = 32
    light = (251, 246, 238)
    dark = (243, 233, 220)

    def pixel(x, y):
        # Four by four samples per pixel smooth the stair steps of the diagonal.
        inside = 0
        for sy in range(4):
            for sx in range(4):
                inside += ((x + (sx + 0.5) / 4 + y + (sy + 0.5) / 4) % period) < period / 2
        return mix(light, dark, inside / 16)

    return finish(size, size, pixel)


def waves(rng):
    size = 128
    water = (240, 249, 251)
    line = (190, 224, 232)
    spacing = 16

    def pixel(x, y):
        # Whole periods of sine across the tile keep the wave continuous at the edge.
        offset = 4.0 * math.sin(2 * math.pi * x / size * 2) + 1.5 * math.sin(2 * math.pi * x / size * 5)
        d = (y - offset) % spacing
        d = min(d, spacing - d)
        cover = max(0.0, 1.0 - d / 1.6)
        band = 0.5 + 0.5 * math.cos(2 * math.pi * (y - offset) / (spacing * 2))
        base = mix(water, (247, 252, 253), band * 0.6)
        return mix(base, line, cover * 0.8)

    return finish(size, size, pixel)


def marble(rng):
    size = 128
    turbulence = TileNoise(rng, size, cells=4, octaves=5)
    haze = TileNoise(rng, size, cells=2, octaves=2)
    stone = (249, 248, 245)
    vein = (196, 196, 204)

    def pixel(x, y):
        # Two whole stripes across the diagonal, bent by the noise: seamless veins.
        phase = 2 * math.pi * (x + y) * 2 / size + turbulence(x, y) * 9.0
        v = abs(math.sin(phase)) ** 0.25  # thin dark veins where sin crosses zero
        colour = mix(vein, stone, v)
        shade = (haze(x, y) - 0.5) * 8
        return (colour[0] + shade, colour[1] + shade, colour[2] + shade)

    return finish(size, size, pixel)


def sky_gradient(rng):
    size = 128
    cloud = TileNoise(rng, size, cells=2, octaves=4)
    high = (222, 236, 251)
    low = (248, 251, 255)

    def pixel(x, y):
        # A cosine ramp goes pale and back within the tile, so it tiles downwards too.
        t = 0.5 - 0.5 * math.cos(2 * math.pi * y / size)
        colour = mix(high, low, t)
        # Faint haze only: strong clouds would repeat too visibly.
        return mix(colour, (255, 255, 255), (cloud(x, y) - 0.5) * 0.5 + 0.1)

    return finish(size, size, pixel)


def parchment(rng):
    size = 128
    cloud = TileNoise(rng, size, cells=4, octaves=5)
    grain = [[rng.uniform(-1, 1) for _ in range(size)] for _ in range(size)]
    light = (250, 243, 222)
    dark = (234, 218, 182)

    def pixel(x, y):
        t = cloud(x, y)
        t = max(0.0, min(1.0, (t - 0.3) * 1.6))
        colour = mix(light, dark, t * 0.8)
        g = grain[y][x] * 2
        return (colour[0] + g, colour[1] + g, colour[2] + g)

    return finish(size, size, pixel)


def pink_gingham(rng):
    size = 64
    band = 16
    white = (255, 252, 252)
    half = (250, 226, 230)
    full = (243, 204, 212)

    def pixel(x, y):
        across = (x // band) % 2 == 0
        down = (y // band) % 2 == 0
        if across and down:
            return full
        if across or down:
            return half
        return white

    return finish(size, size, pixel)


def confetti(rng):
    size = 96
    ground = (255, 254, 250)
    colours = [(250, 200, 200), (198, 226, 250), (206, 238, 200), (250, 232, 180), (226, 210, 246)]
    w, h, rows = blank(size, size, ground)
    placed = []
    for _ in range(200):
        if len(placed) == 20:
            break
        x, y = rng.randrange(size), rng.randrange(size)
        # Keep the pieces apart, measured across the edges too.
        if any(wrap_delta(x, px, size) < 13 and wrap_delta(y, py, size) < 13 for px, py in placed):
            continue
        placed.append((x, y))
        colour = colours[len(placed) % len(colours)]
        shape = rng.choice(("dot", "dash", "bar"))
        if shape == "dot":
            cells = [(dx, dy) for dx in range(-1, 2) for dy in range(-1, 2) if dx * dx + dy * dy < 2]
            cells += [(0, -2), (0, 2), (-2, 0), (2, 0)] if rng.random() < 0.5 else []
        elif shape == "dash":
            cells = [(dx, dy) for dx in range(-2, 3) for dy in range(0, 2)]
        else:
            cells = [(dx, dy) for dx in range(0, 2) for dy in range(-2, 3)]
        for dx, dy in cells:
            rows[(y + dy) % size][(x + dx) % size] = colour
    return w, h, rows


def sand(rng):
    size = 96
    cloud = TileNoise(rng, size, cells=3, octaves=3)
    base = (244, 236, 218)

    grain = [[rng.random() for _ in range(size)] for _ in range(size)]

    def pixel(x, y):
        g = grain[y][x]
        speck = -14 if g > 0.985 else (8 if g < 0.02 else 0)
        shade = (cloud(x, y) - 0.5) * 10 + (g - 0.5) * 7 + speck
        return (base[0] + shade, base[1] + shade, base[2] + shade * 0.9)

    return finish(size, size, pixel)


def mint_chevrons(rng):
    size = 64
    light = (240, 250, 245)
    dark = (221, 241, 231)

    def pixel(x, y):
        # A zigzag of period 32 across and 16 down, with one pixel of blend at the edges.
        zig = abs(((x + 0.5) % 32) - 16)
        t = (y + 0.5 + zig) % 16
        if t < 7:
            cover = 1.0
        elif t < 8:
            cover = 0.5
        elif t < 15:
            cover = 0.0
        else:
            cover = 0.5
        return mix(light, dark, cover)

    return finish(size, size, pixel)


# ---------------------------------------------------------------------------
# Encoders

def write_png(path, picture):
    w, h, rows = picture
    raw = bytearray()
    for row in rows:
        line = bytearray()
        for r, g, b in row:
            line += bytes((r, g, b))
        # Filter "Sub": each byte minus the byte three to its left; noise compresses better.
        filtered = bytearray(len(line))
        for i in range(len(line)):
            left = line[i - 3] if i >= 3 else 0
            filtered[i] = (line[i] - left) & 0xFF
        raw += b"\x01" + filtered

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


class BitWriter:
    """Packs codes least significant bit first, as GIF wants."""

    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.nbits = 0

    def put(self, code, size):
        self.acc |= code << self.nbits
        self.nbits += size
        while self.nbits >= 8:
            self.out.append(self.acc & 0xFF)
            self.acc >>= 8
            self.nbits -= 8

    def flush(self):
        if self.nbits:
            self.out.append(self.acc & 0xFF)
        return bytes(self.out)


def lzw_gif(indices, min_size):
    clear = 1 << min_size
    end = clear + 1
    bits = BitWriter()

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_size + 1

    table, next_code, size = fresh()
    bits.put(clear, size)
    word = (indices[0],)
    for k in indices[1:]:
        longer = word + (k,)
        if longer in table:
            word = longer
            continue
        bits.put(table[word], size)
        if next_code < 4095:
            table[longer] = next_code
            next_code += 1
            # The decoder adds its entry one code later; it widens its codes once its
            # next free entry reaches 2**size, i.e. when ours has gone one past that.
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            bits.put(clear, size)
            table, next_code, size = fresh()
        word = (k,)
    bits.put(table[word], size)
    bits.put(end, size)
    return bits.flush()


def write_gif(path, picture):
    w, h, rows = picture
    palette = []
    index = {}
    indices = []
    for row in rows:
        for colour in row:
            if colour not in index:
                index[colour] = len(palette)
                palette.append(colour)
            indices.append(index[colour])
    if len(palette) > 256:
        raise ValueError("%s: %d colours do not fit a GIF palette" % (path, len(palette)))
    depth = 1
    while (1 << depth) < len(palette):
        depth += 1
    palette += [(0, 0, 0)] * ((1 << depth) - len(palette))
    min_size = max(2, depth)
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", w, h, 0x80 | 0x70 | (depth - 1), 0, 0)
    for colour in palette:
        data += bytes(colour)
    data += b","
    data += struct.pack("<HHHHB", 0, 0, w, h, 0)
    data.append(min_size)
    stream = lzw_gif(indices, min_size)
    for i in range(0, len(stream), 255):
        block = stream[i:i + 255]
        data.append(len(block))
        data += block
    data += b"\x00;"
    with open(path, "wb") as f:
        f.write(data)


# Baseline JPEG, no chroma subsampling, Huffman tables built from the picture itself.

LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
          14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
          18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
            24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32


def zigzag_order():
    order = []
    for s in range(15):
        rows = range(min(s, 7), max(0, s - 7) - 1, -1) if s % 2 == 0 else range(max(0, s - 7), min(s, 7) + 1)
        for r in rows:
            order.append(r * 8 + (s - r))
    return order


ZIGZAG = zigzag_order()
COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]
SCALE = [math.sqrt(0.5) if u == 0 else 1.0 for u in range(8)]


def fdct(block):
    """8x8 forward DCT of level-shifted samples, natural order."""
    tmp = [[0.0] * 8 for _ in range(8)]
    for y in range(8):
        row = block[y * 8:y * 8 + 8]
        for u in range(8):
            tmp[y][u] = sum(row[x] * COS[u][x] for x in range(8)) * SCALE[u] / 2
    out = [0.0] * 64
    for u in range(8):
        for v in range(8):
            out[v * 8 + u] = sum(tmp[y][u] * COS[v][y] for y in range(8)) * SCALE[v] / 2
    return out


def magnitude(v):
    size = abs(v).bit_length()
    bits = v if v >= 0 else v + (1 << size) - 1
    return size, bits


def huffman_table(freq):
    """Canonical codes of at most 16 bits for the used symbols.

    A dummy symbol (256) of weight 0 is merged first, so it sits at the greatest depth
    and, sorted last there, takes the all-ones code, which JPEG keeps out of use.
    """
    symbols = [s for s in range(256) if freq[s]] + [256]
    weights = dict((s, freq[s] if s < 256 else 0) for s in symbols)
    limit = 16
    while True:
        heap = [(weights[s], -1 if s == 256 else i, [s]) for i, s in enumerate(symbols)]
        heapq.heapify(heap)
        lengths = dict((s, 0) for s in symbols)
        counter = len(heap)
        if len(heap) == 1:
            lengths[symbols[0]] = 1
        while len(heap) > 1:
            w1, _, a = heapq.heappop(heap)
            w2, _, b = heapq.heappop(heap)
            for s in a + b:
                lengths[s] += 1
            heapq.heappush(heap, (w1 + w2, counter, a + b))
            counter += 1
        if max(lengths.values()) <= limit:
            break
        # Flatten the weights until the tree is shallow enough; rare on small tiles.
        weights = dict((s, int(math.sqrt(w)) + 1 if s < 256 else 0) for s, w in weights.items())
    if lengths[256] != max(lengths.values()):
        raise AssertionError("the reserved Huffman code is not the longest")
    # Canonical codes: shorter first, then by symbol; the dummy (256) sorts last.
    ordered = sorted(symbols, key=lambda s: (lengths[s], s))
    codes = {}
    code = 0
    prev = lengths[ordered[0]]
    counts = [0] * 17
    for s in ordered:
        code <<= lengths[s] - prev
        prev = lengths[s]
        codes[s] = (code, lengths[s])
        counts[lengths[s]] += 1
        code += 1
    counts[lengths[256]] -= 1
    del codes[256]
    values = [s for s in ordered if s != 256]
    return codes, counts[1:], values


def write_jpeg(path, picture, quality=90):
    w, h, rows = picture
    if w % 8 or h % 8:
        raise ValueError("JPEG tiles must be a multiple of 8 pixels")
    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    tables = [[max(1, min(255, (q * scale + 50) // 100)) for q in base] for base in (LUMA_Q, CHROMA_Q)]
    tables = [[int(q) for q in t] for t in tables]

    planes = [[0.0] * (w * h) for _ in range(3)]
    for y in range(h):
        for x in range(w):
            r, g, b = rows[y][x]
            planes[0][y * w + x] = 0.299 * r + 0.587 * g + 0.114 * b - 128
            planes[1][y * w + x] = -0.168736 * r - 0.331264 * g + 0.5 * b
            planes[2][y * w + x] = 0.5 * r - 0.418688 * g - 0.081312 * b

    # First pass: quantised blocks in scan order, as (component, zigzag coefficients).
    blocks = []
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                samples = [planes[c][(by + y) * w + bx + x] for y in range(8) for x in range(8)]
                coeffs = fdct(samples)
                q = tables[0 if c == 0 else 1]
                blocks.append((c, [int(round(coeffs[i] / q[i])) for i in ZIGZAG]))

    # Symbols per table class: 0 luma, 1 chroma.
    symbols = []
    dc_freq = [[0] * 256, [0] * 256]
    ac_freq = [[0] * 256, [0] * 256]
    pred = [0, 0, 0]
    for c, z in blocks:
        t = 0 if c == 0 else 1
        diff = z[0] - pred[c]
        pred[c] = z[0]
        size, bits = magnitude(diff)
        dc_freq[t][size] += 1
        items = [("dc", t, size, size, bits)]
        run = 0
        for k in range(1, 64):
            v = z[k]
            if v == 0:
                run += 1
                continue
            while run > 15:
                ac_freq[t][0xF0] += 1
                items.append(("ac", t, 0xF0, 0, 0))
                run -= 16
            size, bits = magnitude(v)
            sym = (run << 4) | size
            ac_freq[t][sym] += 1
            items.append(("ac", t, sym, size, bits))
            run = 0
        if run:
            ac_freq[t][0x00] += 1
            items.append(("ac", t, 0x00, 0, 0))
        symbols.extend(items)

    dc_codes = [huffman_table(dc_freq[t]) for t in range(2)]
    ac_codes = [huffman_table(ac_freq[t]) for t in range(2)]

    out = bytearray()
    acc = 0
    nbits = 0
    for kind, t, sym, size, bits in symbols:
        code, length = (dc_codes if kind == "dc" else ac_codes)[t][0][sym]
        for value, count in ((code, length), (bits, size)):
            if count == 0:
                continue
            acc = (acc << count) | (value & ((1 << count) - 1))
            nbits += count
            while nbits >= 8:
                byte = (acc >> (nbits - 8)) & 0xFF
                out.append(byte)
                if byte == 0xFF:
                    out.append(0)  # byte stuffing
                nbits -= 8
        acc &= (1 << nbits) - 1
    if nbits:
        byte = ((acc << (8 - nbits)) | ((1 << (8 - nbits)) - 1)) & 0xFF
        out.append(byte)
        if byte == 0xFF:
            out.append(0)

    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    data = bytearray(b"\xff\xd8")
    data += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for i, table in enumerate(tables):
        data += segment(0xDB, bytes([i]) + bytes(table[k] for k in ZIGZAG))
    data += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls, codes in ((0, dc_codes), (1, ac_codes)):
        for t in range(2):
            _, counts, values = codes[t]
            data += segment(0xC4, bytes([(cls << 4) | t]) + bytes(counts) + bytes(values))
    data += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    data += out
    data += b"\xff\xd9"
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------

PICTURES = [
    ("paper.png", paper),
    ("linen.png", linen),
    ("blue-dots.png", dots),
    ("blue-grid.gif", blue_grid),
    ("stripes.png", stripes),
    ("waves.png", waves),
    ("marble.png", marble),
    ("sky-gradient.jpg", sky_gradient),
    ("parchment.jpg", parchment),
    ("pink-gingham.gif", pink_gingham),
    ("confetti.gif", confetti),
    ("sand.jpg", sand),
    ("mint-chevrons.png", mint_chevrons),
]

WRITERS = {".png": write_png, ".gif": write_gif, ".jpg": write_jpeg}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources", "images", "backgrounds")
    os.makedirs(folder, exist_ok=True)
    for i, (name, draw) in enumerate(PICTURES):
        rng = random.Random(1000 + i)  # one seed per picture: editing one leaves the others alone
        picture = draw(rng)
        WRITERS[os.path.splitext(name)[1]](os.path.join(folder, name), picture)
        print(os.path.join(folder, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
