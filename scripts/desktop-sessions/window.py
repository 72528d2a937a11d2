"""Another application's window: window.py TITLE [maximized]. GTK: native on Wayland."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=sys.argv[1])
window.set_default_size(640, 420)
text = Gtk.TextView()
text.get_buffer().set_text("Draft of the quarterly report.\n\nOpen questions:\n- figures for March\n")
window.add(text)
if sys.argv[2:] == ["maximized"]:
    window.maximize()
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
