#!/usr/bin/env python3
"""Draws Tintwright's window and desktop icons and its six startup pictures.

Run from the repository root:

    python3 tools/make_pictures.py [--icons]

It rewrites assets/icon.png, assets/pic1.gif ... assets/pic6.gif,
docs/pictures.png and the desktop icons in dist/icons/ (with --icons, only
the icons). Everything is drawn from code with fixed random seeds, so a
rerun gives identical files.

Needs Pillow (Debian: python3-pil) and the fonts of fonts-dejavu-core and
fonts-urw-base35. None of this is needed to build or run the program.
"""

import math
import os
import random
import sys

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, features
except ImportError:
    # A pyenv or venv python often lacks Pillow while Debian's has it.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_pictures.py needs Pillow (apt-get install python3-pil)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
DOCS = os.path.join(ROOT, "docs")
ICONS = os.path.join(ROOT, "dist", "icons")

CLIENT = "Orvane"
PROGRAM = "Tintwright 1.0"

# The chooser shows the pictures at natural size, so the size is fixed.
PIC_W, PIC_H = 375, 300
S = 2                      # every picture is drawn at 2x and shrunk: cheap anti-aliasing
W, H = PIC_W * S, PIC_H * S

FONT_DIRS = {
    "urw": "/usr/share/fonts/opentype/urw-base35",      # fonts-urw-base35
    "dejavu": "/usr/share/fonts/truetype/dejavu",       # fonts-dejavu-core
}
FONTS = {
    "script": ("urw", "Z003-MediumItalic.otf"),
    "sans_bold": ("urw", "NimbusSans-Bold.otf"),
    "gothic": ("urw", "URWGothic-Demi.otf"),
    "dejavu_bold": ("dejavu", "DejaVuSans-Bold.ttf"),
    "dejavu": ("dejavu", "DejaVuSans.ttf"),
}


def font(name, size):
    where, file = FONTS[name]
    path = os.path.join(FONT_DIRS[where], file)
    if not os.path.exists(path):
        sys.exit(f"missing font {path}: apt-get install fonts-urw-base35 fonts-dejavu-core")
    return ImageFont.truetype(path, int(size))


# ---------------------------------------------------------------- helpers

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def gradient(size, stops, vertical=True):
    """Linear gradient through (position, colour) stops, as RGBA."""
    w, h = size
    n = h if vertical else w
    line = Image.new("RGBA", (1, n) if vertical else (n, 1))
    px = line.load()
    for i in range(n):
        t = i / max(1, n - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                c = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
        else:
            c = stops[-1][1] if t > stops[-1][0] else stops[0][1]
        if len(c) == 3:
            c = c + (255,)
        px[(0, i) if vertical else (i, 0)] = c
    return line.resize(size, Image.NEAREST)


def fbm(w, h, seed, cells=4, octaves=5, persistence=0.5):
    """Fractal value noise in 0..1, stretched to the full range, as a flat list."""
    rng = random.Random(seed)
    total = [0.0] * (w * h)
    amp = 1.0
    for o in range(octaves):
        cx = cells * 2 ** o
        cy = max(1, round(cx * h / w))
        gw, gh = cx + 3, cy + 3
        grid = Image.new("L", (gw, gh))
        grid.putdata([rng.randrange(256) for _ in range(gw * gh)])
        # sample from the inner part so the bicubic edge clamp does not show
        layer = grid.resize((w, h), Image.BICUBIC, box=(1, 1, gw - 2, gh - 2))
        total = [t + v * amp for t, v in zip(total, layer.getdata())]
        amp *= persistence
    lo, hi = min(total), max(total)
    k = 1.0 / (hi - lo)
    return [(t - lo) * k for t in total]


def from_rgb_rows(w, h, pixels):
    img = Image.new("RGB", (w, h))
    img.putdata(pixels)
    return img.convert("RGBA")


def put(canvas, fill, mask, xy=(0, 0), opacity=1.0):
    """Composite a colour or an image of mask size through mask onto canvas."""
    if isinstance(fill, tuple):
        layer = Image.new("RGBA", mask.size, fill[:3] + (255,))
    else:
        layer = fill.convert("RGBA")
    alpha = mask if opacity >= 1 else mask.point(lambda v: int(v * opacity))
    if layer.mode == "RGBA" and not isinstance(fill, tuple):
        alpha = ImageChops.multiply(alpha, layer.getchannel("A"))
    layer.putalpha(alpha)
    canvas.alpha_composite(layer, (int(xy[0]), int(xy[1])))


def grow(mask, pad):
    """Mask on a larger transparent margin, so blurs and offsets have room."""
    out = Image.new("L", (mask.width + 2 * pad, mask.height + 2 * pad), 0)
    out.paste(mask, (pad, pad))
    return out


def glow(canvas, mask, xy, colour, radius, strength=1.0):
    pad = radius * 3
    halo = grow(mask, pad).filter(ImageFilter.GaussianBlur(radius))
    halo = halo.point(lambda v: min(255, int(v * strength)))
    put(canvas, colour, halo, (xy[0] - pad, xy[1] - pad))


def shadow(canvas, mask, xy, offset, radius, opacity):
    pad = radius * 3
    soft = grow(mask, pad).filter(ImageFilter.GaussianBlur(radius))
    put(canvas, (0, 0, 0), soft, (xy[0] - pad + offset[0], xy[1] - pad + offset[1]), opacity)


def fitted(name, size, text, width):
    """The font at the given size, or smaller so the text fits the width."""
    while size > 8:
        face = font(name, size)
        box = face.getbbox(text)
        if box[2] - box[0] <= width:
            return face
        size -= 1
    return font(name, size)


def text_mask(text, face, pad=0, stroke=0):
    """Anti-aliased coverage of text, cropped to its ink plus pad."""
    box = face.getbbox(text, stroke_width=stroke)
    w, h = box[2] - box[0] + 2 * pad, box[3] - box[1] + 2 * pad
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).text((pad - box[0], pad - box[1]), text, font=face, fill=255,
                           stroke_width=stroke, stroke_fill=255)
    return m


