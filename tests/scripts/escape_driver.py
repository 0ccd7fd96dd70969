"""Drives the headless app through its control channel (--control): steps it by hand and reads its report."""

import contextlib
import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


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


@contextlib.contextmanager
def scratch_folder(log_lines=40):
    """A fresh folder for a test's runs, whose log they write to "log" in it; removed afterwards. When the test
    fails, the log's last lines go to standard error first."""
    work = pathlib.Path(tempfile.mkdtemp())
    try:
        yield work
    except Exception:
        print_log_tail(work / "log", log_lines)
        raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


def read_png(file):
    """The pixels of an 8-bit RGBA PNG as the app writes them: (width, height, rows of RGBA bytes)."""
    data = pathlib.Path(file).read_bytes()
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError(f"{file}: not a plain 8-bit RGBA PNG")
    packed, position = b"", 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        if kind == b"IDAT":
            packed += data[position + 8:position + 8 + length]
        position += 12 + length
    raw, stride, rows = zlib.decompress(packed), width * 4, []
    previous = bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                distances = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                nearest = left if distances[0] <= min(distances[1:]) else up if distances[1] <= distances[2] else corner
                row[x] = (row[x] + nearest) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, rows
