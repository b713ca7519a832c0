#!/usr/bin/env python3
"""Damages every stored value of every command, one at a time, and runs the command on it each way
into a calculation that a script can take without knowing the value's box.

For each example in examples/ the command is run once into a store of its own; then every key that
store holds is given each damage of its kind (NaN, the infinities, a huge number, a negative one, a
whole number out of any list, a text, a value of another kind, an empty or an overlong text), and
the command is run on a copy of the store each way: its calculation without a script, the change to
计算书 and to 计算结果, another box typed and then 计算 (the first box the example types that the
damaged state shows: a type stored out of its list shows another page), the continuous beam's rows
clicked and a neighbouring span changed, and 恢复默认 then 计算. A way the command does not have (its
run on the undamaged store ends with exit code 2) is left out.

Each run must end in one of these ways:
  refused   exit 3 or 4, the store left byte for byte, no report written, a line naming the refusal
  kept      exit 0 and the damaged value stored as it was (no box takes it in this state, or the run
            worked it out anew to the same value)
  replaced  exit 0 and another value stored under the key: after 恢复默认 as it should be; on the
            other ways listed for review, as only a value worked out anew (a result) or typed into
            its own box (the box the "another box typed" way types may be the value's) may replace it
and never with another exit code, a signal, a sanitizer report, an assertion or after the time limit
(a fault). A run that its damaged state leaves no way to carry out is skipped, and listed with its
reason, as no person could take that way: "another box typed" where the state hides or disables every
box the example types, a way that clicks a row the state does not show (a span count stored short
shows fewer spans). The script prints the figures and the faults, and fails when there is a fault.

    python3 scripts/damage-stored-values.py [--qelt build/main/platform/host/app/qelt] [-j 3]
                                            [--commands C:XJMJS,...] [--out build/damage]
"""

import argparse
import concurrent.futures
import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Kinds of a stored value (host/StoredValue.h).
INT, DOUBLE, TEXT, INTS, DOUBLES = 1, 2, 3, 4, 5


def damages(kind):
    """(name, kind, bytes) of each damage for a value of the kind."""
    number = lambda v: (DOUBLE, struct.pack("<d", v))
    whole = lambda v: (INT, struct.pack("<i", v))
    text = lambda t: (TEXT, t.encode("gbk"))
    if kind == DOUBLE:
        table = [("nan", number(float("nan"))), ("inf", number(float("inf"))), ("-inf", number(float("-inf"))),
                 ("huge", number(1e308)), ("negative", number(-987654.0)), ("text", text("xx")),
                 ("int", whole(5))]
    elif kind == INT:
        table = [("huge", whole(98765)), ("negative", whole(-987654)), ("minus one", whole(-1)), ("two", whole(2)),
                 ("text", text("xx")), ("double", number(0.5))]
    elif kind == TEXT:
        table = [("empty", text("")), ("unknown", text("xx")), ("overlong", text("x" * 40000)),
                 ("int", whole(5))]
    else:
        table = [("text", text("xx")), ("empty array", (kind, b""))]
    return [(name, k, data) for name, (k, data) in table]


