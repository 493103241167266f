"""Shared pieces of the window figures' scripts (cold-start, peak-memory, frame-gaps).

Each runs the game and, beside it in the same Xvfb server, the bare SDL2 window of
bench/baseline, alternating which goes first, and reports each pair's ratio."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = "-screen 0 1280x1024x24"


def under_xvfb():
    """Re-runs the calling script inside xvfb-run unless a display is already there."""
    if os.environ.get("DISPLAY") or os.environ.get("UPRUSH_NO_XVFB"):
        return
    if shutil.which("xvfb-run") is None:
        sys.exit("no DISPLAY and no xvfb-run")
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", SCREEN, sys.executable] + sys.argv)


def environment(renderer):
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    if renderer == "software":
        env["SDL_RENDER_DRIVER"] = "software"
    else:
        env.pop("SDL_RENDER_DRIVER", None)
    return env


def run_game(build, args, renderer="software"):
    """Runs uprush with a fresh data folder and --profile; returns (profile, ms from exec
    to its first presented frame)."""
    work = tempfile.mkdtemp(prefix="uprush-paired-")
    profile = os.path.join(work, "profile.json")
    cmd = [os.path.join(build, "uprush"), "--data-dir", os.path.join(work, "data"), "--profile", profile] + args
    start = time.monotonic() * 1000.0
    subprocess.run(cmd, env=environment(renderer), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(profile) as f:
        report = json.load(f)
    shutil.rmtree(work, ignore_errors=True)
    return report, report["firstFrameClockMs"] - start


def run_bare(build, args, renderer="software"):
    """Runs the bare window; returns (its report, ms from exec to its first present)."""
    cmd = [os.path.join(build, "uprush_bare_window")] + args
    start = time.monotonic() * 1000.0
    out = subprocess.run(cmd, env=environment(renderer), capture_output=True, text=True, check=True).stdout
    report = json.loads(out.strip().splitlines()[-1])
    return report, report["firstFrameClockMs"] - start


def paired(n, game, bare):
    """n pairs, the first of each pair alternating; returns [(game value, bare value)]."""
    pairs = []
    for i in range(n):
        if i % 2 == 0:
            g = game()
            b = bare()
        else:
            b = bare()
            g = game()
        pairs.append((g, b))
    return pairs


def summary(label, pairs, unit):
    ratios = [g / b for g, b in pairs]
    games = [g for g, _ in pairs]
    bares = [b for _, b in pairs]
    print(f"{label}: uprush {min(games):.1f}-{max(games):.1f} {unit} (median {statistics.median(games):.1f}), "
          f"bare window {min(bares):.1f}-{max(bares):.1f} {unit} (median {statistics.median(bares):.1f}), "
          f"ratio {min(ratios):.2f}-{max(ratios):.2f} (median {statistics.median(ratios):.2f}) over {len(pairs)} pairs")
    return statistics.median(ratios)


def side_by_side(build, game_args, bare_args, renderer="software"):
    """Runs the game and the bare window at the same time (same machine load, same Xvfb);
    returns (game profile, bare report)."""
    work = tempfile.mkdtemp(prefix="uprush-side-")
    profile = os.path.join(work, "profile.json")
    env = environment(renderer)
    game = subprocess.Popen([os.path.join(build, "uprush"), "--data-dir", os.path.join(work, "data"),
                             "--profile", profile] + game_args, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    bare = subprocess.run([os.path.join(build, "uprush_bare_window")] + bare_args, env=env,
                          capture_output=True, text=True, check=True).stdout
    if game.wait() != 0:
        sys.exit(f"uprush failed ({game.returncode})")
    with open(profile) as f:
        report = json.load(f)
    shutil.rmtree(work, ignore_errors=True)
    return report, json.loads(bare.strip().splitlines()[-1])
