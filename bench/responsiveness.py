#!/usr/bin/env python3
"""How quickly the program answers, whole process, next to the simplest Qt
programs that do the same kind of thing.

Under one Xvfb, alternating the program with a floor program, each run with
a fresh HOME, XDG_RUNTIME_DIR (mode 0700), XDG_CONFIG_HOME, XDG_DATA_HOME and
XDG_CACHE_HOME, it times:

  start     exec to the first window visible: the program against
            floor_window (a QLabel window with a caption)
  get sign  names typed into the personal-details window, Alt+E pressed, to
            the report window visible: against floor_switch (a QLabel window
            that on Alt+E makes a second one and discards itself)
  back      Alt+B on the report window to the personal-details window
            visible: against floor_switch's Alt+B

and the peak memory of each process (its maximum resident set, from
os.wait4's resource usage once it has ended), and the processor time it
used (user and system, from the same): on a shared, busy machine that moves
less than the wall-clock times and shows smaller changes ("start cpu" is a
process that only starts; "switch cpu" one that starts, gets a sign and goes
back).

"Visible" is what the X server says: a top-level window with the caption
that is mapped (xdotool search --onlyvisible --name). With --poller xlib the
script asks the X server itself through libX11, well under a millisecond a
look instead of several for an xdotool process, sends the timed key through
XTEST, and also times "painted": the first moment the window's pixels are
those it settles on (a window is mapped before the program paints it).

Several program binaries may be given (a "before" and an "after" build):
each round runs every program once, in an order that rotates from round to
round, and every figure is a median over the rounds.

Needs Debian's xvfb and xdotool (and libx11-6 and libxtst6, which they bring):
    apt-get install xvfb xdotool
or pass --install to have this script install what is missing.

    bench/responsiveness.py [--rounds N] [--floor-dir DIR] BINARY [BINARY...]
"""

import argparse
import ctypes
import ctypes.util
import hashlib
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

KEMARIS_CAPTION = "Kemaris v2.10"
FLOOR_CAPTION = "Floor"
FIRST_NAME = "Ann"
LAST_NAME = "Lee"
SESSION_BUS = "disabled:"  # the address handed to every program (see SessionBus)
NEEDED_PACKAGES = {"Xvfb": "xvfb", "xdotool": "xdotool"}


class RunFailed(Exception):
    pass


def now():
    return time.perf_counter()


_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def end_with_this_script():
    """Run in a child before exec: it gets SIGTERM when this script dies,
    however it dies, so that no X server or program is left behind."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


# --------------------------------------------------------------------------
# The X server


class Xvfb:
    """One Xvfb for the whole run, ended (with its lock files) at the end."""

    def __init__(self, screen="1280x1024x24"):
        read_fd, write_fd = os.pipe()
        # -displayfd: the server picks a free display and writes its number
        # once it accepts connections, so there is no guessing and no sleep.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=end_with_this_script)
        os.close(write_fd)
        number = b""
        deadline = now() + 15
        os.set_blocking(read_fd, False)
        while not number.endswith(b"\n"):
            if now() > deadline or self.process.poll() is not None:
                os.close(read_fd)
                self.stop()
                raise SystemExit("Xvfb did not start")
            try:
                chunk = os.read(read_fd, 16)
                if not chunk:
                    break
                number += chunk
            except BlockingIOError:
                time.sleep(0.01)
        os.close(read_fd)
        self.display = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class SessionBus:
    """One D-Bus session bus for the whole run, as a desktop session has.
    Without one, every Qt program (the floors too) starts its own through
    dbus-launch where that is installed, or fails to, which times the
    machine's packages instead of the programs."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="kemaris-bench-bus-")
        self.process = None
        self.address = "disabled:"
        if not shutil.which("dbus-daemon"):
            return
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address",
             "--address=unix:path=%s" % os.path.join(self.folder, "bus")],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            start_new_session=True, preexec_fn=end_with_this_script)
        line = self.process.stdout.readline().strip()
        if line:
            self.address = line

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


# --------------------------------------------------------------------------
# Looking at the screen: xdotool (one process a look) or libX11 (in process)


