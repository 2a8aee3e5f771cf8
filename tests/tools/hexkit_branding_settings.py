"""hexkit branding make / dump and settings encode / decode: the medium's branding file and the
installer's encoded settings file, made and read back as the programs read them."""
import base64
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from hexkit_case import HexkitCase, run  # noqa: E402


def bitmap(width, height):
    """A 24-bit Windows bitmap file, rows padded to four bytes."""
    row = (width * 3 + 3) // 4 * 4
    pixels = b"".join(bytes([0x10, 0x20, 0x30]) * width + b"\0" * (row - width * 3)
                      for _ in range(height))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


SETTINGS = "[Setup]\r\nDEFAULT_PATH=D:\\Apps\r\nDEFAULT_DB=MYDB\r\nIMPORT_DATA_HINT=演示\r\n".encode("gbk")


class HexkitBranding(HexkitCase):
    def test_make_and_dump_give_back_the_fields_and_the_banner(self):
        self.write("banner.bmp", bitmap(3, 2))
        made = run("branding", "make", "--a12", "Acme 宽", "--a16", "Acme Corp", "--a18", "Agent",
                   "--banner", self.path("banner.bmp"), self.path("PInfo.dat"))
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertIn("3 named text fields and a banner", made.stdout)
        dump = run("branding", "dump", "--banner", self.path("back.bmp"), self.path("PInfo.dat"))
        self.assertEqual(dump.returncode, 0, dump.stderr)
        self.assertEqual(dump.stdout.splitlines(),
                         ["a10=", "a12=Acme 宽", "a13=", "a16=Acme Corp", "a17=", "a18=Agent",
                          "# banner: 3 x 2 bitmap, %d bytes" % len(bitmap(3, 2))])
        self.assertEqual(self.read("back.bmp"), bitmap(3, 2))

    def test_a_file_without_banner(self):
        self.assertEqual(run("branding", "make", self.path("p.dat")).returncode, 0)
        dump = run("branding", "dump", self.path("p.dat"))
        self.assertEqual(dump.stdout.splitlines()[-1], "# no banner")
        result = run("branding", "dump", "--banner", self.path("b.bmp"), self.path("p.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("holds no banner", result.stderr)
        self.assertFalse(os.path.exists(self.path("b.bmp")))

    def test_refusals_leave_the_files_as_they_were(self):
        self.write("banner.bmp", bitmap(1, 1))
        self.write("not.bmp", b"GIF89a")
        self.write("PInfo.dat", b"earlier")
        cases = [
            (["make", "--banner", self.path("not.bmp"), self.path("PInfo.dat")], 1, "not.bmp"),
            (["make", "--banner", self.path("banner.bmp"), self.path(".", "banner.bmp")], 1,
             "the output cannot be one of the inputs"),
            (["dump", "--banner", self.path("PInfo.dat"), self.path("PInfo.dat")], 1,
             "the output cannot be one of the inputs"),
            (["dump", self.path("PInfo.dat")], 1, "PInfo.dat"),
            (["make", "--a11", "x", self.path("o.dat")], 2, "unknown option --a11"),
            (["show", self.path("PInfo.dat")], 2, "expected make or dump"),
        ]
        for args, code, message in cases:
            result = run("branding", *args)
            self.assertEqual(result.returncode, code, args)
            self.assertIn(message, result.stderr, args)
        self.assertEqual(self.read("PInfo.dat"), b"earlier")
        self.assertEqual(self.read("banner.bmp"), bitmap(1, 1))


class HexkitSettings(HexkitCase):
    def test_encode_writes_five_rounds_of_base64_in_76_column_lines(self):
        self.write("SysSetup.ini", SETTINGS)
        result = run("settings", "encode", self.path("SysSetup.ini"), self.path("SysSetup2.ini"))
        self.assertEqual(result.returncode, 0, result.stderr)
        encoded = self.read("SysSetup2.ini")
        self.assertTrue(all(len(line) <= 76 for line in encoded.split(b"\r\n")))
        data = encoded
        for _ in range(5):
            data = base64.b64decode(data.replace(b"\r\n", b""))
        self.assertEqual(data, SETTINGS)

    def test_decode_reads_a_file_encoded_elsewhere_and_round_trips(self):
        data = SETTINGS
        for _ in range(5):
            data = base64.encodebytes(data)  # LF after every 76 characters
        self.write("SysSetup2.ini", data)
        result = run("settings", "decode", self.path("SysSetup2.ini"), self.path("SysSetup.ini"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("SysSetup.ini"), SETTINGS)
        run("settings", "encode", self.path("SysSetup.ini"), self.path("again.ini"))
        run("settings", "decode", self.path("again.ini"), self.path("back.ini"))
        self.assertEqual(self.read("back.ini"), SETTINGS)

    def test_refusals(self):
        self.write("SysSetup.ini", SETTINGS)
        cases = [
            (["encode", self.path("SysSetup.ini"), self.path("sub", "..", "SysSetup.ini")], 1,
             "the output cannot be one of the inputs"),
            (["decode", self.path("missing.ini"), self.path("o.ini")], 1, "missing.ini"),
            (["encode", self.path("SysSetup.ini")], 2, "expected 2 argument(s)"),
            (["pack", self.path("SysSetup.ini"), self.path("o.ini")], 2, "expected encode or decode"),
        ]
        for args, code, message in cases:
            result = run("settings", *args)
            self.assertEqual(result.returncode, code, args)
            self.assertIn(message, result.stderr, args)
        self.assertEqual(self.read("SysSetup.ini"), SETTINGS)
        self.assertFalse(os.path.exists(self.path("o.ini")))


if __name__ == "__main__":
    unittest.main()
