#!/usr/bin/python3
# A GApplication for the stories on the display, as gedit and gnome-text-editor are: its
# activate presents its window ("GApp Main", 400 x 300), and each document it is given opens a
# window of its own titled "GApp NAME". With a session bus it is one instance: a second start
# hands its documents to the first and ends. The application id is $GAPP_ID, or one of its own.
# With "later" among the words of $GAPP_WORDS, once the server has carried out the presenting of
# its first window it shows a notice of it, "GApp Later" (a notification's window, which stands
# as it asks): whoever sees that one knows that the window manager has had the first one's
# requests before it.
import os
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gio, Gtk  # noqa: E402


def window(app, title):
    shown = Gtk.Window(application=app, title=title)
    shown.set_default_size(400, 300)
    shown.add(Gtk.Entry())
    shown.show_all()
    shown.present()
    return shown


def activate(app):
    if app.get_active_window():
        app.get_active_window().present()
        return
    main = window(app, "GApp Main")
    if "later" in os.environ.get("GAPP_WORDS", "").split():
        Gdk.Display.get_default().sync()
        notice = Gtk.Window(title="GApp Later", transient_for=main)
        notice.set_type_hint(Gdk.WindowTypeHint.NOTIFICATION)
        notice.set_default_size(120, 40)
        notice.show_all()


def main():
    app = Gtk.Application(
        application_id=os.environ.get("GAPP_ID", "org.dorvalet.tests.GApp"),
        flags=Gio.ApplicationFlags.HANDLES_OPEN)
    app.connect("activate", activate)
    app.connect("open", lambda a, files, n, hint: [
        window(a, "GApp " + f.get_basename()) for f in files])
    return app.run(sys.argv)


sys.exit(main())
