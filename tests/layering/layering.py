#!/usr/bin/env python3
"""Checks that no source file includes across the layers of the tree, and that no target of a
build outside the stand-ins' users links a stand-in.

Usage: layering.py ROOT           prints one line per wrong include; exit 1 when there is one.
       layering.py --links FILE   the same for the links of a build, FILE as Links.cmake writes
                                  it: one line per link, "TARGET FOLDER LINKED LINKED_FOLDER"
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)

# System headers that only the adapters (and what lies below the ports) may include.
PLATFORM_HEADERS = re.compile(r"^(windows|winsvc|winreg|shlobj|shobjidl|objbase|oleauto|ole2|"
                              r"commctrl|wincrypt|dpapi|tlhelp32|iconv|unistd|sqlite3)\.h$", re.I)

# Folder -> the folders of ours it may include from (besides itself). Folders not listed here
# (tests, tools, benchmarks, payload programs) may include anything.
ALLOWED = {
    "core/": ("core/",),
    "platform/port/": ("core/", "platform/port/"),
    "toolkit/": ("core/", "platform/port/", "toolkit/"),
    "foundation/": ("core/", "platform/port/", "toolkit/", "foundation/"),
    "database/": ("core/", "platform/port/", "toolkit/", "foundation/", "database/"),
    "integration/": ("core/", "platform/port/", "toolkit/", "foundation/", "integration/"),
    "installer/": ("core/", "platform/port/", "platform/bind/", "toolkit/", "foundation/",
                   "database/", "integration/", "installer/"),
    "launcher/": ("core/", "platform/port/", "platform/bind/", "toolkit/", "foundation/",
                  "integration/", "launcher/"),
    "uninstaller/": ("core/", "platform/port/", "platform/bind/", "toolkit/", "foundation/",
                     "database/", "integration/", "uninstaller/"),
    # Adapters implement ports; the data toolkit's connection texts serve the database ones.
    "platform/headless/": ("core/", "platform/port/", "platform/headless/"),
    "platform/native/": ("core/", "platform/port/", "platform/native/"),
    "platform/win32/": ("core/", "platform/port/", "toolkit/data/", "platform/win32/"),
    "platform/bind/": ("core/", "platform/port/", "platform/bind/", "platform/win32/",
                       "platform/native/", "platform/headless/"),
    # The stand-ins: the engine is portable; the COM servers and programs on it and on the COM+
    # catalog run on the Win32 adapters' text and file-system conversions and share the payload
    # COM servers' class objects and registration.
    "standins/engine/": ("core/", "platform/port/", "toolkit/data/", "standins/common/",
                         "standins/engine/"),
    "standins/": ("core/", "platform/port/", "toolkit/data/", "platform/win32/os/",
                  "payloads/comserver/", "standins/"),
}
# Only the stand-ins, the tests (fuzzing among them) and the benchmarks may include or link the
# stand-ins: a shipped program that did would reach a stand-in instead of the real server.
STANDINS = "standins/"
STANDIN_USERS = ("standins/", "tests/", "bench/")
# Files of these folders may include the system's platform headers.
SYSTEM_ALLOWED = ("platform/win32/", "platform/native/", "platform/bind/", "core/codepage/",
                  "standins/")


def layer_of(path):
    for folder in sorted(ALLOWED, key=len, reverse=True):
        if path.startswith(folder):
            return folder
    return None


# The top folders of the tree: an include that starts with one of them is one of ours.
OURS = {"core", "platform", "toolkit", "foundation", "database", "integration", "installer",
        "launcher", "uninstaller", "payloads", "standins", "tools", "tests", "bench"}


def violations(root):
    root = Path(root)
    found = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        path = file.relative_to(root).as_posix()
        if path.startswith(("build/", ".deps/", ".git/")):
            continue
        layer = layer_of(path)
        text = file.read_text(encoding="utf-8", errors="replace")
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if (layer and PLATFORM_HEADERS.match(target)
                        and not path.startswith(SYSTEM_ALLOWED)):
                    found.append(f"{path}: includes the system header <{target}>")
                continue
            if target.startswith(STANDINS) and not path.startswith(STANDIN_USERS):
                found.append(f"{path}: includes the stand-in {target}")
            elif layer and target.split("/")[0] in OURS and not target.startswith(ALLOWED[layer]):
                found.append(f"{path}: includes {target} across the layers")
    return found


def link_violations(lines):
    """The targets outside the stand-ins' users that link a stand-in target, directly or through
    other targets, from the lines of a links file."""
    folder_of, links = {}, {}
    for line in lines:
        if not line.strip():
            continue
        target, folder, linked, linked_folder = line.split()
        folder_of[target], folder_of[linked] = folder, linked_folder
        links.setdefault(target, set()).add(linked)
    found = []
    for target in sorted(links):
        if folder_of[target].startswith(STANDIN_USERS):
            continue
        seen, todo = set(), [target]
        while todo:
            for linked in links.get(todo.pop(), ()):
                if linked not in seen:
                    seen.add(linked)
                    todo.append(linked)
        for linked in sorted(seen):
            if folder_of[linked].startswith(STANDINS):
                found.append(f"{target} ({folder_of[target]}) links the stand-in {linked} "
                             f"({folder_of[linked]})")
    return found


def main(argv):
    if len(argv) == 3 and argv[1] == "--links":
        found = link_violations(Path(argv[2]).read_text(encoding="utf-8").splitlines())
    elif len(argv) == 2:
        found = violations(argv[1])
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
