#!/usr/bin/env python3
"""The tree checkers over scratch trees: each must pass a clean tree and fail a breach of its rule.

Usage: tree_checks_test.py TOOLS_DIR [REPOSITORY_ROOT]
With the repository root, the include checker also runs over a scratch copy of the real sources
with one upward include added.
"""
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOLS = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                        os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
REPOSITORY = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None


def run(tool, *args):
    result = subprocess.run([sys.executable, os.path.join(TOOLS, tool), *args],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stdout + result.stderr


class ScratchTree(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def write(self, relative, text=""):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(textwrap.dedent(text))
        return path


class IncludeRules(ScratchTree):
    def clean_tree(self):
        self.write("engine/core/Log.h", "#pragma once\n#include <string>\n")
        self.write("platform/haptics/Haptics.h", '#include "engine/core/Log.h"\n')
        self.write("foundation/save/Save.h",
                   '#include "engine/core/Log.h"\n#include "platform/haptics/Haptics.h"\n')
        self.write("level/data/Level.h", '#include "foundation/save/Save.h"\n')
        self.write("content/npc/Npc.h", '#include "level/data/Level.h"\n')
        self.write("app/main.cpp", '#include "content/npc/Npc.h"\n')
        self.write("tests/engine/core/LogTest.cpp",
                   '#include "engine/core/Log.h"\n#include "tests/support/TestEngine.h"\n')

    def test_a_clean_tree_passes(self):
        self.clean_tree()
        code, out = run("check_includes.py", self.root)
        self.assertEqual(code, 0, out)

    def test_each_upward_include_fails(self):
        cases = {
            "engine/core/Bad.h": "foundation/save/Save.h",
            "engine/render/Bad.cpp": "platform/haptics/Haptics.h",
            "platform/ads/Bad.h": "foundation/save/Save.h",
            "foundation/globals/Bad.cpp": "services/ads/AdsController.h",
            "foundation/events/Bad.h": "content/npc/Npc.h",
            "level/data/Bad.h": "app/GameSetup.h",
            "tests/engine/core/BadTest.cpp": "foundation/save/Save.h",
        }
        for file, target in cases.items():
            with self.subTest(file=file):
                self.folder.cleanup()
                os.makedirs(self.root)
                self.clean_tree()
                self.write(file, f'#include "{target}"\n')
                code, out = run("check_includes.py", self.root)
                self.assertEqual(code, 1, out)
                self.assertIn(file + ":1", out)

    def test_a_quoted_include_must_name_a_path_from_the_root(self):
        self.clean_tree()
        self.write("foundation/save/Other.h", '#include "Save.h"\n')
        code, out = run("check_includes.py", self.root)
        self.assertEqual(code, 1, out)
        self.assertIn("foundation/save/Other.h:1", out)

    @unittest.skipUnless(REPOSITORY, "no repository root given")
    def test_a_copy_of_the_real_tree_fails_on_one_upward_include(self):
        for top in ("engine", "platform", "foundation", "level", "content", "frontend",
                    "services", "app", "tests"):
            source = os.path.join(REPOSITORY, top)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.root, top),
                                ignore=shutil.ignore_patterns("*.png", "*.wav", "*.ttf"))
        code, out = run("check_includes.py", self.root)
        self.assertEqual(code, 0, out)
        with open(os.path.join(self.root, "foundation/globals/Globals.h"), "a") as f:
            f.write('#include "level/data/GameModeData.h"\n')
        code, out = run("check_includes.py", self.root)
        self.assertEqual(code, 1, out)
        self.assertIn("foundation/globals/Globals.h", out)
        self.assertIn("level/data/GameModeData.h", out)


