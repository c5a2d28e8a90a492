#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time on a copy of
# its seed corpus. Exits non-zero when a build fails or a fuzzer finds a crash.
# The targets work in memory; nothing is written to disk but the corpus.
#
#   fuzz/run.sh SECONDS [TARGET...]
#       targets: ini number teleports objects recordings hud; default all
#
# ORVEX_FUZZ_FLAGS adds libFuzzer flags (for example "-runs=10000000" to stop
# after that many executions); ORVEX_FUZZ_OUT moves the build and corpus copies.
set -eu

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${ORVEX_FUZZ_OUT:-$root/build/fuzz}
cxx=${CLANGXX:-clang++}
targets=${*:-ini number teleports objects recordings hud}

files="$root/src/files/safe_save.cpp $root/src/host/sim/file_system.cpp $root/src/host/standalone/data_directory.cpp"
sources_ini="$root/src/files/ini_file.cpp $root/src/files/ini_text.cpp $root/src/files/whole_file_writer.cpp $files"
sources_number="$root/src/files/number_text.cpp"
sources_teleports="$root/src/actions/saved_teleports_file.cpp $sources_ini"
sources_objects="$root/src/actions/objects_table.cpp $sources_number $sources_ini"
sources_hud="$root/src/actions/hud_colors_file.cpp $sources_number $sources_ini"
sources_recordings="$root/src/actions/recordings_file.cpp $root/src/state/recorder_state.cpp
    $root/src/files/ini_stream.cpp $sources_number $sources_ini"

# Freed memory stays with the process: on a busy machine, handing it back to
# the system can stall one input for many seconds and read as a hang.
export ASAN_OPTIONS="${ASAN_OPTIONS:-allocator_release_to_os_interval_ms=-1}"

for target in $targets; do
    eval "sources=\$sources_$target"
    mkdir -p "$out/$target/corpus" "$out/$target/artifacts"
    # shellcheck disable=SC2086
    "$cxx" -std=c++20 -g -O1 -Wall -Wextra -Werror \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I"$root/src" "$here/${target}_fuzz.cpp" $sources -o "$out/$target/fuzz"
    # New inputs go to the copy; the seeds in the tree stay as they are.
    cp "$here/corpus/$target"/* "$out/$target/corpus/"
    # shellcheck disable=SC2086
    "$out/$target/fuzz" "$out/$target/corpus" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$out/$target/artifacts/" -print_final_stats=1 ${ORVEX_FUZZ_FLAGS:-}
done
