"""hexkit packet make / dump: data packets from their text form and back, checked byte for byte."""
import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from hexkit_case import HexkitCase, run  # noqa: E402

TEXT = """# branding
field a12 widestring 100 required
field a16 string 40
field n integer
field f float
field ok boolean
field at datetime
field memo memo
field d3 blob
row
a12=Tabvero 宽
a16=Velkor
n=-7
f=0.10000000000000001
ok=True
at=2024-02-29 13:45:07.250
memo=line1\\r\\nline2\\\\end
d3=hex:00ff10
row
a12=
"""



def utf16(text):
    return struct.pack("<H", len(text)) + text.encode("utf-16-le")


class HexkitPackets(HexkitCase):
    def test_make_writes_the_documented_layout(self):
        self.write("one.txt", b"field ab integer required\nrow\nab=7\nrow\n")
        result = run("packet", "make", self.path("one.txt"), self.path("one.dat"))
        self.assertEqual(result.returncode, 0, result.stderr)
        expected = (b"VKDP" + struct.pack("<HH", 1, 1) + utf16("ab") + struct.pack("<BBi", 3, 1, 0)
                    + struct.pack("<I", 2) + b"\x00" + struct.pack("<q", 7) + b"\x01")
        self.assertEqual(self.read("one.dat"), expected)

    def test_dump_gives_back_the_text_and_make_round_trips(self):
        self.write("brand.txt", TEXT.encode("utf-8"))
        self.assertEqual(run("packet", "make", self.path("brand.txt"), self.path("b.dat")).returncode, 0)
        dump = run("packet", "dump", self.path("b.dat"))
        self.assertEqual(dump.returncode, 0, dump.stderr)
        lines = dump.stdout.splitlines()
        self.assertEqual(lines[0], "# data packet: 8 fields, 2 rows")
        self.assertIn("a12=Tabvero 宽", lines)
        self.assertIn("memo=line1\\r\\nline2\\\\end", lines)
        self.assertIn("at=2024-02-29 13:45:07.250", lines)
        self.assertIn("d3=hex:00ff10", lines)
        self.assertEqual(lines[-2:], ["row", "a12="])
        self.write("again.txt", dump.stdout.encode("utf-8"))
        self.assertEqual(run("packet", "make", self.path("again.txt"), self.path("c.dat")).returncode, 0)
        self.assertEqual(self.read("c.dat"), self.read("b.dat"))

    def test_zip_wraps_the_packet_in_a_container_that_dump_opens(self):
        self.write("inner.bin", b"\x01\x02")
        self.write("t.txt", b"field sName string 50\nfield sFile blob\nrow\nsName=a.ico\nsFile=file:inner.bin\n")
        self.assertEqual(run("packet", "make", "--zip", self.path("t.txt"), self.path("z.dat")).returncode, 0)
        plain = zlib.decompress(self.read("z.dat"))
        self.assertEqual(plain[8:12], b"VKDP")
        self.assertIn("sFile=hex:0102", run("packet", "dump", self.path("z.dat")).stdout.splitlines())

    def test_faults_name_the_file_and_line(self):
        self.write("bad.txt", b"field a integer\nrow\na=twelve\n")
        result = run("packet", "make", self.path("bad.txt"), self.path("o.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("bad.txt", result.stderr)
        self.assertIn("line 3", result.stderr)
        self.write("junk.dat", b"not a packet")
        result = run("packet", "dump", self.path("junk.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("junk.dat", result.stderr)
        self.write("type.txt", b"field a decimal\n")
        self.assertEqual(run("packet", "make", self.path("type.txt"), self.path("o.dat")).returncode, 1)
        self.assertEqual(run("packet", "frob", "x").returncode, 2)
        self.assertEqual(run("packet", "dump").returncode, 2)
        self.assertIn("hexkit packet dump", run("--help").stdout)


if __name__ == "__main__":
    unittest.main()
