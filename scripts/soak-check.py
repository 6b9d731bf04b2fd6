#!/usr/bin/env python3
"""Checks one soak round's save against what the save held after the round before.

    scripts/soak-check.py SAVE_DIR STATE_FILE

The save must pass SQLite's integrity check and must not have been moved aside; every key that
was there before must still be there (but for the sign-in calendar, which starts over); a flag word, once written, stays; counters never fall; an
owned skin stays owned; a currency falls only by what an upgrade bought in the same round cost,
or, for fertilizer, when a skin was bought. "TotalLevel", "nowLevel", the sign-in calendar and
the two settings may change freely. On success the state file is rewritten with the new rows;
on failure it is left alone, the reasons go to standard output and the exit status is 1.
"""
import glob
import json
import os
import re
import sqlite3
import sys

FREE = {"TotalLevel", "nowLevel", "signNum", "signData", "Music", "Sound", "Voice",
        "Heart", "Fertilizer"}
# The sign-in calendar starts over, deleting both, when a day is missed.
CLEARED = {"signNum", "signData"}
COUNTERS = {"totalOne", "totalTwo", "totalThree", "Stars", "Loading", "EnemyNum", "WaterNum",
            "Enemy", "Water", "AtkTank", "HpTank", "AtkNum", "HpNum", "Attack", "Hp",
            "FertilizerMoney", "HeartMoney"}
STAR_KEY = re.compile(r"Level\d+")
SKIN_KEY = re.compile(r"skin\d+")
# An upgrade's price rises by this much after each purchase; its first price is the default.
PRICE_STEP = 50
UPGRADES = {  # currency: (price key, default price, purchase counter)
    "Heart": ("HeartMoney", 50, "HpNum"),
    "Fertilizer": ("FertilizerMoney", 100, "AtkNum"),
}


def read_rows(db_path):
    connection = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
    try:
        integrity = connection.execute("PRAGMA integrity_check").fetchall()
        tables = connection.execute("SELECT count(*) FROM sqlite_master").fetchone()[0]
        if tables == 0:  # killed after the file was made, before its table: the game starts it again
            return [row[0] for row in integrity], {}
        rows = {key: (value if value is not None else text)
                for key, value, text in connection.execute(
                    "SELECT key, int_value, text_value FROM prefs")}
    finally:
        connection.close()
    return [row[0] for row in integrity], rows


def upgrade_spend(before, after, currency):
    """What the upgrades bought between the two snapshots cost, in that currency."""
    price_key, first_price, counter = UPGRADES[currency]
    bought = after.get(counter, 0) - before.get(counter, 0)
    price = before.get(price_key, first_price)
    return sum(price + PRICE_STEP * step for step in range(max(bought, 0)))


def skin_bought(before, after):
    return any(isinstance(value, int) and value >= 1 and not before.get(key, 0)
               for key, value in after.items() if SKIN_KEY.fullmatch(key))


def faults(before, after):
    found = []
    for key, old in before.items():
        if key not in after:
            if key in CLEARED:
                continue
            found.append(f"{key} ({old!r}) was lost")
            continue
        new = after[key]
        if type(new) is not type(old):
            found.append(f"{key} changed type: {old!r} -> {new!r}")
        elif isinstance(old, str):
            if key not in FREE and new != old:
                found.append(f"{key} changed its word: {old!r} -> {new!r}")
        elif (key in COUNTERS or STAR_KEY.fullmatch(key)) and new < old:
            found.append(f"{key} fell: {old} -> {new}")
        elif SKIN_KEY.fullmatch(key) and old >= 1 and new < 1:
            found.append(f"{key} was owned ({old}) and is locked again")
    for currency in UPGRADES:
        old, new = before.get(currency, 0), after.get(currency, 0)
        if isinstance(new, int) and new < 0:
            found.append(f"{currency} is negative: {new}")
        if not isinstance(old, int) or not isinstance(new, int) or new >= old:
            continue
        allowed = upgrade_spend(before, after, currency)
        if currency == "Fertilizer" and skin_bought(before, after):
            allowed = old
        if old - new > allowed:
            found.append(f"{currency} fell by {old - new}, more than the {allowed} spent")
    return found


def main():
    save_dir, state_file = sys.argv[1], sys.argv[2]
    db_path = os.path.join(save_dir, "save.db")
    problems = []
    moved = glob.glob(os.path.join(save_dir, "save.db.damaged-*"))
    if moved:
        problems.append(f"the save was moved aside: {', '.join(moved)}")
    before = {}
    if os.path.exists(state_file):
        with open(state_file, encoding="utf-8") as state:
            before = json.load(state)
    if not os.path.exists(db_path):
        # A run killed before it created the save; only fine while nothing was saved yet.
        if before:
            problems.append("save.db is gone")
        after = {}
    else:
        try:
            integrity, after = read_rows(db_path)
        except sqlite3.Error as error:
            integrity, after = [f"unreadable: {error}"], {}
        if integrity != ["ok"]:
            problems.append(f"integrity_check: {'; '.join(integrity)}")
    problems += faults(before, after)
    if problems:
        print("\n".join(problems))
        return 1
    with open(state_file + ".new", "w", encoding="utf-8") as state:
        json.dump(after, state, sort_keys=True)
    os.replace(state_file + ".new", state_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
