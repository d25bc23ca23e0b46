#!/usr/bin/env bash
# The real program under a real window manager (openbox on a private Xvfb), driven as a
# learner drives it with the keyboard and the mouse:
#   - the name entry closed by Alt+F4 asks again before the exercise starts;
#   - a letter held for 1.6 s in single-note practice answers once;
#   - Settings stays in front of the main window after a click on the main window, and
#     Escape closes it;
#   - the maximized window lies inside the screen, stays maximized, and restores;
#   - a second copy on the same user folder is refused and the first keeps running.
#   tests/app/window_manager_test.sh PROGRAM [SHOTS_FOLDER]
# Exits 77 (skipped) only when Xvfb is missing. Every wait polls with a bound, and the
# whole test ends by itself.
set -uo pipefail

program=$1
shots=${2:-}
if ! command -v Xvfb >/dev/null; then
  echo "window manager test: no Xvfb, skipped"
  exit 77
fi
for tool in openbox xdotool xprop xwininfo wmctrl python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Runs a check every 0.1 s until it passes or `seconds` have gone by.
poll() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
shot() {
  [[ -n $shots ]] || return 0
  mkdir -p "$shots"
  import -window root "$shots/$1.png" 2>/dev/null && echo "screenshot: $shots/$1.png"
}

# ---- the screen, the window manager, the program -------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
poll 10 test -s "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
poll 10 wm_runs || { echo "FAIL: openbox did not start"; exit 1; }

# A learner who has given her name and done the mouse test, with English texts, on this
# display whatever platform the tests around it chose.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_DATA_HOME=$work/data HOME=$work/home SDL_AUDIODRIVER=dummy
folder=$XDG_DATA_HOME/Corvello/Lesmora
mkdir -p "$folder" "$HOME"
printf '[Allgemein]\r\nUser=Anna\r\nSprache=0\r\nNotenNamen=0\r\n[Anna]\r\nMausZeit=400\r\n' >"$folder/Lesmora.Ini"

"$program" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")

window_of() { wmctrl -l | awk -v title="$1" 'index($0, title) {print $1; exit}'; }
has_window() { [[ -n $(window_of "$1") ]]; }
no_window() { [[ -z $(window_of "$1") ]]; }
# The frame of a window on the screen: left top right bottom.
frame_of() {
  local id=$1 x y w h
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
# The window that openbox has focused, which its Alt+F4 closes.
is_active() { (($(xdotool getactivewindow 2>/dev/null || echo 0) == $1)); }
# Keys go to the active window: on a loaded machine the window asked for may take a while
# to get the focus.
bring_to_front() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  poll 10 is_active "$1"
}
# Closes a window with openbox's Alt+F4. On a loaded machine a window just mapped may not
# have the focus yet, and the key would go to another window: it is pressed only while
# the window is the active one, and again if the window is still there after a while.
close_with_alt_f4() {
  local title=$1 id
  for attempt in 1 2 3; do
    id=$(window_of "$title")
    [[ -n $id ]] || return 0
    bring_to_front "$id" || continue
    xdotool key alt+F4
    poll 10 no_window "$title" && return 0
  done
  return 1
}
is_maximized() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
not_maximized() { ! is_maximized "$1"; }
# Opens a menu entry with the keyboard: Alt, Right `menu` times, Down `entry` times, Return.
menu_entry() {
  local main=$1 menu=$2 entry=$3 keys=(Right)
  bring_to_front "$main"
  xdotool key --clearmodifiers Escape
  xdotool key alt
  sleep 0.3
  keys=()
  for ((k = 0; k < menu; k++)); do keys+=(Right); done
  for ((k = 0; k < entry; k++)); do keys+=(Down); done
  xdotool key --delay 120 "${keys[@]}" Return
}

poll 30 has_window Input || { echo "FAIL: the name entry did not open"; cat "$work/first.log"; exit 1; }
main=$(window_of "LESMORA")
[[ -n $main ]] || { echo "FAIL: no main window"; exit 1; }

