"""Another application's window: window.py TITLE [maximized] [--keys FILE]. GTK: native on Wayland.

With --keys, every key the window receives is added to FILE by its name, one a line."""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

args = sys.argv[1:]
keys = None
if "--keys" in args:
    at = args.index("--keys")
    keys = args[at + 1]
    del args[at:at + 2]
window = Gtk.Window(title=args[0])
window.set_default_size(640, 420)
text = Gtk.TextView()
text.get_buffer().set_text("Draft of the quarterly report.\n\nOpen questions:\n- figures for March\n")
window.add(text)
if args[1:] == ["maximized"]:
    window.maximize()


def key_pressed(_widget, event):
    with open(keys, "a", encoding="utf-8") as out:
        out.write(Gdk.keyval_name(event.keyval) + "\n")
    return False


if keys:
    open(keys, "a", encoding="utf-8").close()
    window.connect("key-press-event", key_pressed)
window.connect("destroy", Gtk.main_quit)
window.show_all()
window.present()
Gtk.main()
