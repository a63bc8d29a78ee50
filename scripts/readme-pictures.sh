#!/usr/bin/env bash
# Makes the README's pictures in docs/pictures/ from the real program, in a private Xvfb server,
# one function per picture:
#
#   scripts/readme-pictures.sh [PATH/TO/vekforge]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/vekforge}
[ -x "$bin" ] || { echo "no program at $bin; build it first (scripts/build.sh build)" >&2; exit 1; }
scripts/setup.sh xvfb xdotool x11-utils imagemagick openbox
mkdir -p docs/pictures

. scripts/xvfb-session.sh pictures

# Starts the program on a settings file with the given contents and the given arguments; $win is
# its window, focused.
start_program() {
  printf '%b' "$1" >"$work/settings.ini"
  shift
  "$bin" --settings "$work/settings.ini" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) || true
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "the program showed no window (log: $work/program.log)" >&2; exit 1; }
  xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
  sleep 0.5
}

# Saves the window as docs/pictures/NAME.png and ends the program.
save_window() {
  sleep 0.5
  /usr/bin/import -window "$win" "png:docs/pictures/$1.png"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "docs/pictures/$1.png"
}

# Clicks the window at each "X Y", one after the other.
click_points() {
  local point x y
  for point in "$@"; do
    read -r x y <<<"$point"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    sleep 0.3
  done
}

# The cube in the standard view with smooth lines, hidden edges dashed, and a section through
# points on its top, front and right faces.
smooth_cube_section() {
  start_program '[Main]\nnvStyle=1\nnvColor=8421504\nvWidth=3\nsStyle=0\nsColor=16767152\npRad=5\npWidth=2\n[Window]\nLeft=0\nTop=0\nWidth=720\nHeight=600\n' \
    --solid cube
  xdotool key ctrl+0
  sleep 0.3
  click_points "400 232" "340 330" "490 300"
  save_window smooth-cube-section
}

# A first section with the default look: filled light and translucent, the hidden edges seen
# through it.
default_section() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=720\nHeight=600\n' --solid cube
  xdotool key ctrl+0
  sleep 0.3
  click_points "400 232" "340 330" "490 300"
  save_window default-section
}

# The cube as it loads, with its vertex names, three points snapped to edge midpoints (two of them on
# hidden edges) and the facts of the section in their panel. The clicks land a few pixels off the
# midpoints, found from the front square in a first picture without names.
construction() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=860\nHeight=560\nSectionFacts=1\n[Display]\nLabels=0\n' --solid cube
  sleep 0.5
  /usr/bin/import -window "$win" "png:$work/plain.png"
  read -r bw bh bx by < <(/usr/bin/convert "$work/plain.png" -alpha off -crop 410x470+102+60 +repage \
    -fill white +opaque black -format '%@\n' info: | sed 's/[x+]/ /g')
  bx=$((bx + 102)) by=$((by + 60))
  local cx=$((bx + bw / 2)) cy=$((by + bh / 2)) qx=$((bw * 3 / 8)) qy=$((bh * 3 / 8))
  xdotool key alt+v l
  for point in "$cx $((by + 3))" "$((cx + qx + 3)) $((cy + qy - 2))" "$((cx - qx - 3)) $((cy + qy + 2))"; do
    read -r x y <<<"$point"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    sleep 0.3
  done
  xdotool mousemove --window "$win" "$((cx + qx / 2))" "$((by + bh))"
  save_window construction
}

# The cube's section halfway through its construction: the steps panel open, points picked on the
# edges AA1 (its midpoint), BB1 (a quarter up) and CD (its midpoint) of the turned cube, three of
# the five steps drawn.
construction_steps() {
  start_program '[Main]\nsStyle=0\nsColor=16767152\npRad=4\n[Window]\nLeft=0\nTop=0\nWidth=760\nHeight=560\nMToolBar=0\nOToolBar=0\n[Display]\nLabels=1\nSnap=1\n' \
    --solid cube
  xdotool key alt+v c Home Home Home Home Home Home Home Home Delete Delete Delete Delete Delete Delete Delete Delete
  sleep 0.5
  click_points "121 251" "292 295" "258 371"
  xdotool mousemove --window "$win" 40 500 key ctrl+Right ctrl+Right
  save_window construction-steps
}

