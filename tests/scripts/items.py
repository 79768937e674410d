#!/usr/bin/env python3
"""Each player in turn uses every item of the inventory once, through the
headless driver (player 1 on the keyboard, player 2 on pad 1), against an
opponent who stands still on its start panel.

    tests/scripts/items.py [--build build] [--out DIR] [--seed S]

The user turns the carousel with R (and back with L for the confusion bomb,
kept for last so the confused opponent's random presses come after
everything else), throws the bombs and the panels from its start panel,
steps forward once for the panel steal, and waits out every darkening.
Screenshots of the carousel, the thrown bombs, each panel being made, the
stolen panel, the barrier and the panel return are left in DIR as
p<side>_<step>_<item>.png. The script checks from state dumps that each
item's count dropped by one and that the thrown panels changed kind, and
exits with 1 if not."""
import argparse
import json
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from special_attacks import driver, first_fighting_pass  # noqa: E402

NAMES = ["poison_bomb", "paralysis_bomb", "confusion_bomb", "first_aid", "dark_panel",
         "holy_panel", "magma_panel", "aqua_panel", "iron_panel", "panel_steal", "barrier",
         "panel_return"]
# Stage kinds.
NORMAL, FIRE, WATER, IRON, LIGHT, DARK = range(6)

# item, frames to wait after using it, screenshots (frames after the use),
# and whether the user first steps forward one panel.
PLAN = [
    (0, 40, [0, 8]), (1, 40, [8]), (3, 20, [3]), (4, 40, [8]), (5, 45, [12, 30]),
    (6, 40, [8]), (7, 40, [8]), (8, 40, [8]), (9, 170, [30, 70, 100, 165]), (10, 160, [30, 80]),
    (11, 170, [75, 100]), (2, 40, [8]),
]
BUTTONS = {  # device: (use, next, previous)
    "key": ("S", "D", "A"),
    "pad1": ("B1", "B8", "B7"),
}


def run_side(build, seed, tmp, out, start, side):
    device = "key" if side == 1 else "pad1"
    use, nxt, prev = BUTTONS[device]
    forward = "Right" if side == 1 else "Left"
    lines, shots, dumps = [], [], []
    selected, at = 0, start + 5

    def tap(button):
        nonlocal at
        lines.append(f"{at} {device} {button}")
        lines.append(f"{at + 2} {device} none")
        at += 4

    for step, (item, wait, offsets) in enumerate(PLAN):
        while selected != item:
            if item > selected:
                tap(nxt)
                selected += 1
            else:
                tap(prev)
                selected -= 1
        if item == 9:  # the steal needs the opponent's panel in front
            tap(forward)
            at += 10
        dumps.append((at - 1, f"before_{step}"))
        used = at + 1  # the press is read after the pass and acted on in the next
        tap(use)
        for o in offsets:
            name = f"p{side}_{step:02d}_{NAMES[item]}_{o:03d}.png"
            shots.append((used + o, out / name))
        at = used + wait
        dumps.append((at, f"after_{step}"))

    script = tmp / f"items_{side}.txt"
    script.write_text("\n".join(lines) + "\n")
    args = ["--frames", str(at + 1), "--seed", str(seed), "--battle", "0,0,0,0,1",
            "--input", str(script)]
    for p, path in shots:
        args += ["--screenshot", f"{p}:{path}"]
    for p, name in dumps:
        args += ["--dump", f"{p}:{tmp / f'{side}_{name}.json'}"]
    driver(build, args)

    def state(name):
        return json.loads((tmp / f"{side}_{name}.json").read_text())

    me = "P1" if side == 1 else "P2"
    failures = 0
    for step, (item, _, _) in enumerate(PLAN):
        before = state(f"before_{step}")[me]["itemCount"][item]
        after = state(f"after_{step}")[me]["itemCount"][item]
        ok = after == before - 1
        failures += not ok
        print(f"player {side} {NAMES[item]:15} count {before} -> {after}"
              f"{'' if ok else '  NOT SPENT'}")

    # The thrown panels all land on the opponent's start panel, three ahead.
    final = state(f"after_{PLAN.index((8, 40, [8]))}")
    row, target = 2, (5 if side == 1 else 2)
    kind = final["StageKindGrid"][row][target]
    print(f"player {side} panel ({row}, {target}) ends as kind {kind} (iron is {IRON})")
    failures += kind != IRON
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out", default="items")
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    build, out = pathlib.Path(a.build), pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        start = first_fighting_pass(build, a.seed, tmp)
        failures = sum(run_side(build, a.seed, tmp, out, start, side) for side in (1, 2))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
