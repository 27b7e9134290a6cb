#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the whole program
# (widget tests on Qt's offscreen platform), then the date toolkit's tests and the soak test of
# the whole window again under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer, and the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

# The default build's optimisation without its debug information: a third less to compile and link
# on a small machine, the same code under test.
cmake -S . -B build -G Ninja -DQUILLORY_WERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --timeout 300 -j2

# Of the window's tests only the soak test is built here: it drives the real window through
# every kind of event the user makes.
cmake -S . -B build-sanitize -G Ninja -DQUILLORY_TOOLKIT_ONLY=OFF -DQUILLORY_SOAK_ONLY=ON -DQUILLORY_SANITIZE=ON \
  -DQUILLORY_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j2

# The fuzz targets (clang): each replays its corpus and fuzzes on for a few seconds.
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure --timeout 120 -j2
