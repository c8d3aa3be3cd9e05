#!/usr/bin/env python3
"""Whether the program's memory grows as a person goes back and forth.

Under Xvfb, with a session bus as a desktop has, in a scratch home of its
own, the program is started, names are typed, and Get sign (Alt+E) and
Back (Alt+B) follow each other CYCLES times, each waiting for its window.
The program's resident memory (ps's RSS) is read after WARM cycles and
after all of them; what lies between, per cycle, is what each Get sign and
Back leaves behind. Memory that settles (caches filling) shows in the first
cycles, before WARM.

    bench/memory_cycles.py [--cycles 1000] [--warm 10] BINARY

Needs Debian's xvfb and xdotool (and dbus-daemon for the bus).
"""

import argparse
import os
import subprocess
import sys
import time

from responsiveness import FIRST_NAME, KEMARIS_CAPTION, LAST_NAME, Run, SessionBus, Xvfb, XdotoolPoller
import responsiveness


def resident_kib(pid):
    out = subprocess.run(["ps", "-o", "rss=", "-p", str(pid)], capture_output=True, text=True, check=True)
    return int(out.stdout.strip())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--cycles", type=int, default=1000)
    parser.add_argument("--warm", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=20)
    parser.add_argument("--wrapper", default="", help="a command to run the program under, e.g. heaptrack")
    args = parser.parse_args()

    xvfb = Xvfb()
    bus = SessionBus()
    responsiveness.SESSION_BUS = bus.address
    poller = XdotoolPoller(xvfb.display)
    run = Run(args.wrapper.split() + [os.path.abspath(args.binary)], KEMARIS_CAPTION, xvfb.display, poller, args.timeout)
    figures = {}
    try:
        window, _, _ = run.watch(run.t_exec, set(), 0.2)
        started = time.perf_counter()
        for cycle in range(1, args.cycles + 1):
            run.focus(window)
            run.typed(FIRST_NAME)
            run.keys("Tab", "Tab")
            run.typed(LAST_NAME)
            poller.press("alt+e")
            report, _, _ = run.watch(time.perf_counter(), {window}, 0.02)
            run.focus(report)
            poller.press("alt+b")
            window, _, _ = run.watch(time.perf_counter(), {report}, 0.02)
            if cycle in (1, args.warm, args.cycles) or cycle % 100 == 0:
                figures[cycle] = resident_kib(run.process.pid)  # the wrapper's, when there is one
                print("after %4d cycles: %6.1f MiB resident  (%.0f s)"
                      % (cycle, figures[cycle] / 1024, time.perf_counter() - started), flush=True)
    finally:
        run.end()
        poller.close()
        bus.stop()
        xvfb.stop()
    grown = figures[args.cycles] - figures[args.warm]
    print("from cycle %d to %d: %+.1f MiB, %+.2f KiB a cycle"
          % (args.warm, args.cycles, grown / 1024, grown / (args.cycles - args.warm)))
    return 0 if grown <= 1024 else 1


if __name__ == "__main__":
    sys.exit(main())
