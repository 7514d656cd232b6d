#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each on its seed corpus. New inputs that reach new code are kept
# in build-fuzz/corpus/<name>; the seeds in fuzz/corpus/<name> are only read (<name> is the
# target without its _fuzz: jet_translator, refresh_page, dbf_reader, feed_file). What a run finds
# (crash-*, leak-*, oom-*, slow-unit-*, timeout-*) is written to build-fuzz/artifacts/<name>/,
# never into the source tree.
#
#   fuzz/run.sh [RUNS [TARGET...]]     RUNS inputs per target (default 100000)
#
# Long runs take a core for hours: run them with nice, one target at a time, e.g.
#   nice -n 19 fuzz/run.sh 10000000 refresh_page_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-100000}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(jet_translator_fuzz refresh_page_fuzz dbf_reader_fuzz feed_file_fuzz)
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz/run.sh: clang++ is needed (apt-get install clang)" >&2
  exit 2
fi
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build-fuzz --target "${targets[@]}"
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/artifacts/$name"
  options=(-artifact_prefix="build-fuzz/artifacts/$name/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "== $target: $runs inputs"
  "build-fuzz/$target" -runs="$runs" -print_final_stats=1 "${options[@]}" "build-fuzz/corpus/$name" "${seeds[@]}"
done
