"""Manifest reader: the list of every file of the asset pack.

Owns the line format (see assets/README.md), the folder keys and the rules a
manifest must keep (one line per name, one folder per name, sounds in
Sounds, a room's pictures in that room's folder). Knows nothing of drawing.
"""
import os
import re
import shlex
from dataclasses import dataclass, field

# Folder key in the manifest -> folder inside the pack ("" is the pack root).
FOLDERS = {
    "root": "",
    "sounds": "Sounds",
    "pool": "SwimmingPool Use",
    "garage": "Garage View Use",
    "kitchen": "Kitchen Use",
    "office": "Office View Use",
}

# Pictures of these areas live in their room's folder; the rest at the root.
AREA_PICTURE_FOLDER = {"pool": "pool", "garage": "garage", "kitchen": "kitchen",
                       "office": "office"}

AREAS = ["common", "screens", "bathroom", "bedroom", "office", "kitchen", "pool",
         "playroom", "garden", "garage"]

PICTURE_EXT = (".png", ".jpg")
SOUND_EXT = (".mp3", ".wav", ".ogg")
PARTICLE_EXT = (".plist",)
FONT_EXT = (".ttf",)

LINE_RE = re.compile(r'^"(?P<name>[^"]+)"\s+(?P<rest>.*)$')


class ManifestError(Exception):
    pass


@dataclass
class Entry:
    name: str
    folder_key: str
    size: tuple          # (w, h) for pictures, (seconds,) for sounds, () otherwise
    recipe: str
    params: dict
    comment: str
    area: str
    where: str           # "bathroom.txt:12", for messages
    raw: str = field(repr=False, default="")

    @property
    def folder(self):
        return FOLDERS[self.folder_key]

    @property
    def relpath(self):
        return os.path.join(self.folder, self.name) if self.folder else self.name

    @property
    def kind(self):
        return kind_of(self.name)

    def signature(self):
        """What decides the file's content: everything but the comment."""
        keys = " ".join(f"{k}={self.params[k]}" for k in sorted(self.params))
        return f"{self.name}|{self.folder_key}|{self.size}|{self.recipe}|{keys}"


def kind_of(name):
    low = name.lower()
    if low.endswith(PICTURE_EXT):
        return "picture"
    if low.endswith(SOUND_EXT):
        return "sound"
    if low.endswith(PARTICLE_EXT):
        return "particle"
    if low.endswith(FONT_EXT):
        return "font"
    return "unknown"


def parse_size(kind, text, where):
    if kind == "picture":
        m = re.fullmatch(r"(\d+)x(\d+)", text)
        if not m or int(m.group(1)) < 1 or int(m.group(2)) < 1:
            raise ManifestError(f"{where}: picture size must be WxH, got {text!r}")
        return (int(m.group(1)), int(m.group(2)))
    if kind == "sound":
        m = re.fullmatch(r"(\d+(?:\.\d+)?)s", text)
        if not m or float(m.group(1)) <= 0:
            raise ManifestError(f"{where}: sound length must be like 0.5s, got {text!r}")
        return (float(m.group(1)),)
    if text != "-":
        raise ManifestError(f"{where}: size of a {kind} must be '-', got {text!r}")
    return ()


def parse_line(line, area, where):
    m = LINE_RE.match(line)
    if not m:
        raise ManifestError(f"{where}: a line must start with a file name in double quotes")
    name, rest = m.group("name"), m.group("rest")
    comment = ""
    cut = rest.find(" #")
    if cut >= 0:
        rest, comment = rest[:cut], rest[cut + 2:].strip()
    try:
        tokens = shlex.split(rest)
    except ValueError as exc:
        raise ManifestError(f"{where}: {exc}") from None
    if len(tokens) < 3:
        raise ManifestError(f"{where}: expected folder, size and recipe after the name")
    folder_key, size_text, recipe = tokens[:3]
    if folder_key not in FOLDERS:
        raise ManifestError(f"{where}: unknown folder {folder_key!r} (one of {', '.join(FOLDERS)})")
    kind = kind_of(name)
    if kind == "unknown":
        raise ManifestError(f"{where}: {name!r} has no known extension")
    params = {}
    for tok in tokens[3:]:
        if "=" not in tok:
            raise ManifestError(f"{where}: parameter {tok!r} is not key=value")
        k, v = tok.split("=", 1)
        params[k] = v
    return Entry(name, folder_key, parse_size(kind, size_text, where), recipe, params,
                 comment, area, where, line)


def check_folder_rule(e):
    if e.kind == "sound" and e.folder_key != "sounds":
        raise ManifestError(f"{e.where}: sound {e.name!r} must live in 'sounds'")
    if e.kind == "picture":
        want = AREA_PICTURE_FOLDER.get(e.area, "root")
        if e.folder_key != want:
            raise ManifestError(f"{e.where}: picture {e.name!r} of {e.area} belongs in '{want}'")
    if e.kind in ("particle", "font") and e.folder_key not in ("root", AREA_PICTURE_FOLDER.get(e.area, "root")):
        raise ManifestError(f"{e.where}: {e.name!r} is in an unexpected folder")
    if e.kind == "font" and (e.recipe != "font" or not {"package", "file"} <= e.params.keys()):
        raise ManifestError(f"{e.where}: a font is copied from Debian: 'font package=PACKAGE file=/usr/share/fonts/...'")


def read_manifest(folder):
    """All entries of all area files, in area order; raises ManifestError."""
    entries, seen = [], {}
    for area in AREAS:
        path = os.path.join(folder, area + ".txt")
        if not os.path.exists(path):
            raise ManifestError(f"missing manifest file {path}")
        with open(path, encoding="utf-8") as fh:
            for no, line in enumerate(fh, 1):
                text = line.rstrip("\n")
                if not text.strip() or text.lstrip().startswith("#"):
                    continue
                e = parse_line(text.strip(), area, f"{area}.txt:{no}")
                check_folder_rule(e)
                if e.name in seen:
                    raise ManifestError(f"{e.where}: {e.name!r} already listed at {seen[e.name]}")
                seen[e.name] = e.where
                entries.append(e)
    return entries
