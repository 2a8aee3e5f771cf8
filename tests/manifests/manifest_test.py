#!/usr/bin/env python3
"""Checks the application manifest embedded in every Windows program of a build.

Usage: manifest_test.py PROGRAM...   the programs of one Windows build (exit 1 when a check fails)

Each program must hold exactly one manifest, resource 1 of type RT_MANIFEST, that is well-formed
XML and declares: the execution level of the table below with uiAccess="false", the five
supported systems, the Common Controls 6 dependency exactly when the program shows windows, and
per-monitor DPI awareness exactly for the programs that scale their windows themselves (the others
are drawn at 96 DPI and left to the system to stretch). Wine does not
stop a program for its execution level, so this is where a wrong or missing one shows.

The resources are read with the tests' small PE reader (tests/support/pe_image.py).
"""
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from pe_image import Bad, check_files_of_one_build, pe_headers, resource_directory_entry, resource_entries  # noqa: E402

RT_MANIFEST = 24
BOTH = {"x64", "x32"}
ADMIN, INVOKER = "requireAdministrator", "asInvoker"

# File name: (execution level, shows windows, DPI-aware, builds that make it).
PROGRAMS = {
    "Hexamoor_x64.exe": (ADMIN, True, True, {"x64"}),
    "Hexamoor_x32.exe": (ADMIN, True, True, {"x32"}),
    "Lanmore.exe": (ADMIN, True, True, {"x32"}),
    "UnInstall_ZORVATEK.exe": (ADMIN, True, True, BOTH),
    "Deskpad.exe": (INVOKER, True, False, BOTH),
    "ZORVATEKAgent.exe": (INVOKER, True, False, BOTH),
    "Hostpanel.exe": (INVOKER, True, False, BOTH),
    "HostpanelSvc_ToDo.exe": (INVOKER, False, False, BOTH),
    "HostpanelSvc_Backup.exe": (INVOKER, False, False, BOTH),
    "installreport.exe": (INVOKER, False, False, BOTH),
    "hexkit.exe": (INVOKER, False, False, BOTH),
}

SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}
COMMON_CONTROLS = {
    "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
    "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df",
}
# Per monitor (version 2 where the system has it), in the two elements the systems read.
DPI_SETTINGS = {
    "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware": "true/pm",
    "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness":
        "PerMonitorV2,PerMonitor",
}
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"


def manifest_in(entries):
    """The one manifest among resource entries."""
    manifests = [(name, data) for kind, name, _, data in entries if kind == RT_MANIFEST]
    if not manifests:
        raise Bad("no manifest (no RT_MANIFEST resource)")
    if [name for name, _ in manifests] != [1]:
        raise Bad(f"manifest resources {[name for name, _ in manifests]}, expected one, 1")
    return manifests[0][1]


def local_name(tag):
    return tag.rpartition("}")[2]


