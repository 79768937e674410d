#!/usr/bin/env python3
"""Lands every character's special move on a standing opponent, from either
side, through the headless driver: player 1 on the keyboard, player 2 on pad
1. The user first earns its 50 SP with shots along the middle row, then both
fighters step to where the move reaches and the user presses C (the counter
stance and the decoy wait for the opponent to strike first). Screenshots are
taken during the move's effect; the state is dumped just before C and once
the move is over.

    tests/scripts/special_moves.py [--build build] [--out DIR] [--seed S]

Prints the damage each move dealt and exits with 1 when one of them misses.
Screenshots are named <character>_<move>_p<side>_<frames after C>.png, and
block_on_field_p<side>_<frames>.png shows a block standing on its own."""
import argparse
import json
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from special_attacks import driver, first_fighting_pass  # noqa: E402

# Buttons of the virtual controller on each device.
BUTTONS = {"key": {"A": "C", "B": "X", "C": "Z"}, "pad1": {"A": "B4", "B": "B3", "C": "B2"}}
MIRROR = {"Left": "Right", "Right": "Left", "Up": "Up", "Down": "Down"}

SHOTS = 55          # one SP for every shot that lands; 50 are needed
SHOT_EVERY = 8      # passes between two shots: each lands before the next leaves
AFTER_MOVE = 330    # passes run after C

# character, name, the user's steps and the opponent's steps before C (seen
# from a side-1 user; mirrored for side 2), what the opponent does after C
# (passes after C and button), screenshots (passes after C).
MOVES = [
    (0, "long_sword", [], [], [], [62, 64, 66]),
    # The block rises under the opponent standing in front and explodes.
    (1, "block_on", ["Right"], ["Left"], [], [62, 66, 74]),
    (2, "bamboo_spears", [], ["Right"], [], [63, 66, 70]),
    # The stance answers the opponent's shot with its own darkening.
    (3, "counter_stance", [], [], [(2, "A")], [4, 74, 77]),
    (4, "meteors", [], [], [], [70, 80, 86]),
    (5, "add_cannon", [], [], [], [71, 73, 75]),
    (6, "jump_in_slash", [], [], [], [66, 69, 73]),
    (7, "dream_sword", [], ["Left"], [], [64, 66]),
    (8, "dash", [], [], [], [66, 68, 70]),
    # The opponent's lobbed bombs break the decoy; the answer comes from
    # behind the opponent.
    # The decoy shows one frame in seven.
    (9, "decoy", [], [], [(160, "B"), (215, "B")], [*range(80, 87), 230, 276]),
]

# Where the opponent may stand for the meteors, tried in turn until one is
# hit (the meteors' panels are drawn at random).
METEOR_SPOTS = [[], ["Up"], ["Down"], ["Left"], ["Right"], ["Up", "Left"], ["Up", "Right"],
                ["Down", "Left"], ["Down", "Right"]]


def press(lines, at, device, button):
    lines += [f"{at} {device} {button}", f"{at + 1} {device} none"]


def run_move(build, seed, tmp, out, start, character, name, user_steps, target_steps,
             replies, shots, side, prefix=None):
    user_dev, target_dev = ("key", "pad1") if side == 1 else ("pad1", "key")
    lines = []
    at = start + 2
    for _ in range(SHOTS):
        press(lines, at, user_dev, BUTTONS[user_dev]["A"])
        at += SHOT_EVERY
    at += 10
    for steps, dev in ((user_steps, user_dev), (target_steps, target_dev)):
        for step in steps:
            press(lines, at, dev, step if side == 1 else MIRROR[step])
            at += 10
    c_press = at + 10
    press(lines, c_press, user_dev, BUTTONS[user_dev]["C"])
    for after, button in replies:
        press(lines, c_press + after, target_dev, BUTTONS[target_dev][button])
    script = tmp / f"{name}_{side}.txt"
    script.write_text("\n".join(lines) + "\n")

    c1, c2 = (character, 0) if side == 1 else (0, character)
    end = c_press + AFTER_MOVE
    before, after = tmp / f"{name}_{side}_before.json", tmp / f"{name}_{side}_after.json"
    args = ["--frames", str(end), "--seed", str(seed), "--battle", f"{c1},{c2},0,0,1",
            "--input", str(script), "--dump", f"{c_press - 1}:{before}", "--dump", f"{end}:{after}"]
    prefix = prefix or f"{character:02d}_{name}"
    for s in shots:
        args += ["--screenshot", f"{c_press + s}:{out / f'{prefix}_p{side}_{s:03d}.png'}"]
    driver(build, args)
    user, target = ("P1", "P2") if side == 1 else ("P2", "P1")
    was, now = json.loads(before.read_text()), json.loads(after.read_text())
    return was[user]["sp"], was[user]["combo"], was[target]["hp"] - now[target]["hp"], now


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out", default="special-moves")
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    build, out = pathlib.Path(a.build), pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)

    misses = 0
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        start = first_fighting_pass(build, a.seed, tmp)
        print(f"fighting from pass {start}")
        for character, name, user_steps, target_steps, replies, shots in MOVES:
            for side in (1, 2):
                spots = METEOR_SPOTS if name == "meteors" else [target_steps]
                for spot in spots:
                    sp, combo, damage, _ = run_move(build, a.seed, tmp, out, start, character,
                                                    name, user_steps, spot, replies, shots, side)
                    if damage > 0:
                        break
                verdict = "lands" if damage > 0 else "MISSES"
                where = f" (opponent stepped {'+'.join(spot) or 'nowhere'})" if name == "meteors" else ""
                print(f"{name:15} player {side}: {sp} SP, combo {combo}: {verdict}, "
                      f"{damage} damage{where}")
                misses += damage <= 0

        # A block standing on the user's own half, nobody on it.
        for side in (1, 2):
            _, _, _, state = run_move(build, a.seed, tmp, out, start, 1, "block_standing", [],
                                      [], [], [70, 200], side, prefix="block_on_field")
            blocks = [o for o in state["FieldObject"] if o["kind"] == 1]
            print(f"block on field  player {side}: {len(blocks)} block(s) standing"
                  + "".join(f" at row {o['row']} column {o['column']}, {o['lifeFrames']} frames left"
                            for o in blocks))
            misses += len(blocks) != 1
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
