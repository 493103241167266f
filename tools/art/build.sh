#!/bin/sh
# Builds every PNG under assets/ from the vector sources in this folder.
# Needs /usr/bin/python3 and rsvg-convert (Debian package librsvg2-bin). Pass module
# names (characters items world ui effects) to rebuild only those.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$here/out"
/usr/bin/python3 "$here/gen.py" "$@"
/usr/bin/python3 "$here/render.py"
