"""The idle time the app may read, in milliseconds, from one source: idle.py mutter|screensaver|x11.

mutter and screensaver ask the session bus as the app does; x11 asks $DISPLAY's MIT-SCREEN-SAVER.
Prints nothing and fails where the source does not answer."""
import ctypes
import ctypes.util
import sys

from gi.repository import Gio, GLib

SOURCES = {
    "mutter": ("org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
               "org.gnome.Mutter.IdleMonitor", "GetIdletime"),
    "screensaver": ("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                    "org.freedesktop.ScreenSaver", "GetSessionIdleTime"),
}


class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("event_mask", ctypes.c_ulong)]


def x11():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xss = ctypes.CDLL(ctypes.util.find_library("Xss"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(Info)
    xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise SystemExit(1)
    info = xss.XScreenSaverAllocInfo()
    if not xss.XScreenSaverQueryInfo(display, xlib.XDefaultRootWindow(display), info):
        raise SystemExit(1)
    return info.contents.idle


def bus(name, path, interface, method):
    connection = Gio.bus_get_sync(Gio.BusType.SESSION)
    try:
        return connection.call_sync(name, path, interface, method, None, None, Gio.DBusCallFlags.NONE, 3000,
                                    None).unpack()[0]
    except GLib.Error:
        raise SystemExit(1)


print(x11() if sys.argv[1] == "x11" else bus(*SOURCES[sys.argv[1]]))
