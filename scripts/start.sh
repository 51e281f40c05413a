#!/usr/bin/env bash
# Starts the controller simulator in the background and the workbench in front; the simulator ends with the workbench.
set -euo pipefail
tree=${1:?usage: start.sh BUILD_TREE}
simulator="$tree/tools/controller-simulator"
if [ -x "$simulator" ]; then
  "$simulator" &
  sim_pid=$!
  trap 'kill $sim_pid 2>/dev/null || true' EXIT
  echo "Controller simulator: TCP and UDP on 127.0.0.2:5000 (choose ETHERNET, address 127.0.0.2)."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the workbench on a virtual X display (xvfb-run)."
  xvfb-run -a "$tree/velantor"
else
  "$tree/velantor"
fi
