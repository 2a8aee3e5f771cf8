#!/usr/bin/env python3
"""Writes an OLE compound file (version 3, 512-byte sectors) holding one stream below the
mini-stream cutoff, as the spreadsheet add-in workbook's container.

Usage: make_compound.py OUT STREAM_NAME CONTENT_FILE

Sectors: 0 the allocation table, 1 the directory, 2 the mini allocation table, 3 on the mini
stream, in which the stream's data lies in 64-byte mini sectors.
"""
import struct
import sys
from pathlib import Path

SECTOR, MINI_SECTOR, CUTOFF = 512, 64, 4096
FREE, END, FAT_SECTOR, NO_STREAM = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF


def chain(first, count, total):
    """An allocation table of total entries in which count entries from first form one chain."""
    entries = [FREE] * total
    for i in range(first, first + count):
        entries[i] = i + 1 if i + 1 < first + count else END
    return entries


def directory_entry(name, kind, child, start, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    return struct.pack("<64sHBBIII16sIQQIQ", encoded, len(encoded), kind, 1 if name else 0,
                       NO_STREAM, NO_STREAM, child, b"\0" * 16, 0, 0, 0, start, size)


def compound_file(stream_name, data):
    if len(data) >= CUTOFF or not 0 < len(stream_name) < 32:
        raise ValueError("one stream below 4096 bytes with a name of 1 to 31 characters")
    mini_sectors = max(1, -(-len(data) // MINI_SECTOR))
    mini_stream = data.ljust(mini_sectors * MINI_SECTOR, b"\0")
    stream_sectors = -(-len(mini_stream) // SECTOR)
    fat = chain(3, stream_sectors, SECTOR // 4)
    fat[0], fat[1], fat[2] = FAT_SECTOR, END, END
    minifat = chain(0, mini_sectors, SECTOR // 4)
    directory = (directory_entry("Root Entry", 5, 1, 3, len(mini_stream))
                 + directory_entry(stream_name, 2, NO_STREAM, 0, len(data))
                 + directory_entry("", 0, NO_STREAM, 0, 0) * 2)
    header = (b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
              + struct.pack("<HHHHH6sIIIIIIIII", 0x3E, 3, 0xFFFE, 9, 6, b"\0" * 6, 0, 1, 1, 0,
                            CUTOFF, 2, 1, END, 0)
              + struct.pack("<109I", 0, *([FREE] * 108)))
    return (header + struct.pack("<128I", *fat) + directory + struct.pack("<128I", *minifat)
            + mini_stream.ljust(stream_sectors * SECTOR, b"\0"))


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    out = Path(argv[1])
    made = compound_file(argv[2], Path(argv[3]).read_bytes())
    partial = out.with_name(out.name + ".part")
    partial.write_bytes(made)
    partial.replace(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
