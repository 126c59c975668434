#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Its working
# folder lies outside the build tree, in the user's data folder
# (${XDG_DATA_HOME:-~/.local/share}/quenvar), so removing the build never
# removes the diary a first start makes there (…/quenvar/velmora) or the
# password kept beside the resource tree. Each run copies the build's
# resource tree and compiled catalogs over the working folder's and leaves
# every other file there alone.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/install-deps.sh"
build="$here/build"
[ -x "$build/src/quenvar" ] || echo "Building Quenvar in $build (the first build takes a few minutes)..."
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target quenvar
work="${XDG_DATA_HOME:-$HOME/.local/share}/quenvar"
mkdir -p "$work/share/quenvar"
cp -R "$build/run/share/quenvar/." "$work/share/quenvar/"
if [ -d "$build/run/velmora" ] && [ ! -e "$work/velmora" ]; then
  echo "A diary made by an earlier run lies in $build/run/velmora: move it to $work to keep it apart from the build."
fi
echo "Working folder (the diary of a first start is velmora in it): $work"
cd "$work"
exec "$build/src/quenvar" "$@"
