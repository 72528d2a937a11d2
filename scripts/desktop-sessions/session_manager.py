"""Stands for gnome-session's inhibitors in the tries' GNOME session, which runs GNOME Shell alone:
org.gnome.SessionManager's Inhibit, Uninhibit and IsInhibited, as gnome-session answers them (an
inhibitor goes with its caller's connection). GNOME's own gnome-session-inhibit holds one against it,
as a film player does."""
import signal

from gi.repository import Gio, GLib

XML = """<node><interface name="org.gnome.SessionManager">
  <method name="Inhibit"><arg type="s" direction="in"/><arg type="u" direction="in"/>
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="u" direction="out"/></method>
  <method name="Uninhibit"><arg type="u" direction="in"/></method>
  <method name="IsInhibited"><arg type="u" direction="in"/><arg type="b" direction="out"/></method>
</interface></node>"""

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
held = {}  # cookie: (caller, flags)
last = [0]


def call(connection, sender, path, interface, method, arguments, invocation):
    if method == "Inhibit":
        last[0] += 1
        held[last[0]] = (sender, arguments.unpack()[3])
        invocation.return_value(GLib.Variant("(u)", (last[0],)))
    elif method == "Uninhibit":
        held.pop(arguments.unpack()[0], None)
        invocation.return_value(None)
    else:
        flags = arguments.unpack()[0]
        invocation.return_value(GLib.Variant("(b)", (any(f & flags for _, f in held.values()),)))


def gone(connection, sender, path, interface, signal_name, arguments):
    name, _, owner = arguments.unpack()
    if not owner:
        for cookie in [c for c, (caller, _) in held.items() if caller == name]:
            del held[cookie]


bus.register_object("/org/gnome/SessionManager", Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], call)
bus.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus",
                     None, Gio.DBusSignalFlags.NONE, gone)
Gio.bus_own_name_on_connection(bus, "org.gnome.SessionManager", Gio.BusNameOwnerFlags.NONE, None, None)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
