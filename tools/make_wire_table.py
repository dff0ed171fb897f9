#!/usr/bin/env python3
"""Turns the round winding wires and the insulating tape in
data/openmagnetics-mas/ into the C++ table src/design/wire_table.cpp.

    make_wire_table.py --subset SHARED_DIR   keep, from the full files in
                                             SHARED_DIR, the lines used here
    make_wire_table.py                       write src/design/wire_table.cpp
    make_wire_table.py --check               exit 1 if it differs from the data

Enamelled wire (IEC 60317): for each metric size the page names
(standard_wire.cpp), the largest outer diameter of grades 1 and 2. The data
gives them as minimum and maximum up to 0.500 mm and as one value (the
maximum of IEC 60317-0-1) for the R10 sizes above; for the R20 sizes between
those (0.530, 0.600 ... 4.750 mm) the increase over the copper is
interpolated linearly in the diameter between its two neighbours, and marked
so. The data is checked across the table: grade 2 above grade 1, and, over the
sizes used, each grade's increase never smaller for a larger wire (the R40
sizes 0.048 and 0.070 mm, not used, break it by 1 um).

Triple-insulated wire: Rubadue's ETFE series of three layers of 0.0508 mm
(9 kV), made for reinforced insulation; every wire of it is its copper plus
the same wall, which is checked.

Tape: the polyester film 371F, its thickness and dielectric strength.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data" / "openmagnetics-mas"
TABLE = ROOT / "src" / "design" / "wire_table.cpp"
WIRES = "wires_round.ndjson"
INSULATION = "insulation_materials.ndjson"
TAPE = "371F"
TIW_SERIES = ("Rubadue", "ETFE", 3, 5.08e-05)

# The metric sizes of standard_wire.cpp, in micrometres.
SIZES = [
    20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 71, 80, 90,
    100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
    224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
    500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000, 1060,
    1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240, 2360,
    2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000]


def enamelled(row, grades=(1, 2)):
    coating = row.get("coating", {})
    return (row.get("standard") == "IEC 60317" and coating.get("type") == "enamelled"
            and coating.get("grade") in grades)


def triple_insulated(row):
    coating = row.get("coating", {})
    maker, material, layers, thickness = TIW_SERIES
    return (coating.get("type") == "insulated"
            and row.get("manufacturerInfo", {}).get("name") == maker
            and coating.get("material") == material and coating.get("numberLayers") == layers
            and abs(coating.get("thicknessLayers", 0) - thickness) < 1e-9)


def subset(shared):
    source = shared / "data" / "openmagnetics-mas"
    lines = (source / WIRES).read_text(encoding="utf-8").splitlines()
    kept = [line for line in lines if enamelled(json.loads(line)) or triple_insulated(json.loads(line))]
    (DATA / WIRES).write_text("\n".join(kept) + "\n", encoding="utf-8")
    lines = (source / INSULATION).read_text(encoding="utf-8").splitlines()
    kept = [line for line in lines if json.loads(line)["name"] == TAPE]
    (DATA / INSULATION).write_text("\n".join(kept) + "\n", encoding="utf-8")


def rows(name):
    text = (DATA / name).read_text(encoding="utf-8")
    return [json.loads(line) for line in text.splitlines() if line.strip()]


def micrometres(metres):
    return round(metres * 1e6)


def largest(outer):
    return outer["maximum"] if "maximum" in outer else outer["nominal"]


def grade_table():
    """{copper um: {grade: largest outer um}} as the data gives them."""
    table = {}
    for row in rows(WIRES):
        if enamelled(row):
            copper = micrometres(row["conductingDiameter"]["nominal"])
            table.setdefault(copper, {})[row["coating"]["grade"]] = micrometres(largest(row["outerDiameter"]))
    for copper, grades in sorted(table.items()):
        if set(grades) != {1, 2} or not grades[1] < grades[2]:
            sys.exit(f"{WIRES}: {copper} um: grades 1 and 2 not both given, or not in order")
    for grade in (1, 2):
        increases = [table[c][grade] - c for c in sorted(table) if c in SIZES]
        for smaller, larger in zip(increases, increases[1:]):
            if larger < smaller:
                sys.exit(f"{WIRES}: grade {grade}'s increase gets smaller for a larger wire")
    return table


def interpolated(table, size, grade):
    below = max(c for c in table if c < size)
    above = min(c for c in table if c > size)
    share = (size - below) / (above - below)
    increase = (table[below][grade] - below) + share * ((table[above][grade] - above) - (table[below][grade] - below))
    return size + round(increase)


def tiw_wall():
    walls = set()
    for row in rows(WIRES):
        if triple_insulated(row):
            copper = micrometres(row["conductingDiameter"]["nominal"])
            walls.add(micrometres(largest(row["outerDiameter"])) - copper)
    layers, thickness = TIW_SERIES[2], TIW_SERIES[3]
    wall = micrometres(2 * layers * thickness)
    if not walls or max(abs(w - wall) for w in walls) > 1:
        sys.exit(f"{WIRES}: the triple-insulated wires are not their copper plus {wall} um")
    coppers = [micrometres(r["conductingDiameter"]["nominal"]) for r in rows(WIRES) if triple_insulated(r)]
    return wall, min(coppers), max(coppers)


def tape():
    for row in rows(INSULATION):
        if row["name"] == TAPE:
            strength = row["dielectricStrength"][0]
            thickness = micrometres(strength["thickness"])
            return thickness, round(strength["value"] * strength["thickness"])
    sys.exit(f"{INSULATION}: no {TAPE}")


def table():
    grades = grade_table()
    lines = [
        "// Generated by tools/make_wire_table.py from data/openmagnetics-mas/",
        "// (OpenMagnetics MAS, Apache License 2.0: NOTICE.md there). Do not edit.",
        '#include "wire_table.h"',
        "",
        "// clang-format off",
        "const enamelled_wire enamelled_wire_table[] = {",
    ]
    for size in SIZES:
        if size in grades:
            one, two, mark = grades[size][1], grades[size][2], "false"
        else:
            one, two, mark = interpolated(grades, size, 1), interpolated(grades, size, 2), "true"
        lines.append(f"    {{{size}, {one}, {two}, {mark}}},")
    lines.append("};")
    lines.append("const std::size_t enamelled_wire_count = sizeof enamelled_wire_table / sizeof enamelled_wire_table[0];")
    wall, thinnest, thickest = tiw_wall()
    lines.append(f"const triple_insulated_series triple_insulated_wire = {{{wall}, {thinnest}, {thickest}, {TIW_SERIES[3] * 1e6:.1f}F}};")
    thickness, volts = tape()
    lines.append(f"const insulating_tape polyester_tape = {{{thickness}, {volts}}};")
    lines.append("// clang-format on")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) == 3 and argv[1] == "--subset":
        subset(pathlib.Path(argv[2]))
        return 0
    text = table()
    if len(argv) == 2 and argv[1] == "--check":
        if TABLE.read_text(encoding="utf-8") != text:
            print(f"{TABLE} differs from {DATA}: run {argv[0]}", file=sys.stderr)
            return 1
        return 0
    TABLE.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
