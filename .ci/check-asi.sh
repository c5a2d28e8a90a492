#!/bin/sh
# Checks the two Windows plug-in libraries: 32-bit, no exported function, no
# mingw runtime DLL among their imports, d3dx9_43.dll imported by Orvex.asi
# and by OrvexHostFont.asi not, and neither larger than 600 KiB. Each is about
# 576 KiB, of which the static C and C++ run time takes some 200 and the
# packed object catalogue 80; a library that grows past the limit has most
# likely pulled in more of the C++ library: the iostreams and locales add
# some 800 KiB, std::filesystem 100, the floating-point std::to_chars 180,
# std::from_chars 40 and the default terminate handler, with its demangler,
# 45.
#
# Usage: .ci/check-asi.sh [build directory]   (default: build/win32)
set -u

build_dir=${1:-build/win32}
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
failures=0
max_bytes=$((600 * 1024))

fail() {
    echo "check-asi: $1" >&2
    failures=$((failures + 1))
}

# check <file> <d3dx9 wanted: yes|no>
check() {
    file=$build_dir/$1
    if [ ! -f "$file" ]; then
        fail "$file: missing"
        return
    fi
    if ! dump=$("$objdump" -p "$file" 2>&1); then
        fail "$file: objdump failed: $dump"
        return
    fi

    echo "$dump" | grep -q 'file format pei-i386' || fail "$file: not a 32-bit x86 PE file"

    bytes=$(wc -c < "$file" | tr -d ' ')
    echo "$1: $bytes bytes"
    [ "$bytes" -le "$max_bytes" ] || fail "$file: $bytes bytes, more than $max_bytes"

    # An export directory may be present as long as it lists nothing.
    # The counts are hexadecimal, one for addresses and one for names.
    exports=$(echo "$dump" | awk '
        /^Number in:/ { counting = 1; next }
        counting && /Export Address Table|Name Pointer\/Ordinal\] Table/ {
            n = 0; digits = tolower($NF)
            for (i = 1; i <= length(digits); i++) n = n * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
            if (n > most) most = n
        }
        counting && /Name Pointer\/Ordinal\] Table/ { counting = 0 }
        END { print most + 0 }')
    [ "$exports" -eq 0 ] || fail "$file: exports $exports entries (want none)"

    imports=$(echo "$dump" | sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' | tr '[:upper:]' '[:lower:]')
    # shellcheck disable=SC2086 # unquoted on purpose: one line, names joined by spaces
    echo "$1 imports:" $imports

    for dll in $imports; do
        case $dll in
            lib*.dll) fail "$file: imports the mingw runtime DLL $dll (link it statically)" ;;
        esac
    done

    has_d3dx9=no
    for dll in $imports; do
        [ "$dll" = d3dx9_43.dll ] && has_d3dx9=yes
    done
    if [ "$2" = yes ] && [ "$has_d3dx9" = no ]; then
        fail "$file: does not import d3dx9_43.dll"
    fi
    if [ "$2" = no ]; then
        for dll in $imports; do
            case $dll in
                d3dx*) fail "$file: imports the Direct3D extension library $dll" ;;
            esac
        done
    fi
}

check Orvex.asi yes
check OrvexHostFont.asi no

if [ "$failures" -ne 0 ]; then
    echo "check-asi: $failures check(s) failed" >&2
    exit 1
fi
echo "check-asi: both plug-in libraries pass"
