#!/usr/bin/env python3
"""Makes a signed medium and an unsigned one with scripts/medium from the built programs and
checks them: every program and library on the signed medium and among the installers' payloads
carries a valid Authenticode signature of a throw-away certificate (osslsigncode verify), the
checksum list covers every file and holds, the certificate's password shows nowhere; the
unsigned medium is the build's programs as they are, without checksums. The signed medium stays
in SIGNED for the launcher's whole run under Wine (tests/wine-launcher).

Usage: medium_test.py ROOT SIGNED   the source tree (its builds native, win64 and win32) and
                                    the folder for the signed medium (replaced)
"""
import secrets
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "payloads"))
from pe_image import resource_entries  # noqa: E402
from payload_store_test import expand  # noqa: E402

PROGRAMS = ("Lanmore.exe", "bin/Hexamoor_x32.exe", "bin/Hexamoor_x64.exe")
BUILT = {"Lanmore.exe": "win32/launcher/Lanmore.exe",
         "bin/Hexamoor_x32.exe": "win32/installer/Hexamoor_x32.exe",
         "bin/Hexamoor_x64.exe": "win64/installer/Hexamoor_x64.exe"}
PE_SUFFIXES = (".exe", ".dll", ".ocx")


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))}: {result.stdout}{result.stderr}")
    return result


def throwaway_certificate(folder, password):
    """A self-signed code-signing certificate: (its PFX, the password file, the certificate)."""
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
        "-subj", "/CN=Velkor Test Signing/O=Velkor", "-addext", "extendedKeyUsage=codeSigning",
        "-keyout", key, "-out", certificate)
    password_file = folder / "password"
    password_file.write_text(password)
    pfx = folder / "signing.pfx"
    run("openssl", "pkcs12", "-export", "-inkey", key, "-in", certificate, "-out", pfx,
        "-passout", f"file:{password_file}")
    return pfx, password_file, certificate


def installer_payloads(image):
    """{name: the payload as installed, expanded as often as it is packed} of an installer, by
    the names of its manifest (each payload's resource is its name without dots, upper-cased)."""
    entries = [(kind, name, data) for kind, name, _, data in resource_entries(image)]
    manifest = next(data for kind, name, data in entries if kind == "INIFILE")
    names = {line.split("=")[0].replace(".", "").upper(): line.split("=")[0]
             for line in manifest.decode("ascii").split("\r\n")}
    found = {}
    for kind, name, data in entries:
        if kind != "ZIPFILE":
            continue
        data = expand(data, name)
        if data[:2] == b"\x78\x01":
            data = expand(data, name)
        found[names[name]] = data
    return found


class Medium(unittest.TestCase):
    root = None
    signed = None

    @classmethod
    def setUpClass(cls):
        cls.temp = Path(tempfile.mkdtemp())
        cls.password = "pw-" + secrets.token_hex(12)
        cls.pfx, cls.password_file, cls.certificate = throwaway_certificate(cls.temp,
                                                                            cls.password)
        shutil.rmtree(cls.signed, ignore_errors=True)
        Path(f"{cls.signed}.zip").unlink(missing_ok=True)
        cls.signed_run = cls.medium(cls.signed, "--sign", cls.pfx,
                                    "--password-file", cls.password_file)
        cls.unsigned = cls.temp / "unsigned"
        cls.medium(cls.unsigned)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.temp, ignore_errors=True)

    @classmethod
    def medium(cls, folder, *options, check=True):
        return run(cls.root / "scripts" / "medium", folder, *options, check=check)

    def verify(self, path):
        result = run("osslsigncode", "verify", "-CAfile", self.certificate, "-in", path,
                     check=False)
        self.assertEqual(result.returncode, 0, f"{path}: {result.stdout}{result.stderr}")

    def test_every_program_of_the_signed_medium_is_signed(self):
        for name in PROGRAMS:
            with self.subTest(program=name):
                self.verify(self.signed / name)

    def test_every_program_and_library_inside_the_signed_installers_is_signed(self):
        for installer in PROGRAMS[1:]:
            payloads = installer_payloads((self.signed / installer).read_bytes())
            programs = {n for n, data in payloads.items() if data[:2] == b"MZ"}
            self.assertEqual(programs, {n for n in payloads if n.lower().endswith(PE_SUFFIXES)})
            self.assertGreater(len(programs), 10, installer)
            for name in sorted(programs):
                with self.subTest(installer=installer, payload=name):
                    payload = self.temp / name
                    payload.write_bytes(payloads[name])
                    self.verify(payload)

    def test_the_other_payloads_are_the_builds(self):
        for installer in PROGRAMS[1:]:
            signed = installer_payloads((self.signed / installer).read_bytes())
            built = installer_payloads((self.root / "build" / BUILT[installer]).read_bytes())
            self.assertEqual(sorted(signed), sorted(built))
            for name in built:
                if not name.lower().endswith(PE_SUFFIXES):
                    self.assertEqual(signed[name], built[name], name)

    def test_the_checksums_cover_every_file_and_hold(self):
        sums = (self.signed / "SHA256SUMS").read_text().splitlines()
        listed = [line.split("  ", 1)[1] for line in sums]
        files = sorted(p.relative_to(self.signed).as_posix() for p in self.signed.rglob("*")
                       if p.is_file() and p.name != "SHA256SUMS")
        self.assertEqual(listed, files)
        result = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"],
                                cwd=self.signed, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_archive_holds_the_signed_medium(self):
        with zipfile.ZipFile(f"{self.signed}.zip") as archive:
            names = sorted(archive.namelist())
            self.assertEqual(archive.read("SHA256SUMS"), (self.signed / "SHA256SUMS").read_bytes())
        self.assertEqual(names, sorted(p.relative_to(self.signed).as_posix()
                                       for p in self.signed.rglob("*") if p.is_file()))

    def test_the_password_shows_nowhere(self):
        self.assertNotIn(self.password, self.signed_run.stdout + self.signed_run.stderr)
        secret = self.password.encode()
        for path in [*self.signed.rglob("*"), Path(f"{self.signed}.zip")]:
            if path.is_file():
                self.assertNotIn(secret, path.read_bytes(), path)

    def test_an_unsigned_medium_is_the_build_as_it_is(self):
        self.assertFalse((self.unsigned / "SHA256SUMS").exists())
        for name, built in BUILT.items():
            with self.subTest(program=name):
                self.assertEqual((self.unsigned / name).read_bytes(),
                                 (self.root / "build" / built).read_bytes())
                result = run("osslsigncode", "verify", "-in", self.unsigned / name, check=False)
                self.assertNotEqual(result.returncode, 0, "an unsigned program verifies")

    def test_wrong_signing_options_are_refused(self):
        wrong = self.temp / "wrong-password"
        wrong.write_text("not-" + self.password)
        cases = [
            ("a password without a certificate", ("--password-file", self.password_file), 2),
            ("a time stamp without a certificate", ("--timestamp", "http://ts.invalid"), 2),
            ("no such certificate", ("--sign", self.temp / "none.pfx"), 1),
            ("the wrong password", ("--sign", self.pfx, "--password-file", wrong), 1),
        ]
        for name, options, code in cases:
            with self.subTest(case=name):
                folder = self.temp / name.replace(" ", "-")
                result = self.medium(folder, *options, check=False)
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                self.assertFalse(Path(f"{folder}.zip").exists())
                self.assertNotIn(self.password, result.stdout + result.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        sys.exit(2)
    Medium.root, Medium.signed = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    sys.exit(0 if unittest.main(argv=sys.argv[:1], exit=False).result.wasSuccessful() else 1)
