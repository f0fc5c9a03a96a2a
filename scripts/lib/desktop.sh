# Sourced by the scripts that play the game on a desktop's own compositor:
# mutter (GNOME) or KWin (KDE), headless, each with the game on Qt's Wayland
# platform or on X11 through the compositor's Xwayland. Input is real,
# injected through each compositor's own interface, and the pictures are
# taken through it:
#   mutter  input and pictures over its D-Bus interfaces (RemoteDesktop, and
#           a ScreenCast of the monitor read through PipeWire):
#           desktop/mutter-session.py
#   KWin    input through its fake-input Wayland protocol (tools/kwininput,
#           one connection for the whole run: the fake devices live as long
#           as it), pictures through its ScreenShot2 D-Bus method
#           (desktop/kwin-shot.py), and what it knows of its windows through
#           its scripting
#
# desktop_start COMPOSITOR PLATFORM DIR WIDTH HEIGHT [SCALE]: starts a
#   private session (runtime folder, session bus; for mutter PipeWire and
#   WirePlumber) and the compositor on a virtual screen of WIDTH x HEIGHT
#   pixels (KWin: at SCALE, default 1), its logs in DIR; exports what the
#   game needs to reach it (WAYLAND_DISPLAY, or DISPLAY and XAUTHORITY, and
#   QT_QPA_PLATFORM). Fails, saying why, when something does not start.
# desktop_input LINE...: each line to the input helper ("move X Y",
#   "button down|up", "key CODE down|up"), waiting until the compositor has
#   taken it.
# desktop_picture FILE: the whole screen as the compositor shows it (PNG).
# desktop_windows: for KWin, one line per window it manages: its desktop
#   file name, resource class, full screen (true/false) and x y width height.
# desktop_stop: ends what desktop_start started, in the reverse order, and
#   waits for each.
# Everything started is stopped by its process id, never by name.

DESKTOP_PIDS=()
DESKTOP_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop" && pwd)
DESKTOP_PYTHON=/usr/bin/python3   # Debian's, which has python3-dbus and python3-gi

desktop_background() {  # LOG COMMAND...: starts COMMAND, its output in LOG
  local log=$1; shift
  "$@" >"$log" 2>&1 &
  DESKTOP_PIDS+=($!)
}

desktop_wait_for() {  # TENTHS COMMAND...: until COMMAND succeeds
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

desktop_start() {
  DESKTOP_COMPOSITOR=$1 DESKTOP_PLATFORM=$2 DESKTOP_DIR=$3
  local width=$4 height=$5 scale=${6:-1}
  DESKTOP_RUNTIME=$(mktemp -d)
  chmod 700 "$DESKTOP_RUNTIME"
  export XDG_RUNTIME_DIR=$DESKTOP_RUNTIME
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$DESKTOP_RUNTIME/bus
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
  desktop_background "$DESKTOP_DIR/dbus.log" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
  desktop_wait_for 50 test -S "$DESKTOP_RUNTIME/bus" || { echo "desktop: the session bus did not start"; return 1; }
  local socket=folianto-$DESKTOP_COMPOSITOR
  case $DESKTOP_COMPOSITOR in
    mutter)
      # Without PipeWire the screen cast, and so every picture, hangs.
      desktop_background "$DESKTOP_DIR/pipewire.log" pipewire
      desktop_wait_for 50 test -S "$DESKTOP_RUNTIME/pipewire-0" || { echo "desktop: PipeWire did not start"; return 1; }
      desktop_background "$DESKTOP_DIR/wireplumber.log" wireplumber
      local x11=(--no-x11)
      [ "$DESKTOP_PLATFORM" = xwayland ] && x11=()
      desktop_background "$DESKTOP_DIR/mutter.log" mutter --headless --wayland "${x11[@]}" \
        --virtual-monitor "${width}x${height}" --wayland-display "$socket"
      ;;
    kwin)
      # The installed binary carries a file capability that a container may
      # refuse to run; a plain copy runs. KWin's own Qt platform wants the
      # program to be called kwin_wayland.
      mkdir -p "$DESKTOP_RUNTIME/kwin"
      cp /usr/bin/kwin_wayland "$DESKTOP_RUNTIME/kwin/kwin_wayland"
      local x11=()
      [ "$DESKTOP_PLATFORM" = xwayland ] && x11=(--xwayland)
      KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        desktop_background "$DESKTOP_DIR/kwin.log" "$DESKTOP_RUNTIME/kwin/kwin_wayland" --virtual \
        --width "$width" --height "$height" --scale "$scale" --socket "$socket" --no-lockscreen "${x11[@]}"
      ;;
    *) echo "desktop: no compositor \"$DESKTOP_COMPOSITOR\" (mutter or kwin)"; return 1 ;;
  esac
  DESKTOP_SERVER=${DESKTOP_PIDS[-1]}
  desktop_wait_for 150 test -S "$DESKTOP_RUNTIME/$socket" \
    || { echo "desktop: $DESKTOP_COMPOSITOR did not start"; cat "$DESKTOP_DIR/$DESKTOP_COMPOSITOR.log"; return 1; }
  if [ "$DESKTOP_PLATFORM" = xwayland ]; then
    desktop_wait_for 150 desktop_find_x_display \
      || { echo "desktop: $DESKTOP_COMPOSITOR started no Xwayland"; cat "$DESKTOP_DIR/$DESKTOP_COMPOSITOR.log"; return 1; }
    export DISPLAY=$DESKTOP_X_DISPLAY QT_QPA_PLATFORM=xcb
    [ -n "$DESKTOP_X_AUTHORITY" ] && export XAUTHORITY=$DESKTOP_X_AUTHORITY
    desktop_wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 \
      || { echo "desktop: $DESKTOP_COMPOSITOR's Xwayland does not answer on $DISPLAY"; return 1; }
  else
    export QT_QPA_PLATFORM=wayland
  fi
  desktop_start_input "$socket"
}

