"""What the hexkit tests share: the tool named on the command line, running it, and a temporary
folder of each test's own."""
import os
import subprocess
import sys
import tempfile
import unittest

HEXKIT = sys.argv.pop(1)


def run(*args, binary=False):
    """Runs hexkit; its output as UTF-8 text, or as bytes."""
    if binary:
        return subprocess.run([HEXKIT, *args], capture_output=True)
    return subprocess.run([HEXKIT, *args], capture_output=True, text=True, encoding="utf-8")


class HexkitCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, *names):
        return os.path.join(self.dir.name, *names)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, *names):
        with open(self.path(*names), "rb") as f:
            return f.read()
