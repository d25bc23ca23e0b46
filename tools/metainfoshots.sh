#!/usr/bin/env bash
# Takes the screenshots the AppStream metainfo shows, from the real program under Xvfb
# (tools/screenshot.sh), and trims them to the program's window:
#   tools/metainfoshots.sh [OUTDIR]     (default data/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-data/screenshots}
mkdir -p "$out"
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT

shoot() {
  local name=$1
  shift
  tools/screenshot.sh "$raw/$name.png" "$@" >/dev/null
  # The window sits on Xvfb's black root without a frame: trimming leaves the window.
  convert "$raw/$name.png" -bordercolor black -border 1 -trim +repage "$out/$name.png"
  echo "metainfoshots: $out/$name.png $(identify -format '%wx%h' "$out/$name.png")"
}

# A learner who has given a name and passed the mouse test: the first start makes the user
# folder and takes the name, then the mouse test is marked as passed in the settings.
export XDG_DATA_HOME=$raw/data
tools/screenshot.sh "$raw/first-start.png" "type Anna" "key Return" "sleep 1" >/dev/null
printf '[Anna]\r\nMausZeit=400\r\n' >>"$XDG_DATA_HOME/Corvello/Lesmora/Lesmora.Ini"

# The home panel's buttons at the window's start-up place on the 1400x900 screen.
# Each start asks the name again, filled in: Return takes it.
name=("key Return" "sleep 0.5")
practice=("mousemove 539 628" "click 1")
single_notes=("mousemove 1083 229" "click 1" "sleep 0.5")
# Scrolling notes (chosen at start) in practice.
shoot scrolling-notes "${name[@]}" "${practice[@]}" "sleep 5"
# Single notes in practice.
shoot single-notes "${name[@]}" "${single_notes[@]}" "${practice[@]}" "sleep 3"
