#!/usr/bin/env python3
"""Clicks the named X window at a point given as shares of its width and height from its top-left
corner (0.5 0.5 is its centre), as a player's mouse would, through the X server's XTEST extension:
    scripts/x-click.py NAME FX FY
Works without a window manager (Xvfb)."""
import ctypes
import ctypes.util
import sys
import time

from xwindow import find, x11

xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    name, fx, fy = sys.argv[1].encode(), float(sys.argv[2]), float(sys.argv[3])
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("x-click: no X display")
    root = x11.XDefaultRootWindow(dpy)
    window = find(dpy, root, name)
    if not window:
        sys.exit("x-click: no window named " + name.decode())
    groot, gx, gy = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    x11.XGetGeometry(dpy, window, ctypes.byref(groot), ctypes.byref(gx), ctypes.byref(gy), ctypes.byref(w),
                     ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
    x, y = int(fx * w.value), int(fy * h.value)
    rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(dpy, window, root, x, y, ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
    xtst.XTestFakeMotionEvent(dpy, -1, rx.value, ry.value, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XSync(dpy, 0)


if __name__ == "__main__":
    main()