def run(qelt, command, folder, store, script, timeout):
    """Runs the command on the store in the folder; (exit code, stdout + stderr, seconds)."""
    args = [str(qelt), "run", command, "--store", str(store), "--out", str(folder / "out"), "--quiet"]
    if script is not None:
        (folder / "script.txt").write_text(script, encoding="utf-8")
        args += ["--script", str(folder / "script.txt")]
    started = time.monotonic()
    try:
        done = subprocess.run(args, cwd=folder, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "timed out", time.monotonic() - started
    told = done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")
    return done.returncode, told, time.monotonic() - started


def stored(store, space, key):
    with sqlite3.connect(store) as db:
        return db.execute("select kind, data from value where space=? and key=?", (space, key)).fetchone()


def put(store, space, key, kind, data):
    db = sqlite3.connect(store)
    db.execute("update value set kind=?, data=? where space=? and key=?", (kind, data, space, key))
    db.commit()
    db.close()


# Ways into a calculation of one command's own: the continuous beam's rows clicked and a neighbouring
# span changed with "修改".
OWN_WAYS = {
    "C:LXLJS": [("rows clicked", "row 156 0\nrow 156 1\nrow 156 2\nclick 553\n"),
                ("修改 of span 1", "row 156 0\nclick 594\nclick 553\n")],
}


def typed_boxes(example_script):
    """The example's lines that type a box, one for each box, in the example's order."""
    lines, boxes = [], set()
    for line in example_script.splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "set" and words[1] not in boxes:
            boxes.add(words[1])
            lines.append(line)
    return lines


def ways(command, example_script):
    """The ways in, as scripts after the damage (None: the run without a script). The way "another box
    typed" holds every box the example types: a damaged state may hide or disable some of them (a type
    stored out of its list shows another page), and the run types the first that it shows."""
    boxes = typed_boxes(example_script)
    table = [("calculate", None), ("计算书", "tab 计算书\n"), ("计算结果", "tab 计算结果\n")]
    if boxes:
        table.append(("another box typed", [line + "\nclick 553\n" for line in boxes]))
    table += OWN_WAYS.get(command, [])
    table.append(("恢复默认", "click 117\nclick 553\n"))
    return table


def unavailable_box(code, told):
    """Whether the run ended on its first line because the box it types is hidden or disabled: a state
    in which a person cannot type that box, not a fault of the program."""
    return code == 2 and "line 1: set " in told and any(
        sign in told for sign in (" is hidden;", " is disabled;", " lies in a disabled window;"))


def unavailable_row(code, told):
    """The script's words where the run ended because a row line names a row that the list does not
    show (a damaged count shows fewer records), else None."""
    if code != 2:
        return None
    for line in told.splitlines():
        if ": row " in line and " has no row " in line:
            return line.split(": ", 2)[-1]
    return None


def judge(code, told, before, store, space, key, damaged, folder):
    """'refused', 'kept', 'replaced', or 'fault: …'."""
    if code is None:
        return "fault: no end within the time limit"
    if code < 0:
        return f"fault: signal {-code}"
    for sign in ("AddressSanitizer", "UndefinedBehaviorSanitizer", "runtime error:", "LeakSanitizer", "断言"):
        if sign in told:
            return f"fault: {sign}"
    reports = list((folder / "out").glob("*")) if (folder / "out").exists() else []
    if code in (3, 4):
        if Path(store).read_bytes() != before:
            return "fault: a refused run changed the store"
        if reports:
            return "fault: a refused run wrote a report"
        return "refused"
    if code == 0:
        return "kept" if stored(store, space, key) == damaged else "replaced"
    return f"fault: exit {code}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qelt", default=str(ROOT / "build/main/platform/host/app/qelt"))
    parser.add_argument("-j", type=int, default=3)
    parser.add_argument("--commands", default="")
    parser.add_argument("--out", default=str(ROOT / "build/damage"))
    parser.add_argument("--timeout", type=float, default=120)
    options = parser.parse_args()
    qelt = Path(options.qelt).resolve()
    work = Path(options.out).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    commands = [line.split("\t")[0] for line in subprocess.run([str(qelt), "list"], capture_output=True,
                                                               text=True, check=True).stdout.splitlines()]
    if options.commands:
        commands = [c for c in commands if c in options.commands.split(",")]

    cases = []
    for command in commands:
        name = command.split(":")[1].lower()
        example = (ROOT / "examples" / f"{name}.txt").read_text(encoding="utf-8")
        folder = work / name
        folder.mkdir()
        code, told, _ = run(qelt, command, folder, folder / "base.db", example, options.timeout)
        if code != 0:
            print(f"{command}: its example ends {code}\n{told}", file=sys.stderr)
            return 1
        shutil.rmtree(folder / "out", ignore_errors=True)
        usable = []
        for way, script in ways(command, example):
            shutil.copy(folder / "base.db", folder / "probe.db")
            first = script[0] if isinstance(script, list) else script
            code, told, _ = run(qelt, command, folder, folder / "probe.db", first, options.timeout)
            shutil.rmtree(folder / "out", ignore_errors=True)
            if code != 2:
                usable.append((way, script))
        with sqlite3.connect(folder / "base.db") as db:
            keys = db.execute("select space, key, kind from value order by space, key").fetchall()
        for space, key, kind in keys:
            for damage, damaged_kind, data in damages(kind):
                for way, script in usable:
                    cases.append((command, name, space, key, damage, damaged_kind, data, way, script))

    print(f"{len(cases)} runs over {len(commands)} commands, {options.j} at a time", flush=True)
    started = time.monotonic()

    def one(index_case):
        index, (command, name, space, key, damage, kind, data, way, script) = index_case
        folder = work / name / f"case-{index}"
        folder.mkdir()
        store = folder / "store.db"
        shutil.copy(work / name / "base.db", store)
        put(store, space, key, kind, data)
        before = store.read_bytes()
        seconds = 0
        for typed in script if isinstance(script, list) else [script]:
            code, told, spent = run(qelt, command, folder, store, typed, options.timeout)
            seconds += spent
            if not unavailable_box(code, told):
                break
        if unavailable_box(code, told):
            verdict = "skipped: the damaged state shows none of the boxes that the example types"
        elif unavailable_row(code, told):
            verdict = f"skipped: the damaged state shows fewer rows than the way clicks ({unavailable_row(code, told)})"
        else:
            verdict = judge(code, told, before, store, space, key, (kind, data), folder)
        shutil.rmtree(folder)
        shown = key.decode("gbk", "replace") if isinstance(key, bytes) else key
        return command, shown, damage, way, verdict, seconds

    tally = {}
    faults = []
    replaced = []
    skipped = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.j) as pool:
        for command, key, damage, way, verdict, seconds in pool.map(one, enumerate(cases)):
            kind = verdict.split(":")[0]
            tally[kind] = tally.get(kind, 0) + 1
            line = f"{command} {key} [{damage}] {way}: {verdict}"
            if kind == "fault":
                faults.append(line)
                print(line, flush=True)
            elif kind == "replaced" and way != "恢复默认":
                replaced.append(line)
            elif kind == "skipped":
                skipped.append(line)
    elapsed = time.monotonic() - started
    (work / "replaced.txt").write_text("\n".join(replaced) + "\n", encoding="utf-8")
    (work / "faults.txt").write_text("\n".join(faults) + "\n", encoding="utf-8")
    (work / "skipped.txt").write_text("\n".join(skipped) + "\n", encoding="utf-8")
    print(f"{len(cases)} runs in {elapsed:.0f} s with {options.j} jobs: " +
          ", ".join(f"{n} {kind}" for kind, n in sorted(tally.items())))
    print(f"replaced values: {work / 'replaced.txt'}; faults: {work / 'faults.txt'}; "
          f"ways a damaged state leaves no box to type: {work / 'skipped.txt'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
