"""KWin on Wayland asked over the session bus, for the tries.

  kwin.py focus LOG       prints the title of the window KWin has active ("no window"), read by a
                          KWin script whose print() lands in KWin's log LOG
  kwin.py effects         prints the effects running now (the overview's is "overview")
  kwin.py shot FILE.png   KWin's screenshot of the whole screen (org.kde.KWin.ScreenShot2, which KWin
                          offers only to a program whose desktop entry names it: the tries write one
                          for this Python)
"""
import os
import sys
import tempfile
import time

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib  # noqa: E402

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args, reply, fds=None):
    result, out_fds = bus.call_with_unix_fd_list_sync("org.kde.KWin", path, interface, method, args,
                                                      GLib.VariantType(reply) if reply else None,
                                                      Gio.DBusCallFlags.NONE, 10000, fds, None)
    return result.unpack() if result is not None else None


def focus(log):
    script = "const w = workspace.activeWindow || workspace.activeClient;\n" \
             "print('norv-focus ' + marker + ': ' + (w ? w.caption : 'no window'));\n"
    marker = str(time.monotonic_ns())
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as file:
        file.write(f"const marker = '{marker}';\n" + script)
    name = "norvfocus" + marker
    try:
        ident = call("/Scripting", "org.kde.kwin.Scripting", "loadScript", GLib.Variant("(ss)", (file.name, name)),
                     "(i)")[0]
        # KWin 5 names a script's object by its number alone; KWin 6 under /Scripting.
        for path in (f"/Scripting/Script{ident}", f"/{ident}"):
            try:
                call(path, "org.kde.kwin.Script", "run", None, None)
                break
            except GLib.Error:
                continue
        for _ in range(20):
            with open(log, encoding="utf-8", errors="replace") as lines:
                for line in lines:
                    if f"norv-focus {marker}: " in line:
                        print(line.split(f"norv-focus {marker}: ", 1)[1].rstrip("\n"))
                        return
            time.sleep(0.1)
        print("?")
    finally:
        call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")
        os.unlink(file.name)


def effects():
    active = bus.call_sync("org.kde.KWin", "/Effects", "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.kde.kwin.Effects", "activeEffects")), GLib.VariantType("(v)"),
                           Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    print(" ".join(active) or "none")


def shot(path):
    read, write = os.pipe()
    fds = Gio.UnixFDList.new()
    fds.append(write)
    os.close(write)
    results = call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
                   GLib.Variant("(a{sv}h)", ({"include-cursor": GLib.Variant("b", False)}, 0)), "(a{sv})", fds)[0]
    # The list holds a copy of the pipe's end: the picture ends only once no copy is open here.
    for fd in fds.steal_fds():
        os.close(fd)
    data = bytearray()
    while chunk := os.read(read, 1 << 20):
        data += chunk
    os.close(read)
    width, height, stride = results["width"], results["height"], results["stride"]
    # QImage's 32-bit formats lie in memory as B, G, R, A on this machine.
    data[0::4], data[2::4] = data[2::4], data[0::4]
    pixbuf = GdkPixbuf.Pixbuf.new_from_bytes(GLib.Bytes.new(bytes(data)), GdkPixbuf.Colorspace.RGB, True, 8, width,
                                             height, stride)
    pixbuf.savev(path, "png", [], [])


if sys.argv[1] == "focus":
    focus(sys.argv[2])
elif sys.argv[1] == "effects":
    effects()
elif sys.argv[1] == "shot":
    shot(sys.argv[2])
