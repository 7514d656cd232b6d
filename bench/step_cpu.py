#!/usr/bin/env python3
"""CPU of each user step of the window, on generated leagues of 3, 20 and 49 seasons.

A step's CPU is the processor time (user + system, every thread) that the scripted run
`zorvex --data-dir D --today T --do "<setup>; <step>"` spends on the step: the program's `cpu`
action reads the time the run has spent before the step (once the setup's work is done) and again
after it (once its queued work is done), so the run without the step is the same run up to the
first reading. The median of several runs. Whole runs differ from each other by up to a hundred
milliseconds on a shared machine, far more than many steps cost: the readings inside one run
leave that out. Start-up is the time read once the window is shown and painted (`--do "wait 0;
wait 150; cpu"`) less the CPU of `zorvex --version`, a run that loads the same libraries and exits
before any window, the runs taken in turn so that a busy machine weighs on both alike. Prints one
table: step, CPU ms per league size.

Run by hand (not by ./test.sh or CTest):
    bench/step_cpu.py [--runs 9] [--sizes 3,20,49] [--leagues /tmp/bench-leagues]
                      [--bin build] [--only WORD]
The leagues are built once by `zorvex-league demo` under --leagues (sN/) and kept; every size is
run on a fresh copy (work-sN/), so a step that writes to the league does not change the next one.
"""

import argparse
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile

TODAY = "2025-03-01"
GOAL_MS = 100.0

# Setups: where a step starts from (the tabs open, the view shown once).
FANTASY_RANKING = "tab PageControl1 #3; tab sPageControl1 #0"
FANTASY_WEEKS = "tab PageControl1 #3; tab sPageControl1 #3"
STANDINGS = "tab PageControl1 #4; tab AnalyticsPages #0"
STANDINGS_SHOWN = STANDINGS + "; click Button100"
TEAM_STATS = "tab PageControl1 #4; tab AnalyticsPages #1; tab TeamStatsPages #"
PLAYER_STATS = "tab PageControl1 #4; tab AnalyticsPages #2; tab PlayerAnalyticsPages #"
GAMES = "tab PageControl1 #2"
# The window makes a tab when it is first shown: the season and league steps start from a window
# whose every tab was shown once, so that every view follows them.
EVERY_TAB = "; ".join("tab PageControl1 #%d" % k for k in (1, 2, 3, 4, 5, 0))

# (name, setup, step); a setup of None means the step is the start-up.
STEPS = [
    ("start-up to the first window", None, "wait 0"),
    ("season reload (previous season)", EVERY_TAB, "select ComboBases #{previous_season}"),
    ("league switch (to WNBA)", EVERY_TAB, "select ComboDatas WNBA"),
    ("fantasy ranking", FANTASY_RANKING, "click Button1288"),
    ("fantasy weekly counter", FANTASY_WEEKS, "click sButton4"),
    ("line standings", STANDINGS, "click Button100"),
    ("  standings: ATS table", STANDINGS_SHOWN, "select sComboBox9 #1; click Button100"),
    ("  standings: totals", STANDINGS_SHOWN, "select sComboBox5 #1; click Button100"),
    ("  standings: half 1", STANDINGS_SHOWN, "select sComboBox8 #4; click Button100"),
    ("  standings: at home", STANDINGS_SHOWN, "select ComboBoxEx11 #1"),
    ("  standings: away", STANDINGS_SHOWN, "select ComboBoxEx11 #2"),
    ("  standings: 0 days rest", STANDINGS_SHOWN, "select ComboBoxEx13 #1"),
    ("  standings: 3+ days rest", STANDINGS_SHOWN, "select ComboBoxEx13 #2"),
    ("  standings: right 0 days rest", STANDINGS_SHOWN, "select ComboBoxEx18 #1"),
    ("  standings: right 3+ days rest", STANDINGS_SHOWN, "select ComboBoxEx18 #2"),
    ("  standings: after a win", STANDINGS_SHOWN, "select ComboBoxEx13 #3"),
    ("  standings: opponent above .500", STANDINGS_SHOWN, "select ComboBoxEx13 #9"),
    ("  standings: last 5 games", STANDINGS_SHOWN, "select sComboBox31 #1"),
    ("  standings: all seasons", STANDINGS_SHOWN, "select sComboBox32 #2"),
    ("  standings: all seasons, after a win", STANDINGS_SHOWN + "; select sComboBox32 #2", "select ComboBoxEx13 #3"),
    ("  standings: all seasons, last 5 games", STANDINGS_SHOWN + "; select sComboBox32 #2", "select sComboBox31 #1"),
    ("  all-season head-to-head (team click)", STANDINGS_SHOWN, "cell DBGridEh15 3 0"),
    ("team statistics", TEAM_STATS + "0", "click Button11"),
    ("quarter analysis", TEAM_STATS + "1", "click sButton5"),
    ("team charts", TEAM_STATS + "2", "click Button12755"),
    ("player averages", PLAYER_STATS + "0", "click Button14"),
    ("player charts", PLAYER_STATS + "1; select ListBox3 #0", "click Button17"),
    ("profile of a player of {profile_seasons} seasons", "wait 0", "dblclick DBGrid1 {profile_row}"),
    ("box score", GAMES, "dblclick DBGridEh20 0"),
]


