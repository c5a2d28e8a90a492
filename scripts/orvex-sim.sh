#!/usr/bin/env bash
# Builds the Linux build and runs orvex-sim with the given options
# (default: open the menu with F7 and print what the game saw). Relative
# paths among the options mean paths from the caller's directory.
set -euo pipefail
export ORVEX_SIM_CWD="${ORVEX_SIM_CWD:-$PWD}"
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
cmake --preset linux >&2
cmake --build --preset linux --target orvex-sim >&2

if [ $# -eq 0 ]; then set -- --keys "F7"; fi
exec ./build/linux/orvex-sim "$@"
