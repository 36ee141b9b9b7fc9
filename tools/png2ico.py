#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file (.ico), each image stored as
the PNG it is, as Windows Vista and later read them.

    png2ico.py OUTPUT.ico PNG-FILE...
"""
import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", png[16:24])


def main(argv):
    if len(argv) < 3:
        print("usage: png2ico.py OUTPUT.ico PNG-FILE...", file=sys.stderr)
        return 2
    images = []
    for path in argv[2:]:
        with open(path, "rb") as f:
            png = f.read()
        try:
            width, height = size_of(png)
        except ValueError as error:
            print("png2ico: %s: %s" % (path, error), file=sys.stderr)
            return 1
        if width > 256 or height > 256:
            print("png2ico: %s: larger than 256 pixels" % path, file=sys.stderr)
            return 1
        images.append((width, height, png))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, png in images:
        # 0 stands for 256; 32 bits a pixel.
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    out += b"".join(png for _, _, png in images)
    with open(argv[1], "wb") as f:
        f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
