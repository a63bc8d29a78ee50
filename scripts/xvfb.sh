# Sourced by the scripts that drive the real program under a real X server of their own.

# start_xvfb [LOG] [WIDTHxHEIGHT]: starts Xvfb (default screen 1280x1024) on a free display number,
# sets xvfb_pid and exports DISPLAY once the server answers. Returns 1 when no server could be
# started.
start_xvfb() {
  local log=${1:-/dev/null} size=${2:-1280x1024} n
  for _ in $(seq 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: by default the server starts itself afresh whenever its last client leaves, and a
    # program that connects in that moment (the next stage's, after the last one's was ended)
    # finds no display.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 300); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took the number between the check and the start: try another one.
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  return 1
}
