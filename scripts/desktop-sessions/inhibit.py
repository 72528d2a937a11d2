"""Holds the notification server's inhibition (Do Not Disturb) until this process ends, as an
application showing a presentation does: the server lifts it when the caller leaves the bus."""
import signal

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
cookie = bus.call_sync("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                       "org.freedesktop.Notifications", "Inhibit",
                       GLib.Variant("(ssa{sv})", ("org.gnome.Evince", "Presentation", {})),
                       GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
print(cookie, flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