def program_env():
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    env.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-" + str(os.getuid()))
    return env


def measure(argv, env):
    """Runs argv; returns the CPU of the process and its waited children in ms, and its output."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(argv, stdout=out, stderr=err, env=env)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        if proc.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(argv), proc.returncode,
                                                       err.read().decode(errors="replace")[-600:]))
        return (usage.ru_utime + usage.ru_stime) * 1000.0, out.read().decode(errors="replace")


def build_league(tool, root, seasons):
    place = os.path.join(root, "s%d" % seasons)
    if os.path.exists(os.path.join(place, "Data [NBA]", "league.sqlite")):
        return place
    os.makedirs(place, exist_ok=True)
    print("building the %d-season league in %s ..." % (seasons, place), file=sys.stderr, flush=True)
    subprocess.run([tool, "demo", "--data-dir", place, "--seasons", str(seasons), "--today", TODAY], check=True,
                   stdout=subprocess.DEVNULL)
    return place


def player_seasons(league_file):
    """Seasons played by each player name, read from the league file itself."""
    db = sqlite3.connect("file:%s?mode=ro" % league_file, uri=True)
    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table' AND name GLOB 'ps[0-9]*'")]
    seasons = {}
    for t in tables:
        for (padr,) in db.execute('SELECT DISTINCT PADR FROM "%s"' % t):
            seasons[padr] = seasons.get(padr, 0) + 1
    names = {}
    for badr, name in db.execute("SELECT BADR, BPlayer FROM plb"):
        names[name] = max(names.get(name, 0), seasons.get(badr, 0))
    db.close()
    return names


class Runner:
    def __init__(self, args, binary, lang):
        self.args = args
        self.binary = binary
        self.lang = lang
        self.env = program_env()

    def argv(self, data_dir, actions):
        argv = [self.binary, "--data-dir", data_dir, "--today", TODAY]
        if self.lang:
            argv += ["--lang", "ru"]
        return argv + ["--do", actions]

    # Idle time that lets the work queued before a reading run first (repaints, timers).
    SETTLE = "wait 150"

    def steps_ms(self, data_dir, steps):
        """Each step's CPU: the start-up against a run without a window; any other step between two
        readings of one run. The runs of the steps go in turn, round after round, so that a busy
        moment of the machine weighs on all of them alike."""
        version = [self.binary, "--version"]
        # The start-up has one reading, taken from the start of the process; any other step two.
        runs = [self.argv(data_dir, "; ".join(([] if setup is None else [setup, self.SETTLE, "cpu"])
                                              + [step, self.SETTLE, "cpu"]))
                for setup, step in steps]
        for argv in runs + [version]:  # warms the file cache
            measure(argv, self.env)
        spent = [[] for _ in runs]
        without_window = []
        for _ in range(self.args.runs):
            without_window.append(measure(version, self.env)[0])
            for k, argv in enumerate(runs):
                readings = [0.0] + [float(line.split("\t")[1]) for line in measure(argv, self.env)[1].splitlines()
                                    if line.startswith("cpu\t")]
                spent[k].append(readings[-1] - readings[-2])
        return [statistics.median(s) - (statistics.median(without_window) if setup is None else 0.0)
                for (setup, _), s in zip(steps, spent)]


def profile_pick(runner, data_dir):
    """The first row of the players' grid whose player has the most seasons (15 when there is one)."""
    names = player_seasons(os.path.join(data_dir, "Data [NBA]", "league.sqlite"))
    _, grid = measure(runner.argv(data_dir, "dump DBGrid1"), runner.env)
    best = (0, 0)
    for row, line in enumerate(grid.splitlines()[1:]):
        cell = line.split("\t")[0]
        name = cell.split(" [")[0].strip()
        seasons = names.get(name, 0)
        if seasons >= 15:
            return row, seasons
        if seasons > best[1]:
            best = (row, seasons)
    return best