# Practise mode halfway through the worked cube case, seen from the front: line PQ and its side,
# the parallel through R and its side drawn, and the line PR just refused with its reason.
practise_halfway() {
  start_program '[Main]\nsStyle=0\nsColor=16767152\npRad=4\n[Window]\nLeft=0\nTop=0\nWidth=900\nHeight=580\nMToolBar=0\nOToolBar=0\n[Display]\nLabels=0\nSnap=1\n' \
    --solid cube
  xdotool key period
  for point in mid:AA1 "BB1 1:3" mid:CD; do
    xdotool type --delay 20 "$point"
    xdotool key Return
  done
  xdotool key Escape alt+c p
  sleep 0.8
  /usr/bin/import -window "$win" "png:$work/practise.png"
  # The front square: the black box of the drawing area, left of the panel and below the toolbar,
  # found before the names are shown.
  local bw bh bx by
  read -r bw bh bx by < <(/usr/bin/convert "$work/practise.png" -alpha off -crop 560x440+0+70 +repage \
    -fill white +opaque black -format '%@\n' info: | sed 's/[x+]/ /g')
  by=$((by + 70))
  xdotool key alt+v l
  at() {
    awk -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" -v X="$1" -v Y="$2" -v Z="$3" \
      'BEGIN { f = 6 / (8 - Z); printf "%d %d\n", bx + bw / 2 + X / 4 * bw * f + 0.5, by + bh / 2 - Y / 4 * bh * f + 0.5 }'
  }
  xdotool key l
  click_points "$(at -2 0 2)" "$(at 2 -1 2)"
  xdotool key s
  click_points "$(at 0 -0.5 2)"
  xdotool key p
  click_points "$(at 0 -2 -2)" "$(at -1 -0.25 2)"
  xdotool key s
  click_points "$(at -1 -1.75 -2)"
  xdotool key l
  click_points "$(at -2 0 2)" "$(at 0 -2 -2)"
  xdotool mousemove --window "$win" 20 560
  save_window practise
}

# Objects > New solid... over the window, set to the cuboid 3 x 4 x 5; the dialog alone is saved.
new_solid_dialog() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=720\nHeight=560\n'
  xdotool key alt+o s
  sleep 0.8
  local dialog
  dialog=$(xdotool search --onlyvisible --name '^New solid$' | head -n 1)
  /usr/bin/import -window "$dialog" "png:docs/pictures/new-solid.png"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "docs/pictures/new-solid.png"
}

# The textbook's cuboid problem: AB = 3, AD = 4, AA1 = 5, the section through A, C and C1, its points
# typed into the point entry, the facts in the cuboid's own lengths.
cuboid_problem() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=860\nHeight=560\nSectionFacts=1\n[Display]\nLabels=1\n[Main]\nsStyle=0\nsColor=16767152\n' \
    --solid cuboid:3,4,5
  xdotool key ctrl+0 period
  for point in A C C1; do
    xdotool type "$point"
    xdotool key Return
    sleep 0.3
  done
  save_window cuboid-problem
}

# The cube at View > Presentation size > Large, as a projector shows it: thicker pens, larger
# markers and names, a section through three points.
presentation_large() {
  start_program '[Main]\nsStyle=0\nsColor=16767152\n[Window]\nLeft=0\nTop=0\nWidth=720\nHeight=600\n[Display]\nLabels=1\nPresentationSize=1\n' \
    --solid cube
  xdotool key ctrl+0
  sleep 0.3
  click_points "400 232" "340 330" "490 300"
  xdotool mousemove --window "$win" 700 580
  save_window presentation-large
}

# Help > Keys and mouse, the list of every key and gesture.
keys_and_mouse() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=720\nHeight=600\n' --solid cube
  xdotool key alt+h k
  local dialog=""
  for _ in $(seq 50); do
    dialog=$(xdotool search --onlyvisible --name '^Keys and mouse$' 2>/dev/null | head -n 1) || true
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "Help > Keys and mouse showed no window" >&2; exit 1; }
  sleep 0.5
  /usr/bin/import -window "$dialog" "png:docs/pictures/keys-and-mouse.png"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "docs/pictures/keys-and-mouse.png"
}

# The first page of a worksheet and the first page of its answer key, written by the command
# line with no window, side by side.
picture_worksheet() {
  env -u DISPLAY "$bin" --settings "$work/none.ini" --worksheet 12 --seed 1 --export "$work/sheet.pdf"
  local pages key=1 page
  pages=$(pdfinfo "$work/sheet.pdf" | awk '/^Pages:/ {print $2}')
  for page in $(seq "$pages"); do
    if pdftotext -f "$page" -l "$page" "$work/sheet.pdf" - | grep -q "Answer key"; then
      key=$page
      break
    fi
  done
  pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/sheet.pdf" "$work/sheet-problems"
  pdftoppm -r 60 -png -f "$key" -l "$key" -singlefile "$work/sheet.pdf" "$work/sheet-key"
  /usr/bin/montage "$work/sheet-problems.png" "$work/sheet-key.png" -tile 2x1 -geometry +6+6 \
    -background '#d0d0d0' docs/pictures/worksheet.png
  echo "docs/pictures/worksheet.png"
}

# The regular hexagon through the midpoints of AB, BC and CC1 in its true shape, written by the
# command line with no window.
true_shape() {
  env -u DISPLAY "$bin" --settings "$work/none.ini" --export-true-shape docs/pictures/true-shape.png \
    --size 420x360 --solid cube --points "mid:AB,mid:BC,mid:CC1"
  echo "docs/pictures/true-shape.png"
}

