#!/usr/bin/env python3
"""Draws every sprite of the shipped game into game/Sprites/ (deterministic).

Usage: tools/make_sprites.py [--only SUBSTRING]
The art keeps one night-time palette: deep blue skies and stone, dark greens and
wood, warm lamp light as the accent, dark outlines and simple top-lit shading.
"""
import math
import os
import sys

from sprite_canvas import Canvas, Rng, clamp, fbm, hash01, hexc, mix, shade, text_width, \
    value_noise, with_alpha

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "Sprites")

OUTLINE = hexc("#0a0b14")
NIGHT0, NIGHT1, NIGHT2, HORIZON = hexc("#060915"), hexc("#111a38"), hexc("#25315d"), hexc("#4a4a78")
MOON = hexc("#efe9cf")
STONE_D, STONE, STONE_L = hexc("#272b3a"), hexc("#444a5e"), hexc("#6a7088")
EARTH_D, EARTH, EARTH_L = hexc("#1e1614"), hexc("#35261f"), hexc("#4d362a")
GRASS_D, GRASS, GRASS_L = hexc("#16291f"), hexc("#24452f"), hexc("#3f6a48")
WOOD_D, WOOD, WOOD_L = hexc("#33200f"), hexc("#5b3920"), hexc("#87592f")
IRON, IRON_L = hexc("#23252e"), hexc("#4b4f5e")
LAMP, LAMP_HOT, EMBER = hexc("#ffc966"), hexc("#fff2c8"), hexc("#ff8f3a")
CLOAK_D, CLOAK, CLOAK_L = hexc("#14303c"), hexc("#21505f"), hexc("#3a7a87")
SKIN, SCARF = hexc("#e3d2b5"), hexc("#d9772f")
SHADE_D, SHADE, SHADE_L = hexc("#120a1c"), hexc("#2a173d"), hexc("#4a2c66")
EYE_RED = hexc("#ff3b3b")
ENERGY, ENERGY_HOT = hexc("#5fe6ff"), hexc("#e6fdff")
PAPER, INK = hexc("#e9dcb8"), hexc("#3a2a1c")
WHITE, CLEAR = (1.0, 1.0, 1.0, 1.0), (0.0, 0.0, 0.0, 0.0)


def vertical(top, bottom, y0, y1):
    """Paint function: vertical gradient from `top` at y0 to `bottom` at y1."""
    span = float(y1 - y0) or 1.0
    return lambda x, y: mix(top, bottom, clamp((y - y0) / span))


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: mix(inner, outer, clamp(math.hypot(x - cx, y - cy) / radius))


def save(canvas, relative):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save_png(path)


