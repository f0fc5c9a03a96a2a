#!/usr/bin/python3
"""The whole screen's picture from KWin (KDE's compositor), through its
D-Bus method org.kde.KWin.ScreenShot2.CaptureWorkspace, written as a PNG.
KWin writes the raw pixels into a pipe we pass it and says their layout.
Usage: kwin-shot.py OUT.png   (DBUS_SESSION_BUS_ADDRESS names KWin's bus)
"""
import os
import struct
import sys
import zlib

if sys.argv[1:] == ["--help"]:
    print(__doc__.strip())
    sys.exit(0)
for argument in sys.argv[1:]:
    if argument.startswith("-"):
        print(f"kwin-shot.py: unknown option {argument} (--help tells the usage)", file=sys.stderr)
        sys.exit(2)
if len(sys.argv) != 2:
    print("usage: kwin-shot.py OUT.png", file=sys.stderr)
    sys.exit(2)

import dbus

shooter = dbus.Interface(dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                         "org.kde.KWin.ScreenShot2")
readable, writable = os.pipe()
layout = shooter.CaptureWorkspace({"native-resolution": True}, dbus.types.UnixFd(writable))
os.close(writable)
pieces = []
while piece := os.read(readable, 1 << 20):
    pieces.append(piece)
pixels = b"".join(pieces)
width, height, stride = int(layout["width"]), int(layout["height"]), int(layout["stride"])
# Format 5 and 6 are Qt's 32-bit ARGB, in memory B, G, R, A per pixel.
if int(layout.get("format", 0)) not in (4, 5, 6) or len(pixels) < stride * height:
    print(f"kwin-shot.py: KWin sent a picture this cannot read: {dict(layout)}, {len(pixels)} bytes", file=sys.stderr)
    sys.exit(1)
rows = bytearray()
for y in range(height):
    row = pixels[y * stride: y * stride + width * 4]
    rgb = bytearray(width * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
    rows += b"\0" + rgb


def chunk(tag, body):
    return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)


with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(bytes(rows), 1)) + chunk(b"IEND", b""))
