#!/usr/bin/python3
"""Writes every PNG resource of the installer, its icon and images.rc.

Run from anywhere with Debian's Python and Pillow:

    /usr/bin/python3 tools/assets/make_images.py

Needs the Debian packages python3-pil, fonts-liberation2 and
fonts-dejavu-core. Output (committed): src/res/png/<id>.png,
src/res/icon/zantu.ico and src/res/images.rc. The output is the same byte
for byte on every run with the same Pillow, zlib and FreeType; after writing,
each PNG is read back and its size and colour type are checked.
"""

import hashlib
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

import flags  # noqa: E402
import headings  # noqa: E402
import pictures  # noqa: E402
import skin  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "src", "res")
PNG_DIR = os.path.join(RES, "png")
ICON_PATH = os.path.join(RES, "icon", "zantu.ico")
RC_PATH = os.path.join(RES, "images.rc")

# Resources stored without an alpha channel; every other one has alpha.
RGB_IDS = {132, *range(165, 177), 180, 181, 182, 187, 188, 189, 221, 1249, 1250, 1251, 1252}

# Every PNG resource and its size, as the program expects them.
EXPECTED_SIZES = {
    132: (798, 525), 175: (695, 60), 176: (695, 210),
    **{i: (695, 60) for i in range(165, 175)},
    **{i: (336, 42) for i in (177, 178, 179, 205, 193, 194)},
    **{i: (430, 43) for i in (195, 196, 202, 207, 198, 197, 203, 208)},
    191: (415, 42), 192: (415, 42), 201: (415, 41), 206: (415, 45),
    199: (395, 41), 200: (395, 42), 204: (395, 42), 209: (351, 45),
    **{i: (113, 80) for i in (190, 210, 211, 212, 213, 214, 215)},
    137: (48, 70), 138: (48, 70), 139: (48, 70),
    180: (62, 23), 181: (62, 23), 182: (62, 23),
    187: (88, 26), 188: (88, 26), 189: (88, 26),
    218: (44, 18), 219: (44, 18), 220: (44, 18),
    221: (64, 21), 1249: (1, 21), 1250: (1, 25), 1251: (4, 25), 1252: (4, 25),
}
FLAG_COUNT = 193
ICON_SIZES = (16, 32, 48)
PNG_COLOUR_TYPE = {"RGB": 2, "RGBA": 6}


def build_images():
    """{identifier: Pillow image} for every PNG resource."""
    out = {}
    bg = skin.background()
    band = skin.header_band(bg)
    board = skin.panel(bg)
    surface = skin.screen(bg, band, board)
    out[132], out[175], out[176] = bg, band, board

    # Language buttons: normal grey, hover (and pressed) blue.
    buttons = {"en": (168, 169), "de": (166, 167), "es": (170, 171), "fr": (172, 173), "it": (174, 165)}
    for code, (normal, hover) in buttons.items():
        out[normal] = skin.language_button(bg, code, hover=False)
        out[hover] = skin.language_button(bg, code, hover=True)

    out.update(headings.all_headings())
    for ident, painter in pictures.BANNERS.items():
        out[ident] = painter()

    out[138], out[137], out[139] = (skin.help_button(s) for s in ("normal", "hover", "pressed"))
    out[220], out[219], out[218] = (skin.close_button(s) for s in ("normal", "hover", "pressed"))
    for state in (180, 181, 182):
        out[state] = skin.browse_button(surface, state)
    for state in (187, 188, 189):
        out[state] = skin.nav_button(bg, state)

    out[221] = skin.marquee_block(surface)
    out[1249] = skin.fill_column()
    out[1250] = skin.track_column(surface)
    out[1251] = skin.track_left(surface)
    out[1252] = skin.track_right(surface)

    for row in range(FLAG_COUNT):
        out[flags.flag_id(row)] = flags.render_row(row)
    return out


