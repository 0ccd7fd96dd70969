#!/usr/bin/env python3
"""Turns the compact text form of a level into its three documents (map, goal lanes, station).

A level file draws the board in 2 x 2 cells, top row first, one character per cell:
  .  empty cell        _  no tiles (a gap)        any other character: a legend entry

  board
  HH..
  HH..
  A...
  legend
  H hole color=1 limit=8
  A men color=1
  lanes
  1x4 1x4
  station 32

Legend kinds and their options:
  men color=C [hidden] [wood] [multi=G mc=C2] [ice=V] [bomb=V]
      every cell of the character is one block of four men; ice/bomb lay one buff over all of them
  hole color=C [limit=L] [layer=C2:L2] [second=C3] [key=K] [locked] [bomb=N] [ice=N]
      holes take 2 x 2 cells; a character may draw several
  wood
  barrier group=G [down] [guards=XY]   guards: characters whose cells are the group's lock tiles
  entrance dir=left|top|right|bottom rounds=C,C,...   each round is four men of colour C

Lanes hold boxes front first as CxN (colour C, N men) with optional suffixes h (hidden) and iK (ice K);
box ids count from 1 in reading order. "link 1 3" links boxes. "station 32 32" gives the seat blocks.

Usage: level_author.py LEVEL_FILE... [--out DIR]   (DIR defaults to content/escape/levels)
Each LEVEL_FILE named level_NNN.txt becomes level_NNN_map.json, level_NNN_goal.json, level_NNN_station.json.
"""

import argparse
import collections
import json
import pathlib
import re
import sys

DIRECTIONS = {"left": 1, "top": 2, "right": 3, "bottom": 4}
BOX = re.compile(r"^(\d+)x(\d+)((?:h|i\d+)*)$")


class LevelError(Exception):
    pass


def parse_options(tokens):
    options = {}
    for token in tokens:
        key, _, value = token.partition("=")
        options[key] = value if value else True
    return options


def read_sections(text):
    sections = collections.defaultdict(list)
    current = None
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        word = line.split()[0]
        if word in ("board", "legend", "lanes") and len(line.split()) == 1:
            current = word
            continue
        if word in ("station", "link"):
            sections[word].append(line.split()[1:])
            continue
        if current is None:
            raise LevelError(f"line outside a section: {raw!r}")
        sections[current].append(line.strip() if current == "board" else line.split())
    return sections


