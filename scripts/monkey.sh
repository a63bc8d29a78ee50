#!/usr/bin/env bash
# GUI monkey: the sanitizer build of the real program under its own Xvfb server, driven for
# SECONDS by random input drawn from SEED: view keys, clicks, right clicks, drags and the wheel in
# the drawing area, clicks on the toolbars and the solid buttons, the menu commands by keyboard,
# the perspective menu, resizes from 1x1 to 3000x2000, and Return, Escape or a path in a scratch
# folder for every dialog that opens. Escape goes to the main window only at the end, which must
# close the program (unsaved points are discarded when it asks).
#
# The menu commands are those enabled at that moment: the program, started with VEK_MONKEY_LOG,
# lists them with the keys that choose each, and logs each command chosen (app/commandlog.h). Most
# choices go to a command not chosen yet, the one seen enabled least often first, so that a rare
# state is used while it lasts; and the monkey often makes the state that enables most of them: a
# cube with three points picked by name, the last taken back and put back, or with practise mode
# and a step drawn by Hint. It ends by listing the commands it chose and those it saw enabled
# but never chose; when some are left at SECONDS it goes on (at most 2 x SECONDS more) making that
# state and choosing them, and fails if any is still left.
#
#   scripts/monkey.sh SECONDS SEED
#
# The program is $VEK_MONKEY_BIN (default build-asan/vekforge, built by scripts/test.sh). The main
# sequence of actions depends on SEED and on the commands the program enables, so running again
# with the same seed replays it as far as the program answers alike. Printing goes nowhere but a
# file: the program's print system is pointed at a server that does not exist, so the print dialog
# offers no printer.
# Fails (exit 1) on a crash, a sanitizer report, a hang (no answer to a ping within 5 s), an exit
# status other than 0, or an enabled command never chosen; prints the seed and the last 50
# actions, and keeps its logs.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/xvfb.sh
seconds=${1:?usage: monkey.sh SECONDS SEED}
seed=${2:?usage: monkey.sh SECONDS SEED}
bin=${VEK_MONKEY_BIN:-build-asan/vekforge}
[ -x "$bin" ] || { echo "monkey: no program at $bin" >&2; exit 1; }
bin=$(realpath "$bin")
suppressions=$PWD/scripts/lsan.supp
for tool in Xvfb xdotool xdpyinfo xwininfo cc; do
  command -v "$tool" >/dev/null || { echo "monkey: $tool is not installed" >&2; exit 1; }
done

readonly HANG_MS=5000
readonly SANITIZER_REPORT='ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer'
work=$(mktemp -d "${TMPDIR:-/tmp}/vek-monkey.XXXXXX")
mkdir -p "$work/home" "$work/config" "$work/out"
xvfb_pid="" pid="" win="" ok=0 count=0 runs=0
actions=()

cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ "$ok" -eq 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  # A sanitizer writes its whole report before the program ends: wait for it (up to 20 s), so that
  # the log holds the stack and not only the first line.
  if [ -n "$pid" ]; then
    for _ in $(seq 200); do
      kill -0 "$pid" 2>/dev/null || break
      grep -q "^SUMMARY: " "$work/program-$runs.log" && break
      sleep 0.1
    done
    sleep 0.5
  fi
  echo "monkey: FAILED with seed $seed: $*" >&2
  echo "monkey: the last ${#actions[@]} actions:" >&2
  printf '  %s\n' "${actions[@]}" >&2
  echo "monkey: replay with: scripts/monkey.sh $seconds $seed" >&2
  echo "monkey: the program's output is in $work/program-$runs.log" >&2
  exit 1
}

