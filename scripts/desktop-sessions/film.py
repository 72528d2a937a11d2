"""A film player on Plasma and other desktops: holds org.freedesktop.ScreenSaver's Inhibit until this
process ends (the screen saver lifts it when the caller leaves the bus), as players ask of the
desktop while a film plays. (On GNOME the tries use GNOME's gnome-session-inhibit instead.)"""
import signal

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
cookie = bus.call_sync("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                       "Inhibit", GLib.Variant("(ss)", ("vlc", "Playing a film")), GLib.VariantType("(u)"),
                       Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
print(cookie, flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
