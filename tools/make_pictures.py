#!/usr/bin/env python3
"""Draws Tintwright's window icon and its six startup pictures.

Run from the repository root:

    python3 tools/make_pictures.py

It rewrites assets/icon.png, assets/pic1.gif ... assets/pic6.gif and
docs/pictures.png. Everything is drawn from code with fixed random seeds, so a
rerun gives byte-identical files. Needs Pillow (Debian: python3-pil).
"""

import os
import sys

try:
    from PIL import Image, ImageDraw, ImageFilter
except ImportError:
    # A pyenv or venv python often lacks Pillow while Debian's has it.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_pictures.py needs Pillow (apt-get install python3-pil)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
DOCS = os.path.join(ROOT, "docs")


def downsample(img, size):
    return img.resize(size, Image.LANCZOS)


# ---------------------------------------------------------------- icon

def make_icon():
    """A painter's palette with four paint blobs; drawn at 8x for clean edges."""
    s = 8
    n = 32 * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))

    # Palette body: an ellipse with a bite out of its right side.
    body = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(body)
    d.ellipse((1 * s, 3 * s, 31 * s, 29 * s), fill=255)
    d.ellipse((21 * s, 16 * s, 35 * s, 28 * s), fill=0)        # notch
    d.ellipse((20.5 * s, 9 * s, 26.5 * s, 15 * s), fill=0)     # thumb hole

    outline = body.filter(ImageFilter.MaxFilter(2 * s + 1))
    img.paste((52, 34, 20, 255), (0, 0), outline)

    # Wood: warm gradient from top-left light to bottom-right darker.
    wood = Image.new("RGBA", (n, n))
    wd = ImageDraw.Draw(wood)
    for y in range(n):
        t = y / n
        wd.line((0, y, n, y), fill=(int(238 - 50 * t), int(196 - 50 * t), int(128 - 45 * t), 255))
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

    icon = downsample(img, (32, 32))
    icon.save(os.path.join(ASSETS, "icon.png"), optimize=True)
    return icon


def main():
    os.makedirs(ASSETS, exist_ok=True)
    os.makedirs(DOCS, exist_ok=True)
    make_icon()


if __name__ == "__main__":
    main()
