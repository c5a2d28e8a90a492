#!/usr/bin/env bash
# Builds both builds (Linux with the simulated game, Windows 32-bit plug-ins)
# and runs every test. The Windows libraries are built first: the tests run
# them under emulation too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset win32
cmake --build --preset win32
bash .ci/check-asi.sh build/win32

# The release zip: both stripped plug-ins, the sample settings and the guide.
cmake --build --preset win32 --target package
sh .ci/check-package.sh build/win32

cmake --preset linux
cmake --build --preset linux
ctest --preset linux
