#!/usr/bin/env python3
"""Writes app/field_tables.cpp: the name, offset, type and count of every field
of the game's state records, read from their headers. The dump of the headless
driver and the state hash walk these tables, so run this again after adding a
field to a record (a test checks that the tables cover every record whole)."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]

# (header, struct, table name, skip members that are records of their own)
RECORDS = [
    ("battle/state/fighter.h", "Fighter", "FighterFields"),
    ("battle/state/panel.h", "Panel", "PanelFields"),
    ("battle/state/stores.h", "FieldObject", "FieldObjectFields"),
    ("battle/state/stores.h", "KoFragment", "KoFragmentFields"),
    ("battle/state/stores.h", "MissileSlot", "MissileSlotFields"),
    ("battle/state/stores.h", "FallingMissile", "FallingMissileFields"),
    ("battle/state/tables.h", "AnimationRow", "AnimationRowFields"),
    ("battle/state/battle_state.h", "BattleState", "BattleGlobalFields"),
    ("app/shell_state.h", "ShellState", "ShellFields"),
    ("screens/select_state.h", "SelectState", "SelectFields"),
]

FIELD = re.compile(r"^\s*(int32_t|double)\s+([A-Za-z_]\w*)(?:\[([A-Za-z_0-9 *]+)\])?\s*;")


def fields_of(header, struct):
    text = (ROOT / header).read_text()
    m = re.search(r"struct\s+" + struct + r"\s*\{(.*?)\n\};", text, re.S)
    if not m:
        raise SystemExit(f"{struct} not found in {header}")
    out = []
    for line in m.group(1).splitlines():
        f = FIELD.match(line)
        if not f:
            continue
        ctype, name, count = f.groups()
        # Multi-dimensional members (grids, stores) are records of their own.
        if "[" in line[line.index(name) + len(name):].replace(f"[{count}]", "", 1):
            continue
        out.append((ctype, name, count or "1"))
    return out


def main():
    lines = [
        "// Written by tools/fieldgen/gen_field_tables.py from the record headers.",
        "// Run it again after adding a field to a record.",
        '#include "app/field_tables.h"',
        "",
        "#include <cstddef>",
        "",
        '#include "app/shell_state.h"',
        '#include "battle/state/battle_state.h"',
        '#include "screens/select_state.h"',
        "",
    ]
    for header, struct, table in RECORDS:
        fs = fields_of(header, struct)
        lines.append(f"static const FieldInfo {table}Rows[] = {{")
        for ctype, name, count in fs:
            t = "FieldType::Int32" if ctype == "int32_t" else "FieldType::Double"
            lines.append(f'    {{"{name}", offsetof({struct}, {name}), {t}, {count}}},')
        lines.append("};")
        lines.append(
            f"const RecordInfo {table} = {{\"{struct}\", {table}Rows, "
            f"sizeof({table}Rows) / sizeof({table}Rows[0]), sizeof({struct})}};")
        lines.append("")
    (ROOT / "app/field_tables.cpp").write_text("\n".join(lines))


if __name__ == "__main__":
    main()
