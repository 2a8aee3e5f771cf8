#!/usr/bin/env python3
"""Checks that the unwinder can find the table entry of every function of a Windows program.

Usage: unwind_tables_test.py PROGRAM...   exit 1 when a program has an entry that is empty or
overlaps another (or its tables cannot be read).

An exception reaches its handler only if the unwinder finds the table entry of each frame on
the way. Both find it by a binary search over the entries' start addresses: the 32-bit programs
in the DWARF call-frame entries of .eh_frame (sorted by the runtime when first needed), the
64-bit ones in the function table of .pdata. An empty entry that starts where another one does
can take the other's place in the search, and an exception thrown in that function then ends
the program. Every entry must cover some code and no two may share an address.
"""
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from pe_image import Bad, pe_headers, u16, u32  # noqa: E402

I386, AMD64 = 0x14C, 0x8664


def section(image, sections, name):
    """(virtual address, bytes) of the named section, or None."""
    pe = u32(image, 0x3C)
    symbols, count = u32(image, pe + 12), u32(image, pe + 16)
    table = pe + 24 + u16(image, pe + 20)
    for i, (address, size, raw) in enumerate(sections):
        short = image[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("latin-1")
        if short.startswith("/"):
            # A long name lies in the string table after the symbols.
            at = symbols + 18 * count + int(short[1:])
            end = image.find(b"\0", at)
            short = image[at:end].decode("latin-1") if at < len(image) and end > 0 else ""
        if short == name:
            stored = min(size, u32(image, table + 40 * i + 16))
            if raw + stored > len(image):
                raise Bad(f"{name} past the end")
            return address, image[raw:raw + stored]
    return None


def leb(data, at, signed=False):
    value = shift = 0
    while True:
        if at >= len(data) or shift > 63:
            raise Bad("call-frame number past its entry")
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            if signed and byte & 0x40:
                value -= 1 << shift
            return value, at


def pointer(data, at, encoding, address):
    """(value, next offset) of a pointer in the call-frame encoding."""
    forms = {0x00: "<I", 0x02: "<H", 0x03: "<I", 0x0A: "<h", 0x0B: "<i"}
    form = forms.get(encoding & 0x0F)
    if form is None or at + struct.calcsize(form) > len(data):
        raise Bad(f"call-frame pointer encoding {encoding:#x}")
    value = struct.unpack_from(form, data, at)[0]
    if encoding & 0x70 == 0x10:
        value += address + at
    elif encoding & 0x70:
        raise Bad(f"call-frame pointer base {encoding:#x}")
    return value & 0xFFFFFFFF, at + struct.calcsize(form)


def cie_encoding(data, at, end, address):
    """The encoding of the code addresses of the entries that use this CIE."""
    version = data[at]
    augmentation_end = data.find(b"\0", at + 1, end)
    if augmentation_end < 0:
        raise Bad("CIE without its augmentation")
    augmentation = data[at + 1:augmentation_end].decode("latin-1")
    at = leb(data, augmentation_end + 1)[1]
    at = leb(data, at, signed=True)[1]
    at = at + 1 if version == 1 else leb(data, at)[1]
    if not augmentation.startswith("z"):
        return 0
    at = leb(data, at)[1]
    for letter in augmentation[1:]:
        if letter == "R":
            return data[at]
        if letter == "L":
            at += 1
        elif letter == "P":
            at = pointer(data, at + 1, data[at], address)[1]
        else:
            raise Bad(f"unknown CIE augmentation {augmentation}")
    return 0


def frame_ranges(image, sections):
    """[(start, end)] of the call-frame entries up to the terminator the runtime stops at."""
    found = section(image, sections, ".eh_frame")
    if found is None:
        raise Bad("no .eh_frame")
    address, data = found
    encodings, ranges, at = {}, [], 0
    while at + 4 <= len(data):
        length = u32(data, at)
        if length == 0:
            return ranges
        end = at + 4 + length
        if length == 0xFFFFFFFF or end > len(data):
            raise Bad(f"call-frame entry at {at} past the end")
        cie = u32(data, at + 4)
        if cie == 0:
            encodings[at] = cie_encoding(data, at + 8, end, address)
        else:
            encoding = encodings.get(at + 4 - cie)
            if encoding is None:
                raise Bad(f"call-frame entry at {at} names no CIE")
            start, after = pointer(data, at + 8, encoding, address)
            size = pointer(data, after, encoding & 0x0F, 0)[0]
            ranges.append((start, start + size))
        at = end
    raise Bad(".eh_frame without its terminator")


def function_ranges(image, optional, sections):
    """[(start, end)] of the function table, in its order."""
    directory = optional + 112 + 3 * 8
    table, size = u32(image, directory), u32(image, directory + 4)
    for address, length, raw in sections:
        if address <= table < address + length:
            at = raw + table - address
            return [(u32(image, at + 12 * i), u32(image, at + 12 * i + 4))
                    for i in range(size // 12)]
    raise Bad("no function table")


def problems(program):
    image = Path(program).read_bytes()
    machine, _, optional, sections = pe_headers(image)
    if machine == I386:
        ranges = sorted(frame_ranges(image, sections))
    elif machine == AMD64:
        ranges = function_ranges(image, optional, sections)
    else:
        raise Bad(f"unknown machine {machine:#x}")
    if not ranges:
        raise Bad("no table entries")
    found = [f"empty entry at {start:#x}" for start, end in ranges if end <= start]
    found += [f"entry at {b[0]:#x} overlaps the one at {a[0]:#x}"
              for a, b in zip(ranges, ranges[1:]) if b[0] < a[1] or b[0] == a[0]]
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    for program in argv[1:]:
        name = Path(program).name
        try:
            found = problems(program)
        except (Bad, OSError) as error:
            found = [f"tables not read: {error}"]
        for problem in found:
            print(f"{name}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
