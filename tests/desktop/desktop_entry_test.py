#!/usr/bin/env python3
"""The desktop entry, installed with `cmake --install` into a temporary prefix, as the desktop's
own tools read it: the entry's validator, xdg-mime with no desktop running (it names types
through mimetype) and with GNOME's (through GIO, as GTK file managers do), and GIO's default
application; and the program's folder the same install puts beside it, with its blank projects.
A temporary home and XDG folders keep everything outside the prefix untouched; no display is
needed.

    desktop_entry_test.py CMAKE BUILD_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

CMAKE, BUILD = None, None
ENTRY = "brindlemark.desktop"
PROJECT = "application/x-brindlemark-project"
LAYOUT = "application/x-brindlemark-layout"
ICON_SIZES = (16, 32, 48, 64, 128, 256)

# The header of a container without entries, in the byte order the program writes and in the
# other one, which it reads too.
LITTLE_ENDIAN = bytes([0xF0, 0x0D, 0x05, 0x00, 0x00, 0x00])
BIG_ENDIAN = bytes([0x0D, 0xF0, 0x00, 0x05, 0x00, 0x00])
# A printer job in HP's printer language, whose extension one project type shares.
PRINTER_JOB = b"\x1bE\x1b&l0O\x1b(s0p12h10v0s0b3T Hello\x0c\x1bE"

NO_DESKTOP = None
GNOME = "GNOME"


def pipe(command, data=b"", env=None):
    """The command's output bytes; a failure names the command and what it printed."""
    result = subprocess.run(command, env=env, input=data, capture_output=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed ({result.returncode}):\n"
                             f"{result.stdout.decode()}{result.stderr.decode()}")
    return result.stdout


def run(command, env=None):
    return pipe(command, env=env).decode()


def files_under(folder):
    """Every file below the folder, by its path from there, with its bytes."""
    found = {}
    for path, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(path, name), "rb") as f:
                found[os.path.relpath(os.path.join(path, name), folder)] = f.read()
    return found


class DesktopEntryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="desktop-entry-")
        cls.addClassCleanup(cls.folder.cleanup)
        root = cls.folder.name
        cls.prefix = os.path.join(root, "prefix")
        cls.files = os.path.join(root, "files")
        home = os.path.join(root, "home")
        for folder in (cls.files, home, os.path.join(home, "run")):
            os.makedirs(folder, mode=0o700)
        run([CMAKE, "--install", BUILD, "--prefix", cls.prefix])
        share = os.path.join(cls.prefix, "share")
        # Nothing of the caller's session: no desktop, bus or display; the prefix's data first.
        cls.environment = {
            "PATH": os.path.join(cls.prefix, "bin") + ":/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "LANG": "C.UTF-8",
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CONFIG_DIRS": os.path.join(home, "etc-xdg"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_DATA_DIRS": share + ":/usr/share",
            "XDG_RUNTIME_DIR": os.path.join(home, "run"),
            "GIO_USE_VFS": "local",
        }

    def env(self, desktop):
        env = dict(self.environment)
        if desktop:
            env["XDG_CURRENT_DESKTOP"] = desktop
        return env

    def test_validator_accepts_the_entry(self):
        entry = os.path.join(self.prefix, "share", "applications", ENTRY)
        self.assertEqual(run(["desktop-file-validate", entry]), "")

    def test_icons_read_back_at_their_sizes(self):
        theme = os.path.join(self.prefix, "share", "icons", "hicolor")
        for size in ICON_SIZES:
            with self.subTest(size=size):
                png = os.path.join(theme, f"{size}x{size}", "apps", "brindlemark.png")
                pam = pipe(["pngtopam", "-alphapam", png])
                self.assertIn(f"{size} by {size} by 4 ", pipe(["pamfile"], pam).decode())
        svg = os.path.join(theme, "scalable", "apps", "brindlemark.svg")
        self.assertEqual(ElementTree.parse(svg).getroot().get("viewBox"), "0 0 256 256")

    def test_file_types(self):
        cases = [
            # desktop, file name, contents, type
            (NO_DESKTOP, "card.plh", LITTLE_ENDIAN, PROJECT),
            (NO_DESKTOP, "card.slh", LITTLE_ENDIAN, LAYOUT),
            (NO_DESKTOP, "card", LITTLE_ENDIAN, PROJECT),
            (NO_DESKTOP, "card-swapped", BIG_ENDIAN, PROJECT),
            (GNOME, "card.plh", LITTLE_ENDIAN, PROJECT),
            (GNOME, "card.slh", LITTLE_ENDIAN, LAYOUT),
            (GNOME, "card", LITTLE_ENDIAN, PROJECT),
            (GNOME, "card-swapped", BIG_ENDIAN, PROJECT),
            # Extensions shared with older types: the contents decide.
            (GNOME, "calendar.pcl", LITTLE_ENDIAN, PROJECT),
            (GNOME, "labels.spc", LITTLE_ENDIAN, LAYOUT),
            (GNOME, "job.pcl", PRINTER_JOB, "application/vnd.hp-pcl"),
        ]
        for desktop, name, contents, expected in cases:
            with self.subTest(desktop=desktop, file=name):
                path = os.path.join(self.files, name)
                with open(path, "wb") as f:
                    f.write(contents)
                found = run(["xdg-mime", "query", "filetype", path], self.env(desktop))
                self.assertEqual(found.strip(), expected)

    def test_program_opens_both_types(self):
        for kind in (PROJECT, LAYOUT):
            # xdg-mime reads the applications cache whatever the desktop (but KDE's).
            with self.subTest(type=kind, reader="xdg-mime"):
                found = run(["xdg-mime", "query", "default", kind], self.env(NO_DESKTOP))
                self.assertEqual(found.strip(), ENTRY)
            # GIO, which GTK file managers ask, keeps only an entry whose program is installed.
            with self.subTest(type=kind, reader="gio"):
                found = run(["gio", "mime", kind], self.env(GNOME))
                self.assertTrue(found.splitlines()[0].endswith(f": {ENTRY}"), found)

    def test_blank_projects_are_installed_beside_the_program(self):
        program = os.path.realpath(os.path.join(self.prefix, "bin", "brindlemark"))
        installed = files_under(os.path.join(os.path.dirname(program), "Blanks"))
        built = files_under(os.path.join(BUILD, "bin", "Blanks"))
        self.assertIn(os.path.join("Greeting Card", "Greeting Card 01.pgc"), built)
        self.assertEqual(sorted(installed), sorted(built))
        self.assertEqual(installed, built)


if __name__ == "__main__":
    CMAKE, BUILD = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
