#!/usr/bin/env bash
# Builds the unit and window tests with ThreadSanitizer and runs them (not part of .ci/run: the build and
# the run take long on two cores). The end-to-end tests, which start programs under a window system, are
# left out. Extra arguments go to ctest (-R NAME, for one test).
# Usage: scripts/tsan.sh [ctest arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
cd "$here"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
# Qt itself is not built with ThreadSanitizer: what only its own code does is not ours to report.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$here/scripts/tsan.supp}
ctest --preset tsan -j "$(nproc)" -E '^(e2e_|install_prefix$)' "$@"
