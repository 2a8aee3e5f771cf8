#!/usr/bin/env python3
"""Checks the payload store embedded in the installer programs of the Windows builds.

Usage: payload_store_test.py HEXAMOOR_X64 HEXAMOOR_X32   exit 1 when a program's manifest or
payloads are not what the installer relies on; 77 (skipped) when neither Windows build has been
configured. A program whose build folder is configured must exist.

The resources are read with the tests' small PE reader (tests/support/pe_image.py).
"""
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from pe_image import Bad, field, pe_headers, resource_entries, u16, u32  # noqa: E402

SKIPPED = 77
TAG_MARKER = 1234567890
MACHINES = {"x64": 0x8664, "x32": 0x14C}

# The manifest of the 64-bit build; the 32-bit one differs in its driver and adds Auxserv.dll.
MANIFEST_X64 = [
    ("celldrv2.dll", 0), ("SeedData.dat", 0), ("Hubcore.dll", 2), ("DbRoutines.sql", 0),
    ("SampleData.dat", 0), ("GridDoc.ico", 0), ("GridApp.ico", 0), ("Deskpad.exe", 0),
    ("Formulary.dat", 0), ("NavSet1.dat", 0), ("NavSet1B.dat", 0), ("NavSet1C.dat", 0),
    ("NavSet2.dat", 0), ("NavSet2B.dat", 0), ("NavSet2C.dat", 0), ("Img1.dat", 0),
    ("Img2.dat", 0), ("Sheetlink.dll", 1), ("Sheetcalc.dll", 1), ("Guidebook.chm", 0),
    ("Calcpack.xla", 0), ("ZORVATEKAgent.exe", 0), ("ZORVATEKPC.dll", 1),
    ("ZORVATEKWebConsole.ocx", 1), ("Hostpanel.exe", 0), ("HostpanelSvc_Backup.exe", 0),
    ("HostpanelSvc_ToDo.exe", 0), ("UnInstall_ZORVATEK.exe", 0), ("renewkit.xdll", 0),
    ("zint.dll", 0),
]
MANIFEST_X32 = [("celldrv1.dll", 0)] + MANIFEST_X64[1:24] + [("Auxserv.dll", 2)] + MANIFEST_X64[24:]


# PE images.

def resources(image):
    """{(type, name): bytes} of the image's resources, names upper-cased, numbers as "#n"."""
    def name_of(value):
        return f"#{value}" if isinstance(value, int) else value.upper()
    return {(name_of(kind), name_of(name)): data for kind, name, _, data in resource_entries(image)}


# Payload containers and data packets.

def expand(container, what):
    """The data of an untagged payload container made at the fastest level."""
    if container[:2] != b"\x78\x01":
        raise Bad(f"{what}: not a fastest-level zlib stream ({container[:2].hex()})")
    try:
        inner = zlib.decompress(container)
    except zlib.error as error:
        raise Bad(f"{what}: {error}") from None
    marker, size = u32(inner, 0), field(inner, 4, "<i")
    if marker == TAG_MARKER:
        raise Bad(f"{what}: carries a tag")
    if marker != int(size * 2.6) & 0xFFFFFFFF or len(inner) != 8 + size:
        raise Bad(f"{what}: marker {marker} and size {size} do not fit {len(inner) - 8} bytes")
    return inner[8:]


