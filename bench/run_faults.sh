#!/bin/sh
# Fault runs by hand (not part of CI): a million keys on the real typing
# form under LeakSanitizer, then both fuzzers.
# Usage: bench/run_faults.sh [keys] [fuzz seconds]   (default 1000000, 60)
# Environment:
#   FAULTS_OUT   work directory (default /tmp/tutor-faults)
#   STRESS_JOBS  the keys split over this many forms run side by side, each
#                in its own directory (default 1: one form takes every key)
#   STRESS_SEED  first random seed (default 1)
#   SKIP_STRESS, SKIP_FUZZ  set to 1 to leave that part out
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
keys=${1:-1000000}
secs=${2:-60}
out=${FAULTS_OUT:-/tmp/tutor-faults}
jobs=${STRESS_JOBS:-1}
seed=${STRESS_SEED:-1}
supp=$here/bench/lsan.supp
status=0
mkdir -p "$out"

if [ "${SKIP_STRESS:-0}" != 1 ]; then
    cmake -S "$here/bench/stress" -B "$out/leak" -G Ninja -DFAULTS_FUZZ=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="-fsanitize=leak -fno-omit-frame-pointer" \
        -DCMAKE_CXX_FLAGS="-fsanitize=leak -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=leak" >/dev/null
    cmake --build "$out/leak" --target stress_keys
    per=$(( (keys + jobs - 1) / jobs ))
    i=0
    pids=
    while [ $i -lt "$jobs" ]; do
        # Each form has its own course, register and profile.
        d=$out/stress-$i
        mkdir -p "$d/config"
        cp "$out/leak/stress_keys" "$d/stress_keys"
        ( cd "$d" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$d/config" \
            LSAN_OPTIONS="suppressions=$supp:print_suppressions=1" \
            ./stress_keys "$per" $((seed + i)) > "$d/log" 2>&1; echo $? > "$d/rc" ) &
        pids="$pids $!"
        i=$((i + 1))
    done
    for p in $pids; do wait "$p" || true; done
    i=0
    while [ $i -lt "$jobs" ]; do
        d=$out/stress-$i
        echo "== stress_keys $i (seed $((seed + i)), exit $(cat "$d/rc"))"
        grep -E '^stress_keys|^  |leak|SUMMARY|count +bytes|^ +[0-9]+ +[0-9]+ ' "$d/log" || true
        [ "$(cat "$d/rc")" = 0 ] || status=1
        i=$((i + 1))
    done
fi

if [ "${SKIP_FUZZ:-0}" != 1 ]; then
    echo "== fuzz_register, $secs s"
    FUZZ_OUT=$out/fuzz_register "$here/bench/run_fuzz.sh" "$secs" register > "$out/fuzz_register.log" 2>&1 || status=1
    grep -E '^Done|stat::number_of_executed_units|ERROR|SUMMARY|crash-|leak-' "$out/fuzz_register.log" || true
    echo "== fuzz_course, $secs s"
    FUZZ_OUT=$out/fuzz_course "$here/bench/run_fuzz.sh" "$secs" course > "$out/fuzz_course.log" 2>&1 || status=1
    grep -E '^Done|ERROR|SUMMARY|crash-|leak-' "$out/fuzz_course.log" || true
fi
[ $status = 0 ] && echo "== no faults" || echo "== FAULTS: see the logs in $out"
exit $status
