# Sourced by the scripts that start the game in a real X server.
# start_xserver PROBE WIDTH HEIGHT: starts an Xvfb of our own on a free display
# (one whose lock file names our Xvfb and that answers, so runs side by side
# never share a server), exports DISPLAY and sets XSERVER_PID.
start_xserver() {
  local probe=$1 width=$2 height=$3 n
  XSERVER_PID=""
  for n in $(shuf -i 100-400 -n 40); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: short visits of the probe must not make the server reset under the game.
    Xvfb ":$n" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    XSERVER_PID=$!
    for _ in $(seq 50); do
      kill -0 "$XSERVER_PID" 2>/dev/null || break
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")" = "$XSERVER_PID" ] && DISPLAY=":$n" "$probe" list >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$XSERVER_PID" 2>/dev/null || true
    wait "$XSERVER_PID" 2>/dev/null || true
    XSERVER_PID=""
  done
  return 1
}

# stop_game_and_xserver: for the EXIT trap; ends the game ($game, when set)
# and our X server.
stop_game_and_xserver() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${XSERVER_PID:-}" ] && kill "$XSERVER_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}

# wait_for_game_exit TENTHS: waits up to TENTHS tenths of a second for the game
# ($game) to end and sets game_rc to its exit code, or to "running" if it has
# not ended. (Not for $(...): only this shell can wait for its game.)
wait_for_game_exit() {
  local tenths=$1
  for _ in $(seq "$tenths"); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then game_rc=running; return; fi
  game_rc=0; wait "$game" || game_rc=$?
  game=""
}
