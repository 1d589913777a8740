#!/usr/bin/env python3
"""Fails when the source folders' #include "..." graph has a cycle or an edge the layer table forbids.

The units are the top folders, with engine/backend (the SDL/GL side, but not its planning half) and each
sub-folder of app/ apart. A unit may include itself and the units its row names, nothing else; the graph
is also searched for cycles, so a row added carelessly cannot hide one. Only the SDL/GL side and the loops
above it may include the system's window, GL, sound or page headers.

The tests mirror the tree: tests/X/ and its helpers in tests/support/X/ (tests/support/ itself: the
engine's) may include what the unit X may, so a layer's tests need no layer above it. The tests right
under tests/app/ are the whole program's: its runs, and the built game drawn by the real renderer.

Usage: scripts/check-layers.py [ROOT]   (ROOT defaults to the clone this script sits in)
"""
import os
import re
import sys

# Lowest first; each unit with the units it may include.
LAYERS = [
    ("engine", []),
    ("engine/backend", ["engine"]),
    ("framework", ["engine"]),
    ("anim", ["engine"]),
    ("content", ["framework", "engine"]),
    ("scene", ["content", "framework", "engine"]),
    ("play", ["scene", "content", "framework", "engine"]),
    ("ui", ["play", "scene", "content", "anim", "framework", "engine"]),
    ("tools", ["framework", "engine"]),
    # Services for the loops and the game: options, folders, clocks, the log file. No game in them.
    ("app/platform", ["engine"]),
    # The composition root: builds the scene from the layers and wires them.
    ("app/game", ["app/platform", "tools", "ui", "play", "scene", "content", "anim", "framework", "engine"]),
    # Autoplay, input scripts, the state report: they drive and read the assembled game.
    ("app/harness", ["app/game", "app/platform", "tools", "ui", "play", "scene", "content", "anim",
                     "framework", "engine"]),
    # The loops at the top: connect the game, the harness and the SDL/GL side.
    ("app/loop", ["app/harness", "app/game", "app/platform", "engine/backend", "tools", "ui", "play", "scene",
                  "content", "anim", "framework", "engine"]),
    ("app/manpage", ["app/platform"]),
]
SOURCE_DIRS = ["engine", "framework", "anim", "content", "scene", "play", "ui", "tools", "app"]
SYSTEM_HEADERS = re.compile(r"^\s*#\s*include\s*<(SDL|GL|GLES|epoxy|emscripten|fontconfig)\b")
SYSTEM_UNITS = {"engine/backend", "app/loop"}
# Not a layer's tests: the fuzz targets, the page's tests, the sanitizer's lists.
TESTS_APART = {"fuzz", "web", "sanitizer"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def unit_of(path):
    """The unit a repository path belongs to, or None outside the source folders."""
    parts = path.split("/")
    if parts[0] not in SOURCE_DIRS:
        return None
    if parts[0] == "engine":
        backend = len(parts) > 2 and parts[1] == "backend" and parts[2] != "plan"
        return "engine/backend" if backend else "engine"
    if parts[0] == "app":
        return "app/" + parts[1] if len(parts) > 2 else "app"
    return parts[0]


def test_unit_of(path):
    """The unit whose tests (or test helpers) a path under tests/ holds, or None."""
    parts = path.split("/")
    if parts[0] != "tests" or len(parts) < 3 or parts[1] in TESTS_APART:
        return None
    if parts[1] == "support":
        return unit_of("/".join(parts[2:])) if len(parts) > 3 else "engine"
    return unit_of("/".join(parts[1:]))


def included_unit(include):
    """The unit an include names, for a test file: its helpers count as the unit they help with."""
    parts = include.split("/")
    if parts[0] == "support":
        return unit_of("/".join(parts[1:])) if len(parts) > 2 else "engine"
    return unit_of(include)


def find_cycle(graph):
    """One cycle of the unit graph as a list of units (first repeated last), or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    allowed = {name: set(deps) for name, deps in LAYERS}
    allowed_in_tests = dict(allowed, app={name for name, _ in LAYERS})
    edges = {}  # (from, to) -> first "file:line" seen
    problems = []
    for top in SOURCE_DIRS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                source = unit_of(path)
                if source not in allowed:
                    problems.append(f"{path}: {source} is not in the layer table")
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
                    for number, line in enumerate(file, 1):
                        if SYSTEM_HEADERS.match(line) and source not in SYSTEM_UNITS:
                            problems.append(f"{path}:{number}: {source} includes a system window/GL/page "
                                            f"header; only {' and '.join(sorted(SYSTEM_UNITS))} may")
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = unit_of(match.group(1))
                        if target is None or target == source:
                            continue
                        edges.setdefault((source, target), f"{path}:{number}")
    for folder, _, names in os.walk(os.path.join(root, "tests")):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            source = test_unit_of(path)
            if source is None:
                continue
            if source not in allowed_in_tests:
                problems.append(f"{path}: tests of {source}, which is not in the layer table")
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
                for number, line in enumerate(file, 1):
                    match = INCLUDE.match(line)
                    target = included_unit(match.group(1)) if match else None
                    if target is not None and target != source and target not in allowed_in_tests[source]:
                        problems.append(f"{path}:{number}: a test of {source} includes {target}, "
                                        "which that layer may not")
    for (source, target), where in sorted(edges.items()):
        if target not in allowed[source]:
            problems.append(f"{where}: {source} includes {target}, which its layer may not")
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
    # Every cycle is named: once one is reported, its first edge is set aside and the search goes on.
    while (cycle := find_cycle(graph)) is not None:
        steps = [f"{a} -> {b} ({edges[(a, b)]})" for a, b in zip(cycle, cycle[1:])]
        problems.append("include cycle: " + " -> ".join(cycle) + "\n    " + "\n    ".join(steps))
        graph[cycle[0]].discard(cycle[1])
    if problems:
        print(f"check-layers: {len(problems)} problem(s):", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print(f"check-layers: {len(edges)} edges between {len(graph)} units, no cycle, none forbidden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
