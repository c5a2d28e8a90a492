#!/bin/sh
# Checks that every include in src/ points down: a file includes only its own
# folder or a lower one. From the bottom up:
#
#   host  common  files  state  catalogues  actions  menu  plugin  d3dfont|hostfont
#
# The two font builds stand side by side and never include each other. One
# exception: the simulated game (host/sim/game.cpp) looks into a plug-in it
# has loaded through plugin/plugin_view.h, the record of where that plug-in's
# state and callbacks live.
#
# Usage: .ci/check-includes.sh   (from anywhere in the tree)
set -u
cd "$(dirname "$0")/.." || exit 2

level() {
    case $1 in
        host) echo 0 ;; common) echo 1 ;; files) echo 2 ;; state) echo 3 ;;
        catalogues) echo 4 ;; actions) echo 5 ;; menu) echo 6 ;; plugin) echo 7 ;;
        d3dfont|hostfont) echo 8 ;;
        *) echo "" ;;
    esac
}

failures=0
for file in $(find src -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sort); do
    from=$(echo "$file" | cut -d/ -f2)
    from_level=$(level "$from")
    if [ -z "$from_level" ]; then
        echo "check-includes: $file: folder '$from' has no place in the layout" >&2
        failures=$((failures + 1))
        continue
    fi
    for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
        case $target in */*) ;; *) continue ;; esac
        to=${target%%/*}
        to_level=$(level "$to")
        [ -n "$to_level" ] || continue
        [ "$to" = "$from" ] && continue
        [ "$file" = src/host/sim/game.cpp ] && [ "$target" = plugin/plugin_view.h ] && continue
        if [ "$to_level" -ge "$from_level" ]; then
            echo "check-includes: $file includes $target, which is not below $from/" >&2
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ] || { echo "check-includes: $failures include(s) point up or sideways" >&2; exit 1; }
echo "check-includes: every include points down"
