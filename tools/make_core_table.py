#!/usr/bin/env python3
"""Turns the standard core shapes and bobbins in data/openmagnetics-mas/, with
the corrections of data/core_errata.json and the EI cores of
data/ei_cores.json, into the C++ table src/design/core_table.cpp.

    make_core_table.py --subset SHARED_DIR   keep, from the full files in
                                             SHARED_DIR, the lines of the
                                             families the page offers
    make_core_table.py                       write src/design/core_table.cpp
                                             and web/standard_cores.txt
    make_core_table.py --check               exit 1 if either differs from the data

Each dimension is the nominal one: the mean of the minimum and the maximum
where both are given, else the one given. Lengths in the table are in mm.
A core's bobbin is the first in the data made for its shape whose
dimensions the page knows how to read (standard_cores.h), named by the
core's name or one of its aliases. Of a name the data gives twice, the
first line counts.

The errata (data/core_errata.json) exchange two letters of a core's
drawing, withdraw a core, remove an alias that names another core, ignore
bobbins whose dimensions cannot be read as the page reads them, and give
the makers' effective parameters where the method falls short; each says
why and names its source. The EI cores (data/ei_cores.json, TDK's
catalogue) come after the E cores, their dimensions in mm.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data" / "openmagnetics-mas"
TABLE = ROOT / "src" / "design" / "core_table.cpp"
# The same table as text, for the web page to fetch when it first needs it
# (src/design/core_table_text.h reads it).
PAGE_TABLE = ROOT / "web" / "standard_cores.txt"
ERRATA = ROOT / "data" / "core_errata.json"
EI_CORES = ROOT / "data" / "ei_cores.json"

# In the order the page lists them (core_family in core_table.h).
FAMILIES = ["etd", "e", "ei", "efd", "er", "ec", "pq", "rm", "p", "ep", "t"]
EI_LETTERS = ["A", "B", "C", "D", "E", "F", "I"]

# The bobbins' dimensions the page reads, by their letters.
BOBBIN_LETTERS = [
    {"d1", "d2", "h2"},  # round tube (ETD): outer, tube, winding height
    {"D1", "D2", "H2"},  # round tube (EC, PQ, RM)
    {"d1", "d2", "h", "s"},  # round tube (EP): height less two flanges
    {"c", "e", "f", "l2", "s1", "s2"},  # rectangular tube (E, ER)
    {"e", "f1", "f3", "d", "S1", "S2"},  # flat tube (EFD)
]


def nominal(value):
    if "nominal" in value:
        return value["nominal"]
    if "minimum" in value and "maximum" in value:
        return (value["minimum"] + value["maximum"]) / 2
    return value.get("minimum", value.get("maximum"))


def millimetres(dimensions):
    out = []
    for letter, value in dimensions.items():
        metres = nominal(value)
        if metres is None:
            continue
        out.append((letter, round(metres * 1000, 6)))
    return out


def size_key(name):
    return ([float(n) for n in re.findall(r"\d+(?:\.\d+)?", name)], name)


def read_lines(path):
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def subset(shared):
    shapes = [
        line
        for line in (shared / "core_shapes.ndjson").read_text().splitlines()
        if json.loads(line)["family"] in FAMILIES
    ]
    known = shape_names([json.loads(line) for line in shapes])
    bobbins = [
        line
        for line in (shared / "bobbins.ndjson").read_text().splitlines()
        if json.loads(line)["functionalDescription"].get("shape") in known
    ]
    (DATA / "core_shapes.ndjson").write_text("\n".join(shapes) + "\n")
    (DATA / "bobbins.ndjson").write_text("\n".join(bobbins) + "\n")


def shape_names(shapes):
    """Each shape's name and aliases, to the name (a bobbin may name its
    core by an alias: "EC 35/17/10", "EER 35"); a name before any alias."""
    known = {}
    for shape in shapes:
        known.setdefault(shape["name"], shape["name"])
    for shape in shapes:
        for alias in shape.get("aliases", []):
            known.setdefault(alias, shape["name"])
    return known


def c_string(text):
    return json.dumps(text, ensure_ascii=True)


def c_float(value):
    text = repr(float(value))
    return (text if "." in text or "e" in text else text + ".0") + "F"


def corrected(shapes, errata):
    """The shapes with the errata applied; every correction must find its
    core, so that a newer copy of the data cannot leave one unapplied."""
    by_name = {shape["name"]: shape for shape in shapes}

    def core(name):
        if name not in by_name:
            sys.exit(f"{ERRATA}: no core {name!r} in the data")
        return by_name[name]

    for swap in errata["swap_dimensions"]:
        dimensions = core(swap["core"])["dimensions"]
        first, second = swap["letters"]
        dimensions[first], dimensions[second] = dimensions[second], dimensions[first]
    for removal in errata["remove_aliases"]:
        aliases = core(removal["core"]).setdefault("aliases", [])
        if removal["alias"] not in aliases:
            sys.exit(f"{ERRATA}: {removal['core']!r} has no alias {removal['alias']!r}")
        aliases.remove(removal["alias"])
    withdrawn = {core(entry["core"])["name"] for entry in errata["withdraw"]}
    return [shape for shape in shapes if shape["name"] not in withdrawn]


def ei_shapes():
    """The EI cores in the data's form: their dimensions in metres."""
    shapes = []
    for ei in json.loads(EI_CORES.read_text())["cores"]:
        dimensions = {letter: {"nominal": ei[letter] / 1000} for letter in EI_LETTERS}
        shapes.append({"family": "ei", "name": ei["name"], "aliases": ei["aliases"],
                       "dimensions": dimensions})
    return shapes


