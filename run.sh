#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo leagues when the data root has none,
# serves their pages (refresh pages, portal, team pages, portraits, fantasy site) on 127.0.0.1:8765
# and starts the program.
# Options are passed to the program (e.g. ./run.sh --league WNBA); --data-dir DIR picks the data root.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/zorvex"
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[$i]}" = "--data-dir" ] && [ $((i + 1)) -lt ${#args[@]} ]; then data_dir="${args[$((i + 1))]}"; fi
done

if ! ls "$data_dir"/Data\ \[*\]/league.sqlite >/dev/null 2>&1; then
  echo "Creating the demo leagues in $data_dir"
  build/zorvex-league demo --data-dir "$data_dir"
fi

server_pid=""
if [ -d "$data_dir/pages" ]; then
  python3 -m http.server --bind 127.0.0.1 8765 --directory "$data_dir/pages" >/dev/null 2>&1 &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
fi

has_data_dir=0
for a in "$@"; do [ "$a" = "--data-dir" ] && has_data_dir=1; done
if [ $has_data_dir -eq 1 ]; then
  build/zorvex "$@"
else
  build/zorvex --data-dir "$data_dir" "$@"
fi
