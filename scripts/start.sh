#!/usr/bin/env bash
# Starts the controller simulator in the background and the workbench in front; the simulator ends with the workbench.
# The run keeps its settings in a documents folder of its own (BUILD_TREE/documents unless VELANTOR_DOCUMENTS names
# one); a first start gets settings that point the interface at the simulator, so one press of CONNECT reaches it.
set -euo pipefail
tree=$(cd "${1:?usage: start.sh BUILD_TREE}" && pwd)
export VELANTOR_DOCUMENTS=${VELANTOR_DOCUMENTS:-$tree/documents}
settings="$VELANTOR_DOCUMENTS/Ormix-Zuridizoda/Intern/registration.ini"
simulator="$tree/tools/controller-simulator"
if [ -x "$simulator" ]; then
  log="$tree/controller-simulator.log"
  "$simulator" >"$log" 2>&1 &
  sim_pid=$!
  trap 'kill $sim_pid 2>/dev/null || true' EXIT
  # The simulator names its serial pseudo-terminal once it listens. A link of fixed name points at it, so the
  # settings hold a path that stays right from run to run.
  pty=
  for _ in $(seq 50); do
    pty=$(sed -n 's/^Controller simulator: serial line on \(.*\) (.*)$/\1/p' "$log")
    if [ -n "$pty" ] || ! kill -0 "$sim_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  cat "$log"
  tty_link="$tree/simulator-tty"
  extra_ports=
  if [ -n "$pty" ]; then
    ln -sfn "$pty" "$tty_link"
    extra_ports=$tty_link
    echo "Controller simulator: its serial line is also listed as $tty_link."
  fi
  if [ ! -e "$settings" ]; then
    mkdir -p "$(dirname "$settings")"
    printf '[SETTING]\r\nPORT=ETHERNET\r\ntxtEthernetIPAddress=127.0.0.2\r\ntxtEthernetPort=5000\r\nProtokoll=TCP\r\nExtraPorts=%s\r\n' \
      "$extra_ports" >"$settings"
    echo "First start: the interface is set to the simulator (ETHERNET, 127.0.0.2, port 5000, TCP) in $settings."
  fi
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the workbench on a virtual X display (xvfb-run)."
  xvfb-run -a "$tree/velantor"
else
  "$tree/velantor"
fi
