#!/usr/bin/env python3
"""Checks that every test of a build has a readable name that stays the same from build to build.

A parameterised case is named by its suite's name generator ("Dialect/IniRules.LookUp/plain"),
never by its index ("/3") or by a print of its value: GoogleTest prints a value without a PrintTo
as a byte dump, which holds addresses and changes between builds.

Usage: check_test_names.py CTEST BUILD_DIR
Exit status 1 when a name breaks the rule.
"""
import re
import subprocess
import sys

LISTED = re.compile(r"^\s*Test\s+#\d+: (.*)$")
FAULTS = (
    (re.compile(r"byte object|GetParam\(\)|TypeParam"),
     "prints the parameter; discover it with gtest_discover_tests(... NO_PRETTY_VALUES)"),
    (re.compile(r"0x[0-9a-fA-F]{4,}"), "holds an address"),
    (re.compile(r"/\d+(\.|/|$)"), "numbers its case; give the suite a name generator"),
    (re.compile(r"[^\x21-\x7e]"), "holds blanks or unprintable characters"),
)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    ctest, build_dir = argv
    listing = subprocess.run([ctest, "-N", "--test-dir", build_dir], capture_output=True,
                             text=True, check=False)
    if listing.returncode != 0:
        print(listing.stdout + listing.stderr)
        print("error: ctest could not list the tests")
        return 1
    names = [m.group(1) for m in map(LISTED.match, listing.stdout.splitlines()) if m]
    bad = 0
    for name in names:
        for pattern, fault in FAULTS:
            if pattern.search(name):
                print(f"error: test name {name!r} {fault}")
                bad += 1
                break
    print(f"{len(names)} test names checked, {bad} unreadable")
    return 1 if bad or not names else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