class Level:
    def __init__(self, text):
        sections = read_sections(text)
        rows = sections["board"]
        if not rows or len({len(row) for row in rows}) != 1:
            raise LevelError("the board must be a rectangle of cells")
        self.cells_w = len(rows[0])
        self.cells_h = len(rows)
        self.cells = {(cx, self.cells_h - 1 - r): ch for r, row in enumerate(rows) for cx, ch in enumerate(row)}
        self.legend = {}
        for tokens in sections["legend"]:
            if len(tokens[0]) != 1 or len(tokens) < 2:
                raise LevelError(f"legend entry {' '.join(tokens)!r}")
            self.legend[tokens[0]] = (tokens[1], parse_options(tokens[2:]))
        for ch in set(self.cells.values()) - {".", "_"}:
            if ch not in self.legend:
                raise LevelError(f"cell character {ch!r} has no legend entry")
        self.lanes = [[self.parse_box(token) for token in tokens] for tokens in sections["lanes"]]
        self.number_boxes()
        self.links = [[int(i) for i in tokens] for tokens in sections["link"]]
        stations = sections["station"]
        self.blocks = [int(v) for v in stations[0]] if stations else [32]

    @staticmethod
    def parse_box(token):
        match = BOX.match(token)
        if not match:
            raise LevelError(f"goal box {token!r}")
        box = {"x": int(match.group(1)), "y": int(match.group(2)), "h": "h" in match.group(3)}
        ice = re.search(r"i(\d+)", match.group(3))
        if ice:
            box["ic"] = int(ice.group(1))
        return box

    def number_boxes(self):
        next_id = 1
        for lane in self.lanes:
            for index, box in enumerate(lane):
                lane[index] = {"i": next_id, **box}
                next_id += 1

    def cells_of(self, ch):
        return sorted((c for c, v in self.cells.items() if v == ch), key=lambda c: (c[1], c[0]))

    @staticmethod
    def tiles_of_cell(cell):
        cx, cy = cell
        return [(2 * cx, 2 * cy), (2 * cx + 1, 2 * cy), (2 * cx, 2 * cy + 1), (2 * cx + 1, 2 * cy + 1)]

    def build_map(self):
        width, height = 2 * self.cells_w, 2 * self.cells_h
        tiles = {(x, y): {"t": 1, "p": {"a": 0}} for x in range(width) for y in range(height)}
        entrances, buffs, barrier_info = {}, [], {}
        claimed = set()
        for cy in range(self.cells_h):
            for cx in range(self.cells_w):
                cell = (cx, cy)
                ch = self.cells[cell]
                if cell in claimed or ch == ".":
                    continue
                if ch == "_":
                    for tile in self.tiles_of_cell(cell):
                        tiles[tile] = {"t": 0, "p": {"a": 0}}
                    continue
                kind, options = self.legend[ch]
                if kind == "hole":
                    self.place_hole(tiles, claimed, cell, ch, options)
                    continue
                claimed.add(cell)
                if kind == "men":
                    self.place_men(tiles, cell, options)
                elif kind == "wood":
                    self.fill(tiles, cell, {"t": 3, "p": {"a": 0}})
                elif kind == "barrier":
                    group = int(options["group"])
                    prop = {"a": group}
                    if options.get("down"):
                        prop["h"] = True
                    self.fill(tiles, cell, {"t": 5, "p": prop})
                    locks = [t for g in options.get("guards", "") for c in self.cells_of(g) for t in self.tiles_of_cell(c)]
                    barrier_info.setdefault(str(group), [list(t) for t in locks])
                elif kind == "entrance":
                    number = len(entrances) + 1
                    rounds = [[int(c)] * 4 for c in str(options["rounds"]).split(",")]
                    entrances[str(number)] = {"q": rounds, "d": DIRECTIONS[options["dir"]], "w": 2, "h": 2}
                    self.fill(tiles, cell, {"t": 4, "p": {"a": number}})
                else:
                    raise LevelError(f"unknown legend kind {kind!r}")
        for ch, (kind, options) in sorted(self.legend.items()):
            for buff_kind, buff_type in (("ice", 1), ("bomb", 2)):
                if kind == "men" and buff_kind in options:
                    covers = [list(t) for c in self.cells_of(ch) for t in self.tiles_of_cell(c)]
                    buffs.append({"type": buff_type, "covers": covers, "v": int(options[buff_kind])})
        document = {
            "MapW": width,
            "MapH": height,
            "Tiles": [[tiles[(x, y)] for y in range(height)] for x in range(width)],
        }
        if entrances:
            document["EntranceDic"] = entrances
        if buffs:
            document["BufList"] = buffs
        if barrier_info:
            document["UpDownBarrierInfo"] = barrier_info
        return document

    def fill(self, tiles, cell, record):
        for tile in self.tiles_of_cell(cell):
            tiles[tile] = json.loads(json.dumps(record))

    def place_men(self, tiles, cell, options):
        prop = {"a": int(options["color"])}
        if options.get("hidden"):
            prop["h"] = True
        if options.get("wood"):
            prop["iw"] = True
        if "multi" in options:
            prop["m"] = int(options["multi"])
            prop["mc"] = int(options["mc"])
        self.fill(tiles, cell, {"t": 2, "p": prop})

    def place_hole(self, tiles, claimed, cell, ch, options):
        cx, cy = cell
        block = [(cx, cy), (cx + 1, cy), (cx, cy + 1), (cx + 1, cy + 1)]
        if any(self.cells.get(c) != ch or c in claimed for c in block):
            raise LevelError(f"hole {ch!r} at cell {cell} is not a 2 x 2 block of cells")
        claimed.update(block)
        color = int(options["color"])
        anchor = {"a": color}
        for key, field in (("limit", "l"), ("key", "ke"), ("bomb", "bo"), ("ice", "ice"), ("second", "hmc")):
            if key in options:
                anchor[field] = int(options[key])
        if options.get("locked"):
            anchor["lo"] = True
        if "layer" in options:
            layer_color, layer_limit = str(options["layer"]).split(":")
            anchor["a2"], anchor["l2"] = int(layer_color), int(layer_limit)
        for dy in range(4):
            for dx in range(4):
                tile = (2 * cx + dx, 2 * cy + dy)
                tiles[tile] = {"t": 10, "p": anchor if (dx, dy) == (0, 0) else {"a": color}}

    def supply_and_demand(self):
        supply, demand = collections.Counter(), collections.Counter()
        for cell, ch in self.cells.items():
            kind, options = self.legend.get(ch, (None, {}))
            if kind == "men":
                supply[int(options["color"])] += 4
                if "multi" in options:
                    supply[int(options["mc"])] += 4
            elif kind == "entrance":
                for c in str(options["rounds"]).split(","):
                    supply[int(c)] += 4
        for lane in self.lanes:
            for box in lane:
                demand[box["x"]] += box["y"]
        return supply, demand

    def hole_capacity(self):
        """Men each colour's holes can take; None for a colour with a hole without limit."""
        capacity = {}
        for ch, (kind, options) in self.legend.items():
            if kind != "hole":
                continue
            holes = len(self.cells_of(ch)) // 4
            colours = [int(options["color"])] + ([int(options["second"])] if "second" in options else [])
            for colour in colours:
                if int(options.get("limit", 0)) <= 0:
                    capacity[colour] = None
                elif capacity.get(colour, 0) is not None:
                    capacity[colour] = capacity.get(colour, 0) + holes * int(options["limit"])
            if "layer" in options:
                layer_colour, layer_limit = (int(v) for v in str(options["layer"]).split(":"))
                if capacity.get(layer_colour, 0) is not None:
                    capacity[layer_colour] = capacity.get(layer_colour, 0) + holes * layer_limit
        return capacity

    def check(self):
        supply, demand = self.supply_and_demand()
        problems = [f"colour {c}: {supply[c]} men for {demand[c]} places in boxes"
                    for c in sorted(set(supply) | set(demand)) if supply[c] != demand[c]]
        capacity = self.hole_capacity()
        for colour in sorted(supply):
            room = capacity.get(colour, 0)
            if room is not None and room < supply[colour]:
                problems.append(f"colour {colour}: {supply[colour]} men for {room} places in holes")
        if problems:
            raise LevelError("; ".join(problems))


def write_documents(level_file, out_dir):
    level = Level(level_file.read_text(encoding="utf-8"))
    level.check()
    stem = level_file.stem
    documents = {
        f"{stem}_map.json": level.build_map(),
        f"{stem}_goal.json": {"data": level.lanes, "links": level.links},
        f"{stem}_station.json": {"Blocks": level.blocks},
    }
    for name, document in documents.items():
        (out_dir / name).write_text(json.dumps(document, separators=(",", ":")) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "content" / "escape" / "levels")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    status = 0
    for level_file in args.levels:
        try:
            write_documents(level_file, args.out)
        except (LevelError, KeyError, ValueError) as error:
            print(f"{level_file}: {error}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
