"""Small deterministic RGBA raster used by the sprite generator.

Straight-alpha float canvas with anti-aliased shapes, outlines, value noise,
a 5x7 bitmap font and an 8-bit RGBA non-interlaced PNG writer (zlib + struct).
"""
import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    """Linear blend of two colour tuples."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hexc(text, alpha=1.0):
    """'#rrggbb' to a float RGBA tuple."""
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0,
            int(text[4:6], 16) / 255.0, alpha)


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


def shade(colour, factor):
    """Scales the RGB channels (factor < 1 darkens, > 1 lightens)."""
    return (clamp(colour[0] * factor), clamp(colour[1] * factor),
            clamp(colour[2] * factor), colour[3])


def hash01(ix, iy, seed):
    """Deterministic pseudo-random value in [0, 1) for an integer lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


def value_noise(x, y, seed, wrap=0):
    """Smooth 2D value noise in [0, 1); with `wrap` the lattice repeats every
    `wrap` cells on both axes, so tiles built from it are seamless."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    jx, jy = ix + 1, iy + 1
    if wrap:
        ix, iy, jx, jy = ix % wrap, iy % wrap, jx % wrap, jy % wrap
    a, b = hash01(ix, iy, seed), hash01(jx, iy, seed)
    c, d = hash01(ix, jy, seed), hash01(jx, jy, seed)
    top = a + (b - a) * sx
    bottom = c + (d - c) * sx
    return top + (bottom - top) * sy


def fbm(x, y, seed, octaves=4, wrap=0):
    """Fractal sum of value noise, normalised to [0, 1); `wrap` as in value_noise
    (doubled with each octave, so the sum keeps the same period)."""
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += value_noise(x, y, seed + o * 101, wrap) * amp
        norm += amp
        amp *= 0.5
        x *= 2.0
        y *= 2.0
        wrap *= 2
    return total / norm


class Rng:
    """Tiny deterministic generator (linear congruential) for art placement."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.next()

