#!/usr/bin/env bash
# Sets up, builds and runs every test: the whole project, then the non-GUI parts once more
# with AddressSanitizer and UndefinedBehaviorSanitizer (and the fuzzer, when clang is there).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
# A compiler cache, where the machine has one, spares the rebuild of unchanged sources.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLENTA_WERROR=ON "${launcher[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

sanitizer_options=(-DVORLENTA_WERROR=ON -DVORLENTA_GUI=OFF -DVORLENTA_SANITIZE=ON -DVORLENTA_BENCHMARKS=OFF)
if command -v clang++ >/dev/null; then
  sanitizer_options+=(-DCMAKE_CXX_COMPILER=clang++ -DVORLENTA_FUZZ=ON)
fi
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug "${sanitizer_options[@]}" "${launcher[@]}"
cmake --build build-sanitizers -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitizers --output-on-failure -j "$jobs"
