#!/bin/sh
# Builds the course-file fuzzer with libFuzzer and the sanitizers and runs it.
# Usage: bench/run_fuzz.sh [seconds]   (default 60)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${FUZZ_OUT:-/tmp/fuzz_course}
secs=${1:-60}
mkdir -p "$out/corpus"
src=$here/src
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" \
    "$here/bench/fuzz_course.cpp" \
    "$src/data/CourseFile.cpp" \
    "$src/framework/CTextFileReader.cpp" \
    "$src/framework/CString.cpp" \
    "$src/framework/CPtrArray.cpp" \
    "$src/framework/RunTime.cpp" \
    "$src/framework/CodePage1253.cpp" \
    "$src/framework/ResourceTable.cpp" \
    "$src/framework/FileIO.cpp" \
    -o "$out/fuzz_course"
# Seeds: a few course lines.
printf '3#1#abc def#0\n0#1#text#5\r\n2#0#asdf#20\n1##0##abc##7\n' > "$out/corpus/seed1"
printf '1#1#abc\n\x1a2#1#x#1\n' > "$out/corpus/seed2"
exec "$out/fuzz_course" -max_total_time="$secs" -max_len=4096 "$out/corpus"