# 5x7 glyphs, one string of five characters per row.
_FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ",": [".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."],
    "!": ["..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
    "'": ["..#..", "..#..", ".#...", ".....", ".....", ".....", "....."],
    "-": [".....", ".....", ".....", ".###.", ".....", ".....", "....."],
    ":": [".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."],
    "/": ["....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."],
    "%": ["##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    "&": [".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "<": ["...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."],
    ">": [".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."],
}


def text_width(text, cell, spacing=1):
    """Width in pixels of a line drawn with `Canvas.text` at the given cell size."""
    if not text:
        return 0
    return int(round(len(text) * (5 + spacing) * cell - spacing * cell))


class Canvas:
    """Straight-alpha RGBA image with float channels in 0..1."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0, 0.0)):
        self.w = width
        self.h = height
        n = width * height
        self.r = [fill[0]] * n
        self.g = [fill[1]] * n
        self.b = [fill[2]] * n
        self.a = [fill[3]] * n

    # -- pixel level -------------------------------------------------------
    def blend(self, x, y, colour, coverage=1.0):
        """Composites `colour` over the pixel with its alpha times `coverage`."""
        if x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        sa = colour[3] * coverage
        if sa <= 0.0:
            return
        i = y * self.w + x
        da = self.a[i]
        out = sa + da * (1.0 - sa)
        if out <= 0.0:
            return
        k = da * (1.0 - sa)
        self.r[i] = (colour[0] * sa + self.r[i] * k) / out
        self.g[i] = (colour[1] * sa + self.g[i] * k) / out
        self.b[i] = (colour[2] * sa + self.b[i] * k) / out
        self.a[i] = out

    def _paint(self, x, y, paint, coverage):
        colour = paint(x + 0.5, y + 0.5) if callable(paint) else paint
        self.blend(x, y, colour, coverage)

    # -- shapes ------------------------------------------------------------
    def fill(self, paint):
        for y in range(self.h):
            for x in range(self.w):
                self._paint(x, y, paint, 1.0)

    def rect(self, x0, y0, x1, y1, paint):
        """Axis-aligned rectangle with fractional (anti-aliased) edges."""
        for y in range(max(0, int(math.floor(y0))), min(self.h, int(math.ceil(y1)))):
            cy = min(y + 1, y1) - max(y, y0)
            for x in range(max(0, int(math.floor(x0))), min(self.w, int(math.ceil(x1)))):
                cx = min(x + 1, x1) - max(x, x0)
                if cx > 0 and cy > 0:
                    self._paint(x, y, paint, cx * cy)

    def ellipse(self, cx, cy, rx, ry, paint, soft=0.0):
        """Filled ellipse; `soft` widens the edge fade in pixels."""
        edge = 0.5 + soft
        for y in range(max(0, int(cy - ry - edge - 1)), min(self.h, int(cy + ry + edge + 2))):
            for x in range(max(0, int(cx - rx - edge - 1)), min(self.w, int(cx + rx + edge + 2))):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                d = math.sqrt(dx * dx + dy * dy)
                dist = (d - 1.0) * min(rx, ry)
                cov = clamp(0.5 - dist / (2.0 * edge) if soft else 0.5 - dist)
                if cov > 0:
                    self._paint(x, y, paint, cov)

    def circle(self, cx, cy, r, paint, soft=0.0):
        self.ellipse(cx, cy, r, r, paint, soft)

    def polygon(self, points, paint, samples=4):
        """Even-odd filled polygon, `samples` sub-rows per pixel row."""
        if len(points) < 3:
            return
        ys = [p[1] for p in points]
        y_start = max(0, int(math.floor(min(ys))))
        y_end = min(self.h, int(math.ceil(max(ys))))
        edges = list(zip(points, points[1:] + points[:1]))
        for y in range(y_start, y_end):
            row = {}
            for s in range(samples):
                sy = y + (s + 0.5) / samples
                xs = []
                for (ax, ay), (bx, by) in edges:
                    if (ay <= sy < by) or (by <= sy < ay):
                        xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
                xs.sort()
                for j in range(0, len(xs) - 1, 2):
                    self._span(row, xs[j], xs[j + 1], 1.0 / samples)
            for x, cov in row.items():
                if 0 <= x < self.w:
                    self._paint(x, y, paint, min(cov, 1.0))

    @staticmethod
    def _span(row, x0, x1, weight):
        if x1 <= x0:
            return
        ix0, ix1 = int(math.floor(x0)), int(math.floor(x1))
        if ix0 == ix1:
            row[ix0] = row.get(ix0, 0.0) + (x1 - x0) * weight
            return
        row[ix0] = row.get(ix0, 0.0) + (ix0 + 1 - x0) * weight
        for x in range(ix0 + 1, ix1):
            row[x] = row.get(x, 0.0) + weight
        row[ix1] = row.get(ix1, 0.0) + (x1 - ix1) * weight

    def line(self, x0, y0, x1, y1, width, paint, caps=True):
        """Thick line as a quad with round caps."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            self.circle(x0, y0, width / 2.0, paint)
            return
        nx, ny = -dy / length * width / 2.0, dx / length * width / 2.0
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                      (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], paint)
        if caps:
            self.circle(x0, y0, width / 2.0, paint)
            self.circle(x1, y1, width / 2.0, paint)

    def polyline(self, points, width, paint):
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], width, paint)

    def round_rect(self, x0, y0, x1, y1, radius, paint):
        """Rectangle with rounded corners."""
        r = min(radius, (x1 - x0) / 2.0, (y1 - y0) / 2.0)
        pts = []
        for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                              (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
            for k in range(7):
                ang = math.radians(start + k * 15)
                pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
        self.polygon(pts, paint)

    def glow(self, cx, cy, radius, colour, strength=1.0, power=2.0):
        """Soft radial glow composited over the canvas."""
        for y in range(max(0, int(cy - radius)), min(self.h, int(cy + radius) + 1)):
            for x in range(max(0, int(cx - radius)), min(self.w, int(cx + radius) + 1)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / radius
                if d < 1.0:
                    self.blend(x, y, colour, strength * (1.0 - d) ** power)

    # -- whole-image passes --------------------------------------------------
    def outline(self, colour, radius=1):
        """Draws an outline `radius` pixels wide around everything that is drawn
        (separable max filter of the alpha, so corners come out slightly square)."""
        w, h, r = self.w, self.h, int(radius)
        rows = [0.0] * (w * h)
        for y in range(h):
            base = y * w
            line = self.a[base:base + w]
            for x in range(w):
                rows[base + x] = max(line[max(0, x - r):x + r + 1])
        under = Canvas(w, h)
        for x in range(w):
            column = rows[x::w]
            for y in range(h):
                i = y * w + x
                under.r[i], under.g[i], under.b[i] = colour[0], colour[1], colour[2]
                under.a[i] = max(column[max(0, y - r):y + r + 1]) * colour[3]
        under.draw(self, 0, 0)
        self.r, self.g, self.b, self.a = under.r, under.g, under.b, under.a

    def mirrored(self):
        """A copy flipped left to right."""
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            row = slice(y * self.w, (y + 1) * self.w)
            out.r[row], out.g[row] = self.r[row][::-1], self.g[row][::-1]
            out.b[row], out.a[row] = self.b[row][::-1], self.a[row][::-1]
        return out

    def rotated(self, degrees, pivot, shift=(0.0, 0.0)):
        """A copy turned clockwise on screen by `degrees` about `pivot`, then moved by `shift`
        (nearest-pixel sampling, so pixel edges stay hard)."""
        out = Canvas(self.w, self.h)
        ang = math.radians(degrees)
        cos, sin = math.cos(ang), math.sin(ang)
        px, py = pivot
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = x + 0.5 - shift[0] - px, y + 0.5 - shift[1] - py
                sx, sy = int(math.floor(px + dx * cos + dy * sin)), int(math.floor(py - dx * sin + dy * cos))
                if 0 <= sx < self.w and 0 <= sy < self.h:
                    i, j = y * self.w + x, sy * self.w + sx
                    out.r[i], out.g[i], out.b[i], out.a[i] = self.r[j], self.g[j], self.b[j], self.a[j]
        return out

    def draw(self, src, ox, oy, opacity=1.0):
        """Composites another canvas over this one at integer offset (ox, oy)."""
        for y in range(src.h):
            ty = y + oy
            if ty < 0 or ty >= self.h:
                continue
            for x in range(src.w):
                tx = x + ox
                if 0 <= tx < self.w:
                    i = y * src.w + x
                    if src.a[i] > 0.0:
                        self.blend(tx, ty, (src.r[i], src.g[i], src.b[i], src.a[i]), opacity)

    # -- text ----------------------------------------------------------------
    def text(self, x, y, text, cell, paint, spacing=1, rounded=True):
        """Draws a line of the 5x7 font with its top-left corner at (x, y)."""
        cx = x
        for ch in text.upper():
            glyph = _FONT.get(ch, _FONT["?"])
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        px, py = cx + col * cell, y + row * cell
                        if rounded and cell >= 3:
                            self.round_rect(px - 0.15 * cell, py - 0.15 * cell,
                                            px + 1.15 * cell, py + 1.15 * cell,
                                            cell * 0.35, paint)
                        else:
                            self.rect(px, py, px + cell, py + cell, paint)
            cx += (5 + spacing) * cell

    def text_centered(self, cx, y, text, cell, paint, spacing=1):
        self.text(cx - text_width(text, cell, spacing) / 2.0, y, text, cell, paint, spacing)

    # -- output --------------------------------------------------------------
    def to_bytes(self):
        """8-bit RGBA rows, each prefixed with PNG filter type 0."""
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            base = y * self.w
            for x in range(self.w):
                i = base + x
                a = self.a[i]
                if a <= 0.0:
                    raw.extend(b"\x00\x00\x00\x00")
                    continue
                raw.append(int(round(clamp(self.r[i]) * 255)))
                raw.append(int(round(clamp(self.g[i]) * 255)))
                raw.append(int(round(clamp(self.b[i]) * 255)))
                raw.append(int(round(clamp(a) * 255)))
        return bytes(raw)

    def save_png(self, path):
        write_png(path, self.w, self.h, self.to_bytes())


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, filtered_rows):
    """Writes an 8-bit RGBA, non-interlaced PNG from filter-prefixed rows."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(filtered_rows, 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def png_size(path):
    """(width, height) from a PNG file's IHDR chunk."""
    with open(path, "rb") as src:
        head = src.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG file: " + path)
    return struct.unpack(">II", head[16:24])