def packet_rows(packet, what):
    """(field names and types, rows as lists of values or None) of a data packet."""
    if packet[:4] != b"VKDP" or u16(packet, 4) != 1:
        raise Bad(f"{what}: not a data packet")
    count, at, fields = u16(packet, 6), 8, []
    for _ in range(count):
        length = u16(packet, at)
        name = packet[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        at += 2 + 2 * length
        fields.append((name, packet[at], field(packet, at + 2, "<i")))
        at += 6
    rows = []
    row_count, at = u32(packet, at), at + 4
    if row_count > len(packet):
        raise Bad(f"{what}: more rows than bytes")
    null_bytes = (count + 7) // 8
    for _ in range(row_count):
        nulls, at, row = packet[at:at + null_bytes], at + null_bytes, []
        for i, (_, kind, _) in enumerate(fields):
            if nulls[i // 8] & (1 << (i % 8)):
                row.append(None)
            elif kind in (1, 2, 7, 8):
                length = u32(packet, at)
                width = length if kind == 8 else 2 * length
                value = packet[at + 4:at + 4 + width]
                if len(value) != width:
                    raise Bad(f"{what}: value past the end")
                row.append(value if kind == 8 else value.decode("utf-16-le"))
                at += 4 + width
            elif kind in (3, 4, 6):
                row.append(packet[at:at + 8])
                at += 8
            elif kind == 5:
                row.append(packet[at:at + 1])
                at += 1
            else:
                raise Bad(f"{what}: unknown field type {kind}")
        rows.append(row)
    if at != len(packet):
        raise Bad(f"{what}: bytes after the last row")
    return fields, rows


# OLE compound files.

def compound_streams(data, what):
    """{name: bytes} of the streams below the root of a version 3 compound file."""
    if data[:8] != b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" or u16(data, 0x1E) != 9:
        raise Bad(f"{what}: not a compound file with 512-byte sectors")
    fat_sectors = u32(data, 0x2C)
    fat = []
    for i in range(min(fat_sectors, 109)):
        start = 512 + 512 * u32(data, 0x4C + 4 * i)
        fat += struct.unpack_from("<128I", data[start:start + 512].ljust(512, b"\xFF"))

    def read_chain(first, table, sector_size, source, base):
        out, sector, seen = b"", first, set()
        while sector < 0xFFFFFFFA:
            if sector in seen or sector >= len(table):
                raise Bad(f"{what}: broken sector chain")
            seen.add(sector)
            at = base + sector * sector_size
            out += source[at:at + sector_size]
            sector = table[sector]
        return out

    directory = read_chain(u32(data, 0x30), fat, 512, data, 512)
    minifat_raw = read_chain(u32(data, 0x3C), fat, 512, data, 512)
    minifat = list(struct.unpack_from(f"<{len(minifat_raw) // 4}I", minifat_raw))
    cutoff = u32(data, 0x38)
    entries = [directory[i:i + 128] for i in range(0, len(directory) - 127, 128)]
    root = entries[0]
    if root[0x42] != 5:
        raise Bad(f"{what}: first directory entry is not the root")
    mini_stream = read_chain(u32(root, 0x74), fat, 512, data, 512)
    streams, visited = {}, set()
    pending = [u32(root, 0x4C)]
    while pending:
        index = pending.pop()
        if index == 0xFFFFFFFF:
            continue
        if index >= len(entries) or index in visited:
            raise Bad(f"{what}: directory entry out of range or visited twice")
        visited.add(index)
        entry = entries[index]
        name = entry[:max(0, u16(entry, 0x40) - 2)].decode("utf-16-le")
        size = u32(entry, 0x78)
        if entry[0x42] == 2:
            if size < cutoff:
                body = read_chain(u32(entry, 0x74), minifat, 64, mini_stream, 0)
            else:
                body = read_chain(u32(entry, 0x74), fat, 512, data, 512)
            if len(body) < size:
                raise Bad(f"{what}: stream {name} shorter than its size")
            streams[name] = body[:size]
        pending += [u32(entry, 0x44), u32(entry, 0x48)]
    return streams


# What each payload holds.

def check_pe(data, bitness, what, library):
    machine, characteristics, _, _ = pe_headers(data)
    if machine != MACHINES[bitness]:
        raise Bad(f"{what}: machine {machine:#x}, expected {MACHINES[bitness]:#x}")
    if bool(characteristics & 0x2000) != library:
        raise Bad(f"{what}: {'not ' if library else ''}a library")


def check_payload(name, data, bitness, expanded_sql):
    """Checks the data of a payload's resource, expanded once."""
    lower = name.lower()
    what = f"{bitness} {name}"
    if lower.startswith("celldrv"):
        check_pe(expand(data, what + " (inner)"), bitness, what, True)
    elif lower in ("seeddata.dat", "sampledata.dat", "formulary.dat"):
        packet_rows(expand(data, what + " (inner)"), what)
    elif lower.startswith("navset"):
        # Written as stored: the resource is the installed file, and one expansion of it, the
        # one the application makes, gives the packet.
        packet_rows(data, what)
    elif lower in ("img1.dat", "img2.dat"):
        if not expand(data, what + " (inner)").startswith(b"\x89PNG\r\n\x1a\n"):
            raise Bad(f"{what}: not a PNG inside")
    elif lower == "renewkit.xdll":
        if expand(data, what + " (inner)") != expanded_sql:
            raise Bad(f"{what}: not the change script DbRoutines.sql")
    elif lower == "dbroutines.sql":
        if not data.startswith(b"\xFF\xFE") or len(data) < 4:
            raise Bad(f"{what}: not UTF-16 text with a byte-order mark")
    elif lower == "griddoc.ico":
        fields, rows = packet_rows(data, what)
        if [(f[0], f[1], f[2]) for f in fields] != [("sName", 1, 50), ("sFile", 8, 0)]:
            raise Bad(f"{what}: fields {fields}")
        if len(rows) < 12:
            raise Bad(f"{what}: {len(rows)} pictures")
        for picture, body in rows:
            if not (body.startswith(b"\x89PNG") and picture.endswith(".png")
                    or body.startswith(b"BM") and picture.endswith(".bmp")):
                raise Bad(f"{what}: {picture} is neither a PNG nor a BMP picture")
    elif lower == "gridapp.ico":
        if data[:4] != b"\0\0\1\0" or u16(data, 4) == 0:
            raise Bad(f"{what}: not an icon file")
    elif lower == "calcpack.xla":
        if not compound_streams(data, what):
            raise Bad(f"{what}: a compound file without a stream")
    elif lower == "guidebook.chm":
        if data:
            raise Bad(f"{what}: {len(data)} bytes, expected none")
    elif lower.endswith((".exe", ".dll", ".ocx")):
        check_pe(data, bitness, what, not lower.endswith(".exe"))
    else:
        raise Bad(f"{what}: no check for this payload")


def check_program(program, bitness, manifest):
    found = resources(Path(program).read_bytes())
    text = found.get(("INIFILE", "INSTALLFILEINI"))
    if text is None:
        raise Bad(f"{bitness}: no manifest InstallFileINI of type INIFile")
    expected = "".join(f"{name}={kind}\r\n" for name, kind in manifest).encode("ascii")
    if text != expected:
        raise Bad(f"{bitness}: manifest {text!r}\nexpected {expected!r}")
    stored = {name: data for (kind, name), data in found.items() if kind == "ZIPFILE"}
    wanted = {name.replace(".", "").upper(): name for name, _ in manifest}
    if set(stored) != set(wanted):
        raise Bad(f"{bitness}: payload resources {sorted(stored)}, expected {sorted(wanted)}")
    expanded_sql = expand(stored["DBROUTINESSQL"], f"{bitness} DbRoutines.sql")
    for resource, name in wanted.items():
        check_payload(name, expand(stored[resource], f"{bitness} {name}"), bitness, expanded_sql)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    checked, failed = 0, False
    for program, bitness, manifest in ((argv[1], "x64", MANIFEST_X64),
                                       (argv[2], "x32", MANIFEST_X32)):
        path = Path(program)
        if not path.exists() and not (path.parent.parent / "CMakeCache.txt").exists():
            print(f"{bitness}: the Windows build is not configured; not checked")
            continue
        checked += 1
        try:
            check_program(path, bitness, manifest)
            print(f"{bitness}: {len(manifest)} payloads and the manifest as expected")
        except (Bad, OSError) as error:
            print(error)
            failed = True
    if failed:
        return 1
    return 0 if checked else SKIPPED


if __name__ == "__main__":
    sys.exit(main(sys.argv))
