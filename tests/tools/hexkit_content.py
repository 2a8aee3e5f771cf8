"""hexkit content build / dump: the shipped content files, read back with Python's zlib and struct."""
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from hexkit_case import run  # noqa: E402
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "payloads", "content")



def unwrap(container):
    """The data of an untagged payload container."""
    assert container[:2] == b"\x78\x01"
    plain = zlib.decompress(container)
    marker, size = struct.unpack_from("<Ii", plain)
    assert marker == int(size * 2.6) & 0xFFFFFFFF and len(plain) == 8 + size
    return plain[8:]


def parse_packet(data):
    """(fields as (name, type, width), rows) of a data packet."""
    assert data[:4] == b"VKDP"
    version, count = struct.unpack_from("<HH", data, 4)
    assert version == 1
    at, fields = 8, []
    for _ in range(count):
        (length,) = struct.unpack_from("<H", data, at)
        name = data[at + 2 : at + 2 + 2 * length].decode("utf-16-le")
        at += 2 + 2 * length
        kind, _flags, width = struct.unpack_from("<BBi", data, at)
        at += 6
        fields.append((name, kind, width))
    (row_count,) = struct.unpack_from("<I", data, at)
    at += 4
    rows = []
    for _ in range(row_count):
        nulls = data[at : at + (count + 7) // 8]
        at += len(nulls)
        row = []
        for i, (_, kind, _) in enumerate(fields):
            if nulls[i // 8] >> (i % 8) & 1:
                row.append(None)
            elif kind in (1, 2, 7, 8):
                (length,) = struct.unpack_from("<I", data, at)
                size = length if kind == 8 else 2 * length
                value = data[at + 4 : at + 4 + size]
                row.append(value if kind == 8 else value.decode("utf-16-le"))
                at += 4 + size
            else:
                size = 1 if kind == 5 else 8
                row.append(data[at : at + size])
                at += size
        rows.append(row)
    assert at == len(data)
    return fields, rows


def source_text(name):
    with open(os.path.join(SOURCE, name), encoding="utf-8", newline="") as f:
        return f.read()


class HexkitContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.dir.name, "out")
        cls.build = run("content", "build", SOURCE, cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def read(self, name):
        with open(os.path.join(self.out, name), "rb") as f:
            return f.read()

    def test_build_reports_every_file(self):
        self.assertEqual(self.build.returncode, 0, self.build.stderr)
        self.assertEqual([line.split(":")[0] for line in self.build.stdout.splitlines()],
                         ["SeedData.dat", "SampleData.dat", "Formulary.dat", "DbRoutines.sql"])

    def test_master_files_hold_the_listed_tables(self):
        for name, listing, count in (("SeedData.dat", "seed.list", 107),
                                     ("SampleData.dat", "sample.list", 259)):
            with self.subTest(name):
                fields, rows = parse_packet(unwrap(self.read(name)))
                self.assertEqual(fields, [("tabName", 2, 100), ("CreateTableSQL", 7, 0),
                                          ("BackupData", 8, 0)])
                lines = [line.split("\t") for line in source_text(listing).splitlines()]
                self.assertEqual(len(rows), count)
                self.assertEqual([row[0] for row in rows], [line[0] for line in lines])
                for row, (_, definition, row_file) in zip(rows, lines):
                    self.assertEqual(row[1], source_text(definition)[:-1].replace("\n", "\r\n"))
                    header, *values = source_text(row_file).splitlines()
                    table_fields, table_rows = parse_packet(row[2])
                    self.assertEqual([f[0] for f in table_fields],
                                     [column.split(":")[0] for column in header.split("\t")])
                    self.assertEqual(len(table_rows), len(values))

    def test_seed_rows_keep_their_values(self):
        rows = {row[0]: row for row in parse_packet(unwrap(self.read("SeedData.dat")))[1]}
        _, xtcs = parse_packet(rows["tabXTCS"][2])
        self.assertIn(["VER5.8", "1", ""], xtcs)

    def test_the_resource_form_expands_twice_to_the_packet(self):
        resource = os.path.join(self.dir.name, "SEEDDATADAT")
        self.assertEqual(run("pack", os.path.join(self.out, "SeedData.dat"), resource).returncode, 0)
        with open(resource, "rb") as f:
            once = unwrap(f.read())
        self.assertEqual(once[:2], b"\x78\x01")
        self.assertEqual(unwrap(once)[:4], b"VKDP")

    def test_formulary_is_the_catalogue(self):
        fields, rows = parse_packet(unwrap(self.read("Formulary.dat")))
        self.assertEqual(fields, [("CatID", 3, 0), ("FuncName", 2, 200), ("FuncSQL", 1, 130),
                                  ("sDesc", 2, 400), ("iOrd", 3, 0)])
        self.assertEqual(len(rows), 81)

    def test_script_is_utf16_with_crlf(self):
        script = self.read("DbRoutines.sql")
        self.assertEqual(script[:2], b"\xff\xfe")
        self.assertEqual(script[2:].decode("utf-16-le"),
                         source_text("DbRoutines.sql").replace("\n", "\r\n"))

    def test_dump(self):
        seed = os.path.join(self.out, "SeedData.dat")
        listing = run("content", "dump", seed).stdout.splitlines()
        self.assertIn("master data packet in 1 payload container, 107 tables", listing[0])
        self.assertEqual(listing[1], "table\tcolumns\trows")
        self.assertIn("tabXTCS\t3\t41", listing[2:])
        table = run("content", "dump", seed, "tabxtcs").stdout
        self.assertTrue(table.startswith("# CREATE TABLE tabXTCS ("))
        self.assertIn("row\nCSMC=VER5.8\nCSZ=1\nSM=\n", table)
        for args, expected in ((["Formulary.dat"], "data packet in 1 payload container, 5 columns, 81 rows"),
                               (["DbRoutines.sql"], "1236 batches")):
            with self.subTest(args[0]):
                self.assertIn(expected, run("content", "dump", os.path.join(self.out, args[0])).stdout)
        missing = run("content", "dump", seed, "tabNoSuchTable")
        self.assertEqual(missing.returncode, 1)
        self.assertIn("no table named tabNoSuchTable", missing.stderr)

    def test_faulty_sources_are_refused_with_file_and_line(self):
        cases = (
            ("a:integer\tb:string(2)\n1\n", "t.tsv:2: expected 2 values"),
            ("a:integer\tb:string(2)\n\tx\n", "t.tsv:2: a: an empty value"),
            ("a:integer\tb:string(2)\n1\tabc\n", "t.tsv:2: b: longer than 2"),
            ("a:integer\tb:string(2)\n1\t\\x\n", "t.tsv:2: unknown escape \\x"),
            ("a:integer\tb:string(2)\r\n1\tx\r\n", "t.tsv: a source file has LF line breaks only"),
        )
        for rows, message in cases:
            with self.subTest(message):
                folder = tempfile.mkdtemp(dir=self.dir.name)
                for name, text in (("shipped.list", "F.dat\tpacket\tt.tsv\n"), ("t.tsv", rows)):
                    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
                        f.write(text)
                result = run("content", "build", folder, os.path.join(folder, "out"))
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_build_into_its_own_source_folder_is_refused(self):
        folder = tempfile.mkdtemp(dir=self.dir.name)
        source = {"shipped.list": "DbRoutines.sql\tscript\tDbRoutines.sql\n",
                  "DbRoutines.sql": "select 1\n<go>\n"}
        for name, text in source.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
                f.write(text)
        for target in (folder, folder + os.sep, os.path.join(folder, "x", "..")):
            result = run("content", "build", folder, target)
            self.assertEqual(result.returncode, 1, target)
            self.assertIn("the output folder cannot be the source folder", result.stderr)
        for name, text in source.items():
            with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
                self.assertEqual(f.read(), text)


if __name__ == "__main__":
    unittest.main()
