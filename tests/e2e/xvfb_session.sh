# Sourced by the end-to-end tests and bench/run.sh: a scratch folder ($work) and the processes in
# $pids are removed and ended on exit (KEEP_E2E=1 keeps the folder), and start_display FIRST
# starts an Xvfb display of our own, the first free one from FIRST on, and exports DISPLAY.
# usage: source xvfb_session.sh NAME
work=$(mktemp -d "/tmp/$1-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -z "${KEEP_E2E:-}" ]; then rm -rf "$work"; else echo "kept $work"; fi
}
trap cleanup EXIT

start_display() {
  local d=$1
  while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
  Xvfb ":$d" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$d"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
}
