# Sourced by the scripts that need an X server without a screen.
# start_virtual_display FIRST LAST [WxHxDEPTH]: starts Xvfb (1280x1024x24 unless given)
# on the first free display number in that range, exports DISPLAY and sets started_x to
# its PID for the caller to stop.
start_virtual_display() {
  local n display=""
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  # -noreset: an X server resets when its last client leaves (a probe such as xdpyinfo
  # or xprop), wiping what a window manager starting at that moment has just set up.
  Xvfb "$display" -screen 0 "${3:-1280x1024x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
  started_x=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
