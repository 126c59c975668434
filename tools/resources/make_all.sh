#!/bin/sh
# Regenerates every picture of share/quenvar/, the page designs and
# share/quenvar/RESOURCES.txt.  The results are committed; the build
# does not need these tools.
#
# Needs (Debian): python3-pil librsvg2-bin imagemagick tango-icon-theme,
# and the Twemoji SVG files from npm (@twemoji/svg 15.0.0), fetched into a
# temporary folder unless TWEMOJI_SVG names a folder that holds them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3   # Debian's python3, which has python3-pil

if [ -z "${TWEMOJI_SVG:-}" ]; then
    npm_dir=$(mktemp -d)
    trap 'rm -rf "$npm_dir"' EXIT
    (cd "$npm_dir" && npm install --silent --no-audit --no-fund @twemoji/svg@15.0.0 >/dev/null)
    TWEMOJI_SVG=$npm_dir/node_modules/@twemoji/svg
fi

cd "$here"
"$python" weather.py
"$python" moon.py
"$python" emoji.py "$TWEMOJI_SVG"
"$python" designs.py
"$python" toolbar.py
"$python" resources_list.py
echo "resources written under $(cd ../../share/quenvar && pwd)"
