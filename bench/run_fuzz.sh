#!/bin/sh
# Builds a fuzzer with libFuzzer and the sanitizers and runs it.
# Usage: bench/run_fuzz.sh [seconds] [course|register]   (default 60, course)
#   course    the course-file reader alone
#   register  the player register as a start uses it: the document reads it,
#             the ranking and the player dialog show it (offscreen), the
#             document saves it; the whole program is built with the
#             sanitizers in its own tree ($FUZZ_OUT/build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-60}
target=${2:-course}
src=$here/src

if [ "$target" = register ]; then
    out=${FUZZ_OUT:-/tmp/fuzz_register}
    mkdir -p "$out/corpus"
    san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
    cmake -S "$here/bench/stress" -B "$out/build" -G Ninja -DFAULTS_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" >/dev/null
    cmake --build "$out/build" --target fuzz_register
    # Seeds: no register, an empty full one, one player, a full register
    # followed by a stored slot and a typed name.
    : > "$out/corpus/empty"
    head -c 10000 /dev/zero > "$out/corpus/zero"
    { printf 'Nikos'; head -c 25 /dev/zero; printf 'P\000<\000\001\000\002\000\005\000'; } > "$out/corpus/one"
    { i=0; while [ $i -lt 250 ]; do printf 'player%03d' $i; head -c 21 /dev/zero
        printf 'P\000<\000\000\000\000\000\007\000'; i=$((i + 1)); done
      printf '\003\000Player017'; } > "$out/corpus/full"
    export QT_QPA_PLATFORM=offscreen
    export XDG_CONFIG_HOME="$out/config"
    mkdir -p "$XDG_CONFIG_HOME"
    export LSAN_OPTIONS="suppressions=$here/bench/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    cd "$out"
    exec "$out/build/fuzz_register" -max_total_time="$secs" -max_len=12000 -len_control=0 -print_final_stats=1 "$out/corpus"
fi

out=${FUZZ_OUT:-/tmp/fuzz_course}
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" \
    "$here/bench/fuzz_course.cpp" \
    "$src/data/CourseFile.cpp" \
    "$src/framework/runtime/CTextFileReader.cpp" \
    "$src/framework/runtime/CString.cpp" \
    "$src/framework/runtime/CPtrArray.cpp" \
    "$src/framework/runtime/RunTime.cpp" \
    "$src/framework/runtime/CodePage1253.cpp" \
    "$src/framework/runtime/ResourceTable.cpp" \
    "$src/framework/runtime/FileIO.cpp" \
    -o "$out/fuzz_course"
# Seeds: a few course lines.
printf '3#1#abc def#0\n0#1#text#5\r\n2#0#asdf#20\n1##0##abc##7\n' > "$out/corpus/seed1"
printf '1#1#abc\n\x1a2#1#x#1\n' > "$out/corpus/seed2"
exec "$out/fuzz_course" -max_total_time="$secs" -max_len=4096 "$out/corpus"
