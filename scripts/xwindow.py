"""Xlib through ctypes for the window scripts (x-click.py, x-focus-away.py): the display's
library and a search for a window by its title. Works without a window manager (Xvfb)."""
import ctypes
import ctypes.util

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


def find(dpy, window, name):
    """The first window below `window` (itself included) titled `name` (bytes), or None."""
    title = ctypes.c_char_p()
    if x11.XFetchName(dpy, window, ctypes.byref(title)) and title.value == name:
        return window
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(dpy, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return None
    for i in range(count.value):
        found = find(dpy, children[i], name)
        if found:
            return found
    return None