class XdotoolPoller:
    name = "xdotool"
    paints = False

    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def visible(self, caption):
        """Ids of the mapped top-level windows with exactly this caption."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                                env=self.env, capture_output=True, text=True)
        return {int(w) for w in result.stdout.split()}

    def press(self, keys):
        subprocess.run(["xdotool", "key", "--delay", "0", keys], env=self.env, check=True)

    def close(self):
        pass


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps_installed", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]  # the rest is not read


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
XErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class XlibPoller:
    """Asks the X server directly: a look costs a fraction of a millisecond."""

    name = "xlib"
    paints = True

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        # A window may go between two requests: errors are ignored, never fatal.
        self._handler = XErrorHandler(lambda d, e: 0)
        x11.XSetErrorHandler(self._handler)
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit("cannot open display %s" % display)
        self.root = x11.XDefaultRootWindow(self.dpy)

    def _children(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x11.XFree(children)
        return ids

    def _viewable(self, window):
        attributes = XWindowAttributes()
        if not self.x11.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return None
        return attributes if attributes.map_state == IS_VIEWABLE else None

    def _caption(self, window):
        name = ctypes.c_char_p()
        if not self.x11.XFetchName(self.dpy, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode("utf-8", "replace")
        self.x11.XFree(name)
        return text

    def visible(self, caption):
        # Without a window manager the program's windows are the root's children.
        return {w for w in self._children() if self._viewable(w) and self._caption(w) == caption}

    def pixels(self, window):
        """A digest of the window's pixels, or None when it cannot be read."""
        attributes = self._viewable(window)
        if not attributes:
            return None
        image = self.x11.XGetImage(self.dpy, window, 0, 0, attributes.width, attributes.height, ALL_PLANES,
                                   Z_PIXMAP)
        if not image:
            return None
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x11.XDestroyImage(image)
        return hashlib.blake2b(data, digest_size=16).digest()

    def press(self, keys):
        codes = [self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(
            {"alt": b"Alt_L"}.get(k, k.encode()))) for k in keys.split("+")]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, True, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.dpy, code, False, 0)
        self.x11.XFlush(self.dpy)

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


# --------------------------------------------------------------------------
# One run of one program


class Run:
    """One process of one program, in a scratch home of its own."""

    def __init__(self, argv, caption, display, poller, timeout):
        self.caption, self.poller, self.timeout = caption, poller, timeout
        self.scratch = tempfile.mkdtemp(prefix="kemaris-bench-")
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(home)
        os.mkdir(runtime, 0o700)
        os.chmod(runtime, 0o700)
        env = {k: os.environ[k] for k in ("PATH", "LANGUAGE", "LANG", "LC_ALL", "TZ") if k in os.environ}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS=SESSION_BUS,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.env = env
        self.rusage = None
        self.t_exec = now()
        # Its own process group, so that anything it starts ends with it.
        self.process = subprocess.Popen(argv, env=env, cwd=home, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True, preexec_fn=end_with_this_script)

    def running(self):
        """True while the process has not ended; never reaps it, so that
        end() still gets its resource usage."""
        try:
            return os.waitid(os.P_PID, self.process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None
        except ChildProcessError:
            return False

    def watch(self, t0, before, settle):
        """Waits for a new visible window (one not in before) that stays.
        Returns (window, seconds to mapped, seconds to painted or None).

        Every look is kept: a window that appears and goes again within the
        step (the program's exit screen does, during Get sign) is not the
        answer; the answer is the new window still there after settle
        seconds, timed from the first look that saw it."""
        first_seen = {}
        looks = []  # (time, window, digest of its pixels)
        deadline = t0 + self.timeout
        found_at = None
        while True:
            t = now()
            if not self.running():
                raise RunFailed("the program ended")
            windows = self.poller.visible(self.caption)
            for w in windows - before:
                first_seen.setdefault(w, t)
                if self.poller.paints:
                    looks.append((now(), w, self.poller.pixels(w)))
            if found_at is None and windows - before:
                found_at = t
            if found_at is not None and t - found_at >= settle:
                break
            if t > deadline:
                raise RunFailed("no new window within %.1f s" % self.timeout)
            if self.poller.name == "xlib":
                time.sleep(0.0005)
        new = windows - before
        if len(new) != 1:
            raise RunFailed("expected one new window at the end, saw %d" % len(new))
        window = new.pop()
        mapped = first_seen[window] - t0
        painted = None
        if self.poller.paints:
            # The pixels it settles on: what the last part of the settling
            # time showed (a blinking caret gives two pictures).
            mine = [(t, d) for t, w, d in looks if w == window and d is not None]
            last = mine[-1][0]
            settled = {d for t, d in mine if t >= last - settle / 2}
            painted = next((t - t0 for t, d in mine if d in settled), None)
        return window, mapped, painted

    def typed(self, text):
        subprocess.run(["xdotool", "type", "--delay", "0", text], env=self.env, check=True)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "0", *keys], env=self.env, check=True)

    def focus(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=self.env, check=True,
                       timeout=self.timeout)

    def end(self):
        """Ends the process (and its group); returns its peak memory in KiB
        and the processor time it used in seconds (user and system)."""
        if self.running():
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        status = None
        deadline = now() + 5
        while status is None:
            pid, status_word, rusage = os.wait4(self.process.pid, os.WNOHANG)
            if pid:
                status = status_word
                self.rusage = rusage
            elif now() > deadline:
                os.killpg(self.process.pid, signal.SIGKILL)
                _, status, self.rusage = os.wait4(self.process.pid, 0)
            else:
                time.sleep(0.005)
        self.process.returncode = 0  # reaped here, not by Popen
        # Whatever it left in its group goes too.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.scratch, ignore_errors=True)
        return self.rusage.ru_maxrss, self.rusage.ru_utime + self.rusage.ru_stime


