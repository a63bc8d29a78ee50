# Sourced by the scripts that drive the real program in a private X server:
#
#   . scripts/xvfb-session.sh NAME    # $work: a fresh folder; on exit the program ($app_pid), the
#                                     # server ($xvfb_pid) and the folder are gone
#   start_session_xvfb [WIDTHxHEIGHT] # a new Xvfb server (default 1280x1024), DISPLAY exported
#   find_window [TENTHS]              # $win: the window of $app_pid, waited for up to TENTHS
#                                     # tenths of a second (default 300), else the script ends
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

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# start_session_xvfb [WIDTHxHEIGHT]: start_xvfb, or the end of the script when no server starts.
start_session_xvfb() {
  start_xvfb /dev/null "${1:-1280x1024}" || { echo "could not start Xvfb" >&2; exit 1; }
}

find_window() {
  win=""
  for _ in $(seq "${1:-300}"); do
    win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) || true
    [ -n "$win" ] && return
    sleep 0.1
  done
  echo "no window" >&2
  exit 1
}
