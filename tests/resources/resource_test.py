#!/usr/bin/env python3
"""Checks the version information and the icons embedded in the shipped files of a build.

Usage: resource_test.py VERSION FILE...   the build's project version and its shipped programs
                                          and libraries (exit 1 when a check fails)

Each file must hold one version resource (RT_VERSION 1) with the build's file and product
version in its fixed part and its strings, the suite's company and product names, its own
description and file name, and the file type of a program or a library. The programs with
windows of their own also hold group icon 1 with 16, 32 and 48 pixel bitmaps and a 256 pixel PNG.
The resources are read with the tests' small PE reader (tests/support/pe_image.py).
"""
import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from pe_image import Bad, check_files_of_one_build, field, pe_headers, resource_entries, u16, u32  # noqa: E402

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
BOTH = {"x64", "x32"}
ICON_SIZES = [16, 32, 48, 256]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
COMPANY, PRODUCT = "Velkor", "Tabvero"
VFT_APP, VFT_DLL = 1, 2

# File name: (description, has an icon, builds that make it).
FILES = {
    "Hexamoor_x64.exe": ("Tabvero Setup (64-bit)", True, {"x64"}),
    "Hexamoor_x32.exe": ("Tabvero Setup (32-bit)", True, {"x32"}),
    "Lanmore.exe": ("Tabvero Setup Launcher", True, {"x32"}),
    "UnInstall_ZORVATEK.exe": ("Tabvero Uninstaller", True, BOTH),
    "Deskpad.exe": ("Tabvero Client", False, BOTH),
    "ZORVATEKAgent.exe": ("Tabvero Report Agent", False, BOTH),
    "Hostpanel.exe": ("Tabvero Server Console", False, BOTH),
    "HostpanelSvc_ToDo.exe": ("Tabvero To-Do Service", False, BOTH),
    "HostpanelSvc_Backup.exe": ("Tabvero Backup Service", False, BOTH),
    "celldrv2.dll": ("Tabvero Data Source Driver", False, {"x64"}),
    "celldrv1.dll": ("Tabvero Data Source Driver", False, {"x32"}),
    "Hubcore.dll": ("Tabvero Server Components", False, BOTH),
    "Auxserv.dll": ("Tabvero Auxiliary Server Components", False, BOTH),
    "Sheetlink.dll": ("Tabvero Spreadsheet Link", False, BOTH),
    "Sheetcalc.dll": ("Tabvero Spreadsheet Functions", False, BOTH),
    "ZORVATEKPC.dll": ("Tabvero Client Library", False, BOTH),
    "ZORVATEKWebConsole.ocx": ("Tabvero Web Console Control", False, BOTH),
    "zint.dll": ("Tabvero Barcode Library", False, BOTH),
}


def aligned(at):
    return (at + 3) & ~3


def version_node(data, at):
    """(key, value bytes, children, end) of one node of a version resource at offset at."""
    length, value_length, kind = u16(data, at), u16(data, at + 2), u16(data, at + 4)
    end = at + length
    if length < 6 or end > len(data):
        raise Bad(f"version node of length {length} at {at} past the end")
    key_end = at + 6
    while u16(data, key_end) != 0:
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = aligned(key_end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_size]
    if value_at + value_size > end:
        raise Bad(f"version value of {key!r} past its node")
    children, child = [], aligned(value_at + value_size)
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = aligned(node[3])
    return key, value, children, end


def read_version(data):
    """(fixed file info fields, {string name: text}) of a version resource."""
    key, fixed, children, _ = version_node(data, 0)
    if key != "VS_VERSION_INFO":
        raise Bad(f"version resource key {key!r}")
    if len(fixed) != 52 or field(fixed, 0, "<I") != 0xFEEF04BD:
        raise Bad("no fixed file information")
    strings = {}
    for name, _, tables, _ in children:
        if name == "StringFileInfo":
            for _, _, entries, _ in tables:
                for text_key, text, _, _ in entries:
                    strings[text_key] = text.decode("utf-16-le").rstrip("\0")
    return struct.unpack("<13I", fixed), strings


