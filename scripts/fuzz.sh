#!/usr/bin/env bash
# Builds the harnesses of the fuzz preset (clang, libFuzzer, address and undefined-behaviour
# sanitizers; only what they need, so CI stays within its time: `cmake --build --preset fuzz`
# builds the whole tree with clang) and runs every harness for a fixed time on its seed corpus. A crash, a failed check, a leak or an input that takes more
# than FUZZ_INPUT_TIMEOUT seconds (default 30) fails the run; the input is kept under
# build/fuzz/fuzz-run/findings.
#   FUZZ_SECONDS        seconds per harness (default 15)
#   FUZZ_JOBS           harnesses run at once (default 4)
#   FUZZ_HARNESSES      which ones (default all)
#   JOBS                build parallelism (default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-15}"
jobs="${FUZZ_JOBS:-4}"
timeout="${FUZZ_INPUT_TIMEOUT:-30}"
all="save_file save_json progress_file ini content json_utility json_reader base64 cipher"
harnesses="${FUZZ_HARNESSES:-$all}"

cmake --preset fuzz >/dev/null
targets=(fuzz_seeds)
for name in $harnesses; do targets+=("fuzz_$name"); done
cmake --build --preset fuzz -j"${JOBS:-$(nproc)}" --target "${targets[@]}"

build=build/fuzz
work="$build/fuzz-run"
rm -rf "$work/seeds" "$work/logs" "$work/findings"
mkdir -p "$work/logs" "$work/findings"
"$build/fuzz/fuzz_seeds" "$work/seeds" >/dev/null

run_one() {
    local name="$1" dict=()
    case "$name" in
        ini) dict=(-dict=fuzz/ini.dict) ;;
        save_json | progress_file | content | json_utility | json_reader) dict=(-dict=fuzz/json.dict) ;;
    esac
    mkdir -p "$work/corpus/$name"
    cp -n "$work/seeds/$name"/* "$work/corpus/$name/" 2>/dev/null || true
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1 \
        "${dict[@]}" -artifact_prefix="$work/findings/$name-" "$work/corpus/$name" \
        >"$work/logs/$name.log" 2>&1
}
export -f run_one
export build work seconds timeout

failed=0
# shellcheck disable=SC2086
printf '%s\n' $harnesses | xargs -P "$jobs" -I{} bash -c 'run_one {}' || failed=1
for name in $harnesses; do
    log="$work/logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if grep -qE "^==[0-9]+==ERROR|^SUMMARY: |fuzz check failed|runtime error:|ALARM: working on" "$log" \
        || [ -z "$runs" ]; then
        echo "fuzz $name: FAILED (log: $log)"
        tail -n 40 "$log"
        failed=1
    else
        echo "fuzz $name: ${runs} runs in ${seconds}s, no findings"
    fi
done
exit "$failed"
