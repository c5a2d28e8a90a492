#!/bin/sh
# Checks the release zip: both plug-ins, stripped of their symbols, the sample
# settings file and the player's guide, all at the top level.
#
# Usage: .ci/check-package.sh [build directory]   (default: build/win32)
set -eu

build_dir=${1:-build/win32}
zip=$build_dir/Orvex.zip
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

[ -f "$zip" ] || { echo "check-package: $zip missing" >&2; exit 1; }
names=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
expected=$(printf '%s\n' Orvex.asi Orvex.ini OrvexHostFont.asi players.md)
if [ "$names" != "$expected" ]; then
    echo "check-package: $zip holds:" >&2
    echo "$names" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$tmp"
for asi in Orvex.asi OrvexHostFont.asi; do
    if "$objdump" -t "$tmp/$asi" | grep -q '^\[ *[0-9]'; then
        echo "check-package: $asi in the package still has symbols" >&2
        exit 1
    fi
done
echo "check-package: $zip holds both stripped plug-ins, the sample settings and the guide"
