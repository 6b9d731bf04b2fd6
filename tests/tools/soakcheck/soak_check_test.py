#!/usr/bin/env python3
"""The soak's save check: the faults it must catch and the changes the game makes that it must let
through, one case a row. Run by CTest as soak.check_rules."""
import importlib.util
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "soak-check.py")
spec = importlib.util.spec_from_file_location("soak_check", SCRIPT)
soak_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(soak_check)

VETERAN = {"level3": "win", "Level3": 2, "Stars": 2, "EnemyNum": 40, "Attack": 10, "AtkNum": 1,
           "FertilizerMoney": 150, "Fertilizer": 1000, "Heart": 300, "HpNum": 0, "skin0": 2,
           "skin4": 1, "TotalLevel": 9, "nowLevel": 9, "signNum": 3, "signData": "2027/01/02",
           "Enemy": 20, "Loading": 6}


def changed(**changes):
    after = dict(VETERAN)
    for key, value in changes.items():
        if value is None:
            after.pop(key)
        else:
            after[key] = value
    return after


class Rules(unittest.TestCase):
    def test_faults_are_caught(self):
        cases = [
            ("a key lost", changed(level3=None), "level3"),
            ("a won level unwon", changed(level3=""), "level3"),
            ("a counter falling", changed(EnemyNum=39), "EnemyNum"),
            ("best stars falling", changed(Level3=1), "Level3"),
            ("the story going back", changed(Loading=5), "Loading"),
            ("an upgrade price falling", changed(FertilizerMoney=100), "FertilizerMoney"),
            ("an owned skin locked", changed(skin4=0), "skin4"),
            ("a number turned text", changed(Attack="10"), "Attack"),
            ("fertilizer lost without a purchase", changed(Fertilizer=999), "Fertilizer"),
            ("hearts lost without a purchase", changed(Heart=0), "Heart"),
            ("more fertilizer gone than the upgrade cost",
             changed(Fertilizer=849, AtkNum=2, Attack=15, FertilizerMoney=200), "Fertilizer"),
            ("an upgrade paid with the wrong currency",
             changed(Heart=150, AtkNum=2, Attack=15, FertilizerMoney=200), "Heart"),
        ]
        for name, after, key in cases:
            with self.subTest(name):
                found = soak_check.faults(VETERAN, after)
                self.assertTrue(any(key in fault for fault in found), found)

    def test_what_the_game_does_passes(self):
        cases = [
            ("replaying an earlier level", changed(TotalLevel=3, nowLevel=3)),
            ("the sign-in calendar starting over", changed(signNum=None, signData=None)),
            ("a day signed", changed(signNum=4, signData="2027/01/03", Heart=350)),
            ("two attack upgrades at 150 and 200",
             changed(Fertilizer=650, AtkNum=3, Attack=20, FertilizerMoney=250)),
            ("a skin bought", changed(Fertilizer=10, skin5=1)),
            ("a skin worn", changed(skin0=1, skin4=2)),
            ("a win", changed(EnemyNum=52, Fertilizer=1040, Heart=310, Level4=3, level4="win")),
            ("settings turned off", changed(Music=1, Sound=1)),
        ]
        for name, after in cases:
            with self.subTest(name):
                self.assertEqual(soak_check.faults(VETERAN, after), [])


class Files(unittest.TestCase):
    def run_check(self, folder):
        state = os.path.join(folder, "state.json")
        with open(state, "w", encoding="utf-8") as f:
            json.dump({"Heart": 5}, f)
        return subprocess.run([sys.executable, SCRIPT, folder, state], capture_output=True, text=True)

    def test_a_damaged_or_moved_save_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            db = os.path.join(folder, "save.db")
            connection = sqlite3.connect(db)
            connection.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER,"
                               " text_value TEXT)")
            connection.execute("INSERT INTO prefs VALUES('Heart', 5, NULL)")
            connection.commit()
            connection.close()
            self.assertEqual(self.run_check(folder).returncode, 0)
            with open(db, "r+b") as f:  # the header's page size and the first page scribbled over
                f.seek(16)
                f.write(b"\xff" * 200)
            result = self.run_check(folder)
            self.assertEqual(result.returncode, 1)
            os.remove(db)
            open(db + ".damaged-1", "w").close()
            result = self.run_check(folder)
            self.assertEqual(result.returncode, 1)
            self.assertIn("moved aside", result.stdout)
            self.assertIn("gone", result.stdout)


if __name__ == "__main__":
    unittest.main()
