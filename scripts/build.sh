#!/usr/bin/env bash
# Configures and builds one build tree: "test" (sanitizers, tests, benchmarks) or "run" (the program and its simulator).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: build.sh test|run}
case "$kind" in
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DWORKBENCH_SANITIZE=ON -DWORKBENCH_TESTS=ON) ;;
  run)  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORKBENCH_SANITIZE=OFF -DWORKBENCH_TESTS=OFF) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
# clang builds both trees: the fuzz targets need libFuzzer, and one compiler keeps the warnings the same.
if [ ! -f "build/$kind/build.ninja" ]; then
  cmake -S . -B "build/$kind" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${flags[@]}"
fi
cmake --build "build/$kind" -j "$(nproc)"