def effective_parameters(errata):
    """The makers' Ae, le, Ve (mm2, mm, mm3) by core name."""
    return {
        entry["core"]: (entry["Ae"], entry["Ve"] / entry["Ae"], entry["Ve"])
        for entry in errata["effective_parameters"]["cores"]
    }


def table():
    errata = json.loads(ERRATA.read_text())
    # A name the data gives twice (ER 40, RM 14A, T 76/38/13.6): the first.
    shapes, names = [], set()
    for shape in read_lines(DATA / "core_shapes.ndjson"):
        if shape["family"] in FAMILIES and shape["name"] not in names:
            names.add(shape["name"])
            shapes.append(shape)
    shapes = corrected(shapes, errata) + ei_shapes()
    makers = effective_parameters(errata)
    for name in makers:
        if name not in names:
            sys.exit(f"{ERRATA}: no core {name!r} in the data")
    ignored = tuple(entry["name_starts"] for entry in errata["ignore_bobbins"])
    known = shape_names(shapes)
    bobbins = {}
    for bobbin in read_lines(DATA / "bobbins.ndjson"):
        described = bobbin["functionalDescription"]
        letters = set(described["dimensions"])
        core = known.get(described["shape"])
        if (core and not bobbin["name"].startswith(ignored)
                and any(readable <= letters for readable in BOBBIN_LETTERS)):
            bobbins.setdefault(core, bobbin)
    shapes.sort(key=lambda s: (FAMILIES.index(s["family"]), size_key(s["name"])))

    lines = [
        "// Generated by tools/make_core_table.py from data/openmagnetics-mas/",
        "// (OpenMagnetics MAS, Apache License 2.0: see the LICENSE.md and NOTICE.md",
        "// there), corrected by data/core_errata.json, and data/ei_cores.json (TDK).",
        "// Do not edit: change the generator or the data and run it again.",
        '#include "core_table.h"',
        "",
        "// clang-format off",
        "namespace {",
        "",
        "constexpr core_dimension dimensions[] = {",
    ]
    entries = []
    offset = 0
    for shape in shapes:
        core = millimetres(shape["dimensions"])
        bobbin = bobbins.get(shape["name"])
        held = millimetres(bobbin["functionalDescription"]["dimensions"]) if bobbin else []
        row = ", ".join("{%s, %s}" % (c_string(l), c_float(v)) for l, v in core + held)
        lines.append("    " + row + ",")
        entries.append((shape, bobbin, offset, len(core), len(held)))
        offset += len(core) + len(held)
    lines += ["};", "", "constexpr core_table_entry entries[] = {"]
    for shape, bobbin, start, core_count, bobbin_count in entries:
        aliases = "|".join(shape.get("aliases", []))
        maker = makers.get(shape["name"], (0, 0, 0))
        lines.append(
            "    {core_family::%s, {%s}, %s, %s, %s, dimensions + %d, %d, %d},  // %s"
            % (
                shape["family"],
                ", ".join(c_float(round(value, 4)) for value in maker),
                c_string(shape["name"]),
                c_string(aliases),
                c_string(shape.get("familySubtype") or ""),
                start,
                core_count,
                bobbin_count,
                bobbin["name"] if bobbin else "no bobbin",
            )
        )
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "core_table_entries core_table() { return {entries, sizeof entries / sizeof entries[0]}; }",
        "// clang-format on",
        "",
    ]
    # The text: a line a core, its fields and then its dimensions (the
    # core's, then the bobbin's) as "letter value", separated by tabs; the
    # numbers as the C++ table writes them.
    text = [
        "# The standard ferrite cores, generated by tools/make_core_table.py from data/openmagnetics-mas/",
        "# (OpenMagnetics MAS, Apache License 2.0: see its LICENSE.md and NOTICE.md), corrected by",
        "# data/core_errata.json, and data/ei_cores.json (TDK). Fields, separated by tabs: family (ETD…), the",
        "# maker's Ae, le, Ve (0 where the method holds), name, aliases ('|'), subtype, the counts of",
        "# the core's and the bobbin's dimensions, then each dimension as its letter and mm.",
    ]
    for shape, bobbin, start, core_count, bobbin_count in entries:
        maker = makers.get(shape["name"], (0, 0, 0))
        core = millimetres(shape["dimensions"])
        held = millimetres(bobbin["functionalDescription"]["dimensions"]) if bobbin else []
        fields = [shape["family"].upper(), *(c_float(round(value, 4))[:-1] for value in maker), shape["name"],
                  "|".join(shape.get("aliases", [])), shape.get("familySubtype") or "", str(core_count),
                  str(bobbin_count), *("%s %s" % (letter, c_float(value)[:-1]) for letter, value in core + held)]
        if any("\t" in field or "\n" in field for field in fields):
            sys.exit(f"{shape['name']!r}: a tab or a line break in its data")
        text.append("\t".join(fields))
    return "\n".join(lines), "\n".join(text) + "\n"


def main(argv):
    if len(argv) == 3 and argv[1] == "--subset":
        subset(pathlib.Path(argv[2]))
        return 0
    written = dict(zip((TABLE, PAGE_TABLE), table()))
    if len(argv) == 2 and argv[1] == "--check":
        for path, text in written.items():
            if not path.exists() or path.read_text() != text:
                print(f"{path} differs from {DATA}: run {argv[0]}", file=sys.stderr)
                return 1
        return 0
    for path, text in written.items():
        path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
