#!/usr/bin/python3
"""Real input and the screen's picture from mutter (GNOME's compositor),
through its own D-Bus interfaces, for the tests that play the game on it.

A remote-desktop session carries the input, and a screen cast of the whole
monitor, tied to it, gives the pictures (a PipeWire stream). Prints
"node N" once the stream stands (take a picture of it with
gst-launch-1.0 pipewiresrc path=N ...), then reads stdin line by line:
  move X Y          the pointer to X, Y of the screen
  button down|up    the left button
  key CODE down|up  a key by its Linux key code (29 is the left Ctrl)
and prints "ok" once mutter has taken each.
Usage: mutter-session.py [--help]   (DBUS_SESSION_BUS_ADDRESS names mutter's bus)
"""
import sys

if sys.argv[1:] == ["--help"]:
    print(__doc__.strip())
    sys.exit(0)
for argument in sys.argv[1:]:
    what = "option" if argument.startswith("-") else "argument"
    print(f"mutter-session.py: unknown {what} {argument} (it takes none but --help)", file=sys.stderr)
    sys.exit(2)

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

BTN_LEFT = 0x110
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def interface(service, path, name):
    return dbus.Interface(bus.get_object(service, path), name)


REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
remote_path = interface(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE).CreateSession()
remote = interface(REMOTE, remote_path, REMOTE + ".Session")
session_id = interface(REMOTE, remote_path, "org.freedesktop.DBus.Properties").Get(REMOTE + ".Session", "SessionId")
cast_path = interface(CAST, "/org/gnome/Mutter/ScreenCast", CAST).CreateSession({"remote-desktop-session-id": session_id})
# The pointer is left out of the pictures: they show the game as drawn.
stream_path = interface(CAST, cast_path, CAST + ".Session").RecordMonitor("", {"cursor-mode": dbus.UInt32(0)})

loop = GLib.MainLoop()
node = []


def stream_added(number):
    node.append(int(number))
    loop.quit()


bus.get_object(CAST, stream_path).connect_to_signal("PipeWireStreamAdded", stream_added, dbus_interface=CAST + ".Stream")
remote.Start()
GLib.timeout_add_seconds(20, loop.quit)
loop.run()
if not node:
    print("mutter-session.py: mutter gave no screen cast stream (is PipeWire running?)", file=sys.stderr)
    sys.exit(1)
print("node", node[0], flush=True)

for line in sys.stdin:
    words = line.split()
    if len(words) == 3 and words[0] == "move":
        remote.NotifyPointerMotionAbsolute(stream_path, float(words[1]), float(words[2]))
    elif len(words) == 2 and words[0] == "button" and words[1] in ("down", "up"):
        remote.NotifyPointerButton(BTN_LEFT, words[1] == "down")
    elif len(words) == 3 and words[0] == "key" and words[2] in ("down", "up"):
        remote.NotifyKeyboardKeycode(dbus.UInt32(int(words[1])), words[2] == "down")
    else:
        print(f"mutter-session.py: cannot read the line {line.strip()!r}", file=sys.stderr)
        sys.exit(2)
    print("ok", flush=True)
remote.Stop()
