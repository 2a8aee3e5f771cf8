#!/usr/bin/env python3
"""The layering check passes on the tree and fails on each kind of wrong include planted in a copy."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import layering  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
LAYERS = ("core", "platform", "toolkit", "foundation", "database", "integration", "installer",
          "launcher", "uninstaller", "standins")


class Layering(unittest.TestCase):
    def setUp(self):
        self.copy = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.copy)
        for layer in LAYERS:
            if (ROOT / layer).is_dir():
                shutil.copytree(ROOT / layer, self.copy / layer)

    def plant(self, path, include):
        file = self.copy / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f"#pragma once\n{include}\n", encoding="utf-8")

    def test_the_tree_keeps_its_layers(self):
        self.assertEqual(layering.violations(ROOT), [])

    def test_planted_wrong_includes_are_found(self):
        cases = [
            ("core/Planted.h", '#include "platform/port/Registry.h"'),
            ("core/Planted.h", '#include "toolkit/forms/Forms.h"'),
            ("platform/port/Planted.h", '#include "toolkit/forms/Forms.h"'),
            ("platform/port/Planted.h", '#include "foundation/unZipLib.h"'),
            ("toolkit/forms/Planted.h", '#include "foundation/unFormBase.h"'),
            ("foundation/Planted.h", '#include "database/unDB.h"'),
            ("foundation/Planted.h", '#include "platform/win32/os/Win32Registry.h"'),
            ("database/Planted.h", '#include "standins/engine/SqlStandinEngine.h"'),
            ("integration/Planted.h", '#include "database/unDB.h"'),
            ("installer/Planted.h", '#include "launcher/Planted.h"'),
            ("launcher/Planted.h", '#include "installer/Planted.h"'),
            ("uninstaller/Planted.h", '#include "installer/Planted.h"'),
            ("installer/Planted.h", '#include "uninstaller/Planted.h"'),
            ("launcher/Planted.h", '#include "uninstaller/Planted.h"'),
            ("integration/Planted.h", '#include "uninstaller/Planted.h"'),
            ("foundation/Planted.h", '#include "uninstaller/Planted.h"'),
            ("platform/win32/os/Planted.h", '#include "standins/complus/ComponentLibrary.h"'),
            ("payloads/comserver/Planted.cpp", '#include "standins/common/StandinComServer.h"'),
            ("tools/Planted.cpp", '#include "standins/engine/SqlStandinEngine.h"'),
            ("standins/Planted.h", '#include "foundation/unLanguage.h"'),
            ("standins/engine/Planted.h", '#include "platform/win32/os/Win32Text.h"'),
            ("toolkit/forms/Planted.h", "#include <windows.h>"),
            ("database/Planted.cpp", "#include <Windows.h>"),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                before = (self.copy / path).read_bytes() if (self.copy / path).exists() else None
                self.plant(path, include)
                found = layering.violations(self.copy)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(path + ":"), found)
                if before is None:
                    (self.copy / path).unlink()
                else:
                    (self.copy / path).write_bytes(before)

    def test_links_to_a_stand_in_are_found(self):
        links = ["Hexamoor installer/ installer installer/",
                 "installer installer/ database database/",
                 "unit_tests tests/ standin_engine standins/engine/",
                 "velkor_bench bench/ standin_engine standins/engine/",
                 "AdoStandin standins/ standin_win32 standins/",
                 "standin_win32 standins/ standin_engine standins/engine/"]
        self.assertEqual(layering.link_violations(links), [])
        cases = [
            ("installer installer/ standin_engine standins/engine/",
             ["Hexamoor (installer/) links the stand-in standin_engine (standins/engine/)",
              "installer (installer/) links the stand-in standin_engine (standins/engine/)"]),
            ("database database/ standin_win32 standins/",
             ["Hexamoor (installer/) links the stand-in standin_engine (standins/engine/)",
              "Hexamoor (installer/) links the stand-in standin_win32 (standins/)",
              "database (database/) links the stand-in standin_engine (standins/engine/)",
              "database (database/) links the stand-in standin_win32 (standins/)",
              "installer (installer/) links the stand-in standin_engine (standins/engine/)",
              "installer (installer/) links the stand-in standin_win32 (standins/)"]),
            ("hexkit tools/ standin_complus standins/",
             ["hexkit (tools/) links the stand-in standin_complus (standins/)"]),
        ]
        for planted, expected in cases:
            with self.subTest(planted=planted):
                self.assertEqual(layering.link_violations(links + [planted]), expected)

    def test_the_command_line_exit_codes(self):
        self.assertEqual(layering.main(["layering.py", str(self.copy)]), 0)
        self.plant("core/Planted.h", '#include "foundation/unZipLib.h"')
        self.assertEqual(layering.main(["layering.py", str(self.copy)]), 1)
        links = self.copy / "links.txt"
        links.write_text("Lanmore launcher/ launcher launcher/\n", encoding="utf-8")
        self.assertEqual(layering.main(["layering.py", "--links", str(links)]), 0)
        links.write_text("Lanmore launcher/ standin_engine standins/engine/\n", encoding="utf-8")
        self.assertEqual(layering.main(["layering.py", "--links", str(links)]), 1)


if __name__ == "__main__":
    unittest.main()
