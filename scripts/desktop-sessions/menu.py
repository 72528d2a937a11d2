"""The app's status menu as the desktop's status area sees it, over the session bus.

  menu.py item                 succeeds once the app's status item and its menu are there
  menu.py click LABEL [LABEL]  clicks an item (the first label opens a submenu for the second)
                               as the desktop sends the click (com.canonical.dbusmenu Event)
"""
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, interface, method, args, reply):
    result = bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)
    if reply and result is None:
        raise LookupError(f"{name} {path} {method}: no reply")
    return result.unpack() if reply else None


def prop(name, path, interface, key):
    return call(name, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, key)),
                "(v)")[0]


def status_item():
    items = prop("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                 "RegisteredStatusNotifierItems")
    for entry in items:
        slash = entry.find("/")
        # "NAME", "NAME/PATH", or GNOME's extension's "NAME@/PATH".
        name, path = (entry, "/StatusNotifierItem") if slash < 0 else (entry[:slash].rstrip("@"), entry[slash:])
        try:
            title = prop(name, path, "org.kde.StatusNotifierItem", "Title")
            menu = prop(name, path, "org.kde.StatusNotifierItem", "Menu")
        except (GLib.Error, LookupError) as error:
            print(error, file=sys.stderr)
            continue
        if "norv" in title.lower():
            return name, menu
    raise SystemExit("no status item of the app")


def shown(label):
    # "_" marks the next character as the mnemonic; "__" is one "_".
    text, i = "", 0
    while i < len(label):
        if label[i] == "_" and i + 1 < len(label):
            i += 1
        text += label[i]
        i += 1
    return text


def find(node, label):
    ident, props, children = node
    if shown(props.get("label", "")) == label:
        return ident
    for child in children:
        found = find(child, label)
        if found is not None:
            return found
    return None


def item_id(name, menu, label):
    for _ in range(20):
        layout = call(name, menu, "com.canonical.dbusmenu", "GetLayout", GLib.Variant("(iias)", (0, -1, [])),
                      "(u(ia{sv}av))")[1]
        found = find(layout, label)
        if found is not None:
            return found
        time.sleep(0.25)
    raise SystemExit(f"no menu item {label!r}")


def event(name, menu, ident, what):
    call(name, menu, "com.canonical.dbusmenu", "Event",
         GLib.Variant("(isvu)", (ident, what, GLib.Variant("i", 0), int(time.time()))), None)


name, menu = status_item()
if sys.argv[1] == "click":
    labels = sys.argv[2:]
    for label in labels[:-1]:
        parent = item_id(name, menu, label)
        call(name, menu, "com.canonical.dbusmenu", "AboutToShow", GLib.Variant("(i)", (parent,)), "(b)")
        event(name, menu, parent, "opened")
    event(name, menu, item_id(name, menu, labels[-1]), "clicked")
