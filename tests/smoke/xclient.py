#!/usr/bin/python3
"""Small X11 client for the smoke test: finds top-level windows by title,
reports their size and sends them the window manager's close request.

Usage:
  xclient.py wait TITLE SECONDS      print the window id once a window has TITLE
  xclient.py size WINDOW             print "WIDTH HEIGHT"
  xclient.py frame WINDOW            print "X Y WIDTH HEIGHT" on the screen, the
                                     window manager's frame included
  xclient.py close WINDOW            send WM_DELETE_WINDOW, as a close box does
  xclient.py titles                  print the titles of all mapped top-level windows
  xclient.py wait-popup SECONDS      wait until a popup (an open menu) is on screen
"""
import sys
import time

from Xlib import X, display, protocol


def top_level_windows(d):
    root = d.screen().root
    windows = list(root.query_tree().children)
    # A window manager puts each window into a frame of its own; it lists the
    # windows themselves on the root window.
    clients = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
    if clients:
        windows += [d.create_resource_object("window", wid) for wid in clients.value]
    return windows


def mapped_windows(d):
    for window in top_level_windows(d):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            name = window.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
            title = name.value.decode("utf-8") if name else (window.get_wm_name() or "")
        except Exception:  # the window went away meanwhile
            continue
        yield window, title


def popup_open(d):
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
        except Exception:  # the window went away meanwhile
            continue
        if attributes.map_state == X.IsViewable and attributes.override_redirect:
            return True
    return False


def main():
    d = display.Display()
    command = sys.argv[1]
    if command == "wait":
        title, deadline = sys.argv[2], time.monotonic() + float(sys.argv[3])
        while time.monotonic() < deadline:
            for window, name in mapped_windows(d):
                if name == title:
                    print(window.id)
                    return 0
            time.sleep(0.1)
        return 1
    if command == "wait-popup":
        deadline = time.monotonic() + float(sys.argv[2])
        while time.monotonic() < deadline:
            if popup_open(d):
                return 0
            time.sleep(0.1)
        return 1
    if command == "titles":
        for _, name in mapped_windows(d):
            print(name)
        return 0
    window = d.create_resource_object("window", int(sys.argv[2]))
    if command == "size":
        geometry = window.get_geometry()
        print(geometry.width, geometry.height)
        return 0
    if command == "frame":
        geometry = window.get_geometry()
        origin = window.translate_coords(d.screen().root, 0, 0)
        left, right, top, bottom = 0, 0, 0, 0
        extents = window.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        if extents:
            left, right, top, bottom = extents.value
        # translate_coords gives the root's origin in the window's terms.
        print(-origin.x - left, -origin.y - top, geometry.width + left + right, geometry.height + top + bottom)
        return 0
    if command == "close":
        protocols = d.intern_atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        # sync, not flush: a request still unread by a busy server when this
        # client exits was sometimes dropped, and the close never arrived.
        d.sync()
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