# The cube cut through A1, B and D, its points typed into the point entry, then the plane moved
# on with Alt+Up: the Section panel's slider, area plot and facts.
area_plot() {
  start_program '[Window]\nLeft=0\nTop=0\nWidth=900\nHeight=640\nSectionFacts=1\n[Display]\nLabels=1\n[Main]\nsStyle=0\nsColor=16767152\n' \
    --solid cube
  xdotool key ctrl+0 period
  for point in A1 B D; do
    xdotool type "$point"
    xdotool key Return
    sleep 0.3
  done
  xdotool key Escape
  xdotool key alt+Page_Up alt+Page_Up alt+Page_Up
  save_window area-plot
}

# The worked cube case in Russian: P the midpoint of AA1, Q on BB1 at 1 : 3, R the midpoint of CD,
# typed into the point entry, with the steps panel and the section's facts.
russian() {
  start_program '[Main]\nsStyle=0\nsColor=16767152\n[Window]\nLeft=0\nTop=0\nWidth=1000\nHeight=620\nSectionFacts=1\n[Display]\nLabels=1\nLanguage=ru\n' \
    --solid cube
  # View (Вид) > Construction steps (Шаги построения), by their Russian letters.
  xdotool key ctrl+0 alt+Cyrillic_ve Cyrillic_sha
  sleep 0.5
  xdotool key period
  for point in mid:AA1 "BB1 1:3" mid:CD; do
    xdotool type "$point"
    xdotool key Return
    sleep 0.3
  done
  xdotool key Escape ctrl+Right ctrl+Right ctrl+Right
  xdotool mousemove --window "$win" 5 600
  save_window russian
}

# A projector's screen, 1920x1080 with a window manager, the window maximised at Large: the worked
# pentagon (P the midpoint of AA1, BQ : QB1 = 1 : 3, R the midpoint of CD) from the examples.
projector_settings='[Main]\nsStyle=0\nsColor=16767152\n[Window]\nLeft=0\nTop=0\nWidth=1900\nHeight=1000\nSectionFacts=1\nTrueShape=1\n[Display]\nLabels=1\nPresentationSize=1\n'
worked_pentagon=examples/05-cube-one-to-three.vekplane

# The steps panel beside the facts and the true shape: the current step whole, with the one before.
projector_steps() {
  start_program "$projector_settings" "$worked_pentagon"
  xdotool key alt+v c ctrl+Right ctrl+Right ctrl+Right
  save_window projector-steps
}

# The true shape at Large: every angle in its corner, the panel grown to hold every measure.
projector_true_shape() {
  start_program "$projector_settings" "$worked_pentagon"
  xdotool key alt+v c
  sleep 0.3
  xdotool key alt+v c
  # The corners' names come back with the next layout of the names, once the steps are closed.
  sleep 1
  save_window projector-true-shape
}

# Full screen for a lesson: the open panels stay beside the drawing at the presentation size.
projector_full_screen() {
  start_program "$projector_settings" "$worked_pentagon"
  xdotool key alt+v c ctrl+Right F11
  sleep 1
  /usr/bin/import -window root "png:docs/pictures/projector-full-screen.png"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "docs/pictures/projector-full-screen.png"
}

# Practise halfway through the worked pentagon: the panels and the plot keep the answer back.
projector_practise() {
  start_program "$projector_settings" "$worked_pentagon"
  xdotool key alt+c p
  save_window projector-practise
}

# A round solid's section built by its generators, step by step, at Large: the cone through its
# apex and the cylinder along its axis, at their last step.
projector_round_steps() {
  local lesson
  for lesson in 12-cone-through-apex 13-cylinder-along-axis; do
    start_program "$projector_settings" "examples/$lesson.vekplane"
    xdotool key alt+v c ctrl+Right ctrl+Right ctrl+Right
    save_window "projector-$lesson"
  done
}

# The cube through B and the midpoint of CC1 parallel to AC, given as the textbook gives it and
# constructed step by step, in the worked pentagon's pose.
projector_parallel_plane() {
  cat >"$work/parallel.vekplane" <<'LESSON'
{"format": "vekplane", "version": 3, "solid": "cube",
 "placement": [1.7320508, 0, -1, 0, -0.3420201, 1.8793852, -0.5923963, 0, 0.9396926, 0.6840403, 1.6275954, 0],
 "perspective": 1,
 "points": [{"vertex": 2}, {"edge": 4, "t": 0.5}],
 "plane": {"kind": "parallel-to-line", "to": [{"vertex": 1}, {"vertex": 3}]}}
LESSON
  start_program "$projector_settings" "$work/parallel.vekplane"
  xdotool key alt+v c ctrl+Right ctrl+Right ctrl+Right ctrl+Right
  save_window projector-parallel-plane
}

projector_pictures() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  start_session_xvfb 1920x1080
  openbox >/dev/null 2>&1 &
  local wm_pid=$!
  sleep 0.5
  projector_steps
  projector_true_shape
  projector_full_screen
  projector_practise
  projector_round_steps
  projector_parallel_plane
  kill "$wm_pid" 2>/dev/null || true
}

picture_worksheet
true_shape
start_session_xvfb
smooth_cube_section
default_section
construction
construction_steps
practise_halfway
new_solid_dialog
cuboid_problem
presentation_large
keys_and_mouse
area_plot
russian
projector_pictures