def check_manifest(text, level, windows, dpi_aware=False):
    """Raises Bad naming the first way the manifest text differs from what is expected."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise Bad(f"not well-formed XML: {error}") from None
    if root.tag != ASM_V1 + "assembly" or root.get("manifestVersion") != "1.0":
        raise Bad(f"root {root.tag} is not an assembly of manifest version 1.0")

    levels = root.findall(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                          f"{ASM_V3}requestedExecutionLevel")
    if len(levels) != 1:
        raise Bad(f"{len(levels)} requestedExecutionLevel elements, expected one")
    if levels[0].get("level") != level:
        raise Bad(f"execution level {levels[0].get('level')}, expected {level}")
    if levels[0].get("uiAccess") != "false":
        raise Bad(f"uiAccess {levels[0].get('uiAccess')}, expected false")

    systems = [os.get("Id") for os in
               root.findall(f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/"
                            f"{COMPATIBILITY}supportedOS")]
    if sorted(systems) != sorted(SUPPORTED_OS):
        raise Bad(f"supported systems {sorted(systems)}, expected {sorted(SUPPORTED_OS)}")

    dependencies = [identity.attrib for identity in
                    root.findall(f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/"
                                 f"{ASM_V1}assemblyIdentity")]
    controls = [d for d in dependencies if d.get("name") == COMMON_CONTROLS["name"]]
    if not windows and controls:
        raise Bad("a program without windows depends on the common controls")
    if windows:
        if len(controls) != 1:
            raise Bad(f"{len(controls)} common controls dependencies, expected one")
        differing = {key: controls[0].get(key) for key, value in COMMON_CONTROLS.items()
                     if controls[0].get(key) != value}
        if differing:
            raise Bad(f"common controls dependency differs in {differing}")

    check_dpi_settings(root, dpi_aware)


def check_dpi_settings(root, dpi_aware):
    aware = [e for e in root.iter() if local_name(e.tag) in ("dpiAware", "dpiAwareness")]
    if not dpi_aware:
        if aware:
            raise Bad(f"declares {[local_name(e.tag) for e in aware]}: "
                      "its windows are not drawn for other DPI")
        return
    settings = root.findall(f"{ASM_V3}application/{ASM_V3}windowsSettings/*")
    found = {e.tag: (e.text or "").strip() for e in settings if e.tag in DPI_SETTINGS}
    if len(aware) != len(DPI_SETTINGS) or found != DPI_SETTINGS:
        raise Bad(f"DPI settings {found}, expected {DPI_SETTINGS}")


def check_program(path, image, level, windows, dpi_aware):
    try:
        check_manifest(manifest_in(resource_entries(image)), level, windows, dpi_aware)
    except Bad as error:
        raise Bad(f"{path.name}: {error}") from None


class Programs(unittest.TestCase):
    paths = []

    def test_each_program_of_the_build_has_its_manifest(self):
        def check(path, image):
            level, windows, dpi_aware, _ = PROGRAMS[path.name]
            check_program(path, image, level, windows, dpi_aware)

        check_files_of_one_build(self, self.paths,
                                 {name: made_in for name, (_, _, _, made_in) in PROGRAMS.items()},
                                 check, "a program without an expected manifest")


# A good manifest of each kind, and the changes each check must notice.
GOOD = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3"><security><requestedPrivileges>
    <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
  </requestedPrivileges></security></trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1"><application>
    <supportedOS Id="{e2011457-1546-43c5-a5fe-008deee3d3f0}"/>
    <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
    <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
    <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
    <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
  </application></compatibility>
  <dependency><dependentAssembly>
    <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
  </dependentAssembly></dependency>
</assembly>"""
WINDOWLESS = GOOD[:GOOD.index("  <dependency>")] + "</assembly>"
DPI_BLOCK = """  <application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>
    <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
    <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">
      PerMonitorV2,PerMonitor</dpiAwareness>
  </windowsSettings></application>
"""
DPI_AWARE = GOOD.replace("</assembly>", DPI_BLOCK + "</assembly>")


