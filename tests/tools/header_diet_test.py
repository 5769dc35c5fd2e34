#!/usr/bin/env python3
"""The header-diet checker passes a clean scratch tree and fails each kind of breach."""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(sys.argv[1], "check_header_diet.py")

CLEAN = {
    "engine/core/Widget.h": '#pragma once\n#include <nlohmann/json_fwd.hpp>\n'
                            'struct Widget { static void Reflect(TypeBuilder<Widget>& b); };\n',
    "engine/core/Widget.cpp": '#include "engine/core/Widget.h"\n#include "engine/data/Reflect.h"\n'
                              'void Widget::Reflect(TypeBuilder<Widget>& b) {}\n',
    "engine/data/Reflect.h": '#pragma once\n#include "engine/core/FieldCodec.h"\n',
    "tests/level/Helper.h": '#pragma once\n#include <nlohmann/json.hpp>\n',
}
BREACHES = {
    "json in a game header": ("level/hero/Hero.h", '#pragma once\n#include <nlohmann/json.hpp>\n'),
    "codecs in an engine header": ("engine/ui/Knob.h",
                                   '#pragma once\n#include "engine/core/FieldCodec.h"\n'),
    "Reflect.h in a test header": ("tests/support/Fixture.h",
                                   '#pragma once\n#include "engine/data/Reflect.h"\n'),
    "a Reflect body in a header": (
        "content/props/Crate.h",
        "#pragma once\nstruct Crate {\n    int hp = 1;\n"
        "    static void Reflect(TypeBuilder<Crate>& b) { b.Field(\"hp\", &Crate::hp); }\n};\n"),
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for relative, text in files.items():
            path = os.path.join(root, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = []
    code, out = run(CLEAN)
    if code != 0:
        failures.append("the clean tree was refused:\n" + out)
    for label, (relative, text) in BREACHES.items():
        code, out = run({**CLEAN, relative: text})
        if code != 1 or relative not in out:
            failures.append(f"{label} was not caught:\n{out}")
    for failure in failures:
        print("FAIL: " + failure)
    print(f"{len(BREACHES)} breaches tried, {len(failures)} checks failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
