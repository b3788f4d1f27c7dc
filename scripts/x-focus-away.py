#!/usr/bin/env python3
"""Gives the named X window the focus and takes it away again, as a player switching to another
window would: the game hears focus gained, then focus lost. Works without a window manager."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

REVERT_TO_PARENT = 2
NO_FOCUS = 0  # None: keystrokes go nowhere, as when another program holds the focus


def find(dpy, window, name):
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


def main():
    name = (sys.argv[1] if len(sys.argv) > 1 else "Starveil").encode()
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("x-focus-away: no X display")
    window = find(dpy, x11.XDefaultRootWindow(dpy), name)
    if not window:
        sys.exit("x-focus-away: no window named " + name.decode())
    x11.XSetInputFocus(dpy, window, REVERT_TO_PARENT, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.3)
    x11.XSetInputFocus(dpy, NO_FOCUS, REVERT_TO_PARENT, 0)
    x11.XSync(dpy, 0)


if __name__ == "__main__":
    main()
