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
          "launcher")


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
            ("platform/win32/os/Planted.h", '#include "standins/complus/ComponentLibrary.h"'),
            ("platform/sandbox/Planted.h", '#include "foundation/unLanguage.h"'),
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

    def test_the_command_line_exit_codes(self):
        self.assertEqual(layering.main(["layering.py", str(self.copy)]), 0)
        self.plant("core/Planted.h", '#include "foundation/unZipLib.h"')
        self.assertEqual(layering.main(["layering.py", str(self.copy)]), 1)


if __name__ == "__main__":
    unittest.main()