# ---- the name entry closed by Alt+F4 asks again before the exercise ------------------
close_with_alt_f4 Input || fail "Alt+F4 did not close the name entry"
menu_entry "$main" 1 1  # Method, Single Notes
poll 10 has_window Input || fail "the name entry did not ask again before the exercise"
bring_to_front "$(window_of Input)"
xdotool key Return  # the name is filled in; the exercise chosen starts
poll 10 no_window Input || fail "the name entry did not take the name"

# ---- a held letter answers once ------------------------------------------------------
bring_to_front "$main" || fail "the main window did not come back to the front"
sleep 2  # single-note practice runs
xdotool keydown c
sleep 1.6
xdotool keyup c
answers() {
  python3 - "$folder/Verlauf.sqlite" <<'EOF'
import sqlite3, sys
try:
    rows = sqlite3.connect(sys.argv[1]).execute("select count(*) from antworten where geraet = 3")
    print(rows.fetchone()[0])
except sqlite3.Error:
    print(0)
EOF
}
some_answer() { (($(answers) > 0)); }
poll 10 some_answer || fail "the held key gave no answer"
sleep 1.5  # the history is written every quarter second
count=$(answers)
[[ $count -eq 1 ]] || fail "a letter held for 1.6 s gave $count answers, not one"

# ---- Settings stays in front of the main window --------------------------------------
for attempt in 1 2 3; do
  menu_entry "$main" 2 2  # Options, Settings
  poll 5 has_window "Program settings" && break
done
dialog=$(window_of "Program settings")
if [[ -z $dialog ]]; then
  fail "Settings did not open"
else
  xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q "$(printf '%#x' "$main")" ||
    fail "Settings is not transient for the main window"
  read -r ml mt mr mb < <(frame_of "$main")
  xdotool mousemove $((ml + 30)) $((mb - 40)) click 1  # the main window, beside the dialog
  sleep 1
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  below=-1 above=-1 position=0
  for id in $stacking; do
    [[ $((id)) -eq $((main)) ]] && below=$position
    [[ $((id)) -eq $((dialog)) ]] && above=$position
    position=$((position + 1))
  done
  ((above > below)) || fail "a click on the main window put Settings behind it ($stacking)"
  shot settings-over-main-after-click
  bring_to_front "$dialog"
  xdotool key Escape
  poll 10 no_window "Program settings" || fail "Escape did not close Settings"
fi

# ---- the maximized window lies inside the screen and restores ------------------------
normal=$(frame_of "$main")
wmctrl -ir "$main" -b add,maximized_vert,maximized_horz
poll 10 is_maximized "$main" || fail "the window was not maximized"
sleep 1.5  # the program's size rule runs once the size has settled
if is_maximized "$main"; then
  read -r l t r b < <(frame_of "$main")
  ((l >= 0 && t >= 0 && r <= 1280 && b <= 1024)) ||
    fail "the maximized window reaches past the screen: $l $t $r $b"
  shot maximized
else
  fail "the window left its maximized state"
fi
wmctrl -ir "$main" -b remove,maximized_vert,maximized_horz
poll 10 not_maximized "$main" || fail "the window could not be restored"
sleep 1.5
not_maximized "$main" || fail "the restored window maximized again"
[[ $(frame_of "$main") == "$normal" ]] || fail "restored to $(frame_of "$main"), not $normal"

# ---- a second copy on the same folder is refused --------------------------------------
"$program" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
said() { grep -q "another copy of Lesmora runs" "$work/second.log"; }
poll 30 said || fail "the second copy did not say that another runs"
if poll 10 has_window "Lesmora"; then
  sleep 0.5
  shot second-copy-message
  bring_to_front "$(window_of Lesmora)"
  xdotool key Return
else
  fail "the second copy showed no message"
fi
gone() { ! kill -0 "$second" 2>/dev/null; }
poll 10 gone || fail "the second copy did not end"
grep -q "this window comes to the front" "$work/first.log" ||
  poll 5 grep -q "this window comes to the front" "$work/first.log" ||
  fail "the first copy was not asked to come to the front"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

wmctrl -ic "$main"
first_gone() { ! kill -0 "$first" 2>/dev/null; }
poll 10 first_gone || fail "the program did not end when its window closed"

if ((failures > 0)); then
  echo "--- the program said:"
  cat "$work/first.log"
  echo "$failures failed"
  exit 1
fi
echo "window manager test: passed"