class ClockReads(ScratchTree):
    def test_types_pass_and_reads_fail(self):
        self.write("foundation/save/Save.h", """\
            #include <chrono>
            std::chrono::system_clock::time_point last;  // system_clock::now() in a comment
            """)
        code, out = run("check_clock_reads.py", self.root)
        self.assertEqual(code, 0, out)
        reads = ["auto t = std::chrono::system_clock::now();",
                 "auto t = SystemClock::now();",
                 "std::time_t t = std::time(nullptr);",
                 "std::time_t t = time(nullptr);",
                 "localtime_r(&t, &local);",
                 "auto ms = SDL_GetTicks();"]
        for line in reads:
            with self.subTest(line=line):
                path = self.write("level/boot/Read.cpp", line + "\n")
                code, out = run("check_clock_reads.py", self.root)
                self.assertEqual(code, 1, out)
                self.assertIn("level/boot/Read.cpp:1", out)
                os.remove(path)

    def test_the_engine_may_read_the_clock(self):
        self.write("engine/core/Clock.cpp", "auto t = std::chrono::system_clock::now();\n")
        code, out = run("check_clock_reads.py", self.root)
        self.assertEqual(code, 0, out)


class BuildLists(ScratchTree):
    def database(self, files):
        build = os.path.join(self.root, "build")
        os.makedirs(build, exist_ok=True)
        entries = [{"directory": build, "file": os.path.join(self.root, f), "command": "c++"}
                   for f in files]
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump(entries, f)
        return build

    def test_every_source_built_passes(self):
        files = ["engine/core/Log.cpp", "level/data/Level.cpp", "tests/level/data/LevelTest.cpp"]
        for f in files:
            self.write(f)
        self.write("level/data/Level.h")
        code, out = run("check_build_lists.py", self.database(files), self.root)
        self.assertEqual(code, 0, out)

    def test_a_source_or_a_test_folder_left_out_fails(self):
        built = ["engine/core/Log.cpp", "level/data/Level.cpp"]
        for left_out in ("content/props/Lever.cpp", "tests/content/props/LeverTest.cpp"):
            with self.subTest(left_out=left_out):
                for f in built + [left_out]:
                    self.write(f)
                code, out = run("check_build_lists.py", self.database(built), self.root)
                self.assertEqual(code, 1, out)
                self.assertIn(left_out.replace("/", os.sep) + " is not built", out)
                os.remove(os.path.join(self.root, left_out))

    def test_bench_is_checked_only_when_built(self):
        built = ["engine/core/Log.cpp"]
        for f in built + ["bench/core/CoreBench.cpp"]:
            self.write(f)
        build = self.database(built)
        self.assertEqual(run("check_build_lists.py", build, self.root)[0], 0)
        self.assertEqual(run("check_build_lists.py", build, self.root, "--with-bench")[0], 1)


class TestNames(ScratchTree):
    def fake_ctest(self, names):
        listing = "".join(f"  Test #{i + 1}: {n}\n" for i, n in enumerate(names))
        path = self.write("ctest", "#!/bin/sh\ncat <<'END'\nTest project /x\n" + listing +
                          "\nTotal Tests: %d\nEND\n" % len(names))
        os.chmod(path, os.stat(path).st_mode | stat.S_IEXEC)
        return path

    def test_readable_names_pass(self):
        ctest = self.fake_ctest(["IniParser.ParseReplacesWhatWasHeld",
                                 "Dialect/IniRules.LookUp/a_key_with_nothing_after",
                                 "check_age_data.content"])
        code, out = run("check_test_names.py", ctest, self.root)
        self.assertEqual(code, 0, out)

    def test_dumps_numbers_and_addresses_fail(self):
        for name in ["Modes/CanvasScalerTest.Scale/40-byte object <00-00 1C-02>",
                     "Modes/CanvasScalerTest.Scale/3",
                     "Sizes/Bench.Run/0x7ffd5e8c",
                     "Dialect/IniRules.LookUp/plain  # GetParam() = plain"]:
            with self.subTest(name=name):
                code, out = run("check_test_names.py", self.fake_ctest([name]), self.root)
                self.assertEqual(code, 1, out)


if __name__ == "__main__":
    unittest.main()
