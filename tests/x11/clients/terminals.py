#!/usr/bin/python3
# A terminal of many windows for the stories on the display, as lxterminal and xfce4-terminal
# are: one process, a window "Term N" for each folder of its command line, and in each window a
# shell of its own, on a pseudo terminal of its own, working in that folder (a program that
# sleeps stands for the shell). Closing every window ends it, and its shells with it.
import os
import pty
import signal
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

shells = []


def shell_in(folder):
    pid, _ = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.execvp("sleep", ["sleep", "600"])
    shells.append(pid)


def closed(window, _):
    window.destroy()
    if not [w for w in Gtk.Window.list_toplevels() if w.get_visible()]:
        Gtk.main_quit()
    return True


def main():
    for number, folder in enumerate(sys.argv[1:], 1):
        shell_in(folder)
        window = Gtk.Window(title="Term %d" % number)
        window.set_default_size(300, 200)
        window.connect("delete-event", closed)
        window.show_all()
    Gtk.main()
    for pid in shells:
        os.kill(pid, signal.SIGTERM)


main()
