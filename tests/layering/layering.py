#!/usr/bin/env python3
"""Checks that no source file includes across the layers of the tree.

Usage: layering.py ROOT   prints one line per wrong include; exit 1 when there is one.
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
    # Adapters implement ports; the data toolkit's connection texts serve the database ones.
    "platform/headless/": ("core/", "platform/port/", "platform/headless/"),
    "platform/native/": ("core/", "platform/port/", "platform/native/"),
    "platform/win32/": ("core/", "platform/port/", "toolkit/data/", "platform/win32/"),
    "platform/sandbox/": ("core/", "platform/port/", "toolkit/data/", "platform/sandbox/"),
    "platform/bind/": ("core/", "platform/port/", "platform/bind/", "platform/win32/",
                       "platform/native/", "platform/headless/"),
}
# Files of these folders may include the system's platform headers.
SYSTEM_ALLOWED = ("platform/win32/", "platform/native/", "platform/sandbox/", "platform/bind/",
                  "core/codepage/")


def layer_of(path):
    for folder in sorted(ALLOWED, key=len, reverse=True):
        if path.startswith(folder):
            return folder
    return None


# The top folders of the tree: an include that starts with one of them is one of ours.
OURS = {"core", "platform", "toolkit", "foundation", "database", "integration", "installer",
        "launcher", "payloads", "standins", "tools", "tests", "bench"}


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
        if layer is None:
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if PLATFORM_HEADERS.match(target) and not path.startswith(SYSTEM_ALLOWED):
                    found.append(f"{path}: includes the system header <{target}>")
                continue
            if target.split("/")[0] not in OURS:
                continue
            if not target.startswith(ALLOWED[layer]):
                found.append(f"{path}: includes {target} across the layers")
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = violations(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