def previous_season(runner, data_dir):
    _, seasons = measure(runner.argv(data_dir, "dump ComboBases"), runner.env)
    items = [s for s in seasons.splitlines() if s.strip()]
    current = next((i for i, s in enumerate(items) if s.startswith("*")), len(items) - 1)
    return current - 1 if current > 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=9, help="runs of each, with and without the step")
    parser.add_argument("--sizes", default="3,20,49", help="league sizes in seasons")
    parser.add_argument("--leagues", default="/tmp/bench-leagues", help="where the leagues are built and kept")
    parser.add_argument("--bin", default="build", help="folder of zorvex and zorvex-league")
    parser.add_argument("--only", default="", help="only the steps whose name holds this word")
    args = parser.parse_args()

    binary = os.path.abspath(os.path.join(args.bin, "zorvex"))
    tool = os.path.abspath(os.path.join(args.bin, "zorvex-league"))
    help_text = subprocess.run([binary, "--help"], capture_output=True, text=True, env=program_env()).stdout
    runner = Runner(args, binary, "--lang" in help_text)
    sizes = [int(s) for s in args.sizes.split(",")]
    steps = [s for s in STEPS if args.only in s[0]]

    table = {}
    labels = {}
    for size in sizes:
        source = build_league(tool, args.leagues, size)
        work = os.path.join(args.leagues, "work-s%d" % size)
        shutil.rmtree(work, ignore_errors=True)
        shutil.copytree(source, work, ignore=shutil.ignore_patterns("pages"))
        row, seasons = profile_pick(runner, work)
        fill = {"previous_season": previous_season(runner, work), "profile_row": row, "profile_seasons": seasons}
        filled = [(setup.format(**fill) if setup else None, step.format(**fill)) for _, setup, step in steps]
        for (name, _, _), ms in zip(steps, runner.steps_ms(work, filled)):
            table.setdefault(name, {})[size] = ms
            labels[name] = name.format(**fill)
            print("%-44s %3d seasons %8.1f ms" % (labels[name], size, ms), file=sys.stderr, flush=True)
        shutil.rmtree(work, ignore_errors=True)

    print("%-44s" % "step (CPU ms)" + "".join("%12s" % ("%d seasons" % s) for s in sizes))
    for name, _, _ in steps:
        cells = "".join("%12.1f" % table[name][s] for s in sizes)
        over = " over %d ms" % GOAL_MS if table[name].get(max(sizes), 0) > GOAL_MS else ""
        print("%-44s%s%s" % (labels[name], cells, over))


if __name__ == "__main__":
    main()
