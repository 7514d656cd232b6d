#!/usr/bin/env bash
# Makes the screenshots of the user guide (doc/guide/images/) with the program itself, on a demo
# league built at the first start into a scratch folder, and makes them small for the guide.
#   scripts/guide-screenshots.sh [BUILD_DIR]        (default build/; needs zorvex and zorvex_guide_image:
#   cmake --build build --target guide_screenshots builds both and runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=doc/guide/images
data=$(mktemp -d)
raw=$(mktemp -d)
trap 'rm -rf "$data" "$raw"' EXIT
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
# The guide is in English and shows the English window (the Russian guide shows the same images).
zorvex=("$build/zorvex" --data-dir "$data" --today 2026-12-12 --lang en)
small="$build/zorvex_guide_image"

# shot NAME WIDTH [X Y W H] -- ACTIONS: runs the actions, then shoots the window (or the box shown).
shot() {
  local name=$1 width=$2
  shift 2
  local crop=()
  while [ "$1" != "--" ]; do crop+=("$1"); shift; done
  shift
  "${zorvex[@]}" --do "$*; shot $raw/$name.png" >/dev/null
  "$small" "$raw/$name.png" "$out/$name.png" "$width" "${crop[@]}"
}

mkdir -p "$out"
shot topmenu 0 494 0 538 28 -- "tab PageControl1 #0"
shot players 760 -- "tab PageControl1 #0"
shot profile 760 -- "tab PageControl1 #0; dblclick DBGrid1 0; wait 500"
shot teams 760 -- "tab PageControl1 #1"
shot games 760 -- "tab PageControl1 #2"
shot fantasy 760 -- "tab PageControl1 #3; click Button1288"
shot fantasy-teams 760 -- "tab PageControl1 #3; tab sPageControl1 #1; click Button1121; click Button1120"
shot analytics 760 -- "tab PageControl1 #4; click Button100"
shot analytics-teams 760 -- "tab PageControl1 #4; tab AnalyticsPages #1; tab TeamStatsPages #2; click Button12755"
shot analytics-players 760 -- "tab PageControl1 #4; tab AnalyticsPages #2; click Button14"
shot browser 760 -- "tab PageControl1 #5; wait 1500"
shot refresh 0 540 0 492 200 -- "click sButton23"
shot tools 0 640 0 392 530 -- "click sButton22"
du -ch "$out"/*.png | tail -1