def check_version(data, version, description, file_name, file_type):
    """Raises Bad naming the first way a version resource differs from what is expected."""
    fixed, strings = read_version(data)
    parts = [int(p) for p in version.split(".")] + [0]
    packed = [parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]]
    if list(fixed[2:4]) != packed or list(fixed[4:6]) != packed:
        raise Bad(f"fixed versions {fixed[2:6]}, expected {version}.0 twice")
    if fixed[9] != file_type:
        raise Bad(f"file type {fixed[9]}, expected {file_type}")
    expected = {
        "CompanyName": COMPANY, "ProductName": PRODUCT, "FileDescription": description,
        "FileVersion": f"{version}.0", "ProductVersion": version,
        "OriginalFilename": file_name, "InternalName": file_name.rpartition(".")[0],
    }
    differing = {key: strings.get(key) for key, value in expected.items()
                 if strings.get(key) != value}
    if differing:
        raise Bad(f"version strings differ in {differing}")
    if COMPANY not in strings.get("LegalCopyright", ""):
        raise Bad("no copyright of the company")


def check_icon(entries):
    """Raises Bad unless group icon 1 holds the four sizes, the largest as PNG."""
    groups = {name: data for kind, name, _, data in entries if kind == RT_GROUP_ICON}
    if 1 not in groups:
        raise Bad(f"no group icon 1 (groups {sorted(groups, key=str)})")
    group = groups[1]
    if u16(group, 0) != 0 or u16(group, 2) != 1:
        raise Bad("group icon 1 is no icon directory")
    icons = {name: data for kind, name, _, data in entries if kind == RT_ICON}
    sizes = []
    for i in range(u16(group, 4)):
        at = 6 + 14 * i
        size = group[at] or 256
        image = icons.get(u16(group, at + 12))
        if image is None:
            raise Bad(f"the {size} pixel image of the group is missing")
        if size >= 256:
            if image[:8] != PNG_SIGNATURE or field(image, 16, ">I") != 256:
                raise Bad("the 256 pixel image is no 256 pixel PNG")
        elif (u32(image, 0), u32(image, 4), u32(image, 8), u16(image, 14)) != (
                40, size, 2 * size, 32):
            raise Bad(f"the {size} pixel image is no 32-bit icon bitmap of that size")
        sizes.append(size)
    if sorted(sizes) != ICON_SIZES:
        raise Bad(f"icon sizes {sorted(sizes)}, expected {ICON_SIZES}")


def check_file(path, image, version):
    description, has_icon, _ = FILES[path.name]
    characteristics = pe_headers(image)[1]
    file_type = VFT_DLL if characteristics & 0x2000 else VFT_APP
    try:
        entries = resource_entries(image)
        versions = [(name, data) for kind, name, _, data in entries if kind == RT_VERSION]
        if [name for name, _ in versions] != [1]:
            raise Bad(f"version resources {[name for name, _ in versions]}, expected one, 1")
        check_version(versions[0][1], version, description, path.name, file_type)
        if has_icon:
            check_icon(entries)
    except Bad as error:
        raise Bad(f"{path.name}: {error}") from None


class Files(unittest.TestCase):
    version = ""
    paths = []

    def test_each_shipped_file_of_the_build_has_its_resources(self):
        check_files_of_one_build(self, self.paths,
                                 {name: made_in for name, (_, _, made_in) in FILES.items()},
                                 lambda path, image: check_file(path, image, self.version),
                                 "a file without expected resources")


def node(key, value=b"", children=(), text=False):
    """A version resource node as the resource compiler writes it."""
    head_size = 6 + 2 * (len(key) + 1)
    body = key.encode("utf-16-le") + b"\0\0"
    body += b"\0" * (aligned(head_size) - head_size) + value
    body += b"\0" * (aligned(len(body) + 6) - len(body) - 6)
    body += b"".join(c + b"\0" * (aligned(len(c)) - len(c)) for c in children)
    value_length = len(value) // 2 if text else len(value)
    return struct.pack("<HHH", 6 + len(body), value_length, 1 if text else 0) + body


