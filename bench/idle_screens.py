#!/usr/bin/env python3
"""How much of a core each screen takes while nobody touches it.

Opens every scene of the catalogue (or those named) with `tiny-whisk --scene ID` in a 1280 x 720 window on a private
Xvfb, with the software renderer and no sound device, waits for it to settle, and counts the game's own CPU time over
the next seconds. It also reads the game's peak memory (`VmHWM`) seven seconds after its start. Prints, for each scene,
the median of the runs, the runs themselves and the load average at the start and end of its runs; then the median and
the dearest of all scenes.

    bench/idle_screens.py build/release/bin/tiny-whisk [--runs 3] [--jobs 4] [ID...]

Needs Xvfb. A busy machine makes every figure larger, so read the load beside it.
"""
import argparse
import concurrent.futures
import os
import statistics
import subprocess
import sys
import tempfile
import time

PEAK_AT = 7  # seconds after the start
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM")) / 1024


def stop(process):
    process.terminate()
    try:
        process.wait(3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def one_run(game, scene, settle, idle):
    """The share of a core, in percent, that the scene took while left alone, and its peak memory in MiB."""
    with tempfile.TemporaryDirectory() as home:
        reader, writer = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-nocursor", "-noreset", "-screen", "0",
                                 "1280x720x24"], pass_fds=[writer], **QUIET)
        os.close(writer)
        try:
            display = os.fdopen(reader).readline().strip()
            env = dict(os.environ, DISPLAY=":" + display, HOME=home, XDG_RUNTIME_DIR=home, SDL_AUDIODRIVER="dummy",
                       SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
            game_process = subprocess.Popen([game, "--scene", scene, "--prefs", home + "/prefs.json"], env=env,
                                            **QUIET)
            try:
                time.sleep(PEAK_AT)
                if game_process.poll() is not None:
                    raise RuntimeError(f"{scene} ended within {PEAK_AT} seconds")
                peak = peak_mib(game_process.pid)
                time.sleep(max(settle - PEAK_AT, 0))
                before = cpu_seconds(game_process.pid)
                time.sleep(idle)
                after = cpu_seconds(game_process.pid)
                if game_process.poll() is not None:
                    raise RuntimeError(f"{scene} ended while idling")
                return 100 * (after - before) / idle, peak
            finally:
                stop(game_process)
        finally:
            stop(xvfb)


def measure(game, scene, runs, settle, idle):
    load_before = os.getloadavg()[0]
    shares, peaks = zip(*[one_run(game, scene, settle, idle) for _ in range(runs)])
    return scene, shares, peaks, (load_before, os.getloadavg()[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("scenes", nargs="*")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=4, help="scenes measured at once")
    parser.add_argument("--settle", type=float, default=8)
    parser.add_argument("--idle", type=float, default=10)
    options = parser.parse_args()
    scenes = options.scenes or subprocess.run([options.game, "--list-scenes"], check=True, capture_output=True,
                                              text=True).stdout.split()

    medians = {}
    peaks = {}
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for scene, shares, peak, load in pool.map(
                lambda scene: measure(options.game, scene, options.runs, options.settle, options.idle), scenes):
            medians[scene] = statistics.median(shares)
            peaks[scene] = statistics.median(peak)
            runs = " ".join(f"{share:.1f}" for share in shares)
            print(f"{scene:36} {medians[scene]:5.1f}%  (runs: {runs}; load {load[0]:.1f}-{load[1]:.1f})  "
                  f"peak {peaks[scene]:.1f} MiB (runs: {' '.join(f'{p:.1f}' for p in peak)})", flush=True)
    dearest = max(medians, key=medians.get)
    print(f"median of all {len(medians)}: {statistics.median(medians.values()):.1f}%; dearest: {dearest} "
          f"{medians[dearest]:.1f}%; largest: {max(peaks, key=peaks.get)} {max(peaks.values()):.1f} MiB")


if __name__ == "__main__":
    sys.exit(main())
