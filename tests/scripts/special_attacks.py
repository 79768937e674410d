#!/usr/bin/env python3
"""Lands every character's special attack on a standing opponent, from either
side, through the headless driver: player 1 on the keyboard, player 2 on pad
1. The target first steps onto a panel the attack covers, then the attacker
presses B (held for the aimed explosion); screenshots are taken mid-flight
or mid-strike and the state is dumped once the attack is over.

    tests/scripts/special_attacks.py [--build build] [--out DIR] [--seed S]

Prints the damage each attack dealt and exits with 1 when one of them misses.
Screenshots are named <character>_<side>_<frames after the press>.png."""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

FIGHTING = 1

# character, name, the target's steps before the attack (seen from a side-1
# attacker; mirrored for side 2), frames B is held, screenshots (frames after
# the press).
ATTACKS = [
    (0, "lobbed_bomb", [], 2, [8, 18, 28]),
    (1, "punch", ["Left"], 2, [6, 14]),
    (2, "whirlwinds", ["Left"], 2, [4, 9]),
    (3, "aimed_explosion", [], 11, [6, 12, 20]),
    (4, "missiles", ["Up"], 2, [20, 26]),
    (5, "cannon", [], 2, [26, 28]),
    (6, "blade", [], 2, [14, 40]),
    (7, "wave", ["Down"], 2, [14, 22]),
    (8, "slash", ["Left"], 2, [16, 18]),
    (9, "slice", [], 2, [4, 10, 16]),
]

MIRROR = {"Left": "Right", "Right": "Left", "Up": "Up", "Down": "Down"}


def driver(build, args):
    subprocess.run([str(build / "korvandelis-headless"), *args], check=True,
                   stdout=subprocess.DEVNULL)


def first_fighting_pass(build, seed, tmp):
    """The pass in which the countdown is over, for any pair of characters."""
    args = ["--frames", "400", "--seed", str(seed), "--battle", "0,0,0,0,1"]
    for p in range(200, 401, 5):
        args += ["--dump", f"{p}:{tmp / f'probe_{p}.json'}"]
    driver(build, args)
    for p in range(200, 401, 5):
        if json.loads((tmp / f"probe_{p}.json").read_text())["battlePhase"] == FIGHTING:
            return p
    raise SystemExit("the battle never started fighting")


def run_attack(build, seed, tmp, out, start, character, name, steps, hold, shots, side):
    attacker_dev, target_dev = ("key", "pad1") if side == 1 else ("pad1", "key")
    b_button = "X" if attacker_dev == "key" else "B3"
    lines = []
    at = start + 2
    for step in steps:
        step = step if side == 1 else MIRROR[step]
        lines += [f"{at} {target_dev} {step}", f"{at + 2} {target_dev} none"]
        at += 10
    press = at + 10
    lines += [f"{press} {attacker_dev} {b_button}", f"{press + hold} {attacker_dev} none"]
    script = tmp / f"{name}_{side}.txt"
    script.write_text("\n".join(lines) + "\n")

    c1, c2 = (character, 0) if side == 1 else (0, character)
    end = press + 150
    dump = tmp / f"{name}_{side}.json"
    args = ["--frames", str(end), "--seed", str(seed), "--battle", f"{c1},{c2},0,0,1",
            "--input", str(script), "--dump", f"{end}:{dump}"]
    for s in shots:
        args += ["--screenshot", f"{press + s}:{out / f'{character:02d}_{name}_p{side}_{s:03d}.png'}"]
    driver(build, args)
    state = json.loads(dump.read_text())
    target = state["P2" if side == 1 else "P1"]
    return target["maxHp"] - target["hp"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out", default="special-attacks")
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    build, out = pathlib.Path(a.build), pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)

    misses = 0
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        start = first_fighting_pass(build, a.seed, tmp)
        print(f"fighting from pass {start}")
        for character, name, steps, hold, shots in ATTACKS:
            for side in (1, 2):
                damage = run_attack(build, a.seed, tmp, out, start, character, name, steps,
                                    hold, shots, side)
                verdict = "lands" if damage > 0 else "MISSES"
                print(f"{name:16} player {side}: {verdict}, {damage} damage")
                misses += damage <= 0
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