def sheet(frames, columns):
    """Lays equal frames out left to right, top to bottom."""
    fw, fh = frames[0].w, frames[0].h
    rows = (len(frames) + columns - 1) // columns
    out = Canvas(fw * columns, fh * rows)
    for i, frame in enumerate(frames):
        out.draw(frame, (i % columns) * fw, (i // columns) * fh)
    return out


def label(c, cx, y, text, cell, colour, shadow=OUTLINE, spacing=1):
    """Centred text with a drop shadow and a dark outline."""
    pad = cell + 2
    width = text_width(text, cell, spacing)
    ox, oy = int(cx - width / 2.0) - pad, int(y) - pad
    layer = Canvas(width + 2 * pad, 7 * cell + 2 * pad)
    layer.text(cx - width / 2.0 - ox, y - oy, text, cell,
               vertical(shade(colour, 1.15), shade(colour, 0.8), pad, pad + 7 * cell), spacing)
    layer.outline(shadow, max(1, cell // 3))
    c.draw(layer, ox + max(1, cell // 3), oy + max(1, cell // 3), 0.6)
    c.draw(layer, ox, oy)


# ---------------------------------------------------------------- placeholders
def make_basics():
    save(Canvas(4, 4), "invisible.png")

    grid = Canvas(32, 32, WHITE)
    for i in range(32):
        for x, y in ((i, 0), (i, 31), (0, i), (31, i)):
            grid.r[y * 32 + x] = grid.g[y * 32 + x] = grid.b[y * 32 + x] = 0.72
    save(grid, "gridbox.png")

    circle = Canvas(64, 64)
    circle.glow(32, 32, 32, WHITE, 1.0, 1.6)
    save(circle, "circle.png")

    dot = Canvas(32, 32)
    dot.glow(16, 16, 16, WHITE, 1.0, 1.4)
    dot.circle(16, 16, 4, WHITE)
    save(dot, "particle_dot.png")

    # The aim dots are only a few pixels on screen: a solid bright disc keeps every one of them lit.
    aim = Canvas(16, 16)
    aim.circle(8, 8, 7.5, LAMP)
    aim.circle(8, 8, 5.5, LAMP_HOT)
    save(aim, "aimdot.png")


def make_cursor():
    frames = []
    for f in range(20):
        c = Canvas(96, 96)
        phase = f / 20.0 * 2 * math.pi
        tip = (6, 6)
        arrow = [tip, (6, 66), (22, 52), (34, 78), (46, 72), (34, 47), (56, 46)]
        c.polygon(arrow, vertical(hexc("#dfe6f5"), hexc("#8d9bbd"), 6, 78))
        c.polygon([tip, (6, 40), (24, 30)], with_alpha(WHITE, 0.35))
        c.outline(OUTLINE, 3)
        ember = (58 + 4 * math.cos(phase), 70 + 4 * math.sin(phase))
        c.glow(ember[0], ember[1], 22 + 4 * math.sin(phase * 2), EMBER, 0.55, 1.8)
        c.circle(ember[0], ember[1], 5 + math.sin(phase * 2), LAMP_HOT)
        frames.append(c)
    save(sheet(frames, 5), "assets/mouse_anim_cut.png")


# ---------------------------------------------------------------- tiles
TILE_PIXELS = 32


def ground_cap(variant):
    """The grass-topped ground tile ("tiles/ground.png", variant 1 "tiles/ground_b.png")."""
    size = TILE_PIXELS
    seed = 11 + variant * 7
    cap = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            n = fbm(x / 8.0, y / 8.0, seed, 3, wrap=4)
            edge = 8 + 3 * value_noise(x / 4.0, 0.5, seed + 3, wrap=8)
            if y < edge:
                col = mix(GRASS_L, GRASS, clamp(y / edge + n * 0.4 - 0.2))
            else:
                col = mix(EARTH_L, EARTH_D, clamp((y - edge) / 24.0 + n * 0.5 - 0.25))
            if edge - 1.5 < y < edge:
                col = shade(col, 0.7)
            cap.blend(x, y, col)
    for x in range(0, size, 3):
        h = 3 + 5 * hash01(x, variant, 5)
        cap.line(x + 1, 4, x + 1 + (hash01(x, 1, 9) - 0.5) * 3, 4 - h, 1.2, GRASS_L, caps=False)
    rng = Rng(99 + variant)
    for _ in range(4):
        px, py = rng.uniform(3, 29), rng.uniform(15, 29)
        cap.ellipse(px, py, 2.2, 1.6, STONE)
        cap.ellipse(px - 0.5, py - 0.6, 1.1, 0.7, STONE_L)
    return cap


def make_tiles():
    size = TILE_PIXELS
    for variant in (0, 1):
        seed = 11 + variant * 7
        save(ground_cap(variant), "tiles/ground%s.png" % ("" if variant == 0 else "_b"))

        fill = Canvas(size, size)
        for y in range(size):
            for x in range(size):
                n = fbm(x / 8.0, y / 8.0, seed + 40, 4, wrap=4)
                fill.blend(x, y, mix(EARTH, EARTH_D, clamp(n * 1.4 - 0.2)))
        rng = Rng(7 + variant)
        for _ in range(3):
            px, py = rng.uniform(4, 28), rng.uniform(4, 28)
            r = rng.uniform(2, 3.5)
            fill.ellipse(px, py, r + 0.8, r * 0.7 + 0.8, OUTLINE)
            fill.ellipse(px, py, r, r * 0.7, STONE_D)
            fill.ellipse(px - 0.6, py - 0.6, r * 0.5, r * 0.3, STONE)
        save(fill, "tiles/ground_fill%s.png" % ("" if variant == 0 else "_b"))

        wall = Canvas(size, size, STONE_D)
        for row in range(2):
            y0 = row * 16
            shift = (8 + variant * 8) if row else variant * 8
            for k in range(-1, 2):
                x0 = k * 16 + shift
                base = mix(STONE, STONE_L, hash01(k % 2 + row * 3, variant, 21) * 0.5)
                wall.rect(x0 + 1, y0 + 1, x0 + 15, y0 + 15,
                          lambda x, y, b=base, s=seed: shade(b, 0.75 + 0.45 * fbm(x / 4.0, y / 4.0, s, 2, wrap=8)))
                wall.rect(x0 + 1, y0 + 1, x0 + 15, y0 + 2.5, with_alpha(STONE_L, 0.8))
                wall.rect(x0 + 1, y0 + 13.5, x0 + 15, y0 + 15, with_alpha(STONE_D, 0.9))
        save(wall, "tiles/wall%s.png" % ("" if variant == 0 else "_b"))

    plank = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            board = 0 if y < 16 else 1
            grain = value_noise(x / 8.0, y * 1.5, 31 + board, wrap=4)
            col = mix(WOOD_L, WOOD, clamp(0.3 + grain * 0.6 + (y % 16) / 30.0))
            plank.blend(x, y, col)
    for y0 in (0, 16):
        plank.rect(0, y0, 32, y0 + 2, with_alpha(shade(WOOD_L, 1.2), 0.9))
        plank.rect(0, y0 + 14, 32, y0 + 16, WOOD_D)
    for cx, cy in ((5, 8), (27, 24)):
        plank.circle(cx, cy, 1.6, IRON)
        plank.circle(cx - 0.4, cy - 0.4, 0.7, IRON_L)
    save(plank, "tiles/platform.png")


# ---------------------------------------------------------------- backgrounds
def make_sky(path, width, height, seed, moon_x):
    c = Canvas(width, height)
    c.fill(vertical(NIGHT0, HORIZON, 0, height))
    rng = Rng(seed)
    for _ in range(width * height // 900):
        x, y = rng.uniform(0, width), rng.uniform(0, height * 0.75)
        b = rng.uniform(0.3, 1.0) * (1.0 - y / height)
        c.circle(x, y, rng.uniform(0.5, 1.3), with_alpha(mix(MOON, WHITE, 0.5), b))
    mx, my = moon_x, height * 0.24
    c.glow(mx, my, height * 0.45, with_alpha(hexc("#9fb3e6"), 1.0), 0.35, 2.2)
    c.circle(mx, my, height * 0.085, radial(MOON, shade(MOON, 0.82), mx - 6, my - 6, height * 0.1))
    for k, (dx, dy, r) in enumerate(((-8, 4, 4), (6, -5, 3), (3, 9, 2.5))):
        c.circle(mx + dx * height / 360.0, my + dy * height / 360.0, r * height / 360.0,
                 with_alpha(shade(MOON, 0.75), 0.6))
    for band in range(3):
        cy = height * (0.35 + band * 0.14)
        for x in range(width):
            n = fbm(x / 90.0, band * 3.1, seed + band, 3)
            thick = max(0.0, n - 0.52) * height * 0.18
            for y in range(int(cy - thick), int(cy + thick) + 1):
                if 0 <= y < height:
                    c.blend(x, y, with_alpha(hexc("#5a5f8c"), 0.16))
    save(c, path)


def silhouette(c, heights, colour, top_colour=None):
    """Fills columns from their height function down to the bottom edge."""
    for x in range(c.w):
        top = heights(x)
        for y in range(max(0, int(top)), c.h):
            cov = clamp(y + 1 - top)
            col = colour if top_colour is None else mix(top_colour, colour, clamp((y - top) / 14.0))
            c.blend(x, y, col, cov)


def pine_profile(width, height, seed, count, min_h, max_h):
    rng = Rng(seed)
    trees = [(rng.uniform(0, width), rng.uniform(min_h, max_h), rng.uniform(0.22, 0.32))
             for _ in range(count)]

    def top(x):
        best = height * 0.92 - fbm(x / 60.0, 0.3, seed, 3) * height * 0.12
        for tx, th, slope in trees:
            d = abs(x - tx)
            saw = (math.sin(d * 0.9) * 0.5 + 0.5) * th * 0.04
            y = height - th + d / slope + saw
            best = min(best, y)
        return best
    return top


def make_forest_layers():
    w, h = 1800, 240
    far = Canvas(w, h)
    silhouette(far, pine_profile(w, h, 5, 70, 90, 200), hexc("#1a2242"), hexc("#2d3966"))
    save(far, "backgrounds/forest_far.png")

    w2, h2 = 2600, 260
    near = Canvas(w2, h2)
    silhouette(near, pine_profile(w2, h2, 17, 46, 130, 250), hexc("#0f1526"), hexc("#1d2a45"))
    save(near, "backgrounds/forest_near.png")


def make_town_layers():
    w, h = 2200, 260
    far = Canvas(w, h)
    rng = Rng(23)
    houses = []
    x = 0.0
    while x < w:
        bw = rng.uniform(70, 150)
        bh = rng.uniform(70, 150)
        houses.append((x, bw, bh, rng.uniform(18, 50), rng.next() < 0.6))
        x += bw + rng.uniform(-10, 30)
    body = hexc("#1b2343")
    roof = hexc("#151b34")
    for hx, bw, bh, roof_h, chimney in houses:
        base = h - 20
        far.rect(hx, base - bh, hx + bw, h, body)
        far.polygon([(hx - 6, base - bh), (hx + bw / 2.0, base - bh - roof_h), (hx + bw + 6, base - bh)], roof)
        if chimney:
            far.rect(hx + bw * 0.7, base - bh - roof_h * 0.9, hx + bw * 0.7 + 10, base - bh - roof_h * 0.3, roof)
        for wy in range(int(base - bh + 14), int(base - 20), 34):
            for wx in range(int(hx + 12), int(hx + bw - 20), 30):
                if hash01(wx, wy, 3) < 0.45:
                    far.glow(wx + 6, wy + 8, 22, LAMP, 0.25, 2.0)
                    far.rect(wx, wy, wx + 12, wy + 16, mix(LAMP, EMBER, hash01(wx, wy, 4) * 0.6))
                    far.rect(wx + 5.5, wy, wx + 6.5, wy + 16, body)
                else:
                    far.rect(wx, wy, wx + 12, wy + 16, hexc("#10152a"))
    far.rect(0, h - 20, w, h, roof)
    save(far, "backgrounds/town_far.png")

    w = 2600
    near = Canvas(w, 200)
    silhouette(near, lambda x: 200 - 70 - fbm(x / 40.0, 0.7, 41, 4) * 70, hexc("#0e1a1a"), hexc("#1f3430"))
    for px in range(20, w, 90):
        near.rect(px, 60, px + 8, 200, hexc("#0c1112"))
    save(near, "backgrounds/town_near.png")


# ---------------------------------------------------------------- decorations
def make_decorations():
    tree = Canvas(300, 420)
    bark = vertical(hexc("#2b2230"), hexc("#141019"), 0, 420)

    def branch(x, y, ang, length, width, depth):
        if depth == 0 or width < 1.2:
            return
        x2 = x + math.cos(ang) * length
        y2 = y - math.sin(ang) * length
        tree.line(x, y, x2, y2, width, bark)
        for k, spread in enumerate((-0.5, 0.45)):
            r = hash01(int(x2), int(y2), k + depth)
            branch(x2, y2, ang + spread + (r - 0.5) * 0.4, length * (0.62 + r * 0.15),
                   width * 0.62, depth - 1)
    tree.polygon([(120, 420), (135, 300), (128, 220), (160, 220), (168, 300), (190, 420)], bark)
    branch(145, 230, math.pi / 2, 90, 22, 6)
    tree.outline(OUTLINE, 2)
    save(tree, "decor/tree_dead.png")

    fence = Canvas(320, 120)
    for px in range(10, 320, 60):
        fence.polygon([(px, 120), (px, 22), (px + 8, 12), (px + 16, 22), (px + 16, 120)],
                      vertical(WOOD_L, WOOD_D, 12, 120))
    for ry in (40, 80):
        fence.rect(0, ry, 320, ry + 12, vertical(WOOD_L, WOOD, ry, ry + 12))
        fence.rect(0, ry + 10, 320, ry + 12, WOOD_D)
    fence.outline(OUTLINE, 2)
    save(fence, "decor/fence.png")

    sign = Canvas(140, 200)
    sign.rect(62, 40, 78, 200, vertical(WOOD_L, WOOD_D, 40, 200))
    sign.polygon([(14, 40), (112, 40), (132, 62), (112, 84), (14, 84)], vertical(WOOD_L, WOOD, 40, 84))
    sign.text(26, 52, "EAST", 4, INK)
    sign.outline(OUTLINE, 2)
    save(sign, "decor/signpost.png")

    grass = Canvas(512, 96)
    rng = Rng(77)
    for _ in range(240):
        x = rng.uniform(0, 512)
        h = rng.uniform(25, 90)
        lean = rng.uniform(-18, 18)
        col = mix(hexc("#0b1610"), GRASS_D, rng.next())
        grass.polygon([(x - 3, 96), (x + lean, 96 - h), (x + 3, 96)], col)
    save(grass, "decor/grass_front.png")

    vines = Canvas(512, 160)
    vines.rect(0, 0, 512, 14, hexc("#0b1410"))
    for k in range(26):
        x = 10 + k * 19.5 + hash01(k, 0, 3) * 8
        length = 40 + hash01(k, 1, 3) * 110
        pts = [(x + math.sin(t * 0.35 + k) * 5, t) for t in range(0, int(length), 6)]
        vines.polyline(pts, 3, hexc("#0d1a14"))
        for t in range(10, int(length), 14):
            px = x + math.sin(t * 0.35 + k) * 5
            vines.ellipse(px + 5, t, 6, 3, hexc("#12241a"))
    save(vines, "decor/vines_front.png")

    bush = Canvas(260, 140)
    for k in range(9):
        cx = 40 + k * 22 + hash01(k, 2, 8) * 10
        cy = 100 - math.sin(math.pi * k / 8.0) * 40 + hash01(k, 3, 8) * 10
        bush.circle(cx, cy, 26 + hash01(k, 4, 8) * 12, mix(hexc("#0c1712"), hexc("#15261c"), hash01(k, 5, 8)))
    for k in range(30):
        a = hash01(k, 6, 8) * math.pi
        bush.ellipse(130 + math.cos(a) * 110, 120 - math.sin(a) * 70, 7, 4, hexc("#1a2e22"))
    save(bush, "decor/bush_front.png")

    fog = Canvas(512, 128)
    for y in range(128):
        fall = math.sin(math.pi * y / 128.0)
        for x in range(512):
            n = fbm(x / 70.0, y / 30.0, 61, 3, wrap=0)
            fog.blend(x, y, with_alpha(hexc("#aab6d6"), clamp((n - 0.35) * 0.6) * fall))
    save(fog, "decor/fog.png")


# ---------------------------------------------------------------- props
def make_props():
    lamp = Canvas(80, 300)
    lamp.rect(34, 70, 46, 290, vertical(IRON_L, IRON, 70, 290))
    lamp.rect(26, 280, 54, 300, IRON)
    lamp.rect(24, 58, 56, 66, IRON)
    lamp.polygon([(22, 58), (40, 36), (58, 58)], IRON)
    lamp.rect(26, 66, 54, 104, radial(LAMP_HOT, EMBER, 40, 84, 26))
    lamp.rect(38.5, 66, 41.5, 104, IRON)
    lamp.rect(22, 104, 58, 112, IRON)
    lamp.circle(40, 32, 5, IRON_L)
    lamp.outline(OUTLINE, 2)
    unlit = Canvas(lamp.w, lamp.h)
    unlit.draw(lamp, 0, 0)
    lamp.glow(40, 85, 34, LAMP, 0.45, 2.0)
    save(lamp, "props/lamp.png")
    unlit.rect(26, 66, 38.5, 104, vertical(hexc("#2c3347"), hexc("#151a26"), 66, 104))
    unlit.rect(41.5, 66, 54, 104, vertical(hexc("#2c3347"), hexc("#151a26"), 66, 104))
    unlit.rect(29, 70, 32, 84, with_alpha(STONE_L, 0.5))
    save(unlit, "props/lamp_unlit.png")

    glow = Canvas(128, 128)
    glow.glow(64, 64, 64, LAMP, 0.85, 2.2)
    glow.glow(64, 64, 24, LAMP_HOT, 0.7, 1.5)
    save(glow, "props/lamp_glow.png")

    door = Canvas(150, 240)
    door.rect(0, 0, 150, 240, vertical(STONE_L, STONE_D, 0, 240))
    for y0 in range(0, 240, 30):
        door.rect(0, y0, 150, y0 + 2, with_alpha(STONE_D, 0.8))
    door.polygon([(18, 240)] + [(75 + 57 * math.cos(a / 20.0 * math.pi), 70 - 57 * math.sin(a / 20.0 * math.pi))
                                for a in range(20, -1, -1)] + [(132, 240)], hexc("#0d0b10"))
    door.polygon([(26, 240)] + [(75 + 49 * math.cos(a / 20.0 * math.pi), 72 - 49 * math.sin(a / 20.0 * math.pi))
                                for a in range(20, -1, -1)] + [(124, 240)], vertical(WOOD_L, WOOD_D, 20, 240))
    for px in (50, 75, 100):
        door.rect(px - 1, 30, px + 1, 240, with_alpha(WOOD_D, 0.9))
    for py in (90, 190):
        door.rect(26, py, 124, py + 10, IRON)
        for px in (36, 114):
            door.circle(px, py + 5, 2.5, IRON_L)
    door.rect(60, 46, 90, 74, radial(LAMP_HOT, EMBER, 75, 60, 22))
    door.rect(74, 46, 76, 74, IRON)
    door.rect(60, 59, 90, 61, IRON)
    door.circle(108, 150, 5, IRON_L)
    door.outline(OUTLINE, 2)
    save(door, "props/door.png")

    crate = Canvas(100, 96)
    crate.rect(2, 2, 98, 94, vertical(WOOD_L, WOOD, 2, 94))
    for y0 in (2, 32, 62):
        crate.rect(2, y0 + 28, 98, y0 + 30, WOOD_D)
    crate.rect(2, 2, 98, 12, shade(WOOD, 0.8))
    crate.rect(2, 84, 98, 94, shade(WOOD, 0.8))
    crate.rect(2, 2, 12, 94, shade(WOOD, 0.8))
    crate.rect(88, 2, 98, 94, shade(WOOD, 0.8))
    crate.line(12, 14, 88, 82, 9, shade(WOOD_L, 0.95))
    crate.line(12, 14, 88, 82, 2, with_alpha(WOOD_D, 0.6))
    for cx, cy in ((7, 7), (93, 7), (7, 89), (93, 89)):
        crate.circle(cx, cy, 2.5, IRON_L)
    crate.outline(OUTLINE, 2)
    save(crate, "props/crate.png")

    note = Canvas(80, 56)
    note.polygon([(8, 14), (70, 6), (74, 48), (12, 52)], vertical(PAPER, shade(PAPER, 0.8), 6, 52))
    for k in range(4):
        y = 18 + k * 8
        note.line(18, y + 1 - k * 0.6, 60, y - 4 - k * 0.6, 1.4, with_alpha(INK, 0.7))
    note.circle(40, 10, 3, hexc("#b33a2e"))
    note.outline(OUTLINE, 2)
    save(note, "props/note.png")

    shrine = Canvas(100, 144)
    shrine.polygon([(14, 144), (20, 60), (50, 34), (80, 60), (86, 144)], vertical(STONE_L, STONE_D, 34, 144))
    shrine.polygon([(32, 120), (34, 72), (50, 58), (66, 72), (68, 120)], hexc("#14121c"))
    shrine.glow(50, 92, 40, LAMP, 0.6, 1.8)
    shrine.rect(45, 96, 55, 118, vertical(PAPER, shade(PAPER, 0.75), 96, 118))
    shrine.polygon([(50, 76), (56, 90), (50, 97), (44, 90)], radial(LAMP_HOT, EMBER, 50, 90, 10))
    for k in range(3):
        shrine.circle(30 + k * 20, 136, 3, with_alpha(LAMP, 0.8))
    shrine.outline(OUTLINE, 2)
    save(shrine, "props/savepoint.png")

    save(sheet([lamp_switch(on) for on in (False, True)], 2), "props/lamp_switch.png")

    socket = Canvas(76, 72)
    socket.round_rect(4, 4, 72, 68, 10, vertical(STONE_L, STONE_D, 4, 68))
    socket.circle(38, 36, 22, IRON)
    socket.circle(38, 36, 16, hexc("#0b1d24"))
    for k in range(8):
        a = k * math.pi / 4
        socket.circle(38 + math.cos(a) * 19, 36 + math.sin(a) * 19, 2.2, with_alpha(ENERGY, 0.9))
    socket.glow(38, 36, 18, ENERGY, 0.35, 2.0)
    socket.outline(OUTLINE, 2)
    save(socket, "props/socket.png")

    ball = Canvas(52, 48)
    ball.glow(26, 24, 24, ENERGY, 0.7, 1.6)
    ball.circle(26, 24, 12, radial(ENERGY_HOT, ENERGY, 22, 20, 14))
    ball.circle(22, 20, 4, with_alpha(WHITE, 0.8))
    save(ball, "props/energy_ball.png")

    wardrobe = Canvas(110, 190)
    wardrobe.rect(6, 14, 104, 186, vertical(WOOD_L, WOOD_D, 14, 186))
    wardrobe.polygon([(0, 16), (10, 2), (100, 2), (110, 16)], shade(WOOD, 0.8))
    for x0 in (14, 58):
        wardrobe.rect(x0, 26, x0 + 38, 170, vertical(WOOD, shade(WOOD_D, 0.9), 26, 170))
        for y0 in (40, 100):
            wardrobe.rect(x0 + 6, y0, x0 + 32, y0 + 48, with_alpha(WOOD_D, 0.6))
    wardrobe.rect(53, 26, 57, 170, hexc("#0d0b10"))
    for hx in (48, 62):
        wardrobe.circle(hx, 98, 3, IRON_L)
    wardrobe.rect(10, 176, 20, 190, WOOD_D)
    wardrobe.rect(90, 176, 100, 190, WOOD_D)
    wardrobe.outline(OUTLINE, 2)
    save(wardrobe, "props/wardrobe.png")
    save(sheet([hidden_in_wardrobe(wardrobe, open_eyes) for open_eyes in (True, False)], 2),
         "props/wardrobe_hidden.png")


def hidden_in_wardrobe(wardrobe, open_eyes):
    """The wardrobe with someone inside: its doors stand a hand's width apart and two eyes look out
    of the dark between them (or blink)."""
    c = Canvas(wardrobe.w, wardrobe.h)
    c.draw(wardrobe, 0, 0)
    c.rect(45, 26, 65, 170, hexc("#07060a"))
    c.glow(55, 66, 14, SKIN, 0.25, 2.0)
    for ex in (50, 60):
        if open_eyes:
            c.circle(ex, 66, 3.0, SKIN)
            c.circle(ex + 0.8, 66.5, 1.3, OUTLINE)
        else:
            c.rect(ex - 3, 66, ex + 3, 67.5, shade(SKIN, 0.7))
    return c


def lamp_switch(on):
    """A lever box on a post: lever down and a dark bulb, or lever up and the bulb lit."""
    c = Canvas(64, 96)
    c.rect(28, 40, 36, 96, vertical(IRON_L, IRON, 40, 96))
    c.round_rect(10, 10, 54, 54, 6, vertical(STONE_L, STONE_D, 10, 54))
    c.round_rect(16, 16, 48, 48, 4, hexc("#151826"))
    pivot = (32, 38)
    tip = (44, 20) if on else (44, 50)
    c.line(pivot[0], pivot[1], tip[0], tip[1], 4, IRON_L)
    c.circle(tip[0], tip[1], 4.5, SCARF if on else shade(SCARF, 0.6))
    c.circle(pivot[0], pivot[1], 3, IRON_L)
    bulb = (22, 22)
    if on:
        c.glow(bulb[0], bulb[1], 14, LAMP, 0.7, 1.6)
    c.circle(bulb[0], bulb[1], 4, LAMP_HOT if on else hexc("#3a2f22"))
    c.outline(OUTLINE, 2)
    return c


# ---------------------------------------------------------------- characters
class Pose:
    """One frame of the player: `stride` in -1..1 swings the legs, `crouch` 0..1 lowers the body,
    `bob` lifts it in pixels, `lean` moves the shoulders and head forward (pixels), `arm` is the
    front arm's angle from hanging down (radians, forward positive), `both` puts the back hand
    beside the front one (pushing and pulling), `peek` raises the head out of cover. `part` is
    "whole", or "lower" (hips and legs: the player's own frames while the aiming displays show the
    rest) or "upper" (the torso display: body and head above the hips, without arms)."""

    def __init__(self, bob=0.0, stride=0.0, crouch=0.0, lean=0.0, arm=0.0, both=False, peek=0.0, part="whole"):
        self.bob, self.stride, self.crouch, self.lean = bob, stride, crouch, lean
        self.arm, self.both, self.peek = arm, both, peek
        self.part = part

    def hip(self):
        return (64.0, 128 + self.crouch * 40 - self.bob)

    def shoulder(self):
        """The throwing shoulder: where the arm display turns."""
        hip_x, hip_y = self.hip()
        return (hip_x + self.lean + 6, hip_y - 40 + self.crouch * 8 - self.peek)


# Rows drawn by both halves of a split pose, so that the torso may turn on the hips without a gap.
WAIST_OVERLAP = 8


def draw_player(c, pose):
    """The hooded player facing right, feet on row 188 of a 128 x 192 frame."""
    if pose.part == "whole":
        draw_figure(c, pose, legs=True, front_arm=True)
        return
    whole = Canvas(c.w, c.h)
    draw_figure(whole, pose, legs=pose.part == "lower", front_arm=False)
    waist = pose.hip()[1]
    keep = (waist - WAIST_OVERLAP, c.h) if pose.part == "lower" else (0, waist + WAIST_OVERLAP)
    for y in range(c.h):
        if not keep[0] <= y < keep[1]:
            for x in range(c.w):
                whole.a[y * c.w + x] = 0.0
    c.draw(whole, 0, 0)


def draw_figure(c, pose, legs, front_arm):
    foot_y = 188
    crouch = pose.crouch
    hip_y = 128 + crouch * 40 - pose.bob
    hip_x = 64
    leg = 56 - crouch * 22
    for side, swing in ((0.85, pose.stride), (1.0, -pose.stride)) if legs else ():
        ang = swing * 0.55
        knee = (hip_x + math.sin(ang) * leg * 0.5 + crouch * 10, hip_y + leg * 0.5)
        lift = max(0.0, -swing) * 8 * (1 - crouch * 0.6)
        foot = (hip_x + math.sin(ang) * leg * 0.95 + crouch * 4, foot_y - 6 - lift)
        colour = shade(hexc("#2a2a3a"), side)
        c.polyline([(hip_x, hip_y), knee, foot], 13, colour)
        c.ellipse(foot[0] + 5, foot[1] + 2, 11, 6, shade(hexc("#3b2a22"), side))
    top_x = hip_x + pose.lean
    shoulder_y = hip_y - 48 + crouch * 8 - pose.peek
    hem = hip_y + 12
    shoulder = (top_x + 6, shoulder_y + 8)
    hand = (shoulder[0] + math.sin(pose.arm) * 30, shoulder[1] + math.cos(pose.arm) * 30)
    if pose.both:
        back = (hand[0] - 6, hand[1] + 3)
        c.line(shoulder[0] - 6, shoulder[1], back[0], back[1], 10, CLOAK_D)
        c.circle(back[0], back[1] + 1, 5, shade(SKIN, 0.75))
    c.polygon([(top_x - 20, shoulder_y), (top_x + 18, shoulder_y), (hip_x + 30, hem - 4),
               (hip_x + 18, hem + 4), (hip_x, hem - 2), (hip_x - 16, hem + 6), (hip_x - 32, hem)],
              vertical(CLOAK_L, CLOAK_D, shoulder_y, hem))
    c.polygon([(top_x - 20, shoulder_y), (top_x - 4, shoulder_y), (hip_x - 14, hem),
               (hip_x - 32, hem)], with_alpha(CLOAK_D, 0.7))
    if front_arm:
        c.line(shoulder[0], shoulder[1], hand[0], hand[1], 11, CLOAK)
        c.circle(hand[0], hand[1] + 2, 5.5, SKIN)
    head = (top_x + 4, shoulder_y - 20)
    c.polygon([(head[0] - 30, head[1] + 4), (head[0] - 8, head[1] - 24), (head[0] + 14, head[1] - 22),
               (head[0] + 26, head[1] + 4), (head[0] + 16, head[1] + 24), (head[0] - 14, head[1] + 24)],
              vertical(CLOAK_L, CLOAK, head[1] - 24, head[1] + 24))
    c.ellipse(head[0] + 8, head[1] + 4, 12, 14, hexc("#0d1419"))
    c.ellipse(head[0] + 11, head[1] + 6, 9, 11, SKIN)
    c.ellipse(head[0] + 15, head[1] + 3, 2, 2.6, OUTLINE)
    c.ellipse(head[0] + 8, head[1] + 3, 1.8, 2.4, OUTLINE)
    c.polygon([(top_x - 18, shoulder_y + 2), (top_x + 20, shoulder_y + 2), (top_x + 16, shoulder_y + 12),
               (top_x - 14, shoulder_y + 12)], SCARF)
    tail = -10 - abs(pose.stride) * 8
    c.polygon([(top_x - 14, shoulder_y + 4), (top_x - 14 + tail, shoulder_y + 14 + pose.stride * 3),
               (top_x - 12 + tail, shoulder_y + 22), (top_x - 8, shoulder_y + 12)], shade(SCARF, 0.85))


def cycle(count, pose_at):
    """`count` poses over one loop, `pose_at` taking the phase in radians."""
    return [pose_at(i / float(count) * 2 * math.pi) for i in range(count)]


# The player's animation states in sheet order: (name, poses). The level's animator lists the
# first frame of each; the player's *_AnimID fields name them by position.
PLAYER_STATES = [
    ("idle", cycle(4, lambda p: Pose(bob=math.sin(p) * 1.5, arm=0.05 * math.sin(p)))),
    ("walk", cycle(8, lambda p: Pose(bob=abs(math.sin(p)) * 4, stride=math.sin(p), arm=-math.sin(p) * 0.8))),
    ("push", cycle(4, lambda p: Pose(bob=abs(math.sin(p)) * 2, stride=math.sin(p) * 0.6, crouch=0.25, lean=12,
                                     arm=1.4, both=True))),
    ("pull", cycle(4, lambda p: Pose(bob=abs(math.sin(p)) * 2, stride=-math.sin(p) * 0.6, crouch=0.3, lean=-8,
                                     arm=1.55, both=True))),
    ("crouch_idle", [Pose(crouch=1.0, arm=0.1), Pose(bob=1.0, crouch=1.0, arm=0.1)]),
    ("crouch_walk", cycle(6, lambda p: Pose(bob=abs(math.sin(p)) * 2, stride=math.sin(p) * 0.6, crouch=1.0,
                                            arm=-math.sin(p) * 0.4))),
    ("hide_idle", cycle(4, lambda p: Pose(crouch=1.0, lean=6, peek=4 + 4 * math.sin(p), arm=0.3))),
    ("hide_walk", cycle(6, lambda p: Pose(bob=abs(math.sin(p)) * 1.5, stride=math.sin(p) * 0.5, crouch=1.0,
                                          lean=8, arm=0.6))),
    # While aiming and throwing the torso and arm displays draw the body above the hips.
    ("throw", [Pose(stride=0.1 * k, part="lower") for k in range(4)]),
    ("aim", [Pose(stride=0.15, part="lower"), Pose(stride=0.15, bob=1.0, part="lower")]),
]


def death_frames(backward):
    """The fall: the knees give way, then the body tips over and lies still. Drawn facing left,
    since the death object shows the sheet mirrored against the player's facing."""
    frames = []
    for k in range(DEATH_FRAMES):
        c = Canvas(128, 192)
        draw_player(c, Pose(crouch=min(1.0, k / 2.0), lean=(-6 if backward else 10) * min(1.0, k / 2.0),
                            arm=(-0.6 if backward else 1.2) * min(1.0, k / 2.0)))
        tip = clamp((k - 2) / 3.0)
        sign = -1.0 if backward else 1.0
        c = c.rotated(sign * 84 * tip, (64, 188), (-sign * 44 * tip, -26 * tip))
        frames.append(c.mirrored())
    return frames


def pose_frames(states):
    """One 128 x 192 frame of the player for each pose of the states, in order."""
    frames = []
    for _, poses in states:
        for pose in poses:
            c = Canvas(128, 192)
            draw_player(c, pose)
            frames.append(c)
    return frames


def make_player():
    frames = pose_frames(PLAYER_STATES) + death_frames(True) + death_frames(False)
    for c in frames:
        c.outline(OUTLINE, 2)
    save(sheet(frames, PLAYER_COLUMNS), "characters/player.png")


PLAYER_COLUMNS = 8
DEATH_FRAMES = 6

# The aiming displays: the torso (idle, throw, armed idle) and the throwing arm (aiming, thrown).
# The player turns both about their centres, which it puts on the throwing shoulder: each frame is
# the size of a player frame with the shoulder in its middle. Both are drawn facing left, since the
# displays show their sheets mirrored against the player.
TORSO_STATES = [
    ("idle", [Pose(part="upper"), Pose(bob=1.0, part="upper")]),
    ("throw", [Pose(lean=4, part="upper"), Pose(lean=8, part="upper"), Pose(lean=10, part="upper")]),
    ("armed_idle", [Pose(part="upper"), Pose(bob=1.0, part="upper")]),
]
# The arm's angle from its aiming line: along it while aiming, then flung through and down.
ARM_SWINGS = [0.0, -0.8]
ARM_LENGTH = 34
# The player turns both displays by the launch angle less its Angle_Offset (1.2, the middle of its
# launch angles), so the torso stands upright for a throw straight ahead and leans back for a high
# one. The launch is steeper than the line to the cursor (the ball is thrown up against its fall),
# so the arm is drawn lower: it points at about the cursor.
ARM_AIM_ANGLE = 0.5
FRAME_W, FRAME_H = 128, 192


def centred_on_shoulder(pose):
    """A player-sized frame of the pose's upper body with the standing shoulder in its middle (a
    leaning pose moves off it)."""
    c = Canvas(FRAME_W, FRAME_H)
    draw_player(c, pose)
    sx, sy = Pose().shoulder()
    out = Canvas(FRAME_W, FRAME_H)
    out.draw(c, int(round(FRAME_W / 2.0 - sx)), int(round(FRAME_H / 2.0 - sy)))
    return out


def make_player_displays():
    frames = []
    for _, poses in TORSO_STATES:
        for pose in poses:
            c = centred_on_shoulder(pose)
            c.outline(OUTLINE, 2)
            frames.append(c.mirrored())
    save(sheet(frames, len(frames)), "characters/player_torso.png")
    arms = []
    for swing in ARM_SWINGS:
        # Shoulder in the middle, the arm along the aim line (pointing right, turned by the swing).
        c = Canvas(FRAME_W, FRAME_H)
        cx, cy = FRAME_W / 2.0, FRAME_H / 2.0
        angle = ARM_AIM_ANGLE + swing
        hand = (cx + math.cos(angle) * ARM_LENGTH, cy - math.sin(angle) * ARM_LENGTH)
        c.line(cx, cy, hand[0], hand[1], 11, CLOAK)
        c.circle(hand[0], hand[1], 5.5, SKIN)
        c.glow(hand[0], hand[1], 12, ENERGY, 0.5, 1.8)
        c.outline(OUTLINE, 2)
        arms.append(c.mirrored())
    save(sheet(arms, len(arms)), "characters/player_arm.png")


def sheet_states(states):
    """(name, first frame, frame count) of each state of a display sheet."""
    result, first = [], 0
    for name, poses in states:
        result.append((name, first, len(poses)))
        first += len(poses)
    return result


def player_sheet_states():
    """(name, first frame, frame count) of each state of the player's sheet, the two falls last."""
    falls = [(name, [None] * DEATH_FRAMES) for name in ("death_back", "death_front")]
    return sheet_states(PLAYER_STATES + falls)


def draw_enemy(c, t, walk):
    """A hunched shade with burning eyes; `t` is the animation phase in 0..1."""
    sway = math.sin(t * 2 * math.pi) * (6 if walk else 2)
    breathe = math.sin(t * 2 * math.pi) * 3
    base_y = 186
    for k in range(5):
        x = 50 + k * 16 + sway * 0.5
        wave = math.sin(t * 2 * math.pi + k * 1.3) * 6
        c.polygon([(x - 9, base_y - 50), (x + 9, base_y - 50), (x + 3 + wave, base_y), (x - 3 + wave, base_y - 4)],
                  vertical(SHADE, SHADE_D, base_y - 50, base_y))
    top = 40 - breathe
    body = [(40 + sway, 150), (34 + sway, 100), (50 + sway, top + 30), (86 + sway, top), (120 + sway, top + 14),
            (128 + sway, 60), (122 + sway, 120), (116 + sway, 150)]
    c.polygon(body, vertical(SHADE_L, SHADE_D, top, 150))
    c.polygon([(60 + sway, top + 26), (92 + sway, top + 8), (112 + sway, top + 22), (80 + sway, 60)],
              with_alpha(shade(SHADE_L, 1.3), 0.35))
    for side, phase in ((0.8, 0.0), (1.0, 0.5)):
        swing = math.sin((t + phase) * 2 * math.pi) * (14 if walk else 4)
        shoulder = (108 + sway, 78)
        elbow = (126 + sway + swing * 0.5, 110)
        hand = (130 + sway + swing, 146)
        colour = shade(SHADE, side)
        c.polyline([shoulder, elbow, hand], 10, colour)
        for f in (-6, 0, 6):
            c.line(hand[0], hand[1], hand[0] + f + 4, hand[1] + 14, 3, shade(SHADE_L, side))
    flicker = 0.75 + 0.25 * math.sin(t * 6 * math.pi)
    for ex in (104, 118):
        c.glow(ex + sway, 56, 14, EYE_RED, 0.5 * flicker, 1.6)
        c.ellipse(ex + sway, 56, 4.5, 3, mix(EYE_RED, hexc("#ffd0c0"), 0.5))


def make_enemy():
    frames = []
    for i in range(4):
        c = Canvas(160, 192)
        draw_enemy(c, i / 4.0, False)
        frames.append(c)
    for i in range(8):
        c = Canvas(160, 192)
        draw_enemy(c, i / 8.0, True)
        frames.append(c)
    for c in frames:
        c.outline(OUTLINE, 2)
    save(sheet(frames, 4), "characters/enemy.png")

    alert = Canvas(48, 96)
    alert.glow(24, 48, 24, EYE_RED, 0.6, 1.6)
    alert.polygon([(15, 8), (33, 8), (28, 62), (20, 62)], vertical(hexc("#ffd0c0"), EYE_RED, 8, 62))
    alert.circle(24, 78, 7, EYE_RED)
    alert.outline(OUTLINE, 2)
    save(alert, "characters/enemy_alert.png")



# The static enemy: a thorned bulb rooted in the ground, pale bone and a sickly green glow, so that it
# reads apart from the purple shade at a glance. Its idle frames breathe its maw open and shut; its
# struck frames (a kill or a stun) clamp the maw and dim the eyes to sparks.
BULB_D, BULB, BULB_L = hexc("#1d2a1a"), hexc("#3f5a2c"), hexc("#7f9c4a")
MAW_BONE = hexc("#d8d2b0")
MAW_GLOW = hexc("#b6ff5a")
MAW_IDLE_FRAMES, MAW_STRUCK_FRAMES = 4, 4


def draw_maw(c, t, struck):
    """One frame of the bulb; `t` is the phase in 0..1 of its breath or of its struck shudder."""
    cx, ground = 96, 188
    shudder = math.sin(t * 6 * math.pi) * 3 if struck else 0.0
    swell = 0.5 + 0.5 * math.sin(t * 2 * math.pi)
    for k, (dx, lean) in enumerate(((-46, -0.5), (-26, -0.2), (26, 0.2), (46, 0.5))):
        x = cx + dx
        c.polygon([(x - 8, ground), (x + 8, ground), (x + 4 + lean * 20, ground - 30), (x - 2 + lean * 26, ground - 36)],
                  vertical(BULB, BULB_D, ground - 36, ground))
    rx, ry = 62 + 4 * swell, 70 + 3 * swell
    cy = ground - 16 - ry
    c.ellipse(cx + shudder, cy, rx, ry, vertical(BULB_L, BULB_D, cy - ry, cy + ry))
    for k in range(7):
        a = math.pi * (0.1 + 0.8 * k / 6.0)
        base = (cx + shudder + math.cos(a) * rx * 0.9, cy - math.sin(a) * ry * 0.9)
        tip = (cx + shudder + math.cos(a) * (rx + 22), cy - math.sin(a) * (ry + 22))
        side = (math.sin(a) * 7, math.cos(a) * 7)
        c.polygon([(base[0] - side[0], base[1] - side[1]), tip, (base[0] + side[0], base[1] + side[1])],
                  vertical(MAW_BONE, BULB_D, tip[1], base[1] + 8))
    c.ellipse(cx - 18 + shudder, cy - 30, 18, 26, with_alpha(shade(BULB_L, 1.4), 0.25))
    mouth_y = cy + 18
    gap = 2.0 if struck else 8 + 16 * swell
    c.ellipse(cx + shudder, mouth_y, 40, gap + 4, hexc("#0c1208"))
    if not struck:
        c.glow(cx, mouth_y, 46, MAW_GLOW, 0.35 + 0.3 * swell, 1.8)
        c.ellipse(cx, mouth_y, 30, gap * 0.6, with_alpha(MAW_GLOW, 0.8))
    for k in range(6):
        tx = cx + shudder - 32 + k * 12.8
        c.polygon([(tx - 5, mouth_y - gap - 3), (tx + 5, mouth_y - gap - 3), (tx, mouth_y - gap + 9)], MAW_BONE)
        c.polygon([(tx + 1, mouth_y + gap + 3), (tx + 11, mouth_y + gap + 3), (tx + 6, mouth_y + gap - 9)], MAW_BONE)
    for ex in (cx - 24, cx + 24):
        ey = cy - 22
        if struck:
            for d in (-1, 1):
                c.line(ex - 7 + shudder, ey - 7 * d, ex + 7 + shudder, ey + 7 * d, 3, MAW_BONE)
            c.glow(ex + shudder, ey - 14, 8, hexc("#fff6a0"), 0.7 * (1.0 - t), 1.5)
        else:
            c.glow(ex, ey, 16, MAW_GLOW, 0.6, 1.6)
            c.ellipse(ex, ey, 7, 5 + 2 * swell, hexc("#f2ffd0"))
            c.ellipse(ex, ey, 2, 4, hexc("#1d2a1a"))


def make_maw():
    frames = []
    for i in range(MAW_IDLE_FRAMES):
        c = Canvas(192, 192)
        draw_maw(c, i / float(MAW_IDLE_FRAMES), False)
        frames.append(c)
    for i in range(MAW_STRUCK_FRAMES):
        c = Canvas(192, 192)
        draw_maw(c, i / float(MAW_STRUCK_FRAMES), True)
        frames.append(c)
    for c in frames:
        c.outline(OUTLINE, 2)
    save(sheet(frames, MAW_IDLE_FRAMES), "characters/maw.png")


def make_noise_props():
    """Tin cans stacked on a shelf: the noise a thrown object makes when it lands on them. Second
    frame: knocked about, two of them on the ground."""
    frames = []
    for knocked in (False, True):
        c = Canvas(96, 160)
        for x in (8, 82):
            c.rect(x, 20, x + 7, 160, vertical(WOOD_L, WOOD_D, 20, 160))
        for y in (76, 150):
            c.rect(2, y, 94, y + 8, vertical(WOOD_L, WOOD_D, y, y + 8))
        spots = [(26, 62, 0), (48, 62, 0), (70, 62, 0), (37, 40, 0), (59, 40, 0), (48, 18, 0), (30, 136, 0),
                 (64, 136, 0)]
        if knocked:
            spots = [(24, 64, -25), (50, 62, 80), (72, 60, 15), (36, 42, 40), (62, 36, -50), (40, 138, 90),
                     (60, 136, -15), (76, 138, 70)]
        for x, y, tilt in spots:
            can = Canvas(22, 24)
            can.rect(1, 2, 21, 22, vertical(IRON_L, IRON, 2, 22))
            can.rect(1, 2, 21, 5, STONE_L)
            can.rect(4, 9, 18, 15, hexc("#9c3a2a"))
            c.draw(can.rotated(tilt, (11, 12)) if tilt else can, x - 11, y - 8)
        c.outline(OUTLINE, 2)
        frames.append(c)
    save(sheet(frames, 2), "props/tin_cans.png")

    cable = Canvas(360, 30)
    cable.rect(24, 11, 360, 19, vertical(IRON_L, IRON, 11, 19))
    for x in range(40, 360, 28):
        cable.rect(x, 11, x + 3, 19, with_alpha(STONE_D, 0.8))
    cable.rect(6, 6, 30, 24, vertical(hexc("#c9a040"), WOOD_D, 6, 24))
    for y in (9, 18):
        cable.rect(0, y, 8, y + 3, IRON_L)
    cable.glow(4, 15, 14, ENERGY, 0.7, 1.6)
    cable.outline(OUTLINE, 2)
    save(cable, "props/live_cable.png")

    pole = Canvas(40, 340)
    pole.rect(14, 20, 26, 340, vertical(WOOD_L, WOOD_D, 20, 340))
    pole.rect(0, 24, 40, 32, WOOD)
    for x in (4, 34):
        pole.rect(x - 3, 14, x + 3, 24, vertical(hexc("#cfd6e0"), STONE, 14, 24))
    pole.outline(OUTLINE, 2)
    save(pole, "decor/power_pole.png")

# ---------------------------------------------------------------- Level3's cast
WRAITH_D, WRAITH, WRAITH_L = hexc("#35553c"), hexc("#9fd6a6"), hexc("#efffe6")
TEAR = hexc("#b8ff5a")
MOTHER_D, MOTHER, MOTHER_L = hexc("#24080f"), hexc("#5e1a28"), hexc("#9a3a48")
BONE, BONE_D = hexc("#dccdb6"), hexc("#8f806c")
DOLL_DRESS, DOLL_DRESS_D, PORCELAIN, DOLL_EYE = hexc("#c9577f"), hexc("#6e2344"), hexc("#f2ebe6"), hexc("#ff5fb4")
COAT_D, COAT, COAT_L, HAT = hexc("#1f3321"), hexc("#3d5f3b"), hexc("#63875c"), hexc("#4a3422")
WRAITH_FRAMES = {"wander": 4, "warp": 6}
MOTHER_FRAMES = {"idle": 4, "rush": 4, "scream": 4, "kill": 12}
DOLL_FRAMES = {"dormant": 2, "awake": 4}
KEEPER_FRAMES = {"idle": 2, "walk": 6}


def draw_wraith(c, t, warp=0.0):
    """A weeping wraith: a pale hooded sheet with a tattered hem and streaming tears. `warp` (0..1)
    tears it into drifting bands as it leaves."""
    bob = math.sin(t * 2 * math.pi) * 4
    layer = Canvas(c.w, c.h)
    top = 30 + bob
    hem = []
    for k in range(9):
        x = 130 - k * 12
        wave = math.sin(t * 2 * math.pi + k * 1.1) * 8
        hem.append((x, 176 + wave + (12 if k % 2 else 0)))
    outline = [(52, top + 34), (80, top), (112, top + 10), (126, top + 48),
               (134, 120)] + hem + [(32, 120)]
    layer.polygon(outline, vertical(WRAITH_L, with_alpha(WRAITH_D, 0.75), top, 186))
    layer.polygon([(60, top + 40), (86, top + 10), (108, top + 20), (90, top + 60)],
                  with_alpha(WRAITH_L, 0.5))
    for dy in (92, 108):
        layer.polyline([(112, dy), (128 + 6, dy + 10), (138 + 4, dy + 26)],
                       7, with_alpha(WRAITH, 0.9))
    face = (96, top + 40)
    layer.ellipse(face[0], face[1], 20, 24, hexc("#0c1a10"))
    for ex in (-8, 8):
        layer.ellipse(face[0] + ex, face[1] - 4, 4.5, 6, hexc("#020608"))
        layer.line(face[0] + ex, face[1] + 2, face[0] + ex + 1, face[1] + 30 + 6 * math.sin(t * 2 * math.pi + ex),
                   3, with_alpha(TEAR, 0.9))
    mouth = 4 + 2 * math.sin(t * 2 * math.pi)
    layer.ellipse(face[0], face[1] + 14, 5, mouth, hexc("#020608"))
    layer.glow(face[0], face[1], 46, TEAR, 0.25, 1.8)
    if warp > 0.0:
        bands = Canvas(c.w, c.h)
        for y in range(0, c.h, 8):
            shift = int(math.sin(y * 0.37 + warp * 9.0) * 40 * warp)
            strip = Canvas(c.w, 8)
            for x in range(c.w):
                for dy in range(8):
                    if y + dy < c.h:
                        i = (y + dy) * c.w + x
                        strip.r[dy * c.w + x], strip.g[dy * c.w + x] = layer.r[i], layer.g[i]
                        strip.b[dy * c.w + x], strip.a[dy * c.w + x] = layer.b[i], layer.a[i]
            bands.draw(strip, shift, y, 1.0 - 0.85 * warp)
        layer = bands
    layer.outline(with_alpha(OUTLINE, 0.8), 2)
    c.draw(layer, 0, 0)


def make_wraith():
    frames = []
    for i in range(WRAITH_FRAMES["wander"]):
        frames.append(Canvas(160, 192))
        draw_wraith(frames[-1], i / 4.0)
    for i in range(WRAITH_FRAMES["warp"]):
        frames.append(Canvas(160, 192))
        draw_wraith(frames[-1], i / 6.0, warp=(i + 1) / 6.0)
    save(sheet(frames, 4), "characters/wraith.png")
    alert = Canvas(48, 96)
    alert.glow(24, 48, 24, TEAR, 0.6, 1.6)
    alert.polygon([(15, 8), (33, 8), (28, 62), (20, 62)], vertical(WRAITH_L, TEAR, 8, 62))
    alert.circle(24, 78, 7, TEAR)
    alert.outline(OUTLINE, 2)
    save(alert, "characters/wraith_alert.png")


def draw_mother(c, t, pose, k=0.0):
    """The mother, drawn facing right: a tall veiled figure in a long red gown with a bone-white face and long arms.
    Poses: idle, rush (leaning in), scream (head thrown back), kill (`k` 0..1: arms raised, then the
    lunge)."""
    sway = math.sin(t * 2 * math.pi) * 3
    lean = {"idle": 0, "rush": 22, "scream": -10, "kill": 10 + 30 * max(0.0, k * 2 - 1)}[pose]
    hem_y = 246
    gown = [(60 + sway, 90), (120 + lean + sway, 84), (150 + lean * 0.3, hem_y), (30, hem_y)]
    c.polygon(gown, vertical(MOTHER, MOTHER_D, 84, hem_y))
    for x in range(40, 150, 14):
        c.line(x + sway * 0.5, 120, x + 6 + math.sin(t * 6 + x) * 4, hem_y - 2, 3, with_alpha(MOTHER_D, 0.8))
    head = (96 + lean + sway, 64 if pose != "scream" else 58)
    hair = [(head[0] - 30, head[1] - 26), (head[0] + 26, head[1] - 30), (head[0] + 34 - lean * 0.6, 150),
            (head[0] - 40 - lean * 0.8, 170)]
    c.polygon(hair, vertical(hexc("#0d0508"), with_alpha(hexc("#0d0508"), 0.6), head[1] - 30, 170))
    c.ellipse(head[0] + 4, head[1], 18, 23, vertical(BONE, BONE_D, head[1] - 23, head[1] + 23))
    for ex in (-4, 12):
        c.ellipse(head[0] + ex, head[1] - 4, 4, 5, hexc("#120306"))
        c.circle(head[0] + ex, head[1] - 4, 1.6, hexc("#ff4040"))
    mouth = {"idle": 3, "rush": 6, "scream": 15, "kill": 8 + 6 * k}[pose]
    c.ellipse(head[0] + 5, head[1] + 12, 6, mouth, hexc("#120306"))
    if pose == "scream":
        c.glow(head[0] + 5, head[1] + 12, 40, hexc("#ff6070"), 0.35, 1.6)
    if pose == "kill":
        rise = min(1.0, k * 2)
        reach = 50 * max(0.0, k * 2 - 1)
        arm_end = [(head[0] + 30 + reach, head[1] - 30 * rise + 40 * (1 - rise)),
                   (head[0] + 34 + reach, head[1] + 10 - 20 * rise + 40 * (1 - rise))]
    elif pose == "rush":
        arm_end = [(head[0] + 44, head[1] + 50), (head[0] + 40, head[1] + 70)]
    elif pose == "scream":
        arm_end = [(head[0] - 36, head[1] + 20), (head[0] + 36, head[1] + 20)]
    else:
        arm_end = [(head[0] + 10 + sway, 190), (head[0] - 24 + sway, 196)]
    for i, end in enumerate(arm_end):
        shoulder = (head[0] - 6 + i * 16, head[1] + 36)
        elbow = ((shoulder[0] + end[0]) / 2.0 + 8, (shoulder[1] + end[1]) / 2.0 + 6)
        colour = shade(MOTHER_L, 0.8 + 0.2 * i)
        c.polyline([shoulder, elbow, end], 8, colour)
        for f in (-7, 0, 7):
            c.line(end[0], end[1], end[0] + 12, end[1] + f + 2, 2.5, BONE)


def posed_frames(states, width, height, draw):
    """Outlined frames of each state in turn: draw(canvas, state, i, count) poses frame i of count."""
    frames = []
    for state, count in states.items():
        for i in range(count):
            frame = Canvas(width, height)
            draw(frame, state, i, count)
            frame.outline(OUTLINE, 2)
            frames.append(frame)
    return frames


def make_mother():
    frames = posed_frames(MOTHER_FRAMES, 192, 256, lambda c, pose, i, count: draw_mother(
        c, i / float(count), pose, i / float(count - 1) if count > 1 else 0.0))
    save(sheet([frame.mirrored() for frame in frames], 8), "characters/mother.png")  # she faces left unturned
    grasp = Canvas(96, 128)
    grasp.glow(48, 64, 48, hexc("#ff3050"), 0.4, 1.5)
    for f in range(5):
        angle = -0.9 + f * 0.45
        grasp.line(48, 96, 48 + 44 * math.sin(angle), 96 - 70 * math.cos(angle), 6, BONE)
    grasp.ellipse(48, 100, 22, 16, MOTHER_L)
    grasp.outline(OUTLINE, 2)
    save(grasp, "characters/mother_grasp.png")


def draw_doll(c, t, awake):
    """A porcelain doll in a pink dress; dormant it hangs its head with its eyes shut, awake it
    floats upright with glowing eyes."""
    tilt = 0 if awake else 14
    bob = math.sin(t * 2 * math.pi) * (4 if awake else 1)
    c.polygon([(30, 70 + bob), (66, 70 + bob), (80, 118 + bob), (16, 118 + bob)],
              vertical(DOLL_DRESS, DOLL_DRESS_D, 70, 118))
    for x in (36, 60):
        c.line(x, 116 + bob, x, 126, 5, PORCELAIN)
    swing = math.sin(t * 2 * math.pi) * (12 if awake else 0)
    c.line(32, 76 + bob, 20, 100 + bob + swing, 6, PORCELAIN)
    c.line(64, 76 + bob, 76, 100 + bob - swing, 6, PORCELAIN)
    head = (48 + tilt * 0.6, 44 + bob + tilt * 0.8)
    c.polygon([(head[0] - 24, head[1] - 10), (head[0] + 24, head[1] - 10), (head[0] + 30, head[1] + 26),
               (head[0] - 30, head[1] + 26)], hexc("#3a2416"))
    c.ellipse(head[0], head[1], 21, 22, PORCELAIN)
    for ex in (-8, 8):
        if awake:
            c.glow(head[0] + ex, head[1] - 2, 12, DOLL_EYE, 0.7, 1.5)
            c.circle(head[0] + ex, head[1] - 2, 4.5, DOLL_EYE)
        else:
            c.line(head[0] + ex - 4, head[1] - 1, head[0] + ex + 4, head[1] - 1, 2, hexc("#3a2a2a"))
    c.line(head[0] - 5, head[1] + 11, head[0] + 5, head[1] + 11, 2, hexc("#9c2a4a"))
    c.line(head[0] + 8, head[1] - 18, head[0] + 2, head[1] + 6, 1.5, with_alpha(hexc("#6a5a5a"), 0.8))


def make_doll():
    frames = posed_frames(DOLL_FRAMES, 96, 128, lambda c, state, i, count: draw_doll(
        c, i / float(count), state == "awake"))
    save(sheet(frames, len(frames)), "characters/doll.png")


def draw_keeper(c, t, walking):
    """The lamp keeper: a stooped old man in a long green coat and a wide hat, a pole with a small
    lantern over his shoulder."""
    step = math.sin(t * 2 * math.pi) * (14 if walking else 0)
    for sign in (1, -1):
        c.line(80, 140, 80 + sign * step, 184, 9, shade(COAT_D, 0.8 if sign > 0 else 1.0))
    c.polygon([(56, 70), (104, 66), (116, 150), (48, 152)], vertical(COAT_L, COAT_D, 66, 152))
    c.ellipse(88, 52, 16, 18, SKIN)
    c.line(78, 64, 100, 66, 5, hexc("#d8d8d0"))
    c.polygon([(54, 42), (122, 40), (108, 30), (72, 30)], HAT)
    c.rect(72, 18, 106, 34, HAT)
    c.circle(96, 50, 2.2, OUTLINE)
    c.line(66, 90, 132, 24, 4, WOOD_L)
    c.line(132, 24, 132, 40, 2, IRON_L)
    c.glow(132, 48, 22, LAMP, 0.6, 1.6)
    c.round_rect(126, 40, 138, 56, 3, LAMP_HOT)
    c.line(100, 86, 86 + step * 0.4, 120, 8, COAT)


def make_keeper():
    frames = posed_frames(KEEPER_FRAMES, 160, 192, lambda c, state, i, count: draw_keeper(
        c, i / float(count), state == "walk"))
    save(sheet(frames, len(frames)), "characters/keeper.png")
    alert = Canvas(48, 96)
    alert.text_centered(24, 14, "?", 9, LAMP)
    alert.outline(OUTLINE, 2)
    save(alert, "characters/keeper_alert.png")


def make_level3_cast():
    make_wraith()
    make_mother()
    make_doll()
    make_keeper()


# ---------------------------------------------------------------- HUD
def make_hud():
    frames = []
    for state in range(6):
        for f in range(4):
            c = Canvas(256, 64)
            c.round_rect(2, 6, 254, 58, 16, with_alpha(hexc("#0c1020"), 0.85))
            c.round_rect(2, 6, 254, 10, 4, with_alpha(STONE_L, 0.4))
            for k in range(5):
                cx = 34 + k * 47
                c.circle(cx, 32, 15, IRON_L)
                c.circle(cx, 32, 12, hexc("#061017"))
                fill = 1.0 if k < state else ((f + 1) / 5.0 if k == state else 0.0)
                if state == 5:
                    fill = 1.0
                if fill > 0:
                    pulse = 1.0 + (0.1 * math.sin(f / 4.0 * 2 * math.pi) if state == 5 else 0.0)
                    c.glow(cx, 32, 22 * fill * pulse, ENERGY, 0.5, 1.6)
                    c.circle(cx, 32, 10 * fill * pulse, radial(ENERGY_HOT, ENERGY, cx - 3, 29, 10))
            c.outline(OUTLINE, 1)
            frames.append(c)
    save(sheet(frames, 4), "hud/charges.png")

    key = Canvas(64, 64)
    key.round_rect(4, 6, 60, 60, 10, hexc("#12141f"))
    key.round_rect(4, 4, 60, 54, 10, vertical(STONE_L, STONE, 4, 54))
    key.text_centered(32, 12, "E", 5, LAMP_HOT)
    key.outline(OUTLINE, 2)
    save(key, "hud/key_e.png")

    save(sheet([text_box(marker) for marker in (False, True)], 1), "hud/textbox.png")


def text_box(marker):
    """The text box's background; the second frame adds the flashing continue marker."""
    box = Canvas(640, 128)
    box.round_rect(4, 4, 636, 124, 22, with_alpha(hexc("#0d1122"), 0.92))
    box.round_rect(4, 4, 636, 12, 6, with_alpha(LAMP, 0.35))
    box.round_rect(14, 14, 626, 114, 16, with_alpha(hexc("#141a33"), 0.9))
    box.outline(with_alpha(LAMP, 0.8), 2)
    if marker:
        box.glow(600, 96, 16, LAMP, 0.5, 1.6)
        box.polygon([(590, 90), (610, 90), (600, 104)], LAMP_HOT)
    return box


# ---------------------------------------------------------------- menus
# Buttons in groups; every label of a group is drawn at one size.
MENU_BUTTONS = {
    "play": "PLAY", "howtoplay": "HOW TO PLAY", "settings": "SETTINGS", "credits": "CREDITS",
    "quit": "QUIT", "resume": "RESUME", "restart": "RESTART", "mainmenu": "MAIN MENU",
    "back": "BACK", "yes": "YES", "no": "NO",
}
SETTING_BUTTONS = {
    "music_on": "MUSIC: ON", "music_off": "MUSIC: OFF", "sfx_on": "SOUND: ON", "sfx_off": "SOUND: OFF",
    "fullscreen_on": "FULLSCREEN: ON", "fullscreen_off": "FULLSCREEN: OFF",
    "vsync_on": "VSYNC: ON", "vsync_off": "VSYNC: OFF",
}
BUTTON_TEXT_WIDTH = 360  # clear of the selection diamonds


def fitting_cell(texts, width, cells):
    """The largest of the cell sizes at which every text fits the width (the smallest one else)."""
    return next((k for k in cells if all(text_width(t, k) <= width for t in texts)), cells[-1])


def make_button(name, text, hover, cell):
    c = Canvas(448, 96)
    plate = vertical(hexc("#3a3550"), hexc("#1b1a2b"), 8, 88) if hover else \
        vertical(hexc("#24273a"), hexc("#131522"), 8, 88)
    c.round_rect(6, 8, 442, 90, 18, plate)
    c.round_rect(10, 10, 438, 22, 8, with_alpha(WHITE, 0.08 if not hover else 0.14))
    if hover:
        c.glow(224, 50, 200, with_alpha(LAMP, 1.0), 0.18, 2.0)
        for sx in (28, 420):
            c.polygon([(sx, 38), (sx + 8, 49), (sx, 60), (sx - 8, 49)], LAMP)
    c.outline(LAMP if hover else hexc("#5b5f78"), 2)
    colour = LAMP_HOT if hover else hexc("#c9cde0")
    label(c, 224, 49 - 3.5 * cell, text, cell, colour)
    save(c, "menu/btn_%s%s.png" % (name, "_hover" if hover else ""))


def make_panel(path, title, lines, width=800, height=560):
    c = Canvas(width, height)
    c.round_rect(8, 8, width - 8, height - 8, 30, with_alpha(hexc("#0b0e1c"), 0.94))
    c.round_rect(22, 22, width - 22, height - 22, 22, with_alpha(hexc("#121833"), 0.9))
    c.outline(with_alpha(LAMP, 0.9), 3)
    label(c, width / 2.0, 44, title, 8, LAMP)
    c.rect(width * 0.2, 112, width * 0.8, 115, with_alpha(LAMP, 0.6))
    cell = fitting_cell([line for line in lines if line], width - 80, (4, 3))
    y = 140
    for line in lines:
        if line:
            label(c, width / 2.0, y + (4 - cell) * 3, line, cell, hexc("#d5d9ea"))
        y += 40
    save(c, path)


def make_menus():
    for group in (MENU_BUTTONS, SETTING_BUTTONS):
        cell = fitting_cell(group.values(), BUTTON_TEXT_WIDTH, (5, 4, 3))
        for name, text in group.items():
            make_button(name, text, False, cell)
            make_button(name, text, True, cell)

    title = Canvas(1024, 256)
    for gx in range(272, 800, 96):
        title.glow(gx, 96, 120, with_alpha(LAMP, 1.0), 0.1, 2.0)
    label(title, 512, 40, "KESTRUNE", 18, LAMP, spacing=2)
    label(title, 512, 200, "A STEALTH TALE OF LAMPS AND SHADOWS", 4, hexc("#b7bfdc"))
    save(title, "menu/title.png")

    flame = Canvas(48, 232)
    flame.glow(24, 140, 60, LAMP, 0.5, 1.8)
    flame.polygon([(24, 60), (40, 140), (24, 200), (8, 140)], radial(LAMP_HOT, EMBER, 24, 150, 50))
    flame.outline(OUTLINE, 2)
    save(flame, "menu/selector.png")

    make_panel("menu/panel_howto.png", "HOW TO PLAY", [
        "A / D OR ARROWS : WALK", "E : DOORS, NOTES, SHRINES", "HOLD E : GRAB AND PUSH CRATES",
        "HOLD E AT A WARDROBE : HIDE", "MOUSE : AIM, RELEASE : THROW", "SHADES SEE YOU, LIT OR DARK:",
        "HIDE TILL THEY PASS. A THROWN", "BALL DRAWS THEM TO ITS NOISE.", "ESC OR P : PAUSE"])
    make_panel("menu/panel_credits.png", "CREDITS", [
        "A GAME BY THE KESTRUNE TEAM", "", "DESIGN, CODE AND ART", "THE KESTRUNE DEVELOPERS", "",
        "FONTS: DEJAVU AND GAMALIEL", "MADE WITH OUR OWN ENGINE", "", "THANK YOU FOR PLAYING!"])
    make_panel("menu/panel_settings.png", "SETTINGS", [], 800, 640)
    make_panel("menu/panel_confirm.png", "ARE YOU SURE?", ["UNSAVED PROGRESS WILL BE LOST."], 720, 360)
    make_panel("menu/panel_pause.png", "PAUSED", [], 560, 640)

    backdrop = Canvas(1024, 576)
    backdrop.fill(vertical(NIGHT0, HORIZON, 0, 576))
    rng = Rng(5)
    for _ in range(420):
        x, y = rng.uniform(0, 1024), rng.uniform(0, 400)
        backdrop.circle(x, y, rng.uniform(0.5, 1.4), with_alpha(MOON, rng.uniform(0.2, 0.9) * (1 - y / 576.0)))
    backdrop.glow(880, 300, 240, with_alpha(hexc("#9fb3e6"), 1.0), 0.35, 2.2)
    backdrop.circle(880, 300, 48, radial(MOON, shade(MOON, 0.8), 865, 285, 56))
    silhouette(backdrop, pine_profile(1024, 576, 9, 40, 140, 260), hexc("#18203e"), hexc("#2a3563"))
    silhouette(backdrop, lambda x: 500 - fbm(x / 120.0, 0.2, 13, 3) * 60, hexc("#0a0e1b"), hexc("#141b30"))
    backdrop.rect(176, 380, 184, 520, IRON)
    backdrop.rect(166, 364, 194, 384, radial(LAMP_HOT, EMBER, 180, 374, 20))
    backdrop.glow(180, 376, 160, LAMP, 0.45, 2.0)
    save(backdrop, "menu/background.png")

    loading = Canvas(512, 96)
    loading.glow(60, 48, 44, LAMP, 0.5, 1.8)
    loading.rect(46, 26, 74, 70, radial(LAMP_HOT, EMBER, 60, 48, 22))
    loading.rect(42, 20, 78, 26, IRON)
    loading.rect(42, 70, 78, 76, IRON)
    label(loading, 290, 20, "LOADING", 8, LAMP)
    save(loading, "menu/loading.png")

    bg = Canvas(320, 180)
    bg.fill(radial(hexc("#151b33"), hexc("#04050b"), 160, 90, 190))
    save(bg, "menu/loading_bg.png")


# ---------------------------------------------------------------- prompts and editor icons
PROMPT_KEY_FACES = {"E": vertical(STONE_L, STONE, 8, 76), "A": radial(hexc("#9be27a"), hexc("#3f8a35"), 56, 36, 44)}


def prompt(key, word):
    """A key cap (keyboard E or gamepad A) beside the word for what it does."""
    width = 110 + text_width(word, 5) + 24
    c = Canvas(width, 96)
    c.round_rect(4, 8, width - 4, 88, 20, with_alpha(hexc("#0c1020"), 0.85))
    if key == "E":
        c.round_rect(14, 16, 82, 80, 10, hexc("#12141f"))
        c.round_rect(14, 14, 82, 74, 10, PROMPT_KEY_FACES[key])
    else:
        c.circle(48, 48, 32, hexc("#12141f"))
        c.circle(48, 46, 30, PROMPT_KEY_FACES[key])
    c.text_centered(48, 27, key, 5, LAMP_HOT if key == "E" else WHITE)
    label(c, 110 + text_width(word, 5) / 2.0, 34, word, 5, hexc("#dfe3f2"))
    c.outline(OUTLINE, 2)
    return c


# What the prompts over usable objects say; the hold prompts name actions that need E held.
PROMPT_WORDS = {"read": "READ", "hide": "HOLD: HIDE"}


def make_prompts():
    """Interaction prompts shown beside usable objects: keyboard E and gamepad A."""
    save(prompt("E", "USE"), "Alpha/p_09.png")
    save(prompt("A", "USE"), "Alpha/p_10.png")
    for name, word in PROMPT_WORDS.items():
        save(prompt("E", word), "prompts/%s.png" % name)


def make_editor_icons():
    ink, light, accent = hexc("#d9deef"), hexc("#8f98b8"), LAMP

    # The editor's grid: one cell, a faint fill inside a solid border, so that a whole grid stays see-through.
    cell = Canvas(32, 32, (1.0, 1.0, 1.0, 0.15))
    for i in range(32):
        for d in range(2):
            for x, y in ((i, d), (i, 31 - d), (d, i), (31 - d, i)):
                k = y * 32 + x
                cell.r[k] = cell.g[k] = cell.b[k] = 0.85
                cell.a[k] = 1.0
    save(cell, "Editor/gridcell.png")

    def icon(name, draw):
        c = Canvas(64, 64)
        draw(c)
        c.outline(OUTLINE, 2)
        save(c, "Editor/%s.png" % name)

    def page(c, mark=None):
        c.polygon([(14, 6), (40, 6), (52, 18), (52, 58), (14, 58)], vertical(WHITE, light, 6, 58))
        c.polygon([(40, 6), (52, 18), (40, 18)], light)
        if mark:
            c.text_centered(33, 24, mark, 4, hexc("#3a3f5c"))

    def lines(c):
        page(c)
        for y in (24, 32, 40, 48):
            c.rect(20, y, 46, y + 3, hexc("#5a6080"))

    def folder(c):
        c.polygon([(6, 16), (24, 16), (30, 22), (58, 22), (58, 54), (6, 54)], vertical(LAMP, EMBER, 16, 54))
        c.rect(6, 28, 58, 31, with_alpha(WHITE, 0.3))

    def speaker(c):
        c.polygon([(8, 24), (20, 24), (34, 10), (34, 54), (20, 40), (8, 40)], vertical(ink, light, 10, 54))
        for r in (12, 20):
            for k in range(9):
                a = (k - 4) * 0.16
                c.circle(36 + math.cos(a) * r, 32 + math.sin(a) * r, 2, accent)

    def level(c):
        c.rect(6, 10, 58, 54, NIGHT2)
        c.rect(6, 44, 58, 54, GRASS)
        for x in range(6, 58, 8):
            c.rect(x, 44, x + 1, 54, GRASS_D)
        c.rect(40, 28, 44, 44, IRON_L)
        c.circle(42, 26, 4, LAMP)

    def refresh(c):
        pts = [(32 + 20 * math.cos(math.radians(a)), 32 + 20 * math.sin(math.radians(a))) for a in range(30, 330, 15)]
        c.polyline(pts, 6, ink)
        c.polygon([(pts[-1][0] - 9, pts[-1][1] - 5), (pts[-1][0] + 9, pts[-1][1] - 9), (pts[-1][0] + 4, pts[-1][1] + 8)],
                  ink)

    def arrow(down):
        def draw(c):
            sign = -1 if down else 1
            tip = 8 if not down else 56
            c.polygon([(32, tip), (54, tip + sign * 24), (40, tip + sign * 24), (40, 64 - tip),
                       (24, 64 - tip), (24, tip + sign * 24), (10, tip + sign * 24)], vertical(ink, light, 8, 56))
        return draw

    def delete(c):
        c.line(14, 14, 50, 50, 10, hexc("#e0564a"))
        c.line(50, 14, 14, 50, 10, hexc("#e0564a"))

    def crosshair(relative):
        def draw(c):
            for a in range(0, 360, 10):
                c.circle(32 + 20 * math.cos(math.radians(a)), 32 + 20 * math.sin(math.radians(a)), 2, ink)
            c.rect(30, 4, 34, 24, ink)
            c.rect(30, 40, 34, 60, ink)
            c.rect(4, 30, 24, 34, ink)
            c.rect(40, 30, 60, 34, ink)
            c.circle(32, 32, 3, accent)
            if relative:
                c.line(36, 28, 54, 10, 4, accent)
                c.polygon([(56, 6), (58, 20), (44, 8)], accent)
        return draw

    for name, draw in (("folder", folder), ("speaker", speaker), ("txtfile", lines), ("level", level),
                       ("unknown", lambda c: page(c, "?")), ("refresh", refresh), ("uparrow", arrow(False)),
                       ("downarrow", arrow(True)), ("delete", delete), ("crosshair", crosshair(False)),
                       ("relativecrosshair", crosshair(True))):
        icon(name, draw)


# ---------------------------------------------------------------- splash
def make_splash():
    logo = Canvas(1024, 296)
    cx, cy = 150, 148
    logo.circle(cx, cy, 118, vertical(hexc("#3b4677"), hexc("#151b36"), 30, 266))
    logo.circle(cx, cy, 104, vertical(NIGHT2, NIGHT0, 44, 252))
    logo.polygon([(cx - 70, cy + 58), (cx - 70, cy - 50), (cx, cy + 20), (cx + 70, cy - 50), (cx + 70, cy + 58),
                  (cx + 46, cy + 58), (cx + 46, cy), (cx, cy + 48), (cx - 46, cy), (cx - 46, cy + 58)],
                 vertical(LAMP_HOT, EMBER, cy - 50, cy + 58))
    logo.outline(OUTLINE, 3)
    label(logo, 640, 92, "MORAVEL", 14, hexc("#e6e9f5"), spacing=2)
    label(logo, 640, 218, "S T U D I O S", 5, LAMP)
    save(logo, "SplashScreen/moravel_logo.png")

    team = Canvas(760, 560)
    team.glow(380, 230, 250, with_alpha(hexc("#9fb3e6"), 1.0), 0.3, 2.0)
    team.circle(380, 230, 150, radial(MOON, shade(MOON, 0.78), 350, 200, 170))
    bird = [(380, 200), (300, 150), (200, 140), (270, 190), (220, 210), (330, 225), (360, 300),
            (380, 340), (400, 300), (430, 225), (540, 210), (490, 190), (560, 140), (460, 150)]
    team.polygon(bird, hexc("#141a30"))
    team.polygon([(380, 200), (372, 184), (388, 184)], hexc("#141a30"))
    team.outline(OUTLINE, 3)
    label(team, 380, 430, "TEAM KESTRUNE", 8, LAMP)
    save(team, "SplashScreen/teamlogo.png")

    pad = Canvas(740, 560)
    body = [(200, 160), (540, 160), (600, 220), (640, 380), (600, 420), (520, 380), (470, 320), (270, 320),
            (220, 380), (140, 420), (100, 380), (140, 220)]
    pad.polygon(body, vertical(hexc("#4c5572"), hexc("#1c2133"), 160, 420))
    pad.polygon([(220, 170), (520, 170), (560, 210), (180, 210)], with_alpha(WHITE, 0.1))
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        pad.rect(230 + dx * 24 - 11, 240 + dy * 24 - 11, 230 + dx * 24 + 11, 240 + dy * 24 + 11, hexc("#101420"))
    pad.rect(219, 229, 241, 251, hexc("#101420"))
    for (bx, by), col in (((510, 210), hexc("#e9c46a")), ((540, 240), hexc("#e76f51")),
                          ((480, 240), hexc("#5fa8d3")), ((510, 270), hexc("#7fc97f"))):
        pad.circle(bx, by, 14, shade(col, 0.7))
        pad.circle(bx - 2, by - 2, 11, col)
    for sx in (310, 430):
        pad.circle(sx, 290, 26, hexc("#101420"))
        pad.circle(sx, 288, 18, IRON_L)
    pad.outline(OUTLINE, 3)
    label(pad, 370, 450, "BEST EXPERIENCED", 6, hexc("#dfe3f2"))
    label(pad, 370, 506, "WITH A CONTROLLER", 6, hexc("#dfe3f2"))
    save(pad, "SplashScreen/controller_logo.png")


def make_skies():
    make_sky("backgrounds/sky_forest.png", 1128, 288, 3, 820)
    make_sky("backgrounds/sky_town.png", 1128, 288, 8, 260)


STEPS = [make_skies, make_basics, make_cursor, make_tiles, make_forest_layers, make_town_layers, make_decorations,
         make_props, make_player, make_player_displays, make_enemy, make_maw, make_noise_props, make_level3_cast, make_hud, make_menus, make_prompts, make_editor_icons,
         make_splash]


def main(argv):
    only = argv[argv.index("--only") + 1] if "--only" in argv else ""
    for step in STEPS:
        if only in step.__name__:
            step()
            print("drew", step.__name__[5:])


if __name__ == "__main__":
    main(sys.argv[1:])
