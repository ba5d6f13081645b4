#!/usr/bin/env python3
"""tabulon-export's CSV read back by Python's csv module: for every season file given,
the rows equal the season's matches as its JSON export gives them, and 2023-24 has
Leverkusen unbeaten."""
import csv
import io
import json
import subprocess
import sys

export, seasons = sys.argv[1], sys.argv[2:]
failures = 0
for season in seasons:
    raw = subprocess.run([export, season, "--format", "csv"], check=True, capture_output=True).stdout
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    header, rows = rows[0], rows[1:]
    assert header == ["Spieltag", "Datum", "Heim", "Gast", "Tore Heim", "Tore Gast"], header
    data = json.loads(subprocess.run([export, season, "--format", "json"], check=True,
                                     capture_output=True).stdout)
    expected = [[m["round"].split()[1], m["date"], *[str(g) for g in m.get("score", {}).get("ft", ["", ""])]]
                for m in data["matches"]]
    got = [[r[0], r[1], r[4], r[5]] for r in rows]
    if got != expected or len(rows) != len(data["matches"]):
        print(f"{season}: the CSV differs from the season's matches")
        failures += 1
    if season.endswith("LIGA2023.BL1"):
        games = [r for r in rows if "Bayer 04 Leverkusen" in (r[2], r[3])]
        own = [(int(r[4]), int(r[5])) if r[2] == "Bayer 04 Leverkusen" else (int(r[5]), int(r[4])) for r in games]
        record = (len(own), sum(a > b for a, b in own), sum(a == b for a, b in own), sum(a < b for a, b in own),
                  sum(a for a, _ in own), sum(b for _, b in own))
        if record != (34, 28, 6, 0, 89, 24):
            print(f"{season}: Leverkusen {record}")
            failures += 1
print(f"{len(seasons)} seasons read back, {failures} failures")
sys.exit(1 if failures else 0)
