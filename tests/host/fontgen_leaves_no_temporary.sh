#!/usr/bin/env bash
# The font generator either writes its whole atlas or leaves the folder as it
# was: a folder at the output's name makes the final rename fail after the
# atlas was written beside it.
set -u
fontgen=$1 font=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/atlas.inc"
if "$fontgen" "$dir/atlas.inc" "$font" 13 8 2>/dev/null; then
    echo "a folder at the output's name was reported as written" >&2
    exit 1
fi
left=$(ls -A "$dir")
[ "$left" = "atlas.inc" ] || { echo "left behind: $left" >&2; exit 1; }
rmdir "$dir/atlas.inc"
"$fontgen" "$dir/atlas.inc" "$font" 13 8 || { echo "the atlas was not written" >&2; exit 1; }
left=$(ls -A "$dir")
[ "$left" = "atlas.inc" ] || { echo "left behind: $left" >&2; exit 1; }
grep -q '^const kvo::host::HostFontFace kFontFaces\[1\]' "$dir/atlas.inc" || { echo "the atlas is incomplete" >&2; exit 1; }
