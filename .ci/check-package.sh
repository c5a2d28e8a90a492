#!/bin/sh
# Checks the release zip: both plug-ins, stripped of their symbols, the sample
# settings file and the player's guide, all at the top level. The guide is an
# HTML page made from docs/players.md: every heading of the Markdown guide is
# in it, and neither a developer's comment nor raw Markdown is. The sample
# settings file ends every line with CRLF, as the plug-in writes its own files
# (an old Notepad shows a file of bare line feeds as one line).
#
# Usage: .ci/check-package.sh [build directory]   (default: build/win32)
set -eu

build_dir=${1:-build/win32}
zip=$build_dir/Orvex.zip
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

[ -f "$zip" ] || { echo "check-package: $zip missing" >&2; exit 1; }
names=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
expected=$(printf '%s\n' Orvex.asi Orvex.ini OrvexHostFont.asi players.html)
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
python3 - "$tmp/Orvex.ini" <<'PY' || exit 1
import sys
text = open(sys.argv[1], "rb").read()
lines = text.split(b"\r\n")
if not text.endswith(b"\r\n") or any(b"\n" in line or b"\r" in line for line in lines):
    print("check-package: Orvex.ini in the package has a line that does not end with CRLF", file=sys.stderr)
    sys.exit(1)
PY
guide_md=$(dirname "$0")/../docs/players.md
python3 - "$tmp/players.html" "$guide_md" <<'PY' || exit 1
import html, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
guide = re.sub(r"^```.*?^```", "", open(sys.argv[2], encoding="utf-8").read(), flags=re.S | re.M)
faults = []
if not page.startswith("<!DOCTYPE html>"):
    faults.append("is no HTML page")
if "<!--" in page:
    faults.append("holds a comment")
if re.search(r"^\s*\|?\s*-{3,}\s*\|", page, re.M) or re.search(r"^#+ ", page, re.M) or "**" in page:
    faults.append("holds raw Markdown")
headings = [h for h in re.findall(r"^#{1,6} +(.*)$", guide, re.M)]
shown = [html.unescape(re.sub(r"<[^>]+>", "", h)) for h in re.findall(r"<h[1-6][^>]*>(.*?)</h[1-6]>", page)]
plain = [h.replace("`", "").replace("**", "") for h in headings]
if plain != shown:
    faults.append("headings differ from docs/players.md: %s" % sorted(set(plain) ^ set(shown)))
ids = set(re.findall(r'<h[1-6] id="([^"]*)"', page))
for target in re.findall(r'<a href="#([^"]*)"', page):
    if target not in ids:
        faults.append("links to a heading it lacks: #" + target)
for fault in faults:
    print("check-package: players.html " + fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
echo "check-package: $zip holds both stripped plug-ins, the sample settings and the guide page"