class Checks(unittest.TestCase):
    def test_the_good_manifests_pass(self):
        check_manifest(GOOD, INVOKER, True)
        check_manifest(WINDOWLESS, INVOKER, False)
        check_manifest(DPI_AWARE, INVOKER, True, dpi_aware=True)

    def test_each_fault_of_the_dpi_settings_is_found(self):
        awareness = DPI_AWARE[DPI_AWARE.index("    <dpiAwareness"):
                              DPI_AWARE.index("</dpiAwareness>") + len("</dpiAwareness>")]
        cases = [
            ("none", GOOD, "DPI settings {}"),
            ("system DPI only", DPI_AWARE.replace("true/pm", "true"), "DPI settings"),
            ("per monitor 1 only", DPI_AWARE.replace("PerMonitorV2,PerMonitor", "PerMonitor"),
             "DPI settings"),
            ("unaware", DPI_AWARE.replace("PerMonitorV2,PerMonitor", "unaware"), "DPI settings"),
            ("no dpiAwareness", DPI_AWARE.replace(awareness, ""), "DPI settings"),
            ("dpiAware in the 2016 namespace", DPI_AWARE.replace(
                "SMI/2005/WindowsSettings", "SMI/2016/WindowsSettings"), "DPI settings"),
            ("settings outside the application element", GOOD.replace(
                "</assembly>", DPI_BLOCK.replace("<application", "<other").replace(
                    "</application>", "</other>") + "</assembly>"), "DPI settings"),
            ("twice", DPI_AWARE.replace("</assembly>", DPI_BLOCK + "</assembly>"),
             "DPI settings"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                with self.assertRaises(Bad) as raised:
                    check_manifest(text, INVOKER, True, dpi_aware=True)
                self.assertIn(message, str(raised.exception))

    def test_each_fault_is_found(self):
        cases = [
            ("not closed", GOOD[:-3], True, "not well-formed"),
            ("another root", GOOD.replace("<assembly ", "<assemblies ").replace(
                "</assembly>", "</assemblies>"), True, "root"),
            ("wrong level", GOOD.replace(INVOKER, ADMIN), True, "execution level"),
            ("highest available", GOOD.replace(INVOKER, "highestAvailable"), True,
             "execution level"),
            ("no level", GOOD.replace(' level="asInvoker"', ""), True, "execution level"),
            ("trust in another namespace", GOOD.replace("asm.v3", "asm.v9"), True,
             "0 requestedExecutionLevel"),
            ("ui access", GOOD.replace('uiAccess="false"', 'uiAccess="true"'), True,
             "uiAccess"),
            ("no ui access", GOOD.replace(' uiAccess="false"', ""), True, "uiAccess"),
            ("a system missing", GOOD.replace(
                '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>', ""), True,
             "supported systems"),
            ("a system mistyped", GOOD.replace("35138b9a", "35138b9b"), True,
             "supported systems"),
            ("no compatibility", GOOD.replace("compatibility.v1", "compatibility.v2"), True,
             "supported systems"),
            ("no common controls", WINDOWLESS, True, "0 common controls"),
            ("common controls 5", GOOD.replace('version="6.0.0.0"', 'version="5.82.0.0"'), True,
             "version"),
            ("another key", GOOD.replace("6595b64144ccf1df", "0000000000000000"), True,
             "publicKeyToken"),
            ("one architecture", GOOD.replace('processorArchitecture="*"',
                                              'processorArchitecture="x86"'), True,
             "processorArchitecture"),
            ("controls without windows", GOOD, False, "without windows"),
            ("dpi aware", GOOD.replace(
                "</assembly>", '<application xmlns="urn:schemas-microsoft-com:asm.v3">'
                '<windowsSettings><dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/'
                'WindowsSettings">true</dpiAware></windowsSettings></application></assembly>'),
             True, "dpiAware"),
            ("per-monitor aware", DPI_AWARE, True, "dpiAware"),
        ]
        for what, text, windows, message in cases:
            with self.subTest(what):
                with self.assertRaises(Bad) as raised:
                    check_manifest(text, INVOKER, windows)
                self.assertIn(message, str(raised.exception))

    def test_a_manifest_other_than_one_resource_1_is_refused(self):
        cases = [
            ("none", [(3, 1, 1033, b"icon")], "no manifest"),
            ("another id", [(RT_MANIFEST, 2, 1033, GOOD)], "[2]"),
            ("a name", [(RT_MANIFEST, "APP", 1033, GOOD)], "['APP']"),
            ("two languages", [(RT_MANIFEST, 1, 1033, GOOD), (RT_MANIFEST, 1, 2052, GOOD)],
             "[1, 1]"),
            ("two ids", [(RT_MANIFEST, 1, 1033, GOOD), (RT_MANIFEST, 2, 1033, GOOD)], "[1, 2]"),
        ]
        for what, entries, message in cases:
            with self.subTest(what):
                with self.assertRaises(Bad) as raised:
                    manifest_in(entries)
                self.assertIn(message, str(raised.exception))

    def test_a_built_program_with_a_lowered_level_or_without_resources_fails(self):
        path = next((p for p in Programs.paths if PROGRAMS.get(p.name, ("",))[0] == ADMIN), None)
        if path is None:
            self.skipTest("no program of the build that requires the administrator")
        image = path.read_bytes()
        check_program(path, image, ADMIN, True, True)
        level = b'level="requireAdministrator"'
        at = image.find(level)
        self.assertGreater(at, 0)
        # Of the same length, padded with blanks (which XML allows between attributes).
        lowered = image[:at] + b'level="asInvoker"'.ljust(len(level)) + image[at + len(level):]
        with self.assertRaisesRegex(Bad, "execution level asInvoker, expected"):
            check_program(path, lowered, ADMIN, True, True)
        with self.assertRaisesRegex(Bad, "no manifest"):
            check_program(path, without_resources(image), ADMIN, True, True)


def without_resources(image):
    """The image with its resource directory entry emptied."""
    entry = resource_directory_entry(image, pe_headers(image)[2])
    return image[:entry] + bytes(8) + image[entry + 8:]


def main(argv):
    Programs.paths = [Path(arg) for arg in argv[1:]]
    if not Programs.paths:
        print(__doc__, file=sys.stderr)
        return 2
    result = unittest.main(argv=argv[:1], exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
