#!/usr/bin/env python3
"""Checks the age data assets (Resources/GameModes/*.json) against the level templates on disk.

For every age: the worlds and levels are numbered as the game expects, every level's template
lies at the levels path followed by "Level<world>_<level>", and in a generated age every
repeatable template exists. In an authored age the template folder must hold exactly the worlds
and levels of the data; template names must read "Level<world>_<level>".

Usage: check_age_data.py [assets folder]   (default: the assets/ beside tools/)
Exit status 1 when an error was found.
"""
import json
import os
import re
import sys

LEVELS_IN_WORLD = 3
TEMPLATE_EXTENSION = ".json"


class Report:
    def __init__(self):
        self.errors = 0
        self.warnings = 0

    def error(self, where, message):
        self.errors += 1
        print(f"error: {where}: {message}")

    def warning(self, where, message):
        self.warnings += 1
        print(f"warning: {where}: {message}")


def template_file(resources, path):
    return os.path.join(resources, path + TEMPLATE_EXTENSION)


def order_of(name):
    """The order the content tools sort a template name by, or None when it has none."""
    first = name.split("_")[0]
    try:
        return int(first[5:])
    except ValueError:
        return None


def templates_on_disk(resources, levels_path, where, report):
    """The worlds the content tools would build from the template folder: level counts in order."""
    folder = os.path.join(resources, os.path.dirname(levels_path))
    prefix = os.path.basename(levels_path)
    if not os.path.isdir(folder):
        report.error(where, f"the template folder {os.path.relpath(folder, resources)} is missing")
        return None
    names = sorted(n for n in os.listdir(folder)
                   if n.endswith(TEMPLATE_EXTENSION) and n.startswith(prefix))
    ordered = []
    for name in names:
        stem = name[len(prefix):]
        if len(stem.split("_")) != 2 or "Level" not in stem:
            report.error(where, "Nie moge załadować nie poprawna nazwa levelu " + stem +
                         "nazwa powinna składać sie z 2 członów np. level1_2")
            return None
        order = order_of(stem)
        if order is None:
            report.error(where, f"the template {stem} has no world number")
            return None
        ordered.append((order, stem))
    ordered.sort(key=lambda entry: entry[0])
    counts = []
    last_order = None
    for order, _ in ordered:
        if order != last_order:
            counts.append(0)
            last_order = order
        counts[-1] += 1
    return counts


def check_numbering(worlds, where, report, generated):
    """Worlds 1, 2, ... in order; levels 1, 2, ... inside each; absolute ids counted through."""
    absolute = 0
    for w, world in enumerate(worlds, start=1):
        world_where = f"{where} world {world.get('worldId')}"
        if world.get("worldId") != w:
            report.error(world_where, f"world ids must run 1, 2, ...; found {world.get('worldId')} "
                                      f"in place {w}")
        if not world.get("worldName"):
            report.error(world_where, "the world has no name")
        levels = world.get("levels", [])
        if not levels:
            report.error(world_where, "the world has no levels")
        if generated and len(levels) != LEVELS_IN_WORLD:
            report.error(world_where, f"a generated age has {LEVELS_IN_WORLD} levels to a world")
        for l, level in enumerate(levels, start=1):
            absolute += 1
            expected = {"worldId": world.get("worldId"), "levelId": l, "absoluteLevelId": absolute}
            for field, value in expected.items():
                if level.get(field, 0) != value:
                    report.error(world_where, f"level {l}: {field} is {level.get(field, 0)}, "
                                              f"expected {value}")
            if level.get("extraBulletsCount", 0) < 0:
                report.error(world_where, f"level {l}: extraBulletsCount is negative")


def check_age(resources, file_name, strings, report):
    where = os.path.join("GameModes", file_name)
    try:
        with open(os.path.join(resources, "GameModes", file_name), encoding="utf-8") as f:
            age = json.load(f)
    except (OSError, ValueError) as problem:
        report.error(where, f"not readable as JSON: {problem}")
        return
    kind = age.get("type")
    if kind not in ("GameModeData", "InfinityGameModeData"):
        report.error(where, f"unknown age type {kind!r}")
        return
    generated = kind == "InfinityGameModeData"
    name = os.path.splitext(file_name)[0]
    mode = age.get("gameMode")
    if mode not in (name, {"Prehistory": 1, "MiddleAge": 2}.get(name)):
        report.error(where, f"gameMode {mode!r} does not match the asset's name {name}")
    levels_path = age.get("levelsPath", "")
    worlds = age.get("worldsData", [])
    if not worlds and not generated:
        report.error(where, "the age has no worlds")

    check_numbering(worlds, where, report, generated)
    for world in worlds:
        for level in world.get("levels", []):
            path = f"{levels_path}Level{level.get('worldId', 0)}_{level.get('levelId', 0)}"
            if not os.path.isfile(template_file(resources, path)):
                report.error(where, f"level {level.get('absoluteLevelId', 0)} has no template "
                                    f"at \"{path}\"")
        world_name = world.get("worldName")
        if world_name and strings is not None and world_name not in strings:
            report.warning(where, f"the world name \"{world_name}\" has no text in the strings")

    if generated:
        repeatable = age.get("repeatableLevels", [])
        if not repeatable:
            report.error(where, "a generated age needs repeatable templates")
        for template in repeatable:
            if not os.path.isfile(template_file(resources, levels_path + template)):
                report.error(where, f"the repeatable template \"{levels_path}{template}\" is missing")
        return

    on_disk = templates_on_disk(resources, levels_path, where, report)
    in_data = [len(world.get("levels", [])) for world in worlds]
    if on_disk is not None and on_disk != in_data:
        report.error(where, f"the templates in \"{levels_path}\" give worlds of {on_disk} levels; "
                            f"the data has {in_data}")


def read_string_ids(resources):
    path = os.path.join(resources, "Languages", "Strings_English.txt")
    if not os.path.isfile(path):
        return None
    ids = set()
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            line = line.strip()
            if len(line) >= 3 and line.startswith("[") and line.endswith("]"):
                ids.add(line[1:-1])
    return ids


def main(argv):
    assets = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    resources = os.path.join(assets, "Resources")
    folder = os.path.join(resources, "GameModes")
    report = Report()
    if not os.path.isdir(folder):
        report.error(assets, "there is no Resources/GameModes folder")
    else:
        strings = read_string_ids(resources)
        ages = sorted(n for n in os.listdir(folder) if n.endswith(".json"))
        if not ages:
            report.error(folder, "no age data")
        for file_name in ages:
            check_age(resources, file_name, strings, report)
    print(f"{report.errors} error(s), {report.warnings} warning(s)")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
