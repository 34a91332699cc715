#!/usr/bin/env python3
"""Generates the application-identifier table from applicationIdentifiers.tsv:
a C++ header holding the table as a constexpr array, and the SQLite file
tarvelBarcodeTables.dat the tests open.

Columns of the data file:
  AI           one AI, a range of AIs ("3100-3105", "91-99") or a stored
               family form ("23x");
  Format       the data, component by component, joined by "+": "N" digits,
               "X" and "Y" characters of the GS1 sets, "Z" the base64 set;
               "N13" exactly 13, "X..20" 1 to 20; a trailing "c" marks a GS1
               check digit in the component's last position; "[...]" an
               optional last component;
  FNC1         "fixed" when the data length is predefined (no FNC1 follows
               the element), "separator" otherwise;
  Description  the AI's name as users see it.

A range of four-digit AIs of the measure families (first two digits 31-36
or 39) becomes one row in its stored form, the first three digits and "y",
with the highest decimal position of the range; other ranges become one row
per AI.
"""
import argparse
import os
import re
import sqlite3

DECIMAL_FAMILIES = ("31", "32", "33", "34", "35", "36", "39")
COMPONENT = re.compile(r"^(\[)?([NXYZ])(\.\.)?(\d+)(c)?(\])?$")


def parse_format(text):
    components = []
    for part in text.split("+"):
        m = COMPONENT.match(part)
        if not m or bool(m.group(1)) != bool(m.group(6)):
            raise SystemExit(f"bad component {part!r} in {text!r}")
        kind, ranged, length, check, optional = m.group(2), m.group(3), int(m.group(4)), m.group(5), m.group(1)
        if check and kind != "N":
            raise SystemExit(f"a check digit needs digits: {text!r}")
        components.append({
            "kind": kind,
            "min": 0 if optional else (1 if ranged else length),
            "max": length,
            "check": bool(check),
        })
    return components


def rows_of(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header != ["AI", "Format", "FNC1", "Description"]:
            raise SystemExit(f"{path}: unexpected header {header}")
        for number, line in enumerate(f, start=2):
            line = line.rstrip("\n")
            if not line:
                continue
            ai, fmt, fnc1, description = line.split("\t")
            if fnc1 not in ("fixed", "separator"):
                raise SystemExit(f"{path}:{number}: FNC1 is {fnc1!r}")
            components = parse_format(fmt)
            spec = {
                "format": fmt,
                "description": description,
                "numeric": all(c["kind"] == "N" for c in components),
                "min": sum(c["min"] for c in components),
                "max": sum(c["max"] for c in components),
                # Only a lone fixed-length component ends in its check digit.
                "check": len(components) == 1 and components[0]["check"] and components[0]["min"] == components[0]["max"],
                "predefined": fnc1 == "fixed",
                "maxDecimal": -1,
            }
            if "-" in ai:
                first, last = ai.split("-")
                if len(first) == 4 and first[:2] in DECIMAL_FAMILIES and first[:3] == last[:3]:
                    rows.append(dict(spec, ai=first[:3] + "y", maxDecimal=int(last[3])))
                else:
                    for code in range(int(first), int(last) + 1):
                        rows.append(dict(spec, ai=str(code).zfill(len(first))))
            else:
                rows.append(dict(spec, ai=ai))
    seen = set()
    for r in rows:
        if r["ai"] in seen:
            raise SystemExit(f"{path}: AI {r['ai']} twice")
        seen.add(r["ai"])
    return rows


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_header(rows, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = [
        "#pragma once",
        "// Generated from barcode/identifiers/applicationIdentifiers.tsv by",
        "// generate_ai_table.py; do not edit.",
        "#include <cstdint>",
        "",
        "namespace modUccAITable {",
        "",
        "struct Row {",
        "    const char* ai; // stored form",
        "    const char* format;",
        "    const char* description;",
        "    bool numeric;",
        "    int32_t minLen;",
        "    int32_t maxLen;",
        "    bool checkDigit;",
        "    bool predefined;",
        "    int32_t maxDecimal; // highest decimal position of a measure family; -1 for others",
        "};",
        "",
        "inline constexpr Row kRows[] = {",
    ]
    for r in rows:
        lines.append(
            f"    {{{cpp_string(r['ai'])}, {cpp_string(r['format'])}, {cpp_string(r['description'])}, "
            f"{str(r['numeric']).lower()}, {r['min']}, {r['max']}, {str(r['check']).lower()}, "
            f"{str(r['predefined']).lower()}, {r['maxDecimal']}}},")
    lines += ["};", "", "} // namespace modUccAITable", ""]
    text = "\n".join(lines)
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_database(rows, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute(
        'CREATE TABLE ApplicationIdentifiers ("AI" TEXT NOT NULL PRIMARY KEY, "Description" TEXT NOT NULL, '
        '"IsDataNumeric" INTEGER NOT NULL, "MinLen" INTEGER NOT NULL, "MaxLen" INTEGER NOT NULL, '
        '"UsesDataCheckDigit" INTEGER NOT NULL, "HasPredefinedLength" INTEGER NOT NULL, '
        '"SortOrder" INTEGER NOT NULL, "Format" TEXT NOT NULL, "MaxDecimal" INTEGER NOT NULL)')
    db.executemany(
        "INSERT INTO ApplicationIdentifiers VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        [(r["ai"], r["description"], int(r["numeric"]), r["min"], r["max"], int(r["check"]), int(r["predefined"]),
          i + 1, r["format"], r["maxDecimal"]) for i, r in enumerate(rows)])
    db.commit()
    db.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--header", required=True)
    parser.add_argument("--database", required=True)
    parser.add_argument("table")
    args = parser.parse_args()
    rows = rows_of(args.table)
    write_header(rows, args.header)
    write_database(rows, args.database)


if __name__ == "__main__":
    main()
