#!/usr/bin/env bash
# End-to-end check of the real program under a real X server (Xvfb), driven with xdotool as a
# person would drive it, judged on screenshots:
#   load the cube from the Objects menu, turn it with the keys, click three of its visible faces
#   and see the section filled; a mouse drag turns cube and section, the wheel zooms the picture in; Reset
#   removes the section; another solid replaces the cube exactly as a
#   fresh start on that solid shows it; Esc ends the program and the window layout is written; with
#   the default look the section is filled light and translucent; Esc with unsaved points asks,
#   Cancel keeps the program and Discard ends it; a
#   lesson saved with Ctrl+S in the real window and reopened from the command line shows the same
#   picture, and the figure of it written with no X server shows the same section; the
#   construction steps of a section are stepped through to the filled section; Alt+Up moves the
#   cutting plane, and the section and the mark on the Section panel's area plot move with it; in
#   practise mode the worked cube case is constructed with real clicks, one wrong line refused (its reason shown over the drawing, then gone), to
#   the filled section, and the saved attempt tells how it went; Help > Examples opens an example
#   lesson with its section.
#
#   scripts/e2e.sh PATH/TO/vekforge
#
# Exit status: 0 passed, 1 failed (the screenshots are kept and their folder is printed),
# 77 skipped because Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"
bin=${1:?usage: e2e.sh PATH/TO/vekforge}
[ -x "$bin" ] || { echo "e2e: no program at $bin" >&2; exit 1; }

for tool in Xvfb xdotool xdpyinfo /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "e2e: skipped, $tool is not installed" >&2; exit 77; }
done
# `convert` on the PATH may be something else; ImageMagick's own programs by their full paths.
convert=/usr/bin/convert compare=/usr/bin/compare import=/usr/bin/import

# Generous limits: under a parallel ctest on two cores one step can take seconds.
readonly WAIT_SECONDS=30
# The section is filled pure green; a triangle across three faces of the cube covers far more.
readonly MIN_SECTION_PIXELS=500
# Click points on three visible faces of the turned cube (front, right, bottom), as fractions of the
# bounding box of its visible (black) edges. Read off a screenshot of the cube after Home x8, Delete x8.
readonly FACE_POINTS=("0.48 0.44" "0.92 0.57" "0.55 0.88")

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-e2e.XXXXXX")
xvfb_pid="" app_pid="" passed=0 shot_no=0
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ "$passed" -eq 1 ]; then rm -rf "$work"; else echo "e2e: screenshots and logs kept in $work" >&2; fi
}
trap cleanup EXIT
trap 'echo "e2e: FAILED: unexpected error at line $LINENO" >&2' ERR
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
step() { echo "e2e: $*"; }

# Polls until the command succeeds; fails with the description after WAIT_SECONDS.
wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# The program on the given settings file, with its window found and given the keyboard focus.
start_program() {
  local log=$1; shift
  "$bin" "$@" >"$log" 2>&1 &
  app_pid=$!
  win=""
  find_window() { win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1); [ -n "$win" ]; }
  wait_for "the program's window (log: $log)" find_window
  xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
}

# Saves a screenshot of the program's window as $work/NN-name.png and sets $shot to its path.
snap() {
  shot_no=$((shot_no + 1))
  shot=$(printf '%s/%02d-%s.png' "$work" "$shot_no" "$1")
  local deadline=$((SECONDS + WAIT_SECONDS))
  until $import -window "$win" "png:$shot" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no screenshot of window $win"
    sleep 0.1
  done
}

