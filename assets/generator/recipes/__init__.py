"""Picture recipe registry.

Owns the name -> function table and the Params a recipe reads. Each recipe
module registers its functions with @recipe("name"); a recipe draws on the
Canvas it is given and never saves or names files.
"""
import hashlib
import importlib
import os

import numpy as np

from palette import rgb

REGISTRY = {}      # recipe name -> (function, module file)

MODULES = ["backgrounds", "tools", "objects", "furniture", "bins", "dirt", "buttons", "hints",
           "sparkles", "screens"]
MODULES.append("kitchen_art")  # the kitchen's sink cupboard, pipe puzzle and fridge film
MODULES.append("office_art")  # the office's pictures drawn for its placements
MODULES.append("bedroom_art")  # the bedroom's padded icons, photo pieces and frame, tray, video offer card
MODULES.append("pool_art")  # the pool's scrub brush, cracked tiles and floating toys
MODULES.append("garage_art")  # the garage's helmet close-up from the front and its head-on screws
MODULES.append("playroom_art")  # the playroom's close-up bag, mirror shards and gaps, wiping towel
MODULES.append("garden_art")  # the garden's flower bed, tools, bench, pipe run with its pieces and fountain
MODULES.append("page_art")  # the web page's turn-the-phone picture and its app icon


def recipe(name):
    def register(fn):
        if name in REGISTRY:
            raise ValueError(f"recipe {name!r} defined twice")
        REGISTRY[name] = (fn, fn.__code__.co_filename)
        return fn
    return register


class Params:
    """The key=value parameters of a manifest line, with typed getters."""

    def __init__(self, entry_name, w, h, values):
        self.name, self.w, self.h = entry_name, w, h
        self.values = dict(values)
        seed_text = f"{entry_name}|{self.values.get('seed', '')}"
        seed = int.from_bytes(hashlib.sha256(seed_text.encode()).digest()[:8], "little")
        self.rng = np.random.default_rng(seed)

    def str(self, key, default=None):
        return self.values.get(key, default)

    def int(self, key, default=0):
        return int(self.values.get(key, default))

    def float(self, key, default=0.0):
        return float(self.values.get(key, default))

    def bool(self, key, default=False):
        v = self.values.get(key)
        return default if v is None else v in ("1", "yes", "true", "on")

    def colour(self, key, default):
        return rgb(self.values.get(key, default))

    def list(self, key, default=""):
        v = self.values.get(key, default)
        return [x for x in v.split(",") if x]


def load_all():
    for m in MODULES:
        importlib.import_module("recipes." + m)
    return REGISTRY


def module_source_hash(path):
    with open(path, "rb") as fh:
        return hashlib.sha256(fh.read()).hexdigest()


def lookup(name):
    if name not in REGISTRY:
        raise KeyError(f"unknown picture recipe {name!r}")
    return REGISTRY[name]


HERE = os.path.dirname(os.path.abspath(__file__))
