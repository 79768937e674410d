#!/usr/bin/env python3
"""Takes screenshots of every screen with two builds of the headless driver
and compares them pixel by pixel: a change to how pictures are loaded,
kept or drawn must leave every screen as it was.

    tests/scripts/compare_screens.py --old OLD_BUILD --new NEW_BUILD [--out DIR]

Each build folder holds korvandelis-headless and its "画像" and "音楽". Both
builds are run through the same scripts with the same seeds: the loading
screen and the title fading in, the menus through a battle, the result
screen and a rematch (play_through.py), every special attack from both sides
(special_attacks.py), every item (items.py), and a battle of two computer
players on every stage, from the fade into it to well into the fight, with
the pause menu open for a moment. Prints the number of screenshots compared
and every one that differs (how many pixels, the first of them), and exits
with 1 when any differs or is missing from one side."""
import argparse
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
STAGES = 8
# Passes of a battle run to take: the fade into the battle, the countdown,
# then the fight every 150 passes.
BATTLE_SHOTS = list(range(1, 40, 3)) + list(range(40, 300, 20)) + list(range(300, 2401, 150))
# The pause menu opened (player 1 on the keyboard presses Space) and closed.
PAUSE_AT, PAUSE_SHOTS = 1000, [1002, 1010, 1030]


def read_png(path):
    """Width, height and rows of bytes of an 8-bit RGB or RGBA PNG without
    interlacing, as the driver writes them."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        cur = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = cur[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                cur[i] = (cur[i] + a) & 255
            elif f == 2:
                cur[i] = (cur[i] + b) & 255
            elif f == 3:
                cur[i] = (cur[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(cur))
        prev = cur
    return w, h, bpp, rows


def first_difference(old, new):
    """(pixels that differ, (x, y) of the first) between two PNG files."""
    w1, h1, b1, r1 = read_png(old)
    w2, h2, b2, r2 = read_png(new)
    if (w1, h1) != (w2, h2):
        return w1 * h1, (0, 0)
    count, first = 0, None
    for y in range(h1):
        if r1[y] == r2[y] and b1 == b2:
            continue
        for x in range(w1):
            p1 = r1[y][x * b1:x * b1 + 3]
            p2 = r2[y][x * b2:x * b2 + 3]
            if p1 != p2:
                count += 1
                first = first or (x, y)
    return count, first


def driver(build, args):
    subprocess.run([str(build / "korvandelis-headless"), *args], check=True,
                   stdout=subprocess.DEVNULL)


def script(build, name, out, extra=()):
    subprocess.run([sys.executable, str(HERE / name), "--build", str(build),
                    "--out", str(out), *extra], check=True, stdout=subprocess.DEVNULL)


def take_all(build, out):
    """Every screenshot of one build into out."""
    out.mkdir(parents=True, exist_ok=True)
    # Program start: the loading screen, the title fading in and at rest.
    boot = out / "boot"
    boot.mkdir(exist_ok=True)
    driver(build, ["--frames", "20"] +
           [a for p in (1, 2, 3, 7, 14, 20) for a in ("--screenshot", f"{p}:{boot / f'pass{p:02}.png'}")])
    script(build, "play_through.py", out / "play_through")
    script(build, "special_attacks.py", out / "special_attacks")
    script(build, "items.py", out / "items")
    # Every stage, two computer players (player 1 on the keyboard only to
    # open the pause menu once).
    for stage in range(STAGES):
        folder = out / f"stage{stage}"
        folder.mkdir(exist_ok=True)
        c1, c2 = stage % 11, (stage * 3 + 4) % 11
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(f"{PAUSE_AT} key Space\n{PAUSE_AT + 2} key none\n"
                    f"{PAUSE_AT + 20} key Space\n{PAUSE_AT + 22} key none\n")
            pause_script = f.name
        args = ["--frames", str(max(BATTLE_SHOTS)), "--seed", str(100 + stage),
                "--battle", f"{c1},{c2},{stage},0,2", "--input", pause_script]
        for p in sorted(set(BATTLE_SHOTS + PAUSE_SHOTS)):
            args += ["--screenshot", f"{p}:{folder / f'pass{p:04}.png'}"]
        driver(build, args)
        pathlib.Path(pause_script).unlink()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--old", required=True, help="build folder of the pictures as they were")
    ap.add_argument("--new", required=True, help="build folder of the pictures now")
    ap.add_argument("--out", default="", help="keep the screenshots here")
    args = ap.parse_args()
    out = pathlib.Path(args.out) if args.out else pathlib.Path(tempfile.mkdtemp(prefix="screens-"))
    old_dir, new_dir = out / "old", out / "new"
    take_all(pathlib.Path(args.old).resolve(), old_dir)
    take_all(pathlib.Path(args.new).resolve(), new_dir)

    old_files = {p.relative_to(old_dir) for p in old_dir.rglob("*.png")}
    new_files = {p.relative_to(new_dir) for p in new_dir.rglob("*.png")}
    failed = False
    for missing in sorted(old_files ^ new_files):
        print(f"only in {'old' if missing in old_files else 'new'}: {missing}")
        failed = True
    compared = 0
    for name in sorted(old_files & new_files):
        compared += 1
        if (old_dir / name).read_bytes() == (new_dir / name).read_bytes():
            continue
        count, first = first_difference(old_dir / name, new_dir / name)
        if count:
            print(f"differs: {name}: {count} pixels, the first at {first}")
            failed = True
    print(f"{compared} screenshots compared in {out}: "
          f"{'some differ' if failed else 'every one the same'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
