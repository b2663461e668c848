#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it writes its settings, many times over.

Each round starts `nestsweep --settings-writes N --settings DIR` on the same folder and kills it:
now at a random moment of its start-up (the store is loading), mostly at a random moment of its
writing. After each kill the settings file must be whole (its header, key=value lines, the end
marker) and hold every value the program said it had stored ("stored KEY VALUE") before it was
killed; only the one write that was under way may be there as well. The next round's start must
read the file without a word (a damaged file would be named and moved aside) and nothing may lie
beside it but the store's temporary file.

  kill_test.py PROGRAM [--kills N] [--seed S]
Exit 0 when every round held, 1 at the first that did not (its seed, round and what was wrong).
"""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

KEYS = 16  # write_check_1 .. write_check_16, the program's keys in turn
HEADER = "nestsweep-settings 1"


def key_of(value):
    return "write_check_%d" % (value % KEYS + 1)


def read_store(path):
    """The file's values, or raises ValueError saying how it is not whole."""
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("ascii")
    if not text.endswith("\n"):
        raise ValueError("the file does not end with a newline: %r" % text[-40:])
    lines = text.split("\n")[:-1]
    if not lines or lines[0] != HEADER:
        raise ValueError("the header is missing: %r" % text[:40])
    if lines[-1] != "end":
        raise ValueError("the end marker is missing: %r" % text[-40:])
    values = {}
    for line in lines[1:-1]:
        key, sep, value = line.partition("=")
        if not sep or not value.lstrip("-").isdigit():
            raise ValueError("a damaged line: %r" % line)
        values[key] = int(value)
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="nestsweep-kill-")
    settings = os.path.join(folder, "settings.txt")
    confirmed = {}      # key -> value: every write the program said had completed
    next_value = 1      # the program goes on from the highest stored value
    started = time.monotonic()
    total_stored = 0
    start_kills = 0

    def fail(round_number, what):
        print("kill test: seed %d, round %d of %d: %s" % (args.seed, round_number, args.kills, what),
              file=sys.stderr)
        print("kill test: the folder is kept: %s" % folder, file=sys.stderr)
        sys.exit(1)

    for round_number in range(1, args.kills + 1):
        game = subprocess.Popen([args.program, "--settings-writes", "1000000000", "--settings", folder],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if rng.random() < 0.15:
            # Somewhere in the start-up: the store loads the file (and would repair a damaged one).
            start_kills += 1
            time.sleep(rng.uniform(0.0, 0.3))
        else:
            # Somewhere in the writing: after the first write has said it is done.
            first = game.stdout.readline()
            if not first:
                game.wait()
                fail(round_number, "the program ended before it stored anything (status %s): %s"
                     % (game.returncode, game.stderr.read().decode(errors="replace")))
            time.sleep(rng.uniform(0.0, 0.05))
            game.stdout = _Prepended(first, game.stdout)
        game.send_signal(signal.SIGKILL)
        game.wait()
        said = game.stdout.read().decode(errors="replace")
        errors = game.stderr.read().decode(errors="replace")
        if game.returncode != -signal.SIGKILL:
            fail(round_number, "the program ended by itself (status %s) before the kill: %s"
                 % (game.returncode, errors))
        # The store says something only when the file it found was damaged, or a write failed.
        if "settings:" in errors:
            fail(round_number, "the store spoke at start-up (the last kill left a damaged file?): " + errors)

        in_flight = next_value
        # A line the kill cut short was never said whole: its write counts as under way.
        for line in said.split("\n")[:-1]:
            parts = line.split()
            if len(parts) != 3 or parts[0] != "stored":
                fail(round_number, "a line the program should not print: %r" % line)
            key, value = parts[1], int(parts[2])
            if value != in_flight or key != key_of(value):
                fail(round_number, "stored %s %d out of the sequence (expected %s %d)"
                     % (key, value, key_of(in_flight), in_flight))
            confirmed[key] = value
            in_flight = value + 1
            total_stored += 1

        others = sorted(set(os.listdir(folder)) - {"settings.txt", "settings.txt.tmp"})
        if others:
            fail(round_number, "files beside the settings file: %s" % ", ".join(others))
        if not os.path.exists(settings):
            if confirmed:
                fail(round_number, "no settings file, but %d writes had completed" % len(confirmed))
            continue
        try:
            stored = read_store(settings)
        except ValueError as damage:
            fail(round_number, "the settings file is not whole: %s" % damage)
        # Every completed write is there; the one under way may be too, nothing else.
        with_flight = dict(confirmed)
        with_flight[key_of(in_flight)] = in_flight
        if stored != confirmed and stored != with_flight:
            lost = {k: v for k, v in confirmed.items() if stored.get(k) != v}
            fail(round_number, "the file holds %s; completed writes not in it: %s (the write under way: %s %d)"
                 % (stored, lost, key_of(in_flight), in_flight))
        confirmed = stored
        next_value = max(stored.values()) + 1 if stored else 1

    wall = time.monotonic() - started
    print("kill test: %d kills (%d in the start-up), %d writes confirmed and found after the kills, "
          "%d values held, %.1f s wall" % (args.kills, start_kills, total_stored, len(confirmed), wall))
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    os.rmdir(folder)


class _Prepended:
    """A pipe with a line already read put back in front."""

    def __init__(self, first, rest):
        self.first = first
        self.rest = rest

    def read(self):
        return self.first + self.rest.read()


if __name__ == "__main__":
    main()
