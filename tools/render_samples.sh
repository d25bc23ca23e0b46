#!/usr/bin/env bash
# Renders the sampled instruments of the data archive from the FluidR3 GM sound font: one
# mono Ogg Vorbis file per MIDI note, "assets/<Prefix><note>.ogg", for the sets of
# assets/SampleSets.ini (General MIDI program, range, length and Ogg quality per set).
#
#   tools/render_samples.sh FOLDER...        e.g. tools/render_samples.sh Flute Cello
#   OUT=/tmp/x tools/render_samples.sh Piano (renders into /tmp/x/Piano/ instead)
#
# FOLDER is the part of a set's Prefix before the "/". The committed files are rendered
# already; a set is rendered again only when asked for by name.
#
# Needs fluidsynth, fluid-soundfont-gm, sox, vorbis-tools and python3. Each note is held
# 0.1 s longer than it is kept; the render is cut to start at the note's onset, shortened
# to the set's length with a 0.3 s fade at the end (fluidsynth's trailing silence and the
# release go with it), mixed to mono and brought to the same attack loudness so that all
# notes of all sets sound about equally loud. sox runs repeatable (-R: a fixed seed for
# its dither), so the same sound font gives the same files.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
table="$repo/assets/SampleSets.ini"
out="${OUT:-$repo/assets}"
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
fade=0.3         # seconds of fade at the end
attack_rms=0.16  # RMS of the first 0.4 s of every note (about -16 dBFS)
peak_limit=0.89  # highest peak allowed (about -1 dBFS)

(($#)) || { sed -n '2,10p' "$0"; exit 2; }
for tool in fluidsynth sox oggenc python3; do
  command -v "$tool" >/dev/null || { echo "render_samples: $tool is missing"; exit 1; }
done
[[ -r "$soundfont" ]] || { echo "render_samples: $soundfont is missing (fluid-soundfont-gm)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The set whose Prefix starts with "FOLDER/", one field a line: prefix, program, lowest,
# highest, seconds, quality.
read_set() {
  python3 - "$table" "$1" <<'PY'
import configparser, sys
table, folder = sys.argv[1], sys.argv[2]
ini = configparser.ConfigParser(interpolation=None)
ini.optionxform = str
ini.read(table, encoding="utf-8")
for name in ini.sections():
    s = ini[name]
    if s.get("Prefix", "").split("/")[0] == folder:
        for key in ("Prefix", "Program", "Lowest", "Highest", "Seconds", "Quality"):
            print(s[key])
        sys.exit(0)
sys.exit(f"render_samples: no set with the folder '{folder}' in {table}")
PY
}

# A type-0 MIDI file with one note: the program, note on at once, note off after the
# hold (480 ticks per quarter at 120 bpm: 960 ticks a second). With a fifth argument the
# note is bent up that many semitones (of the default bend range of two).
write_midi() {
  python3 - "$@" <<'PY'
import struct, sys
program, note, hold, path = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
bend = 8192 + round(4096 * float(sys.argv[5])) if len(sys.argv) > 5 else None
def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)
events = vlq(0) + bytes([0xC0, program])
if bend is not None:
    events += vlq(0) + bytes([0xE0, bend & 0x7F, bend >> 7])
events += (
    vlq(0) + bytes([0x90, note, 100])
    + vlq(round(hold * 960)) + bytes([0x80, note, 0])
    + vlq(0) + bytes([0xFF, 0x2F, 0])
)
with open(path, "wb") as f:
    f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480))
    f.write(b"MTrk" + struct.pack(">I", len(events)) + events)
PY
}

# Level matching: the loudness of the attack (RMS of the first 0.4 s) is brought to the
# same value for every note, unless that would push the peak above the limit. A render
# that stayed silent fails (exit code 3) rather than turning its dither into noise.
level() {
  python3 - "$1" "$2" "$attack_rms" "$peak_limit" <<'PY'
import array, math, sys, wave
src, dst, target, limit = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
with wave.open(src, "rb") as w:
    params = w.getparams()
    samples = array.array("h", w.readframes(w.getnframes()))
if sys.byteorder == "big":
    samples.byteswap()
head = samples[: int(0.4 * params.framerate)]
rms = math.sqrt(sum(s * s for s in head) / max(1, len(head))) / 32768.0
peak = max(1, max(abs(s) for s in samples)) / 32768.0
if peak < 0.01:
    sys.exit(3)
gain = min(target / max(rms, 1e-6), limit / peak)
out = array.array("h", (max(-32767, min(32767, int(round(s * gain)))) for s in samples))
if sys.byteorder == "big":
    out.byteswap()
with wave.open(dst, "wb") as w:
    w.setparams(params)
    w.writeframes(out.tobytes())
PY
}

# render_wav PROGRAM SECONDS NOTE NAME [BEND]: the note's levelled mono sound in
# $work/NAME.wav.
render_wav() {
  local program=$1 length=$2 note=$3 name=$4
  local mid="$work/$name.mid" raw="$work/$name.raw.wav"
  write_midi "$program" "$note" "$(python3 -c "print($length + 0.1)")" "$mid" ${5:+"$5"}
  fluidsynth -q -n -i -g 1.0 -r 44100 -R 0 -C 0 -F "$raw" "$soundfont" "$mid" >/dev/null 2>&1
  sox -R "$raw" -b 16 "$work/$name.mono.wav" remix - silence 1 0.0005 0.02% trim 0 "$length" \
    fade t 0.002 "$length" "$fade" 2>/dev/null
  level "$work/$name.mono.wav" "$work/$name.wav"
}

# render_one PREFIX PROGRAM SECONDS QUALITY NOTE. A few keys of the sound font have no
# sound for some instruments (the violin's Bb6); such a note is the key below bent up a
# semitone, which fluidsynth resamples well.
render_one() {
  local prefix=$1 program=$2 length=$3 quality=$4 note=$5
  if ! render_wav "$program" "$length" "$note" "$note"; then
    echo "render_samples: $prefix$note is silent in the sound font; bending $((note - 1)) up"
    render_wav "$program" "$length" "$((note - 1))" "$note" 1 || return 1
  fi
  oggenc -Q -q "$quality" -s "$note" -o "$out/$prefix$note.ogg" "$work/$note.wav"
}

for folder in "$@"; do
  fields="$(read_set "$folder")"
  mapfile -t set <<<"$fields"
  prefix=${set[0]} program=${set[1]} first=${set[2]} last=${set[3]} length=${set[4]}
  quality=${set[5]}
  mkdir -p "$out/$folder"
  rm -f "$out/$prefix"*.ogg
  # Two notes at a time (the machine is shared).
  for ((note = first; note <= last; note++)); do
    render_one "$prefix" "$program" "$length" "$quality" "$note" &
    if (((note - first) % 2 == 1)); then wait; fi
  done
  wait
  count=$(find "$out/$folder" -name "${prefix#*/}*.ogg" | wc -l)
  size=$(du -cb "$out/$prefix"*.ogg | tail -1 | cut -f1)
  echo "render_samples: $folder: $count files, $size bytes in $out/$folder"
  ((count == last - first + 1)) || { echo "render_samples: $folder: notes are missing"; exit 1; }
done