note() {
  count=$((count + 1))
  actions+=("$count: $*")
  [ ${#actions[@]} -le 50 ] || actions=("${actions[@]:1}")
}

# The main sequence: a generator of its own, so that what the program does (a dialog, a popup)
# changes only the answers to it and the menu commands offered. Answers take bash's $RANDOM.
state=$((seed & 0x7fffffff))
draw() {  # draw N: r := a number in 0..N-1
  state=$(((state * 1103515245 + 12345) & 0x7fffffff))
  r=$(((state >> 8) % $1))
}
RANDOM=$seed

start_program() {
  runs=$((runs + 1))
  # CUPS_SERVER names a socket nobody listens on, so that no printer is known, whatever the
  # machine has: Print... offers printing to a file only.
  (cd "$work/out" && unset PRINTER LPDEST && HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=xcb CUPS_SERVER="$work/no-printers" VEK_MONKEY_LOG="$work/commands" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    exec "$bin" --settings "$work/settings.ini") >"$work/program-$runs.log" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --pid "$pid" --name '^Vek Planeforge$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    grep -Eq "$SANITIZER_REPORT" "$work/program-$runs.log" && fail "sanitizer report at start"
    fail "the window never appeared"
  fi
  xdotool windowmove "$win" 0 0 windowsize "$win" 700 600 windowfocus "$win" 2>/dev/null
  for _ in $(seq 50); do
    [ -s "$work/commands.menus" ] && break
    sleep 0.1
  done
  [ -s "$work/commands.menus" ] || fail "the program lists no menu commands (is VEK_MONKEY_LOG in it?)"
  note "start the program (run $runs)"
}

# The program must still run and answer; a clean exit (a Quit item) starts it again.
check_alive() {
  local answer
  for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      local status=$?
      pid=""
      grep -Eq "$SANITIZER_REPORT" "$work/program-$runs.log" && fail "sanitizer report"
      [ "$status" -eq 0 ] || fail "the program ended with status $status"
      [ "$runs" -lt 50 ] || fail "the program keeps ending by itself"
      note "the program quit by itself with status 0"
      start_program
      return
    fi
    grep -Eq "$SANITIZER_REPORT" "$work/program-$runs.log" && fail "sanitizer report"
    "$work/xprobe" ping "$win" "$HANG_MS"
    answer=$?
    [ "$answer" -eq 0 ] && return
    # No answer from a window that still exists: the program hangs. A window that is gone
    # belongs to a program on its way out.
    [ "$answer" -eq 1 ] && kill -0 "$pid" 2>/dev/null && fail "hang: no answer within $HANG_MS ms"
    sleep 0.1
  done
  fail "the main window is gone but the program runs on"
}

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  WIDTH=${WIDTH:-1} HEIGHT=${HEIGHT:-1}
}

# Windows of the program besides the main one: popups (menus, tooltips) and dialogs.
others() {
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win"
}
is_popup() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }

# Answers whatever is open: an open menu gets an item chosen or is clicked away, a dialog gets
# Return, Escape (only when it has the focus) or a path in the scratch folder.
settle() {
  local round w dialog popup
  for round in 1 2 3 4 5 6 7 8; do
    check_alive
    dialog="" popup=""
    for w in $(others); do
      if is_popup "$w"; then popup=$w; else dialog=$w; fi
    done
    if [ -n "$dialog" ]; then
      xdotool windowfocus "$dialog" 2>/dev/null
      sleep 0.05
      case $(( round > 2 ? round % 2 : RANDOM % 3 )) in
        0) [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && xdotool key Escape
           note "dialog $dialog: Escape" ;;
        1) xdotool key Return; note "dialog $dialog: Return" ;;
        2) xdotool type --delay 1 "$work/out/file$RANDOM"; xdotool key Return
           note "dialog $dialog: a path in the scratch folder, Return" ;;
      esac
    elif [ -n "$popup" ]; then
      if [ $((RANDOM % 2)) -eq 0 ]; then
        local k=$((RANDOM % 6))
        xdotool key --repeat $((k + 1)) Down key Return
        note "open menu: Down x$((k + 1)), Return"
      else
        geometry
        xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) click 1
        note "open menu: clicked away"
      fi
    else
      return
    fi
    sleep 0.05
  done
}

# The menu commands enabled now, as the program lists them (Quit is left for the end), and the
# keys that choose each; seen counts how often each was found enabled, chosen holds those the
# program logged as chosen.
names=() keys=()
declare -A seen=() chosen=()
read_commands() {
  local k name
  names=() keys=()
  if [ -f "$work/commands.menus" ]; then
    while IFS=$'\t' read -r k name; do
      [ "$name" = Quit1 ] && continue
      names+=("$name") keys+=("$k")
      seen[$name]=$((${seen[$name]:-0} + 1))
    done <"$work/commands.menus"
  fi
  if [ -f "$work/commands" ]; then
    while read -r name; do chosen[$name]=1; done <"$work/commands"
  fi
}

