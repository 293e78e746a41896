#!/usr/bin/env python3
"""The layer check on small trees of its own: it passes a tree whose includes go down and fails
every kind of include that breaks the layers."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                      "check_layers.py")

LAYERS = """\
test tests/Support
Platform/Low
Platform/High
Lib
App/Dialogs
App
toolkit bench/Lib/Floor.cpp
toolkit src/App/Dialogs/
"""


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.write("tools/layers.txt", LAYERS)
        self.write("src/Platform/Low/Low.h", "#pragma once\n#include <vector>\n")
        self.write("src/Platform/High/High.h",
                   '#pragma once\n#include "Platform/Low/Low.h"\n#include <cairo.h>\n')
        self.write("src/Platform/High/Plain.h", '#pragma once\n#include "Platform/Low/Low.h"\n')
        self.write("src/Lib/Lib.h", '#pragma once\n#include "Platform/High/Plain.h"\n')
        self.write("src/Lib/Lib.cpp", '#include "Lib/Lib.h"\n#include "Lib.h"\n')
        self.write("src/App/App.cpp", '#include "Lib/Lib.h"\n#include "Platform/Low/Low.h"\n')
        self.write("tests/Support/Help.h", "#pragma once\n#include <string>\n")
        self.write("tests/Lib/LibTest.cpp", '#include "Lib/Lib.h"\n#include "Support/Help.h"\n')
        self.write("tests/Platform/High/HighTest.cpp",
                   '#include "Platform/High/High.h"\n#include <cairo.h>\n')
        self.write("bench/Lib/Floor.cpp", '#include "Lib/Lib.h"\n#include <cairo.h>\n')

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self):
        run = subprocess.run([sys.executable, SCRIPT, "--root", self.root],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def assertFails(self, needle):
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn(needle, out)

    def test_a_tree_whose_includes_go_down_passes(self):
        code, out = self.check()
        self.assertEqual((code, out), (0, ""))

    def test_the_projects_own_tree_passes(self):
        root = os.path.normpath(os.path.join(os.path.dirname(SCRIPT), ".."))
        run = subprocess.run([sys.executable, SCRIPT, "--root", root],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_an_upward_include_fails(self):
        self.write("src/Platform/Low/Up.cpp", '#include "Lib/Lib.h"\n')
        self.assertFails("src/Platform/Low/Up.cpp:1: #include \"Lib/Lib.h\": "
                         "Platform/Low may not include Lib, which is above it")

    def test_an_upward_include_in_a_test_fails(self):
        self.write("tests/Lib/UpTest.cpp", '#include "App/App.h"\n')
        self.write("src/App/App.h", "#pragma once\n")
        self.assertFails("Lib may not include App")

    def test_a_cycle_fails_on_its_upward_edge(self):
        self.write("src/Lib/Loop.h", '#pragma once\n#include "App/Loop.h"\n')
        self.write("src/App/Loop.h", '#pragma once\n#include "Lib/Loop.h"\n')
        self.assertFails("Lib may not include App")

    def test_a_toolkit_header_outside_the_platform_fails(self):
        self.write("src/Lib/Draw.cpp", "#include <cairo.h>\n")
        self.assertFails("src/Lib/Draw.cpp:1: #include <cairo.h>: toolkit headers belong")

    def test_a_header_that_brings_a_toolkit_header_in_fails(self):
        self.write("src/App/Window.cpp", '#include "Platform/High/High.h"\n')
        self.assertFails("this header brings in a toolkit header")

    def test_a_toolkit_line_ending_in_a_slash_allows_its_folder_only(self):
        self.write("src/App/Dialogs/Dialog.h", "#pragma once\n#include <gtk/gtk.h>\n")
        self.write("src/App/Dialogs/Dialog.cpp", '#include "App/Dialogs/Dialog.h"\n')
        self.assertEqual(self.check(), (0, ""))
        self.write("src/App/DialogsToo.cpp", '#include "App/Dialogs/Dialog.h"\n')
        self.assertFails("src/App/DialogsToo.cpp:1: #include \"App/Dialogs/Dialog.h\": "
                         "this header brings in a toolkit header")

    def test_a_folder_missing_from_the_layer_file_fails(self):
        self.write("src/Stray/Stray.cpp", '#include "Lib/Lib.h"\n')
        self.assertFails("its folder Stray is not in the layer file")

    def test_a_missing_header_fails(self):
        self.write("src/App/Gone.cpp", '#include "Lib/Gone.h"\n')
        self.assertFails("no such header")

    def test_program_code_never_includes_test_helpers(self):
        self.write("src/App/Helped.cpp", '#include "Support/Help.h"\n')
        self.assertFails("no such header")

    def test_a_benchmark_shares_the_test_helpers_of_its_folder_and_below(self):
        self.write("tests/Lib/LibFixture.h", '#pragma once\n#include "Lib/Lib.h"\n')
        self.write("tests/App/AppFixture.h", "#pragma once\n")
        self.write("bench/Lib/LibBench.cpp", '#include "Lib/LibFixture.h"\n')
        self.assertEqual(self.check(), (0, ""))
        self.write("bench/Lib/UpBench.cpp", '#include "App/AppFixture.h"\n')
        self.assertFails("Lib may not include App")


if __name__ == "__main__":
    unittest.main()
