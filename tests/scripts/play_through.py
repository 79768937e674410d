#!/usr/bin/env python3
"""Plays the game headless from program start: the title, the control types
(player 1 on the keyboard, player 2 on the computer), the characters, the
stage, a battle in which player 1 keeps shooting and uses its specials, the
result screen and the rematch. Takes a screenshot of every screen on the way.

    tests/scripts/play_through.py [--build build] [--out DIR] [--seed S]
                                  [--battle-frames N]

The game is deterministic for a seed and an input script, so the script runs
the driver twice: once with a state dump every 30 passes to find the pass in
which the result screen opens, then again with the result-screen input added
and the screenshots taken. It prints the pass of every step and exits with 1
when a step is not reached (for example when the battle does not end within
--battle-frames passes)."""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

# Scene numbers in the dump.
BOOT, TITLE, SELECT, BATTLE, RESULT = range(5)


def tap(lines, at, device, value, note, hold=2):
    lines.append(f"{at} {device} {value}  # {note}")
    lines.append(f"{at + hold} {device} none")


def menu_script():
    """The input from the title to the battle, and the passes worth a look."""
    lines, shots = [], {}
    shots[3] = "01_boot_to_title"
    shots[18] = "02_title"
    tap(lines, 20, "key", "Space", "title: confirm")
    shots[50] = "03_select_p1_type"
    tap(lines, 55, "key", "Space", "player 1 stays on the keyboard")
    tap(lines, 65, "key", "Left", "player 2: keyboard -> CPU")
    shots[70] = "04_select_p2_type_cpu"
    tap(lines, 75, "key", "Space", "player 2's type confirmed")
    shots[78] = "05_select_overlay_leaving"
    shots[90] = "06_select_characters"
    tap(lines, 95, "key", "Right", "player 1 cursor -> Knuckrow")
    tap(lines, 100, "key", "Right", "player 1 cursor -> Kaguya")
    tap(lines, 105, "key", "Space", "player 1 picks (read one pass later)")
    shots[110] = "07_select_p1_chosen"
    tap(lines, 115, "key", "Down", "menu input: player 2 cursor down")
    tap(lines, 120, "key", "Right", "menu input: player 2 cursor right")
    shots[124] = "08_select_p2_cursor"
    tap(lines, 125, "key", "Space", "menu input: player 2 picks")
    shots[140] = "09_select_stage"
    tap(lines, 145, "key", "Right", "stage -> fire")
    shots[150] = "10_select_stage_fire"
    tap(lines, 155, "key", "Space", "stage confirmed")
    shots[162] = "11_fade_to_battle_white"
    return lines, shots, 158


def fight_script(start, frames):
    """Player 1 stays in its row (the computer's starting row), shoots every
    six passes, uses the special attack (X) every 90 passes and the special
    move (Z) every 600 passes, once its SP may have reached 50."""
    lines = []
    for at in range(start, start + frames, 6):
        k = at - start
        if k % 600 == 300:
            tap(lines, at, "key", "Z", "player 1: special move", hold=3)
        elif k % 90 == 45:
            tap(lines, at, "key", "X", "player 1: special attack", hold=3)
        else:
            tap(lines, at, "key", "C", "player 1 shoots", hold=3)
    return lines


def run(driver, assets, seed, frames, script_lines, shots, dumps, workdir):
    script = workdir / "input.txt"
    script.write_text("\n".join(script_lines) + "\n")
    cmd = [str(driver), "--frames", str(frames), "--seed", str(seed), "--input", str(script)]
    if assets:
        cmd += ["--assets", str(assets)]
    for at, path in shots:
        cmd += ["--screenshot", f"{at}:{path}"]
    for at, path in dumps:
        cmd += ["--dump", f"{at}:{path}"]
    subprocess.run(cmd, check=True, cwd=driver.parent)


def scene_of(path):
    d = json.loads(pathlib.Path(path).read_text())
    return d["CurrentScene"], d


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", default="play_through")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--battle-frames", type=int, default=12000)
    ap.add_argument("--assets", default="")
    args = ap.parse_args()

    build = pathlib.Path(args.build).resolve()
    driver = build / "korvandelis-headless"
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="play_through_"))

    lines, shots, battle_input_from = menu_script()
    fight_from = battle_input_from + 60
    lines += fight_script(fight_from, args.battle_frames)
    total = fight_from + args.battle_frames + 300

    # First run: where does each scene begin?
    dumps = [(p, work / f"d{p}.json") for p in range(30, total + 1, 30)]
    run(driver, args.assets, args.seed, total, lines, [], dumps, work)
    first = {}
    last = None
    for p, path in dumps:
        if not path.exists():
            break
        scene, state = scene_of(path)
        first.setdefault(scene, (p, state))
        last = (p, state)
    for name, scene in [("select", SELECT), ("battle", BATTLE), ("result", RESULT)]:
        print(f"{name}: {'by pass ' + str(first[scene][0]) if scene in first else 'not reached'}")
    if BATTLE in first:
        p, s = last
        print(f"last dump (pass {p}): scene {s['CurrentScene']}, phase {s['battlePhase']}, "
              f"HP {s['P1']['hp']} / {s['P2']['hp']}, won {s['P1']['won']} / {s['P2']['won']}")

    shot_list = [(at, out / f"{name}.png") for at, name in sorted(shots.items())]
    if BATTLE in first:
        b = first[BATTLE][0]
        for k, at in enumerate([b + 10, b + 120, b + 400, b + 1200]):
            shot_list.append((at, out / f"{12 + k}_battle_{at}.png"))

    if RESULT not in first:
        run(driver, args.assets, args.seed, total, lines, shot_list, [], work)
        print(f"screenshots in {out}; the battle did not end within {args.battle_frames} passes")
        return 1

    # Second run: the result screen, a cursor round trip and the rematch.
    r = first[RESULT][0]
    lines = [l for l in lines if int(l.split()[0]) < r - 40]
    lines.append(f"{r - 40} key none  # hands off for the end of the battle")
    shot_list += [(r - 60, out / "16_battle_finished.png"), (r - 20, out / "17_fade_to_result.png"),
                  (r + 20, out / "18_result.png")]
    tap(lines, r + 25, "key", "Down", "result: cursor to the selection screen")
    shot_list.append((r + 30, out / "19_result_cursor_1.png"))
    tap(lines, r + 35, "key", "Up", "result: cursor back to the rematch")
    tap(lines, r + 45, "key", "Space", "result: rematch")
    shot_list += [(r + 50, out / "20_fade_to_rematch_white.png"), (r + 75, out / "21_rematch.png")]
    end = r + 140
    dumps = [(r + 44, work / "before_rematch.json"), (end, work / "rematch.json")]
    run(driver, args.assets, args.seed, end, lines, shot_list, dumps, work)
    scene, state = scene_of(work / "rematch.json")
    before = json.loads((work / "before_rematch.json").read_text())
    print(f"result cursor before the rematch: {before['pauseCursor']}; "
          f"after the rematch: scene {scene}, stage {state['StageChoice']}, "
          f"characters {state['P1']['character']} / {state['P2']['character']}, "
          f"types {state['P1']['controlType']} / {state['P2']['controlType']}")
    print(f"screenshots in {out}")
    return 0 if scene == BATTLE else 1


if __name__ == "__main__":
    sys.exit(main())