def good_version(strings=None, fixed=None):
    values = {"CompanyName": COMPANY, "ProductName": PRODUCT, "FileDescription": "Tool",
              "FileVersion": "2.3.4.0", "ProductVersion": "2.3.4", "OriginalFilename": "tool.exe",
              "InternalName": "tool", "LegalCopyright": "Copyright (C) Velkor"}
    values.update(strings or {})
    table = node("040904B0", children=[
        node(k, (v + "\0").encode("utf-16-le"), text=True) for k, v in values.items()])
    info = [0xFEEF04BD, 0x10000, 2 << 16 | 3, 4 << 16, 2 << 16 | 3, 4 << 16, 0x3F, 0, 0x40004,
            VFT_APP, 0, 0, 0]
    for at, value in (fixed or {}).items():
        info[at] = value
    return node("VS_VERSION_INFO", struct.pack("<13I", *info),
                [node("StringFileInfo", children=[table])])


class Checks(unittest.TestCase):
    def test_a_good_version_passes(self):
        check_version(good_version(), "2.3.4", "Tool", "tool.exe", VFT_APP)

    def test_each_fault_is_found(self):
        cases = [
            ("another file version", good_version(fixed={2: 1 << 16}), "fixed versions"),
            ("another product version", good_version(fixed={5: 5 << 16}), "fixed versions"),
            ("a library's type", good_version(fixed={9: VFT_DLL}), "file type"),
            ("no fixed part", node("VS_VERSION_INFO"), "no fixed file information"),
            ("another key", good_version().replace("VS_VERSION_INFO".encode("utf-16-le"),
                                                   "VS_VERSION_INFX".encode("utf-16-le")),
             "key"),
            ("another company", good_version({"CompanyName": "Other"}), "CompanyName"),
            ("another product", good_version({"ProductName": "Other"}), "ProductName"),
            ("a string version", good_version({"ProductVersion": "1.0"}), "ProductVersion"),
            ("another file name", good_version({"OriginalFilename": "a.exe"}), "Original"),
            ("another description", good_version({"FileDescription": "Setup"}), "Description"),
            ("no copyright", good_version({"LegalCopyright": ""}), "copyright"),
            ("cut short", good_version()[:40], "past the end"),
        ]
        for name, data, message in cases:
            with self.subTest(case=name):
                with self.assertRaisesRegex(Bad, message):
                    check_version(data, "2.3.4", "Tool", "tool.exe", VFT_APP)


def icon_entries(sizes, png_at=256, drop=None):
    """Resource entries of a group icon 1 with images of the sizes given."""
    entries, group = [], struct.pack("<HHH", 0, 1, len(sizes))
    for number, size in enumerate(sizes, start=1):
        if size == png_at:
            image = PNG_SIGNATURE + struct.pack(">I4sII", 13, b"IHDR", size, size)
        else:
            image = struct.pack("<IiiHH", 40, size, 2 * size, 1, 32)
        group += struct.pack("<BBBBHHIH", size % 256, size % 256, 0, 0, 1, 32, len(image), number)
        if number != drop:
            entries.append((RT_ICON, number, 0, image))
    return entries + [(RT_GROUP_ICON, 1, 0, group)]


class IconChecks(unittest.TestCase):
    def test_a_good_icon_passes(self):
        check_icon(icon_entries(ICON_SIZES))

    def test_each_fault_is_found(self):
        cases = [
            ("no group", [e for e in icon_entries(ICON_SIZES) if e[0] != RT_GROUP_ICON],
             "no group icon 1"),
            ("no 48", icon_entries([16, 32, 256]), "icon sizes"),
            ("no 256", icon_entries([16, 32, 48]), "icon sizes"),
            ("256 as a bitmap", icon_entries(ICON_SIZES, png_at=None), "no 256 pixel PNG"),
            ("an image missing", icon_entries(ICON_SIZES, drop=2), "32 pixel image"),
        ]
        for name, entries, message in cases:
            with self.subTest(case=name):
                with self.assertRaisesRegex(Bad, message):
                    check_icon(entries)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        sys.exit(2)
    Files.version = sys.argv[1]
    Files.paths = [Path(p) for p in sys.argv[2:]]
    sys.exit(0 if unittest.main(argv=sys.argv[:1], exit=False).result.wasSuccessful() else 1)