# Where the compositor's Xwayland is: mutter names it in its log; KWin's is
# on the command line of its Xwayland child.
desktop_find_x_display() {
  DESKTOP_X_DISPLAY="" DESKTOP_X_AUTHORITY=""
  if [ "$DESKTOP_COMPOSITOR" = mutter ]; then
    DESKTOP_X_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$DESKTOP_DIR/mutter.log" | head -n1)
    DESKTOP_X_AUTHORITY=$(ls "$DESKTOP_RUNTIME"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
  else
    local child
    child=$(pgrep -P "$DESKTOP_SERVER" -x Xwayland | head -n1)
    [ -n "$child" ] && DESKTOP_X_DISPLAY=$(tr '\0' '\n' <"/proc/$child/cmdline" | grep -m1 '^:[0-9]*$')
  fi
  [ -n "$DESKTOP_X_DISPLAY" ]
}

desktop_start_input() {  # SOCKET
  local helper
  if [ "$DESKTOP_COMPOSITOR" = mutter ]; then
    helper=("$DESKTOP_PYTHON" "$DESKTOP_TOOLS/mutter-session.py")
  else
    helper=(env WAYLAND_DISPLAY="$1" "$DESKTOP_KWININPUT")
  fi
  coproc DESKTOP_HELPER { "${helper[@]}" 2>"$DESKTOP_DIR/input.log"; }
  DESKTOP_PIDS+=("$DESKTOP_HELPER_PID")
  if [ "$DESKTOP_COMPOSITOR" = mutter ]; then
    local line=""
    read -r -t 30 -u "${DESKTOP_HELPER[0]}" line || true
    [ "${line%% *}" = node ] || { echo "desktop: mutter gave no screen cast"; cat "$DESKTOP_DIR/input.log"; return 1; }
    DESKTOP_NODE=${line#node }
  fi
  [ "$DESKTOP_PLATFORM" = wayland ] && export WAYLAND_DISPLAY=$1
  # The compositor makes its virtual devices on their first use, and may
  # drop that first event: a throwaway motion and key go first (Shift, which
  # alone does nothing in the game).
  desktop_input "move 1 1" "key 42 down" "key 42 up"
}

desktop_input() {
  local line answer
  for line in "$@"; do
    echo "$line" >&"${DESKTOP_HELPER[1]}"
    read -r -t 10 -u "${DESKTOP_HELPER[0]}" answer || answer=""
    [ "$answer" = ok ] || { echo "desktop: the input helper did not take \"$line\""; cat "$DESKTOP_DIR/input.log"; return 1; }
  done
}

desktop_picture() {
  if [ "$DESKTOP_COMPOSITOR" = mutter ]; then
    timeout 20 gst-launch-1.0 -q pipewiresrc path="$DESKTOP_NODE" num-buffers=1 ! videoconvert ! pngenc ! \
      filesink location="$1" >/dev/null 2>&1
  else
    timeout 20 "$DESKTOP_PYTHON" "$DESKTOP_TOOLS/kwin-shot.py" "$1"
  fi
}

desktop_windows() {
  local script=$DESKTOP_DIR/windows.js marker id
  marker=folianto-window-$RANDOM$RANDOM
  cat >"$script" <<JS
const clients = workspace.clientList();
for (let i = 0; i < clients.length; ++i) {
  const c = clients[i], g = c.frameGeometry;
  print("$marker " + c.desktopFileName + " " + c.resourceClass + " " + c.fullScreen + " " + g.x + " " + g.y + " " + g.width + " " + g.height);
}
print("$marker end");
JS
  id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.loadScript \
    "$script" "$marker" | grep -o '[0-9]\+' | head -n1)
  gdbus call --session --dest org.kde.KWin --object-path "/$id" --method org.kde.kwin.Script.run >/dev/null
  desktop_wait_for 50 grep -q "$marker end" "$DESKTOP_DIR/kwin.log"
  gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.unloadScript \
    "$marker" >/dev/null
  sed -n "s/^js: $marker \(.*\)/\1/p" "$DESKTOP_DIR/kwin.log" | grep -v '^end$'
}

desktop_stop() {
  local i pid
  for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${DESKTOP_PIDS[$i]}
    kill "$pid" 2>/dev/null || continue
    # A busy compositor may take its time, or miss the first request.
    desktop_wait_for 50 eval "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  DESKTOP_PIDS=()
  [ -n "${DESKTOP_RUNTIME:-}" ] && rm -rf "$DESKTOP_RUNTIME"
  DESKTOP_RUNTIME=""
}