# Takes screenshots until two in a row show the same drawing area, so every key sent so far has
# been handled; $shot is the last one.
snap_settled() {
  local name=$1 previous
  snap "$name"
  local deadline=$((SECONDS + WAIT_SECONDS))
  while :; do
    previous=$shot
    sleep 0.3
    snap "$name"
    diff=$(differing_pixels "$previous" "$shot")
    [ "$diff" = 0 ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "the picture does not settle ($name)"
  done
}

# Pixels of the drawing area that differ between two screenshots.
differing_pixels() {
  local n
  n=$($compare -metric AE "$1[$area]" "$2[$area]" null: 2>&1) || true
  [[ $n =~ ^[0-9]+$ ]] || fail "compare could not compare $1 with $2: $n"
  echo "$n"
}

# Pixels of exactly the given colour within the drawing area of a screenshot.
count_colour() {
  $convert "$1" -crop "$area" +repage -alpha off -fill white +opaque "$2" -fill black -opaque "$2" \
    -negate -format '%[fx:round(mean*w*h)]\n' info:
}

# The longest run of white pixels in a one-pixel line of the image: "first last".
white_run() {
  $convert "$1" -crop "$2" +repage txt:- | awk -F'[,:]' -v axis="$3" '
    NR > 1 { i = (axis == "x") ? $1 : $2; white = /#FFFFFF/
             if (white && run == 0) start = i; run = white ? run + 1 : 0
             if (run > best) { best = run; first = start; last = i } }
    END { print first + 0, last + 0 }'
}

# The drawing area is the white region of the window: with no solid shown yet, the longest white
# run down a column near the window's left edge (no toolbar stands there in this test) gives its
# top and bottom, the row just below its top its left and right. The welcome in its middle keeps
# 16 pixels clear of its edges, so both runs pass beside it.
find_drawing_area() {
  snap empty
  local w h top bottom left right
  read -r w h < <($convert "$shot" -format '%w %h\n' info:)
  read -r top bottom < <(white_run "$shot" "1x$h+8+0" y)
  read -r left right < <(white_run "$shot" "${w}x1+0+$((top + 8))" x)
  area="$((right - left + 1))x$((bottom - top + 1))+$left+$top"
  area_left=$left area_top=$top
  [ $((right - left)) -gt $((w / 2)) ] && [ $((bottom - top)) -gt $((h / 2)) ]
}

# Bounding box of the pixels of one colour within the drawing area: "width height left top".
colour_box() {
  $convert "$1" -crop "$area" +repage -alpha off -fill white +opaque "$2" -format '%@\n' info: |
    sed 's/[x+]/ /g'
}
# The visible (black) edges.
black_box() { colour_box "$1" black; }

# Real key presses (XTEST) to the focused window; Qt ignores events sent to a window directly.
keys() { xdotool key "$@"; }

settings_key() {
  awk -F= -v key="$2" '
    /^\[/ { inside = tolower($0) == tolower("[" section "]") }
    inside && tolower($1) == tolower(key) { sub(/\r$/, "", $2); print $2; exit }' section="$1" "$settings"
}

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$work/runtime"
unset WAYLAND_DISPLAY
start_xvfb "$work/xvfb.log" || fail "could not start Xvfb (see $work/xvfb.log)"
step "X server on $DISPLAY, files in $work"

# The section filled pure green (TColor is red in the low byte) and opaque, and no toolbars, so the
# drawing area is the window's one large white region.
settings=$work/settings.ini
printf '[Main]\nsStyle=0\nsColor=65280\n[Window]\nMToolBar=0\nOToolBar=0\n[Display]\nLabels=0\nSnap=0\nSectionOpacity=100\n' >"$settings"
cp "$settings" "$work/settings-fresh.ini"

start_program "$work/program.log" --settings "$settings"
wait_for "the empty drawing area" find_drawing_area
step "drawing area $area"
welcome=$(count_colour "$shot" '#707070')
[ "$welcome" -gt 20 ] || fail "the empty drawing area shows no welcome ($shot)"
step "the welcome is shown: $welcome pixels of its grey"

step "Objects > Cube, then Home x8 and Delete x8"
keys alt+o c
cube_shown() { snap cube; [ "$(count_colour "$shot" black)" -gt 100 ]; }
wait_for "the cube to be drawn" cube_shown
keys Home Home Home Home Home Home Home Home Delete Delete Delete Delete Delete Delete Delete Delete
snap_settled turned
read -r bw bh bx by < <(black_box "$shot")
[ "$bw" -gt 50 ] && [ "$bh" -gt 50 ] || fail "the turned cube is too small: ${bw}x${bh} ($shot)"

# Clicks FACE_POINTS within the box of the turned cube's black edges (bw bh bx by).
click_faces() {
  local point fx fy x y
  for point in "${FACE_POINTS[@]}"; do
    read -r fx fy <<<"$point"
    x=$(awk -v l="$area_left" -v b="$bx" -v w="$bw" -v f="$fx" 'BEGIN { printf "%d", l + b + f * w }')
    y=$(awk -v t="$area_top" -v b="$by" -v h="$bh" -v f="$fy" 'BEGIN { printf "%d", t + b + f * h }')
    xdotool mousemove --window "$win" "$x" "$y" click 1
  done
}

# Shows the cube from the Objects menu, turned as at the start, and clicks its three faces until
# the section shows; $1 names the screenshot of the turned cube.
turned_cube_with_section() {
  keys alt+o c
  wait_for "the cube to be drawn" cube_shown
  keys Home Home Home Home Home Home Home Home Delete Delete Delete Delete Delete Delete Delete Delete
  snap_settled "$1"
  read -r bw bh bx by < <(black_box "$shot")
  click_faces
  wait_for "the section on the cube" section_shown
}

step "three clicks on the front, right and bottom faces"
click_faces
section_shown() { snap section; [ "$(count_colour "$shot" '#00FF00')" -ge "$MIN_SECTION_PIXELS" ]; }
wait_for "the green section polygon after three clicks" section_shown
step "section drawn: $(count_colour "$shot" '#00FF00') green pixels"

step "a left drag of 150 pixels to the right turns the cube, and the section with it"
read -r gw gh gx gy < <(colour_box "$shot" '#00FF00')
before_drag=$shot
x0=$((area_left + 20)) y0=$((area_top + 20))
xdotool mousemove --window "$win" "$x0" "$y0" mousedown 1
for i in $(seq 10); do xdotool mousemove --window "$win" $((x0 + 15 * i)) "$y0"; sleep 0.02; done
xdotool mouseup 1
snap_settled dragged
diff=$(differing_pixels "$before_drag" "$shot")
[ "$diff" -gt 1000 ] || fail "the drag did not turn the cube: $diff pixels changed ($shot)"
green=$(count_colour "$shot" '#00FF00')
[ "$green" -ge "$MIN_SECTION_PIXELS" ] || fail "the section is gone after the drag: $green green pixels ($shot)"
read -r dw dh dx dy < <(colour_box "$shot" '#00FF00')
read -r bw bh bx by < <(black_box "$shot")
[ "$dw $dh $dx $dy" != "$gw $gh $gx $gy" ] || fail "the section did not turn with the cube ($shot)"
[ "$dx" -ge "$bx" ] && [ "$dy" -ge "$by" ] && [ $((dx + dw)) -le $((bx + bw)) ] && [ $((dy + dh)) -le $((by + bh)) ] ||
  fail "the section ${dw}x${dh}+$dx+$dy lies outside the cube ${bw}x${bh}+$bx+$by ($shot)"
step "turned: $diff pixels changed, section ${gw}x${gh}+$gx+$gy -> ${dw}x${dh}+$dx+$dy inside the cube"

step "three notches of the wheel zoom the picture in by about a third, about the cursor"
xdotool mousemove --window "$win" $((area_left + bx + bw / 2)) $((area_top + by + bh / 2))
xdotool click --repeat 3 --delay 50 4
snap_settled zoomed
read -r zw zh zx zy < <(black_box "$shot")
awk -v a="$bw" -v b="$zw" 'BEGIN { exit !(b >= 1.2 * a && b <= 1.45 * a) }' ||
  fail "the cube is ${zw} pixels wide after the wheel, was ${bw} ($shot)"
# The same picture, larger: as much taller as wider, and its middle still under the cursor.
awk -v w="$bw" -v h="$bh" -v zw="$zw" -v zh="$zh" 'BEGIN { d = zw / w - zh / h; exit !(d < 0.04 && d > -0.04) }' ||
  fail "the cube grew ${bw}x${bh} -> ${zw}x${zh}, not by one factor ($shot)"
awk -v a=$((2 * bx + bw)) -v b=$((2 * zx + zw)) -v c=$((2 * by + bh)) -v d=$((2 * zy + zh)) \
  'BEGIN { exit !((a - b) ^ 2 <= 36 && (c - d) ^ 2 <= 36) }' ||
  fail "the cube's middle moved from under the cursor: ${bw}x${bh}+$bx+$by -> ${zw}x${zh}+$zx+$zy ($shot)"
green=$(count_colour "$shot" '#00FF00')
[ "$green" -ge "$MIN_SECTION_PIXELS" ] || fail "the section is gone after the zoom: $green green pixels ($shot)"
step "zoomed: the cube is $zw pixels wide (was $bw), the section still drawn"

step "Enter (Reset)"
keys Return
section_gone() { snap reset; [ "$(count_colour "$shot" '#00FF00')" -eq 0 ]; }
wait_for "Reset to remove every green pixel" section_gone

step "Objects > Tetrahedron"
cube=$shot
keys alt+o t
solid_changed() { snap tetrahedron; diff=$(differing_pixels "$cube" "$shot") && [ "$diff" -gt 0 ]; }
wait_for "another solid to replace the cube" solid_changed
snap_settled tetrahedron
switched=$shot
geometry=$(xdotool getwindowgeometry --shell "$win")
win_left=$(sed -n 's/^X=//p' <<<"$geometry") win_top=$(sed -n 's/^Y=//p' <<<"$geometry")
win_width=$(sed -n 's/^WIDTH=//p' <<<"$geometry") win_height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")

# Esc, and the program must end at once with status 0.
end_with_escape() {
  keys Escape
  # Until it is waited for, an ended child stays as a zombie ("Z").
  program_ended() { [[ $(ps -o stat= -p "$app_pid") =~ ^(Z|$) ]]; }
  wait_for "the program to end after Esc" program_ended
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status (log: $1)"
}

step "Esc"
end_with_escape "$work/program.log"

expected=(MToolBar=0 OToolBar=0 StatusBar=1 "Left=$win_left" "Top=$win_top"
  "Width=$win_width" "Height=$win_height")
for pair in "${expected[@]}"; do
  value=$(settings_key Window "${pair%%=*}")
  [ "$value" = "${pair#*=}" ] || fail "section Window: ${pair%%=*} is '$value', expected '${pair#*=}' ($settings)"
done
step "section Window written: ${expected[*]}"

step "a fresh start with --solid tetrahedron shows the same picture"
start_program "$work/program-fresh.log" --settings "$work/settings-fresh.ini" --solid tetrahedron
fresh_shown() { snap fresh; [ "$(count_colour "$shot" black)" -gt 100 ]; }
wait_for "the fresh tetrahedron" fresh_shown
snap_settled fresh
diff=$(differing_pixels "$switched" "$shot")
[ "$diff" = 0 ] || fail "$diff pixels of the drawing area differ from a fresh start on the tetrahedron ($switched, $shot)"

step "with the default look, the section is filled light and translucent"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
printf '[Window]\nMToolBar=0\nOToolBar=0\n[Display]\nLabels=0\nSnap=0\n' >"$work/settings-default.ini"
start_program "$work/program-default.log" --settings "$work/settings-default.ini"
# The default light blue, 40% over white: #CCCCFF (give or take the rounding of the blend).
light_pixels() {
  $convert "$1" -crop "$area" +repage -alpha off -fuzz 1% -fill white +opaque '#CCCCFF' -fill black \
    -opaque '#CCCCFF' -negate -format '%[fx:round(mean*w*h)]\n' info:
}
light_section_shown() { snap default-section; [ "$(light_pixels "$shot")" -ge "$MIN_SECTION_PIXELS" ]; }
keys alt+o c
wait_for "the cube to be drawn" cube_shown
keys Home Home Home Home Home Home Home Home Delete Delete Delete Delete Delete Delete Delete Delete
snap_settled default-turned
read -r bw bh bx by < <(black_box "$shot")
click_faces
wait_for "the light section" light_section_shown
step "default section drawn: $(light_pixels "$shot") light blue pixels"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

step "clicks near three edge midpoints of the cube as it loads take the midpoints exactly"
printf '[Main]\nsStyle=0\nsColor=65280\n[Window]\nMToolBar=0\nOToolBar=0\n[Display]\nLabels=0\nSectionOpacity=100\n' >"$work/settings-snap.ini"
start_program "$work/program-snap.log" --settings "$work/settings-snap.ini" --solid cube
front_shown() { snap front; [ "$(count_colour "$shot" black)" -gt 100 ]; }
wait_for "the cube seen from the front" front_shown
snap_settled front
# Seen from the front the black square is the face z = 2 at a sixth of the eye's distance; the
# midpoints of the hidden edges BC and AD at z = 0 show at 6/8 of its half size from its centre.
read -r bw bh bx by < <(black_box "$shot")
cx=$((area_left + bx + bw / 2)) cy=$((area_top + by + bh / 2))
qx=$((bw * 3 / 8)) qy=$((bh * 3 / 8))
for point in "$cx $((area_top + by + 3))" "$((cx + qx + 3)) $((cy + qy - 2))" "$((cx - qx - 3)) $((cy + qy + 2))"; do
  read -r x y <<<"$point"
  xdotool mousemove --window "$win" "$x" "$y" click 1
done
wait_for "the green section through the midpoints" section_shown
# The plane through A1B1 and the middle of the bottom: the fill spans the front square's top edge
# and ends at the bottom face's middle line, to the pixel.
read -r gw gh gx gy < <($convert "$shot" -crop "$area" +repage -alpha off -fill white +opaque '#00FF00' \
  -fill black -opaque '#00FF00' -negate -format '%@\n' info: | sed 's/[x+]/ /g')
bottom_expected=$((by + bh / 2 + qy)) bottom=$((gy + gh))
[ $((gy - by)) -le 2 ] && [ $((gy - by)) -ge -2 ] || fail "the section's top is at $gy, not at the front top edge $by ($shot)"
[ $((bottom - bottom_expected)) -le 2 ] && [ $((bottom - bottom_expected)) -ge -2 ] ||
  fail "the section ends at row $bottom, not at the bottom face's middle $bottom_expected ($shot)"
step "section through the midpoints: rows $gy to $bottom"

# Esc with picked points that were never saved asks first: Enter (Cancel) keeps the program and
# its section, and Discard (Alt+D) ends it.
question=""
find_question() {
  question=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$win" | head -n 1)
  [ -n "$question" ]
}
answer_question() {
  wait_for "the question about the unsaved points" find_question
  xdotool windowfocus --sync "$question" >/dev/null 2>&1 || true
  keys "$1"
}
step "Esc with unsaved points asks; Enter keeps the program, Discard ends it"
keys Escape
answer_question Return
question_gone() { ! find_question; }
wait_for "the question to go" question_gone
xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
kill -0 "$app_pid" || fail "the program ended although the question was answered Cancel"
section_shown || fail "the section is gone after Cancel ($shot)"
keys Escape
answer_question alt+d
program_ended() { [[ $(ps -o stat= -p "$app_pid") =~ ^(Z|$) ]]; }
wait_for "the program to end after Discard" program_ended
wait "$app_pid" || fail "the program ended with status $? after Discard"
app_pid=""

step "lesson: the cube with its section saved with Ctrl+S, reopened from the command line"
lesson=$work/section.vekplane
start_program "$work/program-lesson.log" --settings "$settings"
turned_cube_with_section turned-again
keys ctrl+s
dialog=""
find_dialog() { dialog=$(xdotool search --onlyvisible --name '^Save lesson$' 2>/dev/null | head -n 1); [ -n "$dialog" ]; }
wait_for "the Save lesson dialog" find_dialog
xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
xdotool type --delay 20 "$lesson"
keys Return
wait_for "the lesson file $lesson" test -s "$lesson"
xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
snap_settled saved
saved=$shot
end_with_escape "$work/program-lesson.log"

start_program "$work/program-reopened.log" --settings "$settings" "$lesson"
wait_for "the reopened lesson's section" section_shown
title=$(xdotool getwindowname "$win")
[ "$title" = "section.vekplane - Vek Planeforge" ] || fail "the title is '$title', not the lesson's name"
snap_settled reopened
diff=$(differing_pixels "$saved" "$shot")
[ "$diff" = 0 ] || fail "$diff pixels of the drawing area differ from the saved lesson's ($saved, $shot)"
step "the reopened lesson shows the saved picture"

step "the same lesson as a figure, with no X server"
read -r area_w area_h _ _ < <(sed 's/[x+]/ /g' <<<"$area")
env -u DISPLAY -u XAUTHORITY QT_QPA_PLATFORM= "$bin" --settings "$settings" --export "$work/figure.png" \
  --size "${area_w}x${area_h}" "$lesson" >"$work/figure.log" 2>&1 || fail "the figure was not written ($work/figure.log)"
# The drawing area found on the screenshot may be a pixel off the widget's own size, and the fit
# follows the size: the figure must show the same section over the same extent, not every pixel.
figure_green=$($convert "$work/figure.png" -alpha off -fill white +opaque '#00FF00' -fill black -opaque '#00FF00' \
  -negate -format '%[fx:round(mean*w*h)]' info:)
window_green=$(count_colour "$shot" '#00FF00')
[ $((figure_green * 100)) -ge $((window_green * 97)) ] && [ $((figure_green * 100)) -le $((window_green * 103)) ] ||
  fail "the figure's section has $figure_green green pixels, the window's $window_green ($work/figure.png, $shot)"
step "the figure shows the section: $figure_green green pixels, the window $window_green"
end_with_escape "$work/program-reopened.log"

step "the construction steps of a section on the cube, stepped through with Next"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
cp "$work/settings-fresh.ini" "$work/settings-steps.ini"
start_program "$work/program-steps.log" --settings "$work/settings-steps.ini"
turned_cube_with_section steps-turned
keys alt+v c
# The panel takes the right of the window: the drawing area is the long white run left of it.
panel_open() {
  snap steps-open
  read -r first last < <(white_run "$shot" "${area%%x*}x1+$area_left+$((area_top + 2))" x)
  [ "$last" -lt $((${area%%x*} - 20)) ]
}
wait_for "the Construction steps panel" panel_open
area="$((last - first + 1))x${area#*x}"
area="${area%%+*}+$((area_left + first))+$area_top"
snap_settled steps-1
# The construction's strokes: navy for the steps done, red for the current one.
drawn() { echo $(($(count_colour "$1" '#000080') + $(count_colour "$1" '#FF0000'))); }
[ "$(count_colour "$shot" '#00FF00')" -eq 0 ] || fail "the section is filled at the first step ($shot)"
[ "$(count_colour "$shot" '#FF0000')" -gt 0 ] || fail "the first step is not drawn ($shot)"
steps=1 previous=$shot filled=0
while [ "$filled" = 0 ] && [ "$steps" -lt 20 ]; do
  keys ctrl+Right
  snap_settled "steps-$((steps + 1))"
  [ "$(differing_pixels "$previous" "$shot")" -gt 0 ] || fail "Next after step $steps changes nothing ($shot)"
  steps=$((steps + 1))
  if [ "$(count_colour "$shot" '#00FF00')" -ge "$MIN_SECTION_PIXELS" ]; then
    filled=1
  else
    [ "$(drawn "$shot")" -gt "$(drawn "$previous")" ] || fail "step $steps adds nothing to the picture ($previous, $shot)"
  fi
  previous=$shot
done
[ "$filled" = 1 ] || fail "the section is never filled ($shot)"
keys ctrl+Right
snap_settled steps-after
[ "$(differing_pixels "$previous" "$shot")" = 0 ] || fail "Next after the last step changes the picture ($shot)"
step "the construction took $steps steps, each adding to the picture, the section filled at the last"

step "Help > Examples opens an example lesson, its section shown"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
cp "$work/settings-fresh.ini" "$work/settings-examples.ini"
start_program "$work/program-examples.log" --settings "$work/settings-examples.ini"
keys alt+h e
examples=""
find_examples() { examples=$(xdotool search --onlyvisible --name '^Examples$' 2>/dev/null | head -n 1); [ -n "$examples" ]; }
wait_for "the Examples list" find_examples
xdotool windowfocus --sync "$examples" >/dev/null 2>&1 || true
# The first example is chosen as the list opens; Enter opens it.
keys Return
wait_for "the example's section" section_shown
title=$(xdotool getwindowname "$win")
[ "$title" = "Vek Planeforge" ] || fail "an example opens as an untitled lesson, yet the title is '$title'"
step "the example shows its section, and the shipped file is not the lesson's file"
end_with_escape "$work/program-examples.log"


step "practise: the worked cube case constructed with real clicks, one wrong line refused"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
# A window wide enough for the practise panel beside a drawing area of more than half its width.
printf '[Main]\nsStyle=0\nsColor=65280\n[Window]\nMToolBar=0\nOToolBar=0\nLeft=0\nTop=0\nWidth=1000\nHeight=720\n[Display]\nLabels=0\nSnap=0\nSectionOpacity=100\n' \
  >"$work/settings-practise.ini"
start_program "$work/program-practise.log" --settings "$work/settings-practise.ini" --solid cube
wait_for "the drawing area of the wider window" find_drawing_area
wait_for "the cube seen from the front" front_shown
# P the midpoint of AA1, Q on BB1 with BQ : QB1 = 1 : 3, R the midpoint of CD, typed into the entry.
keys period
for point in mid:AA1 "BB1 1:3" mid:CD; do
  xdotool type --delay 20 "$point"
  keys Return
done
keys Escape
wait_for "the section of the worked case" section_shown
keys alt+c p
section_hidden() { snap practise-start; [ "$(count_colour "$shot" '#00FF00')" -eq 0 ]; }
wait_for "practise mode to hide the section" section_hidden
# The toolbar and the panel take room: the drawing area and the cube are found again.
wait_for "the drawing area beside the practise panel" find_drawing_area
snap_settled practise-area
read -r bw bh bx by < <(black_box "$shot")
# Seen from the front, a point (X, Y, Z) of the cube (edge 4, centred) shows at 6 / (8 - Z) of the
# front square's scale about its centre: the eye stands at z = 8.
at() {
  awk -v l="$area_left" -v t="$area_top" -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" -v X="$1" -v Y="$2" -v Z="$3" \
    'BEGIN { f = 6 / (8 - Z); printf "%d %d\n", l + bx + bw / 2 + X / 4 * bw * f + 0.5, t + by + bh / 2 - Y / 4 * bh * f + 0.5 }'
}
click_at() {
  local x y
  read -r x y < <(at "$@")
  xdotool mousemove --window "$win" "$x" "$y" click 1
  sleep 0.3
}
P="-2 0 2" Q="2 -1 2" R="0 -2 -2" L="-2 -1.5 -2" K="2 -2 -0.6666667"
snap_settled practise-before-wrong
before_wrong=$shot
keys l
click_at $P
click_at $R
snap_settled practise-wrong-line
[ "$(differing_pixels "$before_wrong" "$shot")" -gt 0 ] || fail "the refusal of line PR was not shown over the drawing ($shot)"
# The refusal stands over the drawing for a few seconds; then the picture is as it was, no PR drawn.
refusal_gone() { snap practise-wrong-line-after; [ "$(differing_pixels "$before_wrong" "$shot")" -eq 0 ]; }
wait_for "the refusal to go, with no line PR drawn" refusal_gone
# Line PQ and its side; the parallel through R and its side, which finds L; line PL and its side;
# the parallel through Q and its side, which finds K; line KR and its side.
click_at $P
click_at $Q
keys s
click_at 0 -0.5 2
keys p
click_at $R
click_at -1 -0.25 2
keys s
click_at -1 -1.75 -2
keys l
click_at $P
click_at $L
keys s
click_at -2 -0.75 0
keys p
click_at $Q
click_at -2 -0.375 1
keys s
click_at 2 -1.5 0.6666667
keys l
click_at $K
click_at $R
snap_settled practise-halfway
keys s
click_at 1 -2 -1.3333333
wait_for "the section filled once every side is marked" section_shown
step "the pupil's section is filled: $(count_colour "$shot" '#00FF00') green pixels"
keys ctrl+s
wait_for "the Save lesson dialog" find_dialog
xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
attempt=$work/attempt.vekplane
xdotool type --delay 20 "$attempt"
keys Return
wait_for "the lesson file $attempt" test -s "$attempt"
told=$(env -u DISPLAY -u XAUTHORITY QT_QPA_PLATFORM= "$bin" --settings "$work/settings-practise.ini" --steps "$attempt")
grep -q "^1\. Refused: P and R do not lie in one face's plane, so the line PR is not a trace\.$" <<<"$told" ||
  fail "the saved attempt does not show the refused line first: $told"
grep -q "^The section is the pentagon PQKRL: 10 steps, 0 hints, 1 mistake\. The shortest construction takes 10 steps\.$" <<<"$told" ||
  fail "the saved attempt does not end with the closing message: $told"
step "the attempt: $(tail -n 1 <<<"$told")"

step "Alt+Up moves the cutting plane: the section moves, and the mark on the area plot"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
printf '[Main]\nsStyle=0\nsColor=65280\n[Window]\nLeft=0\nTop=0\nWidth=900\nHeight=700\nMToolBar=0\nOToolBar=0\nSectionFacts=1\n[Display]\nLabels=0\nSnap=0\nSectionOpacity=100\n' \
  >"$work/settings-motion.ini"
start_program "$work/program-motion.log" --settings "$work/settings-motion.ini"
wait_for "the drawing area beside the Section panel" find_drawing_area
turned_cube_with_section motion-turned
snap_settled motion-before
before_motion=$shot
read -r win_w _ < <($convert "$shot" -format '%w %h\n' info:)
panel="$((win_w - area_left - ${area%%x*}))x${area#*x}"
panel="${panel%%+*}+$((area_left + ${area%%x*}))+$area_top"
# The plot's mark: the only pure red in the panel, painted without smoothing.
mark_left() {
  $convert "$1" -crop "$panel" +repage -alpha off -fill white +opaque '#FF0000' -format '%@\n' info: |
    sed 's/[x+]/ /g' | awk '{ print ($1 > 0 && $1 < 20) ? $3 : "none" }'
}
mark_before=$(mark_left "$before_motion")
[ "$mark_before" != none ] || fail "no mark on the area plot ($before_motion)"
keys alt+Up alt+Up alt+Up alt+Up alt+Up alt+Up alt+Up alt+Up
snap_settled motion-after
read -r gw gh gx gy < <(colour_box "$before_motion" '#00FF00')
read -r mw mh mx my < <(colour_box "$shot" '#00FF00')
[ "$(count_colour "$shot" '#00FF00')" -ge "$MIN_SECTION_PIXELS" ] || fail "the section is gone after Alt+Up ($shot)"
[ "$gw $gh $gx $gy" != "$mw $mh $mx $my" ] || fail "Alt+Up did not move the section ($before_motion, $shot)"
mark_after=$(mark_left "$shot")
[ "$mark_after" != none ] && [ "$mark_after" != "$mark_before" ] ||
  fail "the plot's mark did not move: column $mark_before, then $mark_after ($before_motion, $shot)"
step "Alt+Up x8: section ${gw}x${gh}+$gx+$gy -> ${mw}x${mh}+$mx+$my, plot mark column $mark_before -> $mark_after"

passed=1
step "passed"