def expected_size(ident):
    if 1049 <= ident <= 1241:
        row = next(r for r in range(FLAG_COUNT) if flags.flag_id(r) == ident)
        return (flags.flag_width(row), flags.COUNTRIES[row][1])
    return EXPECTED_SIZES[ident]


def read_ihdr(path):
    """(width, height, bit depth, colour type, interlace) from a PNG file."""
    with open(path, "rb") as f:
        data = f.read(33)
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    length, kind = struct.unpack(">I4s", data[8:16])
    assert kind == b"IHDR" and length == 13, path
    w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return w, h, depth, colour, interlace


BLOCK_MARKER = b"D" * 20


def write_png(ident, image):
    mode = "RGB" if ident in RGB_IDS else "RGBA"
    image = image.convert(mode)
    assert image.size == expected_size(ident), (ident, image.size, expected_size(ident))
    path = os.path.join(PNG_DIR, f"{ident}.png")
    # Twenty 0x44 bytes in a row are the distribution block's marker; a
    # resource holding them would read as a (broken) block in an unstamped
    # build, so such a file is compressed at another level.
    for level in (9, 8, 7, 6):
        image.save(path, format="PNG", optimize=False, compress_level=level)
        with open(path, "rb") as f:
            if BLOCK_MARKER not in f.read():
                break
    else:
        raise AssertionError(f"{ident}.png holds the distribution block marker at every level")
    w, h, depth, colour, interlace = read_ihdr(path)
    assert (w, h) == expected_size(ident), (ident, w, h)
    assert depth == 8 and interlace == 0, (ident, depth, interlace)
    assert colour == PNG_COLOUR_TYPE[mode], (ident, colour, mode)
    with Image.open(path) as check:
        check.load()
        assert check.mode == mode and check.size == (w, h), ident
    return path


def write_ico(path, images):
    """A Windows icon of 32-bit bitmaps (BGRA with an AND mask), one per size."""
    blobs = []
    for im in images:
        w, h = im.size
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        pixels = bytearray()
        mask = bytearray()
        stride = ((w + 31) // 32) * 4
        for y in range(h - 1, -1, -1):
            row_bits = bytearray(stride)
            for x in range(w):
                r, g, b, a = im.getpixel((x, y))
                pixels += bytes((b, g, r, a))
                if a == 0:
                    row_bits[x // 8] |= 0x80 >> (x % 8)
            mask += row_bits
        blobs.append(header + bytes(pixels) + bytes(mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        w, h = im.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def write_rc(idents):
    lines = [
        "// PNG images of the wizard. Written by tools/assets/make_images.py; do not edit.",
        "// Paths are relative to src/, which is on the resource compiler's include path.",
        "",
    ]
    lines += [f'{i} PNG "res/png/{i}.png"' for i in sorted(idents)]
    with open(RC_PATH, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(PNG_DIR, exist_ok=True)
    os.makedirs(os.path.dirname(ICON_PATH), exist_ok=True)
    images = build_images()

    wanted = set(EXPECTED_SIZES) | {flags.flag_id(r) for r in range(FLAG_COUNT)}
    assert set(images) == wanted, sorted(set(images) ^ wanted)
    stale = [n for n in os.listdir(PNG_DIR) if n.endswith(".png") and int(n[:-4]) not in wanted]
    for name in stale:
        os.remove(os.path.join(PNG_DIR, name))

    digest = hashlib.sha256()
    for ident in sorted(images):
        path = write_png(ident, images[ident])
        with open(path, "rb") as f:
            digest.update(f.read())
    write_ico(ICON_PATH, [skin.logo_emblem(s) for s in ICON_SIZES])
    write_rc(images)

    rgb = sum(1 for i in images if i in RGB_IDS)
    flag_ids = sum(1 for i in images if 1049 <= i <= 1241)
    print(f"{len(images)} PNG files checked ({rgb} RGB, {len(images) - rgb} RGBA; {flag_ids} flags), "
          f"icon {'/'.join(map(str, ICON_SIZES))} px, images.rc; png sha256 {digest.hexdigest()[:16]}")


if __name__ == "__main__":
    main()