# The menu bar needs room, and is hidden in full screen (F11 leaves it).
menus_in_reach() {
  geometry
  if [ "$WIDTH" -lt 500 ] || [ "$HEIGHT" -lt 200 ]; then
    xdotool windowsize "$win" 700 600; note "resize to 700x600 to reach the menus"; check_alive
  fi
  read_commands
  if [ ${#names[@]} -eq 0 ]; then
    xdotool windowfocus "$win" key F11; note "no menu in reach (full screen): F11"; check_alive
    read_commands
  fi
}

# choose_command [fresh]: a menu command enabled now. Three times in four (always with fresh) one
# not chosen yet, the one seen enabled least often, so that the command a rare state enables is
# chosen while the state lasts; otherwise any. A command chosen for the first time is followed by
# another choice at once, so that what it enables (Redo after Undo, Hint after Practise) is found
# enabled.
choose_command() {
  local i pick fewest fresh name candidates
  for _ in 1 2 3 4 5; do
    menus_in_reach
    [ ${#names[@]} -gt 0 ] || return
    draw 4
    candidates=() fewest=""
    if [ "$r" -lt 3 ] || [ -n "${1:-}" ]; then
      for i in "${!names[@]}"; do
        name=${names[i]}
        [ -n "${chosen[$name]:-}" ] && continue
        if [ -z "$fewest" ] || [ "${seen[$name]}" -lt "$fewest" ]; then
          fewest=${seen[$name]} candidates=("$i")
        elif [ "${seen[$name]}" -eq "$fewest" ]; then
          candidates+=("$i")
        fi
      done
    fi
    if [ ${#candidates[@]} -gt 0 ]; then
      draw ${#candidates[@]}; pick=${candidates[r]}
    else
      draw ${#names[@]}; pick=$r
    fi
    name=${names[pick]}
    fresh=1
    [ -n "${chosen[$name]:-}" ] && fresh=0
    # The keys are xdotool's names, one word each.
    # shellcheck disable=SC2086
    xdotool windowfocus "$win" key --delay 2 ${keys[pick]}
    note "menu: $name (${keys[pick]})"
    settle
    [ "$fresh" = 1 ] || return
  done
}

# choose NAME: the menu command of that name, if it is enabled now.
choose() {
  local i
  menus_in_reach
  for i in "${!names[@]}"; do
    if [ "${names[i]}" = "$1" ]; then
      # shellcheck disable=SC2086
      xdotool windowfocus "$win" key --delay 2 ${keys[i]}
      note "menu: $1"
      check_alive
      return 0
    fi
  done
  note "menu: $1 is not enabled"
  return 1
}

# The state that enables most commands: a cube (unsaved points discarded when the program asks)
# with the points A, C and C1 typed into Edit > Point by name, and the last taken back and put
# back (Undo, Redo); with practise, Construction > Practise on them and Hint twice instead: the
# second draws the step, which gives the attempt something to replay.
three_points() {
  local w p name
  settle
  choose Cube1 || return
  for w in $(others); do
    is_popup "$w" && continue
    xdotool windowfocus "$w" key alt+d
    note "dialog $w: Alt+D (Discard)"
  done
  settle
  choose Pointbyname1 || return
  for p in A C C1; do
    xdotool type --delay 1 "$p"; xdotool key Return
  done
  xdotool key Escape
  note "typed the points A, C and C1"
  settle
  if [ "${1:-}" = practise ]; then
    choose Practise1 || return 0
    settle
    for _ in 1 2; do
      choose PractiseHint || break
      settle
    done
  else
    for name in Undo1 Redo1; do
      choose "$name" || break
      settle
    done
  fi
}

# A point in the window, or in the part of it where the drawing area sits.
point() {
  geometry
  draw $((WIDTH > 0 ? WIDTH : 1)); px=$((X + r))
  draw $((HEIGHT > 0 ? HEIGHT : 1)); py=$((Y + r))
}
area_point() {
  geometry
  draw $((WIDTH > 140 ? WIDTH - 140 : 1)); px=$((X + 110 + r))
  draw $((HEIGHT > 110 ? HEIGHT - 110 : 1)); py=$((Y + 70 + r))
}

readonly VIEW_KEYS=(Home End Delete Next Prior Insert Left Right Up Down KP_Add KP_Subtract F5 Return
                    KP_Enter ctrl+p)

act() {
  local b n k x0 y0 w h
  xdotool windowfocus "$win" 2>/dev/null
  draw 16
  case $r in
    0|1) draw ${#VIEW_KEYS[@]}; k=${VIEW_KEYS[$r]}; draw 8; n=$((r + 1))
         xdotool key --repeat "$n" "$k"; note "key $k x$n" ;;
    2) area_point; draw 2; b=$((1 + 2 * r))
       xdotool mousemove "$px" "$py" click "$b"; note "click $b at $px,$py" ;;
    3) area_point; x0=$px y0=$py; draw 3; b=$((1 + r)); area_point
       xdotool mousemove "$x0" "$y0" mousedown "$b" mousemove $(((x0 + px) / 2)) $(((y0 + py) / 2)) \
         mousemove "$px" "$py" mouseup "$b"
       note "drag $b from $x0,$y0 to $px,$py" ;;
    4) area_point; draw 2; b=$((4 + r)); draw 5; n=$((r + 1))
       xdotool mousemove "$px" "$py" click --repeat "$n" "$b"; note "wheel $b x$n at $px,$py" ;;
    5) geometry; draw 92; px=$((X + 4 + r)); draw 440; py=$((Y + 50 + r)); draw 2; b=$((1 + 2 * r))
       xdotool mousemove "$px" "$py" click "$b"; note "click $b on the solid buttons at $px,$py" ;;
    6) geometry; draw 460; px=$((X + r)); draw 40; py=$((Y + 20 + r))
       xdotool mousemove "$px" "$py" click 1; note "click on the toolbar at $px,$py" ;;
    7|8|9|10|11) choose_command ;;
    12) draw 5
        case $r in
          0) w=1 h=1 ;;
          1) w=3000 h=2000 ;;
          2) w=700 h=600 ;;
          *) draw 3000; w=$((1 + r)); draw 2000; h=$((1 + r)) ;;
        esac
        xdotool windowsize "$win" "$w" "$h"; note "resize to ${w}x$h" ;;
    13) point; draw 2; b=$((1 + 2 * r))
        xdotool mousemove "$px" "$py" click "$b"; note "click $b anywhere at $px,$py" ;;
    14) three_points ;;
    15) three_points practise ;;
  esac
}

