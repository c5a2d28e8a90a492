#!/usr/bin/env bash
# Builds both builds (Linux with the simulated game, Windows 32-bit plug-ins)
# and runs every test. The Windows libraries are built first: the tests run
# them under emulation too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Every include in src/ points down the layout.
sh .ci/check-includes.sh

# The README's release command: configures and builds the win32 preset and
# packs the release zip (both stripped plug-ins, the sample settings and the
# guide page).
cmake --workflow --preset package
bash .ci/check-asi.sh build/win32
sh .ci/check-package.sh build/win32

cmake --preset linux
cmake --build --preset linux
ctest --preset linux

# The sweep: both .asi files under emulation against the Linux builds through
# every page, hotkey and setting, in a Release tree of its own.
cmake --preset sweep
cmake --build --preset sweep
ctest --preset sweep -j "$(nproc)"
