#!/usr/bin/env python3
"""Checks the startup pictures and the window icon in an assets folder.

    python3 check_pictures.py ASSETS_DIR

Reads the files with ImageMagick's identify and with a small GIF block walker
of its own, never with the code that drew them, so a fault in the generator
cannot hide itself. Prints one line per check and exits 1 if any fails, or 77
(skipped) when identify is not installed.
"""

import os
import shutil
import subprocess
import sys

SKIPPED = 77
PIC_SIZE = (375, 300)
ICON_SIZE = (32, 32)

# file name -> (frames, delay of the first frame in 1/100 s or None)
PICTURES = {
    "pic1.gif": (12, 500),
    "pic2.gif": (1, None),
    "pic3.gif": (1, None),
    "pic4.gif": (1, None),
    "pic5.gif": (1, None),
    "pic6.gif": (1, None),
}

failures = 0


def check(ok, what):
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures += 1
    return ok


def identify(path, fmt):
    """One line per frame of identify's -format output, split on spaces."""
    out = subprocess.run(["identify", "-format", fmt + "\n", path],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise ValueError(out.stderr.strip() or "identify failed")
    return [line.split() for line in out.stdout.splitlines() if line.strip()]


def skip_sub_blocks(data, pos):
    chunks = []
    while True:
        n = data[pos]
        pos += 1
        if n == 0:
            return pos, chunks
        chunks.append(data[pos:pos + n])
        pos += n


def gif_layout(data):
    """Header facts and, per image, whether it carries a local colour table."""
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("no GIF signature")
    packed = data[10]
    info = {
        "version": data[:6].decode("ascii"),
        "global_table": bool(packed & 0x80),
        "global_entries": 2 << (packed & 7) if packed & 0x80 else 0,
        "local_tables": [],
        "loop": None,
    }
    pos = 13 + 3 * info["global_entries"]
    while pos < len(data):
        block = data[pos]
        if block == 0x3B:                       # trailer
            return info
        if block == 0x21:                       # extension
            label = data[pos + 1]
            pos, chunks = skip_sub_blocks(data, pos + 2)
            if label == 0xFF and chunks and chunks[0] == b"NETSCAPE2.0" and len(chunks) > 1:
                info["loop"] = int.from_bytes(chunks[1][1:3], "little")
        elif block == 0x2C:                     # image descriptor
            flags = data[pos + 9]
            pos += 10
            local = bool(flags & 0x80)
            info["local_tables"].append(local)
            if local:
                pos += 3 * (2 << (flags & 7))
            pos, _ = skip_sub_blocks(data, pos + 1)   # +1: LZW minimum code size
        else:
            raise ValueError(f"unknown block 0x{block:02x} at byte {pos}")
    raise ValueError("no trailer: file is cut short")


def check_picture(folder, name, frames_wanted, first_delay):
    path = os.path.join(folder, name)
    if not check(os.path.isfile(path), f"{name}: exists"):
        return
    try:
        rows = identify(path, "%m %W %H %w %h %T")
    except ValueError as e:
        check(False, f"{name}: identify reads it ({e})")
        return
    check(all(r[0] == "GIF" for r in rows), f"{name}: is a GIF (identify says {rows[0][0]})")
    canvas = {(int(r[1]), int(r[2])) for r in rows}
    check(canvas == {PIC_SIZE}, f"{name}: canvas is 375 x 300 (found {sorted(canvas)})")
    first = (int(rows[0][3]), int(rows[0][4]))
    check(first == PIC_SIZE, f"{name}: first frame covers the whole canvas (found {first[0]} x {first[1]})")
    check(len(rows) == frames_wanted, f"{name}: {frames_wanted} frame(s) (found {len(rows)})")
    if first_delay is not None:
        delay = int(rows[0][5])
        check(delay == first_delay, f"{name}: first frame held {first_delay} cs (found {delay})")

    with open(path, "rb") as f:
        data = f.read()
    try:
        layout = gif_layout(data)
    except (ValueError, IndexError) as e:
        check(False, f"{name}: GIF blocks are well formed ({e})")
        return
    check(layout["version"] == "GIF89a", f"{name}: GIF89a (found {layout['version']})")
    check(layout["global_table"] and layout["global_entries"] == 256,
          f"{name}: global colour table of 256 entries (found {layout['global_entries']})")
    check(not any(layout["local_tables"]),
          f"{name}: every frame uses the global table (local tables: {sum(layout['local_tables'])})")
    check(len(layout["local_tables"]) == frames_wanted,
          f"{name}: block walk finds {frames_wanted} image(s) (found {len(layout['local_tables'])})")
    if frames_wanted > 1:
        check(layout["loop"] == 0, f"{name}: loops forever (loop count {layout['loop']})")


def check_icon(folder):
    path = os.path.join(folder, "icon.png")
    if not check(os.path.isfile(path), "icon.png: exists"):
        return
    try:
        rows = identify(path, "%m %w %h %A")
    except ValueError as e:
        check(False, f"icon.png: identify reads it ({e})")
        return
    kind, w, h, alpha = rows[0][0], int(rows[0][1]), int(rows[0][2]), rows[0][3]
    check(kind == "PNG", f"icon.png: is a PNG (identify says {kind})")
    check((w, h) == ICON_SIZE, f"icon.png: 32 x 32 (found {w} x {h})")
    # the icon is also the pointer over the pictures, so it must be see-through around the shape
    check(alpha.lower() in ("true", "blend"), f"icon.png: has an alpha channel (found {alpha})")


def main():
    if len(sys.argv) != 2:
        print("usage: check_pictures.py ASSETS_DIR", file=sys.stderr)
        return 2
    if shutil.which("identify") is None:
        print("SKIP: ImageMagick's identify is not installed (apt-get install imagemagick)")
        return SKIPPED
    folder = sys.argv[1]
    for name, (frames, delay) in PICTURES.items():
        check_picture(folder, name, frames, delay)
    check_icon(folder)
    print(f"{failures} check(s) failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