# --------------------------------------------------------------------------
# The measured sequences


def measure_start(argv, caption, display, poller, args):
    run = Run(argv, caption, display, poller, args.timeout)
    try:
        _, mapped, painted = run.watch(run.t_exec, set(), args.settle)
    finally:
        peak, cpu = run.end()
    return {"start": mapped, "start painted": painted, "start peak": peak, "start cpu": cpu}


def measure_switch(argv, caption, display, poller, args):
    run = Run(argv, caption, display, poller, args.timeout)
    figures = {}
    try:
        first, mapped, painted = run.watch(run.t_exec, set(), args.settle)
        # Without a window manager nothing gives a new window the keyboard
        # focus but the program (Qt sets it itself when a window activates)
        # or this script; the first window gets it here, untimed.
        run.focus(first)
        run.typed(FIRST_NAME)
        run.keys("Tab", "Tab")  # first name, middle name, last name
        run.typed(LAST_NAME)
        time.sleep(args.pause)
        t0 = now()
        poller.press("alt+e")
        report, mapped, painted = run.watch(t0, {first}, args.settle)
        figures["get sign"], figures["get sign painted"] = mapped, painted
        # The program gives the new window the focus itself; this makes
        # sure of it (it changes nothing when it already has it), untimed.
        run.focus(report)
        time.sleep(args.pause)
        t0 = now()
        poller.press("alt+b")
        _, mapped, painted = run.watch(t0, {report}, args.settle)
        figures["back"], figures["back painted"] = mapped, painted
    finally:
        figures["switch peak"], figures["switch cpu"] = run.end()
    return figures


# --------------------------------------------------------------------------


def install_missing(install):
    missing = [pkg for tool, pkg in NEEDED_PACKAGES.items() if not shutil.which(tool)]
    if not missing:
        return
    if not install:
        raise SystemExit("missing: %s (apt-get install %s, or run with --install)"
                         % (", ".join(missing), " ".join(missing)))
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], env=env, check=True, stdin=subprocess.DEVNULL)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing, env=env,
                   check=True, stdin=subprocess.DEVNULL)


