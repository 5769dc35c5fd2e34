#!/usr/bin/env bash
# Installs what is missing, then checks the tree as CI does: the formatting, then the dev build
# and every test, then the same under the address and undefined-behaviour sanitizers.
# PRESETS="dev" (any of dev, asan, release) runs only those builds; JOBS sets the parallelism.
# Without a compiler cache the run costs about 6,100 CPU-seconds (both builds and both suites);
# at 15 jobs on an idle machine that is about 10 minutes of wall time. CI stops it after 30.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"
read -r -a presets <<<"${PRESETS:-${PRESET:-dev asan}}"

scripts/check-format.sh
for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs" --output-on-failure --timeout 600
done
scripts/fuzz.sh
