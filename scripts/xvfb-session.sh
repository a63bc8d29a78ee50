# Sourced by the scripts that drive the real program in a private X server:
#
#   . scripts/xvfb-session.sh NAME    # $work: a fresh folder; on exit the program ($app_pid), the
#                                     # server ($xvfb_pid) and the folder are gone
#   start_xvfb [WIDTHxHEIGHT]         # a new Xvfb server (default 1280x1024), DISPLAY exported
work=$(mktemp -d "${TMPDIR:-/tmp}/vek-$1.XXXXXX")
xvfb_pid="" app_pid=""
end_session() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap end_session EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

start_xvfb() {
  for _ in $(seq 20); do
    local n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${1:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  echo "could not start Xvfb" >&2
  exit 1
}
