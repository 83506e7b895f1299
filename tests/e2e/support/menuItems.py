"""Prints the names in the menus of a process, as a screen reader reads them: a JSON line whenever they change."""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def names(node):
    if node.get_role() in (Atspi.Role.MENU, Atspi.Role.MENU_ITEM):
        yield node.get_name()
    for index in range(node.get_child_count()):
        yield from names(node.get_child_at_index(index))


def menu_of(process):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == process:
            # Names are cached, and the menu is relabelled while it is read.
            application.clear_cache()
            return list(names(application))
    return []


process = int(sys.argv[1])
shown = None
while True:
    try:
        menu = menu_of(process)
    except gi.repository.GLib.Error:
        menu = []
    if menu != shown:
        print(json.dumps({"menu": menu}, ensure_ascii=False), flush=True)
        shown = menu
    time.sleep(0.1)
