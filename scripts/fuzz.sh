#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the sanitizers into build-fuzz/ and runs each for
# the given number of seconds (default 600), two at a time. Findings are written to build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
"$root/scripts/deps.sh"
command -v clang++ >/dev/null || apt-get install -y --no-install-recommends clang libclang-rt-14-dev
build=$root/build-fuzz
CC=clang CXX=clang++ BUILD_DIR=$build "$root/scripts/build.sh" -DDOV_FUZZ=ON -DDOV_BUILD_BENCH=OFF
mkdir -p "$build/findings"
targets=(${DOV_FUZZ_TARGETS:-level_read level_roundtrip settings palette_file tile_bitmap csv_table picture})
run() {
    local name=$1 corpus=$build/corpus/$1
    mkdir -p "$corpus"
    cp -n "$build/fuzz/seeds/$name"/* "$corpus"/ 2>/dev/null || true
    (cd "$build/findings" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" > "$build/findings/$name.log" 2>&1) || echo "fuzz_$name found something"
    grep -E '^stat::number_of_executed_units' "$build/findings/$name.log" | sed "s/^/$name: /"
}
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    run "${targets[$i]}" &
    if ((i + 1 < ${#targets[@]})); then run "${targets[$((i + 1))]}" & fi
    wait
done
