#!/usr/bin/env python3
"""The age data checker over small asset folders made for each case."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools", "check_age_data.py")


def authored_age(name, worlds):
    levels, absolute = [], 0
    data = []
    for w, count in enumerate(worlds, start=1):
        levels = []
        for l in range(1, count + 1):
            absolute += 1
            levels.append({"worldId": w, "levelId": l, "absoluteLevelId": absolute,
                           "extraBulletsCount": 2})
        data.append({"worldId": w, "worldName": f"World_{name}_{w}", "levels": levels})
    return {"type": "GameModeData", "levelsPath": f"Levels/{name}/", "gameMode": name,
            "unlockStars": 0, "worldsData": data}


class CheckAgeDataTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.assets = self.folder.name
        self.resources = os.path.join(self.assets, "Resources")
        os.makedirs(os.path.join(self.resources, "GameModes"))

    def tearDown(self):
        self.folder.cleanup()

    def write_age(self, name, age, templates=None):
        with open(os.path.join(self.resources, "GameModes", name + ".json"), "w") as f:
            json.dump(age, f)
        if templates is None:
            templates = [f"Level{l['worldId']}_{l['levelId']}"
                         for w in age["worldsData"] for l in w["levels"]]
            templates += age.get("repeatableLevels", [])
        for template in templates:
            self.write_template(age["levelsPath"] + template)

    def write_template(self, path):
        file = os.path.join(self.resources, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w") as f:
            json.dump({"name": os.path.basename(path)}, f)

    def check(self):
        run = subprocess.run([sys.executable, CHECKER, self.assets], capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_consistent_ages_pass(self):
        self.write_age("Prehistory", authored_age("Prehistory", [3, 4, 2]))
        self.write_age("MiddleAge", authored_age("MiddleAge", [3]))
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_faults_are_reported(self):
        def missing_template(age):
            return age, None, "Levels/Prehistory/Level2_1"

        def skipped_absolute_id(age):
            age["worldsData"][1]["levels"][0]["absoluteLevelId"] = 9
            return age, None, "absoluteLevelId is 9"

        def level_in_the_wrong_world(age):
            age["worldsData"][0]["levels"][2]["worldId"] = 2
            return age, None, "worldId is 2"

        def bad_template_name(age):
            return age, None, "Nie moge załadować nie poprawna nazwa levelu Level1_1_old"

        def extra_world_on_disk(age):
            return age, None, "give worlds of [3, 3, 1] levels"

        def unnamed_world(age):
            age["worldsData"][0]["worldName"] = ""
            return age, None, "the world has no name"

        cases = {
            missing_template: lambda: os.remove(
                os.path.join(self.resources, "Levels/Prehistory/Level2_1.json")),
            skipped_absolute_id: lambda: None,
            level_in_the_wrong_world: lambda: self.write_template("Levels/Prehistory/Level2_3"),
            bad_template_name: lambda: self.write_template("Levels/Prehistory/Level1_1_old"),
            extra_world_on_disk: lambda: self.write_template("Levels/Prehistory/Level3_1"),
            unnamed_world: lambda: None,
        }
        for make, damage in cases.items():
            with self.subTest(make.__name__):
                self.tearDown()
                self.setUp()
                age, templates, expected = make(authored_age("Prehistory", [3, 3]))
                self.write_age("Prehistory", authored_age("Prehistory", [3, 3]), templates)
                self.write_age("Prehistory", age, [])
                damage()
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_generated_age_needs_its_repeatable_templates(self):
        age = {"type": "InfinityGameModeData", "levelsPath": "Levels/Endless/",
               "gameMode": "MiddleAge", "worldsData": authored_age("MiddleAge", [3])["worldsData"],
               "repeatableLevels": ["Level9_1", "Level9_2"]}
        self.write_age("MiddleAge", age)
        self.assertEqual(self.check()[0], 0)
        os.remove(os.path.join(self.resources, "Levels/Endless/Level9_2.json"))
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('"Levels/Endless/Level9_2" is missing', out)

        age["repeatableLevels"] = []
        self.write_age("MiddleAge", age)
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("needs repeatable templates", out)


if __name__ == "__main__":
    unittest.main()
