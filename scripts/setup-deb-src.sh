#!/usr/bin/env bash
# Makes Debian's source packages of this machine's release reachable by `apt-get source`
# (the web build compiles the SDL2 family from them). Copies the machine's own binary-package
# entries of its release as deb-src entries into one file of ours, in the format the machine
# uses (deb822 .sources or one-line .list), then refreshes the index. Safe to run again: when
# the source index is there it only checks and exits. Names no package host: it uses the
# machine's.
set -euo pipefail

probe=libsdl2   # a source package the web build needs
if [ -n "$(apt-cache showsrc "$probe" 2>/dev/null)" ]; then
  exit 0
fi

codename=""
if [ -r /etc/os-release ]; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
fi
if [ -z "$codename" ]; then
  echo "setup: cannot tell this machine's Debian release (no VERSION_CODENAME in /etc/os-release):" \
       "add a deb-src entry by hand to build the web page" >&2
  exit 1
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "setup: apt has no source index and this user cannot add one (needed for the web build)" >&2
    exit 1
  fi
fi

listdir=/etc/apt/sources.list.d
deb822_out="$listdir/nestsweep-deb-src.sources"
oneline_out="$listdir/nestsweep-deb-src.list"

# deb822 stanzas with Types "deb" and a suite of this release (bookworm, bookworm-updates,
# bookworm-security...), copied with Types "deb-src". Disabled stanzas are skipped.
deb822_entries() {
  local f
  for f in "$listdir"/*.sources; do
    [ -e "$f" ] || continue
    [ "$f" = "$deb822_out" ] && continue
    awk -v release="$codename" '
      function flush() {
        if (n > 0 && isdeb && ours && !disabled) {
          for (i = 1; i <= n; i++) print lines[i]
          print ""
        }
        n = 0; isdeb = 0; ours = 0; disabled = 0
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      {
        line = $0
        key = tolower($1)
        if (key == "types:") {
          for (i = 2; i <= NF; i++) if ($i == "deb") isdeb = 1
          line = "Types: deb-src"
        } else if (key == "suites:") {
          for (i = 2; i <= NF; i++) if ($i == release || index($i, release "-") == 1) ours = 1
        } else if (key == "enabled:" && tolower($2) == "no") {
          disabled = 1
        }
        lines[++n] = line
      }
      END { flush() }
    ' "$f"
  done
}

# One-line entries "deb [options] URI suite components" of this release, as deb-src.
oneline_entries() {
  local f
  for f in /etc/apt/sources.list "$listdir"/*.list; do
    [ -e "$f" ] || continue
    [ "$f" = "$oneline_out" ] && continue
    awk -v release="$codename" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while ($i !~ /\]$/ && i < NF) i++; i++ }  # [options]
        suite = $(i + 1)                                           # after the URI
        if (suite == release || index(suite, release "-") == 1) { sub(/^deb/, "deb-src"); print }
      }
    ' "$f"
  done
}

entries=$(deb822_entries)
out=$deb822_out
if [ -z "$entries" ]; then
  entries=$(oneline_entries)
  out=$oneline_out
fi
if [ -z "$entries" ]; then
  echo "setup: found no apt entry of the $codename release to copy as deb-src: add one by hand" \
       "to build the web page" >&2
  exit 1
fi

header="# Added by NestSweep's scripts/setup-deb-src.sh: the source packages of this release
# (the web build compiles the SDL2 family from them). Safe to delete."
if [ ! -f "$out" ] || [ "$(cat "$out")" != "$header"$'\n'"$entries" ]; then
  echo "setup: adding deb-src entries for $codename in $out"
  printf '%s\n%s\n' "$header" "$entries" | $sudo tee "$out" >/dev/null
fi
$sudo apt-get update -qq
if [ -z "$(apt-cache showsrc "$probe" 2>/dev/null)" ]; then
  echo "setup: apt still finds no source package $probe after adding $out" >&2
  exit 1
fi
