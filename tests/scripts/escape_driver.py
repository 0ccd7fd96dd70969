"""Drives the headless app through its control channel (--control): steps it by hand and reads its report."""

import json
import os
import pathlib
import subprocess
import sys


class GameExited(Exception):
    pass


class Game:
    def __init__(self, escape, data_dir, log_file, size="540x960", env=None):
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")} | \
            (env or {})
        self.log = open(log_file, "ab")
        self.process = subprocess.Popen(
            [escape, "--headless", "--fixed-step", "--control", "--data-dir", data_dir, "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=env)
        self.frames_run = 0

    def send(self, line):
        try:
            self.process.stdin.write((line + "\n").encode())
            self.process.stdin.flush()
        except (BrokenPipeError, OSError) as error:
            raise GameExited(str(error))

    def frames(self, count):
        self.send(f"frames {count}")
        self.frames_run += count

    def report(self):
        self.send("report")
        line = self.process.stdout.readline()
        if not line:
            raise GameExited("no report")
        return json.loads(line)

    def tap(self, x, y, settle=3):
        self.send(f"tap {x} {y}")
        self.frames(settle)

    def tap_rect(self, rect, settle=3):
        self.tap(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2, settle)

    def screenshot(self, file):
        self.send(f"screenshot {file}")

    def quit(self):
        self.send("quit")
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        self.log.close()
        return code

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


def screens(report):
    return {screen["screen"] for screen in report["open_screens"]}


def buttons(report, path_part, name=None):
    """The reachable buttons whose path holds path_part (and named name when given)."""
    return [button for button in report["buttons"]
            if button["reachable"] and path_part in button["path"] and (name is None or button["name"] == name)]


def print_log_tail(log, lines):
    """The last lines of the app's log on standard error, for a failed run."""
    tail = pathlib.Path(log).read_text(errors="replace").splitlines()[-lines:]
    print("\n".join(tail), file=sys.stderr)
