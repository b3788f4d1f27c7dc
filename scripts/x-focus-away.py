#!/usr/bin/env python3
"""Gives the named X window the focus and takes it away again, as a player switching to another
window would: the game hears focus gained, then focus lost. Works without a window manager."""
import ctypes
import sys
import time

from xwindow import find, x11

x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]

REVERT_TO_PARENT = 2
NO_FOCUS = 0  # None: keystrokes go nowhere, as when another program holds the focus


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
