#!/usr/bin/env bash
# Sets up, builds, lays out the program folder and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the program, the reader program it starts and the databases of its
# folder: the tests are built by test.sh.
cmake --build "$root/build" --target sinav zimbar program_folder
exec "$root/build/program/sinav" "$@"