def gloss(size, top, mid, bottom, shine=150):
    """A glossy fill: bright upper half with a specular cap, darker lower half."""
    w, h = size
    fill = gradient(size, [(0, top), (0.48, mid), (0.52, mix(mid, bottom, 0.6)), (1, bottom)])
    cap = Image.new("L", size, 0)
    ImageDraw.Draw(cap).ellipse((-w * 0.1, -h * 0.55, w * 1.1, h * 0.47), fill=shine)
    cap = cap.filter(ImageFilter.GaussianBlur(max(1, h // 30)))
    put(fill, (255, 255, 255), cap)
    return fill


def vignette(canvas, strength=0.5):
    m = Image.new("L", canvas.size, 0)
    w, h = canvas.size
    ImageDraw.Draw(m).ellipse((-w * 0.2, -h * 0.25, w * 1.2, h * 1.25), fill=255)
    m = m.filter(ImageFilter.GaussianBlur(w // 8))
    put(canvas, (0, 0, 0), ImageChops.invert(m), opacity=strength)


# ---------------------------------------------------------------- the emblem

GREEN = {
    "rim": (18, 60, 26),
    "seg_light": (150, 235, 120),
    "seg_dark": (28, 130, 48),
    "core_light": (200, 255, 170),
    "core_dark": (20, 110, 40),
    "mark": (245, 255, 235),
}
GLOWING = dict(GREEN, seg_light=(190, 255, 170), seg_dark=(40, 190, 70), core_light=(235, 255, 215))


def emblem(diameter, scheme=GREEN, glossy=False):
    """The client's round mark: a ring of ten segments around a domed core.

    Returned as an RGBA image of diameter x diameter. Drawn at 4x its size
    because ImageDraw's arcs are not anti-aliased.
    """
    q = 4
    n = diameter * q
    c = n / 2
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))

    def disc(r):
        return (c - r, c - r, c + r, c + r)

    rim = Image.new("L", (n, n), 0)
    ImageDraw.Draw(rim).ellipse(disc(c * 0.995), fill=255)
    put(img, scheme["rim"], rim)

    # Ten segments, every other one a shade darker, lit from above.
    segments, gap = 10, 7.0
    lit = gradient((n, n), [(0, scheme["seg_light"]), (1, scheme["seg_dark"])])
    shaded = gradient((n, n), [(0, mix(scheme["seg_light"], scheme["seg_dark"], 0.35)),
                               (1, mix(scheme["seg_dark"], (0, 0, 0), 0.3))])
    for parity, fill in ((0, lit), (1, shaded)):
        m = Image.new("L", (n, n), 0)
        d = ImageDraw.Draw(m)
        for i in range(parity, segments, 2):
            a0 = -90 + i * 360 / segments + gap / 2
            d.pieslice(disc(c * 0.90), a0, a0 + 360 / segments - gap, fill=255)
        d.ellipse(disc(c * 0.60), fill=0)
        put(img, fill, m)

    # A dark channel between ring and core.
    ch = Image.new("L", (n, n), 0)
    ImageDraw.Draw(ch).ellipse(disc(c * 0.56), fill=255)
    put(img, scheme["rim"], ch)

    # Domed core: concentric steps from dark edge to a light spot up-left.
    core = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(core)
    r0 = c * 0.50
    steps = 60
    for i in range(steps):
        t = i / (steps - 1)
        r = r0 * (1 - t * 0.85)
        off = r0 * 0.28 * t
        d.ellipse((c - r - off, c - r - off, c + r - off, c + r - off),
                  fill=mix(scheme["core_dark"], scheme["core_light"], t ** 1.3) + (255,))
    mask = Image.new("L", (n, n), 0)
    ImageDraw.Draw(mask).ellipse(disc(r0), fill=255)
    put(img, core, mask)

    # Inner mark: a thin ring broken in four, echoing the segments.
    mark = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(mark)
    for i in range(4):
        a0 = 45 + i * 90 + 12
        d.pieslice(disc(c * 0.32), a0, a0 + 66, fill=255)
    d.ellipse(disc(c * 0.25), fill=0)
    d.ellipse(disc(c * 0.09), fill=255)
    put(img, scheme["mark"], mark, opacity=0.85)

    if glossy:
        # specular cap: an inset ellipse over the top, fading downwards
        shape = Image.new("L", (n, n), 0)
        ImageDraw.Draw(shape).ellipse((c - c * 0.8, c - c * 0.94, c + c * 0.8, c + c * 0.2), fill=255)
        shape = shape.filter(ImageFilter.GaussianBlur(q * 2))
        fade = gradient((n, n), [(0, (170,) * 3), (0.55, (0,) * 3)]).convert("L")
        put(img, (255, 255, 255), ImageChops.multiply(shape, fade))

    return img.resize((diameter, diameter), Image.LANCZOS)


def place_emblem(canvas, centre, diameter, scheme=GREEN, glossy=False, halo=None, drop=True):
    e = emblem(diameter, scheme, glossy)
    x, y = int(centre[0] - diameter / 2), int(centre[1] - diameter / 2)
    a = e.getchannel("A")
    if halo:
        colour, radius, strength = halo
        glow(canvas, a, (x, y), colour, radius, strength)
    if drop:
        shadow(canvas, a, (x, y), (3 * S, 4 * S), 4 * S, 0.45)
    canvas.alpha_composite(e, (x, y))


# ---------------------------------------------------------------- writing GIFs

def finish(canvas):
    """2x RGBA canvas to the final RGB picture."""
    return canvas.convert("RGB").resize((PIC_W, PIC_H), Image.LANCZOS)


def palette_for(images):
    """One 256-colour palette for all images, with distinct entries.

    Every entry is distinct so Pillow's writer maps our indices one to one,
    and the table is always full so the file has a 256-entry global table.
    """
    sheet = Image.new("RGB", (PIC_W, PIC_H * len(images)))
    for i, im in enumerate(images):
        sheet.paste(im, (0, PIC_H * i))
    # libimagequant picks far better colours for glows and gradients; median
    # cut is the fallback where Pillow was built without it.
    method = Image.Quantize.LIBIMAGEQUANT if features.check("libimagequant") else Image.Quantize.MEDIANCUT
    q = sheet.convert("RGBA").quantize(256, method=method)   # libimagequant wants RGBA
    pal = q.getpalette()[:768]
    pal += [0] * (768 - len(pal))
    seen = set()
    for i in range(256):
        rgb = tuple(pal[3 * i:3 * i + 3])
        k = 0
        while rgb in seen:      # only unused padding slots collide
            k += 1
            rgb = (k % 256, (k // 256) % 256, 1)
        seen.add(rgb)
        pal[3 * i:3 * i + 3] = rgb
    img = Image.new("P", (1, 1))
    img.putpalette(pal)
    return img


def to_palette(im, pal):
    return im.quantize(palette=pal, dither=Image.Dither.FLOYDSTEINBERG)


def save_gif(path, frames, durations=None):
    """Save RGB frames as a GIF89a sharing one global 256-colour table."""
    pal = palette_for(frames)
    first = to_palette(frames[0], pal)
    out = [first]
    for f in frames[1:]:
        # Only the pixels that really change are taken from the new frame, so
        # dithering noise does not flicker outside the moving part.
        changed = ImageChops.difference(f, frames[0]).convert("L").point(lambda v: 255 if v else 0)
        out.append(Image.composite(to_palette(f, pal), first, changed))
    # Passing the palette keeps Pillow from adding local colour tables to the
    # delta frames; a comment is what makes it write the GIF89a signature.
    # Not interlaced: Qt's GIF reader fills the interlace passes line by line,
    # which made decoding the pictures several times slower.
    opts = dict(format="GIF", palette=bytes(pal.getpalette()[:768]), optimize=False,
                interlace=False, comment=b"Tintwright startup picture")
    if len(out) > 1:
        opts.update(save_all=True, append_images=out[1:], duration=durations, loop=0, disposal=1)
    out[0].save(path, **opts)


# ---------------------------------------------------------------- pictures

def pic1():
    """Dark green swirled marble, glowing emblem, cyan script name with a shine."""
    turb = fbm(W, H, seed=101, cells=2, octaves=5, persistence=0.5)
    turb2 = fbm(W, H, seed=104, cells=3, octaves=5, persistence=0.55)
    tone = fbm(W, H, seed=102, cells=2, octaves=4)
    deep, mid, light, vein = (2, 24, 12), (16, 70, 38), (60, 140, 86), (175, 232, 190)
    px = []
    # Twirl centres fold the bands round on themselves.
    twirls = ((W * 0.60, H * 0.45, 3.4, W * 0.30), (W * 0.15, H * 0.80, -2.6, W * 0.22),
              (W * 0.92, H * 0.10, 2.2, W * 0.2))
    for y in range(H):
        row = y * W
        for x in range(W):
            u, v = float(x), float(y)
            for tx, ty, turn, reach in twirls:
                dx, dy = u - tx, v - ty
                a = turn * math.exp(-(dx * dx + dy * dy) / (reach * reach))
                ca, sa = math.cos(a), math.sin(a)
                u, v = tx + dx * ca - dy * sa, ty + dx * sa + dy * ca
            i = row + x
            phase = (u * 0.7 + v * 0.45) / W * 10.0 + turb[i] * 6.0
            s1 = math.sin(phase)
            band = (s1 + 1) / 2
            cloud = tone[i]
            base = mix(deep, mid, clamp01(band * 0.6 + cloud * 0.8 - 0.2))
            base = mix(base, light, clamp01((band + cloud - 1.15) * 1.6))
            streak = (1 - abs(s1)) ** 8
            # a second, finer family of veins crossing the first
            s2 = math.sin((u * 0.3 - v * 0.8) / W * 16.0 + turb2[i] * 9.0)
            thin = (1 - abs(s2)) ** 40 * 0.5 * clamp01(cloud * 1.5 - 0.2)
            px.append(mix(base, vein, clamp01(streak * 0.6 + thin)))
    canvas = from_rgb_rows(W, H, px)
    vignette(canvas, 0.55)

    place_emblem(canvas, (82 * S, 82 * S), 118 * S, GLOWING,
                 halo=((120, 255, 120), 14 * S, 1.6), drop=False)

    face = font("script", 92 * S)
    m = text_mask(CLIENT, face, pad=4 * S)
    x, y = W - m.width - 12 * S, H - m.height - 14 * S
    # flourish under the name: a tapered swash
    sw = Image.new("L", (m.width, 16 * S), 0)
    d = ImageDraw.Draw(sw)
    for i in range(m.width - 20 * S):
        t = i / (m.width - 20 * S)
        thick = 0.4 * S + 3.2 * S * math.sin(math.pi * t) ** 1.5
        yy = 8 * S + 3 * S * math.sin(t * math.pi * 2)
        d.ellipse((10 * S + i - thick, yy - thick / 2, 10 * S + i + thick, yy + thick / 2), fill=255)
    sx, sy = x, y + m.height - 10 * S
    glow(canvas, m, (x, y), (0, 200, 230), 8 * S, 1.3)
    glow(canvas, sw, (sx, sy), (0, 200, 230), 5 * S, 1.0)
    outline = grow(m, 2 * S).filter(ImageFilter.MaxFilter(2 * S + 1))
    put(canvas, (0, 60, 70), outline, (x - 2 * S, y - 2 * S))
    cyan = gradient(m.size, [(0, (190, 255, 255)), (0.55, (0, 225, 240)), (1, (0, 150, 185))])
    put(canvas, cyan, m, (x, y))
    put(canvas, (120, 245, 255), sw, (sx, sy))

    base = canvas.copy()
    frames = [finish(base)]
    # eleven positions of a bright diagonal band, each touching the letters
    left, right = x - 20 * S, x + m.width + 20 * S
    for k in range(11):
        frame = base.copy()
        pos = lerp(left, right, (k + 0.5) / 11) - x
        band = Image.new("L", m.size, 0)
        d = ImageDraw.Draw(band)
        half = 15 * S
        slant = m.height * 0.45
        d.polygon([(pos - half + slant, 0), (pos + half + slant, 0),
                   (pos + half - slant, m.height), (pos - half - slant, m.height)], fill=255)
        band = band.filter(ImageFilter.GaussianBlur(5 * S))
        put(frame, (255, 255, 255), ImageChops.multiply(band, m), (x, y))
        glow(frame, ImageChops.multiply(band, m), (x, y), (200, 255, 255), 5 * S, 1.3)
        frames.append(finish(frame))
    # durations in milliseconds: the first frame rests 5 s, the shine is quick
    save_gif(os.path.join(ASSETS, "pic1.gif"), frames, [5000] + [70] * 11)


def waves(canvas, top, bands):
    """Blue wave bands from y=top to the bottom edge, back to front."""
    for i, (amp, freq, phase, colour, alpha) in enumerate(bands):
        base = top + i * 18 * S
        m = Image.new("L", (W, H), 0)
        pts = [(x, base + amp * math.sin(x / W * math.pi * freq + phase)
                + amp * 0.35 * math.sin(x / W * math.pi * freq * 2.3 + phase * 1.7))
               for x in range(0, W + 4, 4)]
        ImageDraw.Draw(m).polygon(pts + [(W, H), (0, H)], fill=255)
        fill = gradient((W, H), [(0, mix(colour, (255, 255, 255), 0.35)),
                                 (top / H, mix(colour, (255, 255, 255), 0.25)),
                                 (1, mix(colour, (0, 0, 40), 0.35))])
        put(canvas, fill, m, opacity=alpha)
        crest = Image.new("L", (W, H), 0)
        ImageDraw.Draw(crest).line(pts, fill=255, width=2 * S)
        put(canvas, (255, 255, 255), crest.filter(ImageFilter.GaussianBlur(S)), opacity=0.55)


def block_letters(canvas, text, face, xy, front, side, depth):
    """Heavy letters extruded down-right, with a dark edge; xy is the ink's corner."""
    pad = depth + 3 * S          # room for the edge around the ink
    m = text_mask(text, face, pad=pad)
    x, y = xy[0] - pad, xy[1] - pad
    shadow(canvas, m, (x, y), (depth + 2 * S, depth + 3 * S), 4 * S, 0.35)
    for i in range(depth, 0, -1):
        put(canvas, mix(side, (0, 0, 0), 0.25 * i / depth), m, (x + i, y + i))
    edge = m.filter(ImageFilter.MaxFilter(3))
    put(canvas, mix(side, (0, 0, 0), 0.4), edge, (x, y))
    put(canvas, front, m, (x, y))
    return m


def pic2():
    """White-to-grey with blue waves; emblem and green block name."""
    canvas = gradient((W, H), [(0, (255, 255, 255)), (0.55, (226, 229, 233)), (1, (168, 173, 182))])
    waves(canvas, 222 * S, [
        (9 * S, 2.2, 0.4, (120, 170, 235), 0.55),
        (11 * S, 1.7, 2.1, (50, 110, 210), 0.75),
        (8 * S, 2.6, 4.0, (20, 70, 170), 0.9),
        (6 * S, 1.9, 1.0, (10, 40, 120), 0.95),
    ])
    place_emblem(canvas, (82 * S, 120 * S), 126 * S)
    x = 160 * S
    face = fitted("sans_bold", 66 * S, CLIENT, W - x - 18 * S)
    m = text_mask(CLIENT, face)
    fill = gradient(m.size, [(0, (90, 200, 80)), (1, (20, 130, 40))])
    y = 120 * S - m.height // 2 - 6 * S
    block_letters(canvas, CLIENT, face, (x - S, y - S), fill, (12, 80, 24), 5 * S)
    return finish(canvas)


def chrome_bar(size):
    """A polished upright metal bar: sharp bright and dark bands across its width."""
    stops = [(0, (90, 94, 100)), (0.12, (235, 238, 242)), (0.3, (255, 255, 255)),
             (0.45, (150, 155, 165)), (0.6, (95, 100, 110)), (0.78, (205, 210, 218)),
             (0.92, (150, 154, 162)), (1, (70, 72, 78))]
    return gradient(size, stops, vertical=False)


def pic3():
    """Pic2's layout in glossy silver: chrome side bars, blue band, glossy green."""
    canvas = gradient((W, H), [(0, (250, 251, 253)), (0.5, (208, 212, 218)),
                               (0.51, (196, 200, 207)), (1, (226, 229, 234))])
    # fine horizontal brushing
    rng = random.Random(3)
    streaks = Image.new("L", (1, H))
    streaks.putdata([rng.randrange(0, 60) for _ in range(H)])
    streaks = streaks.resize((W, H), Image.NEAREST)
    put(canvas, (255, 255, 255), streaks, opacity=0.35)

    bar = 30 * S
    band_top = 262 * S
    band = gloss((W, H - band_top), (120, 170, 240), (30, 90, 200), (15, 50, 140), shine=110)
    canvas.alpha_composite(band, (0, band_top))
    edge = Image.new("L", (W, 2 * S), 255)
    put(canvas, (235, 242, 255), edge, (0, band_top))
    for x0 in (0, W - bar):
        shadow(canvas, Image.new("L", (bar, H), 255), (x0, 0), (3 * S if x0 == 0 else -3 * S, 0), 3 * S, 0.4)
    # rivet-like studs sell the bars as hardware
    stud = emblem(10 * S, dict(GREEN, rim=(60, 62, 68), seg_light=(250, 250, 252),
                               seg_dark=(130, 134, 142), core_light=(255, 255, 255),
                               core_dark=(140, 144, 150), mark=(255, 255, 255)))
    for x0 in (0, W - bar):
        canvas.alpha_composite(chrome_bar((bar, H)), (x0, 0))
        for yy in (20 * S, H - 20 * S):
            canvas.alpha_composite(stud, (x0 + bar // 2 - 5 * S, yy - 5 * S))

    place_emblem(canvas, (100 * S, 128 * S), 120 * S, glossy=True)
    x = 170 * S
    face = fitted("sans_bold", 60 * S, CLIENT, W - bar - x - 12 * S)
    m = text_mask(CLIENT, face)
    y = 128 * S - m.height // 2 - 4 * S
    shadow(canvas, m, (x, y), (3 * S, 4 * S), 3 * S, 0.45)
    edge = grow(m, 2 * S).filter(ImageFilter.MaxFilter(2 * S + 1))
    put(canvas, (10, 70, 25), edge, (x - 2 * S, y - 2 * S))
    put(canvas, gloss(m.size, (200, 255, 180), (60, 190, 70), (20, 120, 40)), m, (x, y))
    return finish(canvas)


def pic4():
    """Radial brushed metal; green program name on top; name split around the emblem."""
    cx, cy = W / 2, 168 * S
    rng = random.Random(4)
    rings = [rng.gauss(0, 1) for _ in range(2000)]
    # light smoothing so rings come in bands of a few pixels, like real spin marks
    rings = [(rings[i - 1] + 2 * rings[i] + rings[(i + 1) % 2000]) / 4 for i in range(2000)]
    fine = fbm(W, H, seed=44, cells=60, octaves=2)
    px = []
    for y in range(H):
        dy = y - cy
        row = y * W
        for x in range(W):
            dx = x - cx
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            sheen = 0.6 * math.cos(2 * (a + 0.5)) + 0.25 * math.cos(4 * (a + 0.5))
            v = 150 + 42 * sheen + 13 * rings[int(r * 1.5) % 2000] + 10 * (fine[row + x] - 0.5) - r * 0.04
            v = int(max(0, min(255, v)))
            px.append((v, v, min(255, v + 5)))
    canvas = from_rgb_rows(W, H, px)
    vignette(canvas, 0.35)

    face = font("gothic", 40 * S)
    m = text_mask(PROGRAM, face)
    x, y = (W - m.width) // 2, 18 * S
    shadow(canvas, m, (x, y), (2 * S, 3 * S), 3 * S, 0.5)
    edge = grow(m, S + 1).filter(ImageFilter.MaxFilter(2 * S + 1))
    put(canvas, (8, 60, 20), edge, (x - S - 1, y - S - 1))
    put(canvas, gloss(m.size, (170, 250, 140), (50, 185, 60), (25, 125, 40), shine=90), m, (x, y))

    ed = 112 * S
    place_emblem(canvas, (cx, cy), ed, glossy=True, halo=((255, 255, 255), 10 * S, 0.7))

    # Both words share one baseline and one size, each centred in its side.
    side = (W - ed) // 2
    face = fitted("sans_bold", 60 * S, "vane", side - 22 * S)
    cap_top, cap_bottom = face.getbbox("O")[1], face.getbbox("O")[3]
    origin_y = cy - (cap_top + cap_bottom) / 2
    for word, centre_x in (("Or", side / 2), ("vane", W - side / 2)):
        box = face.getbbox(word)
        m = text_mask(word, face)
        x = int(centre_x - m.width / 2)
        y = int(origin_y + box[1])
        # stamped into the metal: light lip below, dark lip above
        put(canvas, (255, 255, 255), m, (x + S, y + 2 * S), opacity=0.7)
        put(canvas, (20, 24, 30), m, (x - S, y - S), opacity=0.6)
        put(canvas, gradient(m.size, [(0, (60, 68, 78)), (1, (28, 32, 40))]), m, (x, y))
    return finish(canvas)


DOT_FONT = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
}


def dot_word(canvas, word, xy, pitch):
    """A word in a 5x7 dot matrix: dark dots on, faint dots off."""
    d = ImageDraw.Draw(canvas)
    x0, y0 = xy
    r_on, r_off = pitch * 0.44, pitch * 0.2
    for li, ch in enumerate(word):
        for row, bits in enumerate(DOT_FONT[ch]):
            for col, bit in enumerate(bits):
                cx = x0 + (li * 6 + col) * pitch + pitch / 2
                cy = y0 + row * pitch + pitch / 2
                if bit == "#":
                    d.ellipse((cx - r_on + S, cy - r_on + S, cx + r_on + S, cy + r_on + S),
                              fill=(150, 152, 158, 255))
                    d.ellipse((cx - r_on, cy - r_on, cx + r_on, cy + r_on), fill=(38, 42, 52, 255))
                    d.ellipse((cx - r_on * 0.5, cy - r_on * 0.6, cx - r_on * 0.05, cy - r_on * 0.15),
                              fill=(95, 100, 112, 255))
                else:
                    d.ellipse((cx - r_off, cy - r_off, cx + r_off, cy + r_off), fill=(200, 202, 206, 255))


def dot_width(word, pitch):
    return (len(word) * 6 - 1) * pitch


def petal(cx, cy, angle, length, width):
    """Pointed petal outline from (cx, cy) towards angle (radians)."""
    pts = []
    for i in range(41):
        t = i / 40 * math.pi
        u = length * (1 - math.cos(t)) / 2
        v = width * math.sin(t) * (0.55 + 0.45 * math.sin(t / 2))
        pts.append((u, v))
    pts += [(u, -v) for u, v in reversed(pts)]
    ca, sa = math.cos(angle), math.sin(angle)
    return [(cx + u * ca - v * sa, cy + u * sa + v * ca) for u, v in pts]


def pic5():
    """Light grey; dotted split name with the emblem between; grey-blue flower below."""
    canvas = gradient((W, H), [(0, (236, 237, 239)), (1, (212, 214, 218))])
    ecx, ecy, ed = W // 2, 66 * S, 100 * S
    pitch = 5 * S
    left, right = "OR", "VANE"
    top = ecy - 7 * pitch // 2
    lx = (ecx - ed // 2) // 2 - dot_width(left, pitch) // 2
    rx = (W + ecx + ed // 2) // 2 - dot_width(right, pitch) // 2
    dot_word(canvas, left, (lx, top), pitch)
    dot_word(canvas, right, (rx, top), pitch)
    place_emblem(canvas, (ecx, ecy), ed)

    # Flower rising from below the bottom edge; side petals longest so it
    # spreads across the whole width.
    fcx, fcy = W / 2, H + 18 * S
    layers = [
        (9, 0.0, 1.0, (92, 110, 140)),
        (8, 0.5, 0.78, (122, 140, 168)),
        (5, 0.0, 0.5, (156, 172, 196)),
    ]
    for count, offset, scale, colour in layers:
        for i in range(count):
            t = (i + offset) / (count - 1) if count > 1 else 0.5
            ang = math.pi + t * math.pi
            length = (120 + 105 * abs(math.cos(ang))) * S * scale
            width = 17 * S * (0.8 + 0.4 * scale)
            pts = petal(fcx, fcy, ang, length, width)
            m = Image.new("L", (W, H), 0)
            ImageDraw.Draw(m).polygon(pts, fill=255)
            shadow(canvas, m, (0, 0), (0, -2 * S), 3 * S, 0.18)
            fill = gradient((W, H), [(0, mix(colour, (255, 255, 255), 0.25)), (1, colour)])
            put(canvas, fill, m)
            vein = Image.new("L", (W, H), 0)
            ImageDraw.Draw(vein).line([pts[0], pts[40]], fill=255, width=S)
            put(canvas, (235, 240, 248), vein, opacity=0.5)
            rim = Image.new("L", (W, H), 0)
            ImageDraw.Draw(rim).line(pts + [pts[0]], fill=255, width=S)
            put(canvas, mix(colour, (0, 0, 30), 0.35), rim, opacity=0.7)
    heart = Image.new("L", (W, H), 0)
    ImageDraw.Draw(heart).ellipse((fcx - 40 * S, fcy - 40 * S, fcx + 40 * S, fcy + 40 * S), fill=255)
    put(canvas, gradient((W, H), [(0.7, (190, 200, 218)), (1, (110, 125, 150))]), heart)
    return finish(canvas)


def key_tile(size, letter):
    """A blue keyboard key with a raised top face and its letter."""
    n = size
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    body = Image.new("L", (n, n), 0)
    ImageDraw.Draw(body).rounded_rectangle((0, 0, n - 1, n - 1), radius=n // 7, fill=255)
    put(img, gradient((n, n), [(0, (40, 90, 190)), (1, (10, 30, 95))]), body)
    inset_x, inset_top, inset_bottom = n * 0.12, n * 0.07, n * 0.2
    top = Image.new("L", (n, n), 0)
    ImageDraw.Draw(top).rounded_rectangle((inset_x, inset_top, n - inset_x, n - inset_bottom),
                                          radius=n // 9, fill=255)
    put(img, gradient((n, n), [(0, (110, 170, 250)), (0.8, (45, 105, 215))]), top)
    face = font("dejavu_bold", n * 0.46)
    m = text_mask(letter, face)
    lx = int((n - m.width) / 2)
    ly = int((inset_top + n - inset_bottom) / 2 - m.height / 2)
    put(img, (10, 30, 90), m, (lx + S, ly + S), opacity=0.6)
    put(img, (245, 248, 255), m, (lx, ly))
    return img


def pic6():
    """Black-and-grey smoke; emblem upper left; ORVANE on blue key tiles."""
    warp_x = fbm(W, H, seed=61, cells=2, octaves=3)
    warp_y = fbm(W, H, seed=62, cells=2, octaves=3)
    # the density field is sampled with a margin so the warp never runs off it
    margin = 60 * S
    sw, sh = (W + 2 * margin) // 2, (H + 2 * margin) // 2
    dens = fbm(sw, sh, seed=63, cells=3, octaves=5, persistence=0.55)
    px = []
    k = 110 * S
    for y in range(H):
        row = y * W
        for x in range(W):
            i = row + x
            sx = int((x + margin + (warp_x[i] - 0.5) * k) / 2)
            sy = int((y + margin + (warp_y[i] - 0.5) * k) / 2)
            n = dens[min(sh - 1, max(0, sy)) * sw + min(sw - 1, max(0, sx))]
            body = clamp01((n - 0.42) / 0.45)
            body = body * body * (3 - 2 * body)          # soft billows
            ridge = (1 - abs(2 * n - 1)) ** 6            # thin curling wisps
            v = int(min(255, 150 * body + 95 * ridge + 6))
            px.append((v, v, min(255, v + 4)))
    canvas = from_rgb_rows(W, H, px).filter(ImageFilter.GaussianBlur(S))
    vignette(canvas, 0.4)

    place_emblem(canvas, (72 * S, 72 * S), 110 * S, halo=((150, 255, 150), 10 * S, 0.6))

    size, gap = 50 * S, 7 * S
    rows = (("ORV", 0), ("ANE", 16 * S))
    right, bottom = W - 14 * S, H - 16 * S
    total_w = 3 * size + 2 * gap + rows[1][1]
    y0 = bottom - 2 * size - gap
    for r, (letters, indent) in enumerate(rows):
        for i, ch in enumerate(letters):
            x = right - total_w + indent + i * (size + gap)
            y = y0 + r * (size + gap)
            tile = key_tile(size, ch)
            shadow(canvas, tile.getchannel("A"), (x, y), (2 * S, 4 * S), 4 * S, 0.8)
            canvas.alpha_composite(tile, (x, y))
    return finish(canvas)


# ---------------------------------------------------------------- icon

# Sizes of the desktop icon in the hicolor theme besides the 32 px window icon.
DESKTOP_ICON_SIZES = (48, 64, 128, 256)


def draw_icon(size):
    """A painter's palette with paint blobs, size x size pixels.

    Drawn on a 32-unit grid at 8x, or 4x the size where that is larger, and
    shrunk, so each size gets clean edges of its own.
    """
    n = max(32 * 8, size * 4)
    s = n // 32
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))

    # Palette body: an ellipse with a bite out of its right side.
    body = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(body)
    d.ellipse((1 * s, 3 * s, 31 * s, 29 * s), fill=255)
    d.ellipse((21 * s, 16 * s, 35 * s, 28 * s), fill=0)        # notch
    d.ellipse((20.5 * s, 9 * s, 26.5 * s, 15 * s), fill=0)     # thumb hole

    # One unit of outline. Repeated 3x3 maximum filters give exactly one
    # (2s+1)-wide filter, many times faster at the large sizes.
    outline = body
    for _ in range(s):
        outline = outline.filter(ImageFilter.MaxFilter(3))
    img.paste((52, 34, 20, 255), (0, 0), outline)

    # Wood: warm gradient from top-left light to bottom-right darker.
    wood = gradient((n, n), [(0, (238, 196, 128)), (1, (188, 146, 83))])
    img.paste(wood, (0, 0), body)

    # Highlight along the upper edge so the shape reads as a slab, not a blot.
    hi = Image.new("L", (n, n), 0)
    ImageDraw.Draw(hi).ellipse((4 * s, 5 * s, 24 * s, 14 * s), fill=70)
    hi = hi.filter(ImageFilter.GaussianBlur(2 * s))
    hi = Image.composite(hi, Image.new("L", (n, n), 0), body)
    img.paste((255, 255, 255, 255), (0, 0), hi)

    d = ImageDraw.Draw(img)
    blobs = [
        ((7.5, 8.5), (226, 40, 40)),     # red
        ((13.5, 6.5), (250, 204, 30)),   # yellow
        ((6.0, 15.5), (30, 170, 70)),    # green
        ((9.5, 22.0), (40, 100, 230)),   # blue
        ((16.0, 23.5), (160, 60, 200)),  # violet
    ]
    r = 3.1
    for (cx, cy), col in blobs:
        d.ellipse(((cx - r - 0.7) * s, (cy - r - 0.7) * s, (cx + r + 0.7) * s, (cy + r + 0.7) * s),
                  fill=(52, 34, 20, 255))
        d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=col + (255,))
        # a small glint keeps the blobs looking wet at 32 px
        d.ellipse(((cx - 1.6) * s, (cy - 1.9) * s, (cx - 0.2) * s, (cy - 0.6) * s),
                  fill=(255, 255, 255, 200))

    return img.resize((size, size), Image.LANCZOS)


def make_icons():
    """The 32 px window icon, compiled in, and the larger desktop icons,
    laid out as in the hicolor theme for installing."""
    draw_icon(32).save(os.path.join(ASSETS, "icon.png"), optimize=True)
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(ICONS, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        draw_icon(size).save(os.path.join(folder, "org.tintwright.Tintwright.png"), optimize=True)


# ---------------------------------------------------------------- contact sheet

def contact_sheet(pictures):
    """Two rows of three, each labelled with its file name, for the README."""
    margin, label = 14, 26
    cols, rows = 3, 2
    sheet = Image.new("RGB", (cols * PIC_W + (cols + 1) * margin,
                              rows * (PIC_H + label) + (rows + 1) * margin), (236, 236, 236))
    d = ImageDraw.Draw(sheet)
    face = font("dejavu", 16)
    for i, pic in enumerate(pictures):
        x = margin + (i % cols) * (PIC_W + margin)
        y = margin + (i // cols) * (PIC_H + label + margin)
        d.rectangle((x - 1, y - 1, x + PIC_W, y + PIC_H), outline=(150, 150, 150))
        sheet.paste(pic, (x, y))
        d.text((x + PIC_W / 2, y + PIC_H + label / 2 + 1), f"pic{i + 1}", font=face,
               fill=(40, 40, 40), anchor="mm")
    sheet.save(os.path.join(DOCS, "pictures.png"), optimize=True)


def main():
    os.makedirs(ASSETS, exist_ok=True)
    os.makedirs(DOCS, exist_ok=True)
    make_icons()
    if sys.argv[1:] == ["--icons"]:
        return
    pic1()                      # animated: saves itself
    for number, draw in enumerate((pic2, pic3, pic4, pic5, pic6), start=2):
        save_gif(os.path.join(ASSETS, f"pic{number}.gif"), [draw()])
    # the sheet shows the GIFs as written, palette and all
    shown = []
    for number in range(1, 7):
        with Image.open(os.path.join(ASSETS, f"pic{number}.gif")) as g:
            shown.append(g.convert("RGB"))
    contact_sheet(shown)


if __name__ == "__main__":
    main()
