#!/usr/bin/python3
# A GTK 3 program for the stories on the display. Its main window "GTK Main" stands where it
# asks (400 x 300 at 100,100). Each word of its command line (or, when it has none, of $APP_WORDS,
# for a start by the machine, which gives no arguments) adds one behaviour:
#   dialog=WxH+X+Y  once the main window has the keyboard, a dialog "GTK Dialog" of that size
#                   at that place, transient for it, with a text field
#   modal           the dialog is modal: the main window takes no input while it is open
#   headerbar       the main window draws its own title bar (a header bar) and asks for no
#                   decorations; a drag on the header bar moves it, and a drag in the window
#                   below its text field sizes it by its bottom right corner, as a grip would
#   minsize=WxH     once the main window has the keyboard, it states a minimum size, as GTK 4
#                   programs do once they have laid themselves out
#   insist          the first time another window covers the main window, it asks to come to the
#                   top (_NET_ACTIVE_WINDOW, as featherpad and gnome-calculator do once shown),
#                   then opens a dialog "GTK Insisted"; Enter in that dialog's text field asks
#                   for the main window to come to the top again, this time at the person's word
#   splash=MS       a splash screen "GTK Splash" (_NET_WM_WINDOW_TYPE_SPLASH, 200 x 100 at
#                   220,190) shows first; the main window follows MS milliseconds later, and
#                   the splash screen goes once it is shown
#   steps           the main window grows by steps of 9 x 22 over a base of 20 x 20 (its
#                   WM_NORMAL_HINTS, as an editor's lines), and, as Emacs does, when it is given a
#                   size between two steps it asks for the next step up
# F11 takes the main window to the whole screen and back, as browsers and editors do.
# What the person types in a text field, then Enter, is written to gtk.log next to the program,
# "typed TEXT in TITLE", one line each, and the field is emptied.
import os
import re
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

LOG = os.path.join(os.path.dirname(os.path.realpath(sys.argv[0])), "gtk.log")


def note(line):
    with open(LOG, "a") as log:
        log.write(line + "\n")


def text_field(title):
    entry = Gtk.Entry()
    def typed(entry):
        note("typed %s in %s" % (entry.get_text(), title))
        entry.set_text("")

    entry.connect("activate", typed)
    return entry


def open_dialog(owner, geometry, modal):
    width, height, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", geometry).groups())
    dialog = Gtk.Dialog(title="GTK Dialog", transient_for=owner)
    dialog.get_content_area().add(text_field("GTK Dialog"))
    dialog.set_default_size(width, height)
    dialog.set_modal(modal)
    dialog.move(x, y)
    dialog.show_all()


def insist(window):
    asked = []

    def covered(_, event):
        if asked or event.state == Gdk.VisibilityState.UNOBSCURED:
            return False
        asked.append(True)
        window.present()
        dialog = Gtk.Dialog(title="GTK Insisted", transient_for=window)
        entry = Gtk.Entry()
        entry.connect("activate", lambda e: window.present())
        dialog.get_content_area().add(entry)
        dialog.show_all()
        return False

    window.add_events(Gdk.EventMask.VISIBILITY_NOTIFY_MASK)
    window.connect("visibility-notify-event", covered)


def main():
    words = sys.argv[1:] or os.environ.get("APP_WORDS", "").split()
    window = Gtk.Window(title="GTK Main")
    window.set_default_size(400, 300)
    window.move(100, 100)
    window.connect("delete-event", lambda *a: Gtk.main_quit())
    if "headerbar" in words:
        bar = Gtk.HeaderBar(title="GTK Main", show_close_button=True)
        window.set_titlebar(bar)
    if "headerbar" in words:
        column = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
        column.pack_start(text_field("GTK Main"), False, False, 0)
        grip = Gtk.EventBox()
        grip.connect("button-press-event", lambda w, e: window.begin_resize_drag(
            Gdk.WindowEdge.SOUTH_EAST, e.button, int(e.x_root), int(e.y_root), e.time))
        column.pack_start(grip, True, True, 0)
        window.add(column)
    else:
        window.add(text_field("GTK Main"))
    pending = [w[len("dialog="):] for w in words if w.startswith("dialog=")]
    sizes = [w[len("minsize="):] for w in words if w.startswith("minsize=")]

    def focused(*_):
        while pending:
            open_dialog(window, pending.pop(), "modal" in words)
        while sizes:
            window.set_size_request(*map(int, sizes.pop().split("x")))
        return False

    def fullscreen_key(_, event):
        if event.keyval != Gdk.KEY_F11:
            return False
        state = window.get_window().get_state()
        if state & Gdk.WindowState.FULLSCREEN:
            window.unfullscreen()
        else:
            window.fullscreen()
        return True

    window.connect("key-press-event", fullscreen_key)
    if "insist" in words:
        insist(window)

    window.connect("focus-in-event", focused)
    if "steps" in words:
        grow_by_steps(window)
    splashes = [int(w[len("splash="):]) for w in words if w.startswith("splash=")]
    if splashes:
        splash_then(window, splashes[0])
    else:
        window.show_all()
    Gtk.main()


STEP = (9, 22)
BASE = (20, 20)


def grow_by_steps(window):
    hints = Gdk.Geometry()
    hints.base_width, hints.base_height = BASE
    hints.width_inc, hints.height_inc = STEP
    hints.min_width, hints.min_height = BASE[0] + 10 * STEP[0], BASE[1] + 5 * STEP[1]
    window.set_geometry_hints(
        None, hints,
        Gdk.WindowHints.BASE_SIZE | Gdk.WindowHints.RESIZE_INC | Gdk.WindowHints.MIN_SIZE)

    def configured(_, event):
        steps = [(side - base) // step for side, base, step in
                 zip((event.width, event.height), BASE, STEP)]
        whole = [base + n * step for base, n, step in zip(BASE, steps, STEP)]
        if whole != [event.width, event.height]:
            window.resize(*[base + (n + 1) * step for base, n, step in zip(BASE, steps, STEP)])
        return False

    window.connect("configure-event", configured)


def splash_then(window, delay):
    splash = Gtk.Window(title="GTK Splash")
    splash.set_type_hint(Gdk.WindowTypeHint.SPLASHSCREEN)
    splash.set_default_size(200, 100)
    splash.move(220, 190)
    splash.show_all()

    def follow():
        window.show_all()
        window.connect("map-event", lambda *a: splash.destroy())
        return False

    GLib.timeout_add(delay, follow)


main()
