#!/usr/bin/env python3
"""Checks that a shipped program carries nothing of the test machine's stand-ins.

Usage: standins_test.py OBJDUMP PROGRAM...   exit 1 when a program imports a stand-in library,
has a symbol of the stand-ins (when it has symbols at all), or holds their names in its bytes
(or when its import table cannot be read).

The stand-ins (standins/: the servers, and the engine and catalog under them) are built beside
the Windows programs for their tests only; a program that linked any of them would reach a stand-in
SQL Server or COM+ catalog instead of the real one.
"""
import re
import subprocess
import sys
from pathlib import Path

DLL_NAME = re.compile(r"^\s*DLL Name:\s*(\S+)\s*$", re.MULTILINE)
# The stand-in libraries and the engine the SQL Server stand-in builds on.
FORBIDDEN_LIBRARY = re.compile(r"standin|sqlite", re.IGNORECASE)
# Names in the stand-ins' code: their classes, the T-SQL translator of the SQL Server stand-in
# engine and the SQLite functions under it.
FORBIDDEN_NAME = re.compile(r"[Ss]tandin|STANDIN|[Ss]qlite|SQLITE|Tsql")
# Texts of theirs that a program holds even without symbols (their names, their sources' paths in
# debugging information, SQLite's file header), as ASCII or UTF-16.
FORBIDDEN_TEXTS = ["Standin", "STANDIN", "standin", "sqlite3_", "SQLite format"]


def objdump(tool, option, program):
    return subprocess.run([tool, option, program], check=True, capture_output=True,
                          text=True, errors="replace").stdout


def symbol_names(listing):
    # objdump -t lists one symbol a line with its name last; "no symbols" leaves no such line.
    return [line.split()[-1] for line in listing.splitlines()
            if line.startswith("[") and line.split()]


def problems(tool, program):
    found = []
    libraries = [name.lower() for name in DLL_NAME.findall(objdump(tool, "-p", program))]
    if "kernel32.dll" not in libraries:
        return [f"no import table read (objdump listed {libraries})"]
    found += [f"imports {library}" for library in libraries if FORBIDDEN_LIBRARY.search(library)]
    found += [f"has the symbol {name}" for name in symbol_names(objdump(tool, "-t", program))
              if FORBIDDEN_NAME.search(name)]
    data = Path(program).read_bytes()
    for text in FORBIDDEN_TEXTS:
        for encoding in ("ascii", "utf-16-le"):
            if text.encode(encoding) in data:
                found.append(f"holds the text {text!r} ({encoding})")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    tool, programs = argv[1], argv[2:]
    failed = False
    for program in programs:
        for problem in problems(tool, program):
            print(f"{Path(program).name}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