# report_commands WHEN: the commands chosen, and those seen enabled but never chosen (also in
# $missed).
missed=()
report_commands() {
  local name
  read_commands
  missed=()
  for name in "${!seen[@]}"; do
    [ -n "${chosen[$name]:-}" ] || missed+=("$name")
  done
  echo "monkey: $1, ${#chosen[@]} menu commands chosen: $(printf '%s\n' "${!chosen[@]}" | sort | tr '\n' ' ')"
  [ ${#missed[@]} -eq 0 ] ||
    echo "monkey: $1, ${#missed[@]} seen enabled, never chosen: $(printf '%s\n' "${missed[@]}" | sort | tr '\n' ' ')"
}

echo "monkey: seed $seed, $seconds s, program $bin"
cc -O2 -o "$work/xprobe" scripts/xprobe.c -lX11 || { echo "monkey: cannot build scripts/xprobe.c" >&2; exit 1; }
start_xvfb "$work/xvfb.log" || { echo "monkey: could not start Xvfb" >&2; exit 1; }
start_program
three_points practise
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  act
  settle
done
# Commands seen enabled but not chosen yet get up to twice the time again, spent on them alone:
# chosen while one of them is enabled, else the state that enables most of them made again. A
# slow machine (the sanitizer build on two busy cores) makes fewer actions in SECONDS; this keeps
# it from failing where a fast one passes, while a command the keys cannot choose, or one whose
# state cannot be made again, still fails.
report_commands "after $seconds s"
end=$((SECONDS + 2 * seconds))
while [ ${#missed[@]} -gt 0 ] && [ "$SECONDS" -lt "$end" ]; do
  menus_in_reach
  enabled=" ${names[*]} " found=0
  for name in "${missed[@]}"; do
    [[ $enabled == *" $name "* ]] && found=1
  done
  if [ "$found" -eq 0 ]; then
    draw 2
    if [ "$r" -eq 0 ]; then three_points; else three_points practise; fi
  fi
  choose_command fresh
  report_commands "" >/dev/null
done

# The end: Escape on the main window must close the program with status 0 and no report; picked
# points that were never saved are asked about first, and Discard (Alt+D) lets them go.
for attempt in 1 2 3 4 5; do
  settle
  xdotool windowfocus "$win" 2>/dev/null
  sleep 0.1
  xdotool key Escape
  note "Escape on the main window"
  sleep 0.5
  for w in $(others); do
    is_popup "$w" && continue
    xdotool windowfocus "$w" 2>/dev/null
    sleep 0.05
    xdotool key alt+d
    note "dialog $w: Alt+D (Discard)"
  done
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || break
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not close the program"
wait "$pid"
status=$?
pid=""
grep -Eq "$SANITIZER_REPORT" "$work/program-$runs.log" && fail "sanitizer report"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
report_commands "in all"
[ ${#missed[@]} -eq 0 ] || fail "commands seen enabled were never chosen: ${missed[*]}"
ok=1
echo "monkey: passed, $count actions, seed $seed"
