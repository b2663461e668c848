"""Fonts of the pack: free fonts from Debian packages, copied under the names the game loads.

Owns where a font entry's file comes from (its `from=` path and the `package=` that installs
it) and the hash that remakes the copy when the package updates it. The licences are in
assets/README.md. Draws nothing.
"""
import hashlib
import os


class FontMissing(Exception):
    pass


def source(e):
    """The Debian font file a manifest font entry copies; raises FontMissing with the package to
    install when it is not there."""
    path = e.params.get("from")
    if e.recipe != "debian-font" or not path:
        raise FontMissing(f"{e.where}: font {e.name!r} needs the recipe debian-font with from=PATH package=NAME")
    if not os.path.isfile(path):
        package = e.params.get("package", "its Debian package")
        raise FontMissing(f"{e.where}: {e.name!r} is copied from {path}, which is not there: install "
                          f"{package} (scripts/setup.sh does)")
    return path


def content_hash(e):
    with open(source(e), "rb") as fh:
        return hashlib.sha256(fh.read()).hexdigest()
