"""hexkit pack / unpack / inspect, checked against Python's own zlib."""
import os
import struct
import subprocess
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from hexkit_case import HEXKIT, HexkitCase, run  # noqa: E402


def peak_memory(*args):
    """Runs hexkit to its end; its exit code and its own peak resident memory in bytes."""
    child = subprocess.Popen([HEXKIT, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, usage.ru_maxrss * 1024



class HexkitContainers(HexkitCase):
    def test_pack_opens_with_zlib_and_unpack_returns_the_bytes(self):
        data = os.urandom(28912)
        self.write("in.bin", data)
        self.assertEqual(run("pack", self.path("in.bin"), self.path("c.dat")).returncode, 0)
        container = self.read("c.dat")
        self.assertEqual(container[:2], b"\x78\x01")
        plain = zlib.decompress(container)
        self.assertEqual(struct.unpack("<Ii", plain[:8]), (75171, 28912))
        self.assertEqual(plain[8:], data)
        self.assertEqual(run("unpack", self.path("c.dat"), self.path("out.bin")).returncode, 0)
        self.assertEqual(self.read("out.bin"), data)

    @unittest.skipUnless(hasattr(os, "wait4"), "this system reports no child's memory")
    def test_pack_and_unpack_hold_the_chunks_not_the_payload(self):
        mib = 1024 * 1024
        # What the program holds whatever it does (more under the sanitizers), measured on a
        # container of a few bytes; a 48 MiB payload may add its chunk buffers, not itself.
        self.write("small.bin", b"x" * 100)
        code, baseline = peak_memory("pack", self.path("small.bin"), self.path("small.dat"))
        self.assertEqual(code, 0)
        block = os.urandom(mib)
        with open(self.path("big.bin"), "wb") as f:
            for i in range(48):
                f.write(block[i:] + block[:i])
        code, peak = peak_memory("pack", self.path("big.bin"), self.path("big.dat"))
        self.assertEqual(code, 0)
        self.assertLess(peak - baseline, 20 * mib)
        code, peak = peak_memory("unpack", self.path("big.dat"), self.path("out.bin"))
        self.assertEqual(code, 0)
        self.assertLess(peak - baseline, 20 * mib)
        self.assertEqual(self.read("out.bin"), self.read("big.bin"))

    def test_tagged_pack_and_inspect(self):
        self.write("in.bin", b"hello")
        self.assertEqual(run("pack", "--tag", "abc", self.path("in.bin"), self.path("t.dat")).returncode, 0)
        plain = zlib.decompress(self.read("t.dat"))
        self.assertEqual(plain, struct.pack("<IiI", 1234567890, 5, 4) + b"abc\0hello")
        result = run("inspect", self.path("t.dat"))
        self.assertEqual(result.returncode, 0)
        fields = dict(line.split(": ", 1) for line in result.stdout.splitlines())
        self.assertEqual(fields["marker"], "1234567890")
        self.assertEqual(fields["size"], "5")
        self.assertEqual(fields["tag"], "abc")
        self.assertEqual(fields["nested-container"], "no")
        self.assertEqual(fields["first-bytes"], "68 65 6c 6c 6f")

    def test_a_tag_outside_the_code_page_is_refused(self):
        self.write("in.bin", b"hello")
        result = run("pack", "--tag", "Straße", self.path("in.bin"), self.path("t.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn('"Straße" cannot be written in code page 936', result.stderr)
        self.assertFalse(os.path.exists(self.path("t.dat")))

    def test_inspect_sees_a_container_inside_a_container(self):
        self.write("in.bin", b"x" * 1000)
        run("pack", self.path("in.bin"), self.path("inner.dat"))
        run("pack", self.path("inner.dat"), self.path("outer.dat"))
        fields = dict(line.split(": ", 1) for line in run("inspect", self.path("outer.dat")).stdout.splitlines())
        self.assertEqual(fields["nested-container"], "yes")
        self.assertEqual(fields["marker-matches-size"], "yes")
        self.assertTrue(fields["first-bytes"].startswith("78 01"))

    def test_errors_name_the_file_and_use_the_exit_codes(self):
        self.write("junk.dat", b"not a container")
        result = run("unpack", self.path("junk.dat"), self.path("out.bin"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("junk.dat", result.stderr)
        result = run("pack", self.path("missing.bin"), self.path("out.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("missing.bin", result.stderr)
        self.assertEqual(run("pack", self.path("only-one")).returncode, 2)
        self.assertEqual(run("frobnicate").returncode, 2)
        self.assertEqual(run().returncode, 2)
        help_text = run("--help")
        self.assertEqual(help_text.returncode, 0)
        self.assertIn("hexkit pack", help_text.stdout)

    @unittest.skipUnless(os.path.exists("/dev/full"), "this machine has no /dev/full")
    def test_a_device_is_not_an_output(self):
        self.write("in.bin", b"x" * 100)
        result = run("pack", self.path("in.bin"), "/dev/full")
        self.assertEqual(result.returncode, 1)
        self.assertIn("/dev/full: not a regular file", result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertTrue(os.path.exists("/dev/full"))

    def test_an_output_is_replaced_only_when_whole(self):
        self.write("in.bin", b"new data")
        self.write("out.dat", b"old")
        # A folder where the new file would be written makes the write fail.
        os.mkdir(self.path("out.dat.hexkit-new"))
        self.assertEqual(run("pack", self.path("in.bin"), self.path("out.dat")).returncode, 1)
        self.assertEqual(self.read("out.dat"), b"old")
        os.rmdir(self.path("out.dat.hexkit-new"))
        self.write("junk.dat", b"not a container")
        self.assertEqual(run("unpack", self.path("junk.dat"), self.path("out.dat")).returncode, 1)
        self.assertEqual(self.read("out.dat"), b"old")
        self.assertEqual(run("pack", self.path("in.bin"), self.path("out.dat")).returncode, 0)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["in.bin", "junk.dat", "out.dat"])

    def test_an_output_cannot_be_an_input(self):
        self.write("in.bin", b"data")
        run("pack", self.path("in.bin"), self.path("c.dat"))
        for command, source in (("pack", "in.bin"), ("unpack", "c.dat")):
            before = self.read(source)
            same = os.path.join(self.dir.name, "x", "..", source.upper())
            for target in (self.path(source), same):
                result = run(command, self.path(source), target)
                self.assertEqual(result.returncode, 1, target)
                self.assertIn("the output cannot be one of the inputs", result.stderr)
                self.assertEqual(self.read(source), before)

    def test_inspect_refuses_a_container_whose_checksum_is_cut_off(self):
        self.write("in.bin", b"y" * 5000)
        run("pack", self.path("in.bin"), self.path("c.dat"))
        self.write("cut.dat", self.read("c.dat")[:-4])
        result = run("inspect", self.path("cut.dat"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("checksum", result.stderr)

if __name__ == "__main__":
    unittest.main()
