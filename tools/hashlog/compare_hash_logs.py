#!/usr/bin/env python3
"""Compares two hash logs of the headless driver (`--hash-log FILE`: one line
per pass, the pass and the hash of the whole game state) and names the first
pass in which they differ. Given the state dumps of that pass from both runs
(`--dump N:FILE.json`), it lists the fields that differ, by their names.

    tools/hashlog/compare_hash_logs.py LOG_A LOG_B [--dumps DUMP_A DUMP_B]

Exit status: 0 when the logs agree, 1 when they differ, 2 on bad input.

Typical use, to show that a change keeps the game's behaviour:

    old/korvandelis-headless --frames 5000 --battle 3,7,6,2,2 --hash-log a.log
    new/korvandelis-headless --frames 5000 --battle 3,7,6,2,2 --hash-log b.log
    tools/hashlog/compare_hash_logs.py a.log b.log
"""
import argparse
import json
import sys


def read_log(path):
    passes = []
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            parts = line.split()
            if len(parts) != 2 or not parts[0].isdigit():
                raise ValueError(f"{path}:{number}: expected '<pass> <hash>', got {line.strip()!r}")
            passes.append((int(parts[0]), parts[1]))
    return passes


def differences(a, b, path=""):
    """Paths (dotted, with [index]) of the values that differ."""
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                yield f"{path}.{key}".lstrip(".") + " (only in one dump)"
            else:
                yield from differences(a[key], b[key], f"{path}.{key}")
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield f"{path.lstrip('.')} (lengths {len(a)} and {len(b)})"
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, f"{path}[{i}]")
    elif a != b:
        yield f"{path.lstrip('.')}: {a!r} -> {b!r}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("log_a")
    parser.add_argument("log_b")
    parser.add_argument("--dumps", nargs=2, metavar=("DUMP_A", "DUMP_B"))
    args = parser.parse_args()
    try:
        a, b = read_log(args.log_a), read_log(args.log_b)
    except (OSError, ValueError) as e:
        print(f"compare_hash_logs: {e}", file=sys.stderr)
        return 2

    first = next(((pa, ha, hb) for (pa, ha), (pb, hb) in zip(a, b) if pa != pb or ha != hb), None)
    if first is None and len(a) == len(b):
        print(f"the logs agree over {len(a)} passes")
        return 0
    if first is None:
        shorter = min(len(a), len(b))
        print(f"the logs agree over {shorter} passes, then one ends ({len(a)} and {len(b)} passes)")
        return 1
    print(f"first difference in pass {first[0]}: {first[1]} and {first[2]}")
    if args.dumps:
        try:
            with open(args.dumps[0], encoding="utf-8") as f:
                dump_a = json.load(f)
            with open(args.dumps[1], encoding="utf-8") as f:
                dump_b = json.load(f)
        except (OSError, ValueError) as e:
            print(f"compare_hash_logs: {e}", file=sys.stderr)
            return 2
        for line in differences(dump_a, dump_b):
            print(f"  {line}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
