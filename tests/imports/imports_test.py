#!/usr/bin/env python3
"""Checks that a setup program imports only libraries Windows always takes from its system folder.

Usage: imports_test.py OBJDUMP PROGRAM...   exit 1 when a program's import table names another
library (or cannot be read).

The setup programs are started from download folders. Windows looks for an imported library
in the program's own folder first unless the library is one of its known libraries (the
KnownDLLs of the session manager), so any other import could be a planted copy there. The
programs load other system libraries at run time from the system folder alone.
"""
import re
import subprocess
import sys
from pathlib import Path

# The known libraries of current Windows (HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\
# KnownDLLs), without the WoW64 and emulation layers no program imports.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll",
    "gdi32.dll", "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll",
    "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "wldap32.dll", "ws2_32.dll",
}

DLL_NAME = re.compile(r"^\s*DLL Name:\s*(\S+)\s*$", re.MULTILINE)


def imported_libraries(objdump, program):
    listing = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                             text=True).stdout
    return [name.lower() for name in DLL_NAME.findall(listing)]


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    objdump, programs = argv[1], argv[2:]
    failed = False
    for program in programs:
        name = Path(program).name
        libraries = imported_libraries(objdump, program)
        # Every program imports kernel32: without it the table was not read.
        if "kernel32.dll" not in libraries:
            print(f"{name}: no import table read (objdump listed {libraries})")
            failed = True
            continue
        for library in sorted(set(libraries) - KNOWN_DLLS):
            print(f"{name}: imports {library}, which Windows may take from the program's folder")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
