#!/bin/sh
# Builds the ini fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time on a copy of the
# seed corpus. Exits non-zero when the build fails or the fuzzer finds a crash.
#
#   fuzz/run.sh SECONDS
set -eu

seconds=${1:?usage: fuzz/run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${ORVEX_FUZZ_OUT:-$root/build/fuzz}
cxx=${CLANGXX:-clang++}

mkdir -p "$out/corpus" "$out/artifacts"
"$cxx" -std=c++20 -g -O1 -Wall -Wextra -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root/src" \
    "$here/ini_fuzz.cpp" "$root/src/host/standalone/data_directory.cpp" "$root/src/core/ini_file.cpp" "$root/src/host/sim/file_system.cpp" \
    -o "$out/ini_fuzz"

# New inputs go to the copy; the seeds in the tree stay as they are.
cp "$here"/corpus/* "$out/corpus/"
exec "$out/ini_fuzz" "$out/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$out/artifacts/" -print_final_stats=1