def median_ms(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) * 1000 if values else float("nan")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="+", help="the program's binaries to time (e.g. before and after)")
    parser.add_argument("--floor-dir", default=None,
                        help="folder with floor_window and floor_switch (default: the build next to the binary)")
    parser.add_argument("--rounds", type=int, default=21, help="alternating rounds (default 21)")
    parser.add_argument("--warmup", type=int, default=2, help="rounds run first and not counted (default 2)")
    parser.add_argument("--poller", choices=["xdotool", "xlib"], default="xdotool",
                        help="how to look for windows (default xdotool, as the figures in README.md)")
    parser.add_argument("--settle", type=float, default=0.4,
                        help="seconds a new window is watched after it appears (default 0.4)")
    parser.add_argument("--pause", type=float, default=0.25,
                        help="seconds of quiet before a timed key press (default 0.25)")
    parser.add_argument("--timeout", type=float, default=10, help="seconds before a step counts as failed")
    parser.add_argument("--only", choices=["start", "switch"], help="time only this")
    parser.add_argument("--install", action="store_true", help="apt-get install xvfb and xdotool when missing")
    parser.add_argument("--verbose", "-v", action="store_true", help="print every run")
    args = parser.parse_args()

    install_missing(args.install)
    binaries = [os.path.abspath(b) for b in args.binaries]
    floor_dir = os.path.abspath(args.floor_dir or os.path.join(os.path.dirname(os.path.dirname(binaries[0])), "bench"))
    floors = {"start": os.path.join(floor_dir, "floor_window"), "switch": os.path.join(floor_dir, "floor_switch")}
    for path in binaries + list(floors.values()):
        if not os.access(path, os.X_OK):
            raise SystemExit("not a program: %s (build the floor programs: cmake --build BUILD --target "
                             "floor_window floor_switch)" % path)

    xvfb = Xvfb()
    global SESSION_BUS
    bus = SessionBus()
    SESSION_BUS = bus.address
    poller = (XlibPoller if args.poller == "xlib" else XdotoolPoller)(xvfb.display)

    def stop(*_):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    labels = ["floor"] + ["kemaris%d" % (i + 1) if len(binaries) > 1 else "kemaris" for i in range(len(binaries))]
    results = {label: [] for label in labels}  # one dict of figures a round
    kinds = [k for k in ("start", "switch") if args.only in (None, k)]
    failures = 0
    try:
        for round_no in range(-args.warmup, args.rounds):
            order = labels[round_no % len(labels):] + labels[:round_no % len(labels)]
            figures = {label: {} for label in labels}
            try:
                for kind in kinds:
                    for label in order:
                        if label == "floor":
                            argv, caption = [floors[kind], FLOOR_CAPTION], FLOOR_CAPTION
                        else:
                            argv, caption = [binaries[labels.index(label) - 1]], KEMARIS_CAPTION
                        if kind == "start":
                            figures[label].update(measure_start(argv, caption, xvfb.display, poller, args))
                        else:
                            figures[label].update(
                                measure_switch(argv, caption, xvfb.display, poller, args))
            except RunFailed as fault:
                failures += 1
                print("round %d: %s; the round is not counted" % (round_no, fault), file=sys.stderr)
                if failures > max(3, args.rounds // 4):
                    raise SystemExit("too many failed rounds")
                continue
            if round_no < 0:
                continue
            for label in labels:
                results[label].append(figures[label])
            if args.verbose:
                print("round %2d  " % round_no + "  ".join(
                    "%s %s" % (label, " ".join("%s=%.1f" % (k, v * 1000) for k, v in sorted(f.items())
                                               if v is not None and "peak" not in k and "cpu" not in k))
                    for label, f in figures.items()), flush=True)
    except KeyboardInterrupt:
        print("interrupted", file=sys.stderr)
    finally:
        poller.close()
        xvfb.stop()
        bus.stop()

    report(results, labels, binaries, floors, args, kinds)


def report(results, labels, binaries, floors, args, kinds):
    rounds = len(results["floor"])
    print()
    print("%d rounds (%d warm-up rounds not counted), poller %s, %s" % (
        rounds, args.warmup, args.poller, time.strftime("%Y-%m-%d %H:%M")))
    for i, binary in enumerate(binaries):
        print("  %s = %s" % (labels[i + 1], binary))
    print("  floor   = %s" % " / ".join(floors[k] for k in kinds))
    if not rounds:
        return
    steps = []
    if "start" in kinds:
        steps += ["start"] + (["start painted"] if args.poller == "xlib" else [])
    if "start" in kinds:
        steps += ["start cpu"]
    if "switch" in kinds:
        steps += ["get sign", "back"] + (["get sign painted", "back painted"] if args.poller == "xlib" else [])
        steps += ["switch cpu"]
    print()
    print("%-18s %10s %10s %10s %10s" % ("median ms", "program", "floor", "ratio", "of pairs"))
    for label in labels[1:]:
        if len(labels) > 2:
            print(label)
        for step in steps:
            mine = [r.get(step) for r in results[label]]
            floor = [r.get(step) for r in results["floor"]]
            ratios = [m / f for m, f in zip(mine, floor) if m is not None and f]
            print("%-18s %10.1f %10.1f %10.2f %10s" % (step, median_ms(mine), median_ms(floor),
                                                      statistics.median(ratios) if ratios else float("nan"),
                                                      "%d" % len(ratios)))
        for peak in ("start peak", "switch peak"):
            mine = [r[peak] for r in results[label] if peak in r]
            floor = [r[peak] for r in results["floor"] if peak in r]
            if mine and floor:
                ratios = [m / f for m, f in zip(mine, floor)]
                print("%-18s %8.1f MiB %6.1f MiB %10.2f %10d" % (peak, statistics.median(mine) / 1024,
                                                             statistics.median(floor) / 1024,
                                                             statistics.median(ratios), len(ratios)))


if __name__ == "__main__":
    main()
