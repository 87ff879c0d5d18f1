#!/usr/bin/env bash
# Sets up, builds and runs every test: once in an optimised build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSINAV_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" -j "$jobs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt and fontconfig keep caches for the life of the process; leak checking is
# for our own libraries, the main window's and the kit's tests run without it. The road under an X
# server ran in the optimised build above; here it would only be slower.
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-sanitize" -j "$jobs" --output-on-failure -E '^(app|kit)\.' -LE road
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$root/build-sanitize" -j "$jobs" --output-on-failure -R '^(app|kit)\.'
