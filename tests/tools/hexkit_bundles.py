"""hexkit bundle and base64, checked against the formats written out by hand here."""
import base64
import functools
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from hexkit_case import HexkitCase  # noqa: E402
from hexkit_case import run as run_hexkit  # noqa: E402

# The encodings are the point of these tests: output stays bytes.
run = functools.partial(run_hexkit, binary=True)


def entry(name, data):
    return struct.pack("<I", len(name)) + name + struct.pack("<I", len(data)) + data


class HexkitFiles(HexkitCase):
    def test_bundle_create_writes_entries_in_order(self):
        self.write("MAINTABLE", b"rows")
        self.write("empty.dat", b"")
        os.mkdir(self.path("sub"))
        with open(self.path("sub", "报表.txt"), "wb") as f:
            f.write(b"\x00\xff" * 100)
        result = run("bundle", "create", self.path("b.bin"), self.path("MAINTABLE"),
                     self.path("empty.dat"), self.path("sub", "报表.txt"))
        self.assertEqual(result.returncode, 0, result.stderr)
        expected = (entry(b"MAINTABLE", b"rows") + entry(b"empty.dat", b"") +
                    entry("报表.txt".encode("gbk"), b"\x00\xff" * 100))
        self.assertEqual(self.read("b.bin"), expected)

    def test_bundle_extract_writes_every_entry(self):
        self.write("b.bin", entry(b"a.txt", b"alpha") + entry(b"zero", b"") +
                   entry("数据.dat".encode("gbk"), b"\x01\x02"))
        result = run("bundle", "extract", self.path("b.bin"), self.path("out"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("out", "a.txt"), b"alpha")
        self.assertEqual(self.read("out", "zero"), b"")
        self.assertEqual(self.read("out", "数据.dat"), b"\x01\x02")
        self.assertIn(b"extracted 3 file(s)", result.stdout)

    def test_bundle_extract_refuses_unsafe_input(self):
        self.write("evil.bin", entry(b"ok", b"1") + entry(b"..\\victim", b"2"))
        result = run("bundle", "extract", self.path("evil.bin"), self.path("out"))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"evil.bin", result.stderr)
        self.assertFalse(os.path.exists(self.path("victim")))
        self.write("long.bin", entry(b"n" * 257, b"x"))
        self.assertEqual(run("bundle", "extract", self.path("long.bin"), self.path("o2")).returncode, 1)
        self.write("b.bin", entry(b"a", b"1"))
        self.write("keep.txt", b"mine")
        result = run("bundle", "extract", self.path("b.bin"), self.dir.name)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"not empty", result.stderr)
        self.assertEqual(self.read("keep.txt"), b"mine")

    def test_bundle_create_refuses_clashing_or_missing_files(self):
        self.write("x.dat", b"1")
        os.mkdir(self.path("d"))
        with open(self.path("d", "X.DAT"), "wb") as f:
            f.write(b"2")
        self.assertEqual(run("bundle", "create", self.path("b.bin"), self.path("x.dat"),
                             self.path("d", "X.DAT")).returncode, 2)
        result = run("bundle", "create", self.path("b.bin"), self.path("missing"))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"missing", result.stderr)
        self.assertEqual(run("bundle", "create", self.path("b.bin")).returncode, 2)
        self.assertEqual(run("bundle", "frob").returncode, 2)
        self.write("Straße.dat", b"3")
        result = run("bundle", "create", self.path("b.bin"), self.path("Straße.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("Straße.dat: the name cannot be written in code page 936".encode(), result.stderr)

    def test_bundle_create_writes_nothing_until_every_file_is_read(self):
        self.write("a.dat", b"1")
        self.assertEqual(run("bundle", "create", self.path("b.bin"), self.path("a.dat")).returncode, 0)
        earlier = self.read("b.bin")
        result = run("bundle", "create", self.path("b.bin"), self.path("a.dat"), self.path("missing"))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"missing", result.stderr)
        self.assertEqual(self.read("b.bin"), earlier)
        result = run("bundle", "create", self.path("new.bin"), self.path("a.dat"), self.path("missing"))
        self.assertEqual(result.returncode, 1)
        self.assertFalse(os.path.exists(self.path("new.bin")))

    def test_bundle_create_refuses_to_bundle_itself(self):
        self.write("a.dat", b"1")
        self.assertEqual(run("bundle", "create", self.path("all.bnd"), self.path("a.dat")).returncode, 0)
        earlier = self.read("all.bnd")
        for out in (self.path("all.bnd"), os.path.join(self.dir.name, ".", "x", "..", "ALL.BND")):
            result = run("bundle", "create", out, self.path("a.dat"), self.path("all.bnd"))
            self.assertEqual(result.returncode, 1, out)
            self.assertIn(b"all.bnd", result.stderr)
            self.assertEqual(self.read("all.bnd"), earlier)
        cwd = os.getcwd()
        os.chdir(self.dir.name)
        self.addCleanup(os.chdir, cwd)
        result = run("bundle", "create", "all.bnd", *sorted(os.listdir(".")))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"all.bnd", result.stderr)
        self.assertEqual(self.read("all.bnd"), earlier)

    def test_base64_files_use_76_columns_and_skip_noise(self):
        data = bytes(range(256)) * 3
        self.write("in.bin", data)
        self.assertEqual(run("base64", "encode", self.path("in.bin"), self.path("b64")).returncode, 0)
        plain = base64.b64encode(data)
        lines = [plain[i:i + 76] for i in range(0, len(plain), 76)]
        expected = b"\r\n".join(lines) + (b"\r\n" if len(lines[-1]) == 76 else b"")
        self.assertEqual(self.read("b64"), expected)
        self.write("noisy", b"  " + self.read("b64").replace(b"\r\n", b" \n*") + b"\n")
        self.assertEqual(run("base64", "decode", self.path("noisy"), self.path("out.bin")).returncode, 0)
        self.assertEqual(self.read("out.bin"), data)

    def test_base64_text_uses_the_ansi_code_page(self):
        result = run("base64", "encode", "--text", "密码")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, base64.b64encode("密码".encode("gbk")) + b"\n")
        result = run("base64", "decode", "--text", base64.b64encode("密码".encode("gbk")).decode())
        self.assertEqual(result.stdout.decode("utf-8"), "密码\n")
        long_text = "x" * 57
        self.assertEqual(run("base64", "encode", "--text", long_text).stdout,
                         base64.b64encode(long_text.encode()) + b"\n")
        self.assertEqual(run("base64", "rot13").returncode, 2)
        self.assertEqual(run("base64", "encode", "only-one").returncode, 2)
        self.assertIn(b"hexkit base64 encode|decode", run("--help").stdout)

    def test_base64_text_outside_the_code_page_is_refused(self):
        result = run("base64", "encode", "--text", "Straße 1")
        self.assertEqual(result.returncode, 1)
        self.assertIn('"Straße 1" cannot be written in code page 936'.encode(), result.stderr)
        self.assertEqual(result.stdout, b"")

    @unittest.skipUnless(os.path.exists("/dev/full"), "this machine has no /dev/full")
    def test_base64_output_must_be_a_regular_file(self):
        self.write("a.txt", b"text")
        for target in ("/dev/full", self.dir.name):
            result = run("base64", "encode", self.path("a.txt"), target)
            self.assertEqual(result.returncode, 1)
            self.assertIn(target.encode() + b": not a regular file", result.stderr)
            self.assertEqual(result.stdout, b"")
        self.assertTrue(os.path.exists("/dev/full"))
        self.assertFalse(os.path.exists("/dev/full.hexkit-new"))

if __name__ == "__main__":
    unittest.main()
