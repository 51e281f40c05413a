#!/usr/bin/env bash
# Configures and builds one build tree: "test" (sanitizers, tests, benchmarks), "run" (the program and its simulator)
# or "gcc" (the test tree built with GCC).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: build.sh test|run|gcc}
case "$kind" in
  test|gcc) flags=(-DCMAKE_BUILD_TYPE=Debug -DWORKBENCH_SANITIZE=ON -DWORKBENCH_TESTS=ON) ;;
  run)      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORKBENCH_SANITIZE=OFF -DWORKBENCH_TESTS=OFF) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
# clang builds the test and run trees: the fuzz targets need libFuzzer, and one compiler keeps the warnings the same.
# The gcc tree keeps the code portable: GCC orders unsequenced operands differently and warns about other things.
compiler=clang++
if [ "$kind" = gcc ]; then
  compiler=g++
fi
if [ ! -f "build/$kind/build.ninja" ]; then
  cmake -S . -B "build/$kind" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" "${flags[@]}"
fi
cmake --build "build/$kind" -j "$(nproc)"
