#!/usr/bin/env python3
"""Prints the figures that matter beside their goals, from one run of ./bench.sh:
    scripts/bench-figures.py RESULTS.json [MEASURES.txt]
RESULTS.json is Google Benchmark's JSON output; MEASURES.txt holds the measures taken outside
the benchmarks, one a line: "KEY VALUE" (a number) or "KEY - REASON" (not measured).
Each figure is shown as measured, its goal, and "met" or "MISSED"; one that was not measured
says why. A ratio is the first benchmark's best time over the second's (our layer over SDL alone
doing the same drawing). Exits 0 whatever the figures: a missed goal is shown, not turned into a
failure."""
import json
import re
import sys

# key, what it is, where it comes from, how it is shown, the goal (None: shown without one)
#   source: ("bench", benchmark name, counter or "time_s"), ("ratio", benchmark, benchmark) or
#           ("measure", key)
#   goal: (">=" or "<=", number)
# The window's measures are taken with SDL's default renderer (what a player gets) and with the
# software renderer ("-sw" keys); both are held to the same goals.
IDLE = [
    ("idle-level", "a level at rest", ("<=", 15)),
    ("idle-map", "the map at rest", ("<=", 5)),
    ("idle-title", "the title waiting", ("<=", 2)),
    ("idle-paused", "a paused window", ("<=", 5)),
]
RENDERERS = [("", "default renderer"), ("-sw", "software renderer")]

FIGURES = [
    ("headless", "Headless rate, level 1", ("bench", "BM_HeadlessFrame/1", "realtime"),
     "{:.0f}x real time", (">=", 200)),
    ("headless-busy", "Headless rate, the busiest level", ("bench", "BM_HeadlessFrame/0", "realtime"),
     "{:.0f}x real time", None),
    ("level-play", "Headless level play, level 1 (bot)", ("bench", "BM_HeadlessLevelPlay", "levels_per_s"),
     "{:.2f} levels/s", None),
    ("launch", "Launch to first frame (offscreen)", ("bench", "BM_Launch", "time_s"),
     "{:.3f} s", ("<=", 0.3)),
    ("launch-window", "Launch of the window to first frame (Xvfb)", ("measure", "launch-window"),
     "{:.3f} s", ("<=", 0.3)),
    ("map-scroll", "Map frame while gliding / raw SDL", ("ratio", "BM_MapScrollFrame", "BM_RawSdlMapScrollFrame"),
     "{:.2f}x", ("<=", 1.5)),
    ("level-full", "Busiest level, full redraw / raw SDL",
     ("ratio", "BM_LevelFullFrame", "BM_RawSdlLevelFullFrame"), "{:.2f}x", ("<=", 1.1)),
] + [
    (key + suffix, "Idle: {} ({})".format(what, renderer), ("measure", key + suffix), "{:.1f} % of a core", goal)
    for suffix, renderer in RENDERERS for key, what, goal in IDLE
] + [
    ("rss-level" + suffix, "Peak memory, a level at rest ({})".format(renderer), ("measure", "rss-level" + suffix),
     "{:.0f} MB", None)
    for suffix, renderer in RENDERERS
] + [
    ("levels-parse", "Level file parse (BM_LevelsXmlParse)", ("bench", "BM_LevelsXmlParse", "time_s"),
     "{:.2f} ms", ("<=", 0.003)),
    ("levels-parse-disk", "Level file read and parse (from disk)",
     ("bench", "BM_LevelsXmlParseFromDisk", "time_s"), "{:.2f} ms", ("<=", 0.003)),
]

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def base_name(name):
    # "BM_HeadlessFrame/1/min_time:2.000" -> "BM_HeadlessFrame/1"
    return "/".join(p for p in name.split("/") if ":" not in p)


def bench_values(path):
    """Per benchmark and counter, the best value over its runs (several with repetitions)."""
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    best = {}
    for run in doc.get("benchmarks", []):
        if run.get("run_type") == "aggregate" or run.get("error_occurred"):
            continue
        name = base_name(run.get("run_name", run["name"]))
        values = {k: v for k, v in run.items() if isinstance(v, (int, float))}
        values["time_s"] = run["real_time"] * UNIT_SECONDS.get(run.get("time_unit", "ns"), 1e-9)
        kept = best.setdefault(name, {})
        for key, value in values.items():
            # Times: the shortest run; rates and ratios: the highest.
            better = min if key == "time_s" else max
            kept[key] = better(kept[key], value) if key in kept else value
    return best, {base_name(r.get("run_name", r["name"])): r.get("error_message", "error")
                  for r in doc.get("benchmarks", []) if r.get("error_occurred")}


def measures(path):
    values, reasons = {}, {}
    if not path:
        return values, reasons
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.strip().split(None, 1)
            if len(parts) < 2:
                continue
            key, rest = parts
            if re.fullmatch(r"[-+]?[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?", rest):
                values[key] = float(rest)
            else:
                reasons[key] = rest.lstrip("- ").strip() or "not measured"
    return values, reasons


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    benches, failed = bench_values(argv[1])
    values, reasons = measures(argv[2] if len(argv) > 2 else None)
    rows = []
    missed = 0
    for _key, what, source, shown, goal in FIGURES:
        value, why = None, None
        if source[0] == "bench":
            run = benches.get(source[1])
            if run is None:
                why = failed.get(source[1], "not run")
            elif source[2] not in run:
                why = "no counter " + source[2]
            else:
                value = run[source[2]]
        elif source[0] == "ratio":
            ours, raw = benches.get(source[1]), benches.get(source[2])
            missing = [name for name, run in ((source[1], ours), (source[2], raw)) if run is None]
            if missing:
                why = "; ".join(name + ": " + failed.get(name, "not run") for name in missing)
            elif raw["time_s"] <= 0:
                why = source[2] + " took no time"
            else:
                value = ours["time_s"] / raw["time_s"]
        else:
            value = values.get(source[1])
            if value is None:
                why = reasons.get(source[1], "not taken in this run")
        shown_value = "-"
        if value is not None:
            # Milliseconds are shown as such; the goal stays in seconds.
            shown_value = shown.format(value * 1000 if "ms" in shown else value)
        goal_text, verdict = "-", ""
        if goal:
            op, target = goal
            target_text = shown.format(target * 1000 if "ms" in shown else target)
            goal_text = ("at least " if op == ">=" else "at most ") + target_text
            if value is not None:
                ok = value >= target if op == ">=" else value <= target
                verdict = "met" if ok else "MISSED"
                missed += not ok
        if value is None:
            verdict = "not measured: " + why
        rows.append((what, shown_value, goal_text, verdict))

    widths = [max(len(r[i]) for r in rows + [("Figure", "Measured", "Goal", "")]) for i in range(3)]
    print("\nFigures (this run):")
    print("  {:<{}}  {:>{}}  {:<{}}  {}".format("Figure", widths[0], "Measured", widths[1], "Goal", widths[2], ""))
    for what, value, goal_text, verdict in rows:
        print("  {:<{}}  {:>{}}  {:<{}}  {}".format(what, widths[0], value, widths[1], goal_text, widths[2], verdict))
    if missed:
        print("  {} figure{} MISSED {} goal{}".format(missed, "s" if missed > 1 else "", "their" if missed > 1 else "its",
                                                    "s" if missed > 1 else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
