#!/usr/bin/env bash
# The Wayland compositor the end-to-end tests' Wayland variant runs the program on:
# weston, drawing its output at scale 2 (a laptop's usual) into a window of its own
# virtual X display, where xdotool's pointer and keys reach it and import takes its
# pictures. The pixman renderer needs no graphics card.
#   start  start Xvfb and weston (idempotent)
#   stop   stop both, by their recorded PIDs, and remove the state folder
#   env    print the export lines that tell the tests where they are:
#            TACTAVO_WAYLAND_DISPLAY     the compositor's socket, a full path as
#                                        WAYLAND_DISPLAY takes it
#            TACTAVO_WAYLAND_X_DISPLAY   the X display showing its output
#            TACTAVO_WAYLAND_SCALE       screen pixels a window pixel
# State lives in TACTAVO_WAYLAND_DIR (default /tmp/tactavo-wayland-<uid>).
set -euo pipefail
cd "$(dirname "$0")/.."

state="${TACTAVO_WAYLAND_DIR:-/tmp/tactavo-wayland-$(id -u)}"
scale=2
# 1280 x 800 window pixels: room for the panel beside the big display.
width=1280
height=800

running() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }
pid_of() { cat "$state/$1.pid" 2>/dev/null || true; }

case "${1:-}" in
  start)
    if running "$(pid_of weston)"; then exit 0; fi
    if ! command -v weston >/dev/null; then
      echo "wayland-compositor: weston is not installed (scripts/deps.sh test installs it)" >&2
      exit 1
    fi
    mkdir -p "$state/run"
    chmod 700 "$state/run"
    source scripts/virtual-display.sh
    started_x=""
    start_virtual_display 130 150 "$((width * scale))x$((height * scale))x24"
    echo "$started_x" >"$state/xvfb.pid"
    echo "$DISPLAY" >"$state/display"
    # A plain background of one colour, no panel, no screen blanking: nothing on the
    # screen but the program's windows.
    cat >"$state/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-image=$state/none.png
background-color=0xff4a6a4a
panel-position=none
locking=false
INI
    XDG_RUNTIME_DIR="$state/run" setsid weston --backend=x11-backend.so --use-pixman --width=$width \
      --height=$height --scale=$scale --socket=wayland-test --config="$state/weston.ini" --idle-time=0 \
      --log="$state/weston.log" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/weston.pid"
    for _ in $(seq 100); do
      [ -S "$state/run/wayland-test" ] && xdotool search --name 'Weston Compositor' >/dev/null 2>&1 && break
      sleep 0.1
    done
    if ! [ -S "$state/run/wayland-test" ]; then
      echo "wayland-compositor: weston did not start:" >&2
      tail -5 "$state/weston.log" >&2 || true
      exit 1
    fi
    ;;
  stop)
    for name in weston xvfb; do
      pid="$(pid_of $name)"
      if running "$pid"; then
        kill "$pid"
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
      fi
    done
    rm -rf "$state"
    ;;
  env)
    if running "$(pid_of weston)"; then
      echo "export TACTAVO_WAYLAND_DISPLAY='$state/run/wayland-test'"
      echo "export TACTAVO_WAYLAND_X_DISPLAY='$(cat "$state/display")'"
      echo "export TACTAVO_WAYLAND_SCALE=$scale"
    fi
    ;;
  *)
    echo "usage: $0 start|stop|env" >&2
    exit 2
    ;;
esac
