# Environment of every Wine call: a private prefix, a private HOME, no debug output, no menu
# builder and no Mono/Gecko installers. Sourced by the scripts.
velkor_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${VELKOR_WINEPREFIX:-$velkor_root/build/wineprefix}
export HOME=${VELKOR_WINEHOME:-$velkor_root/build/winehome}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
export DISPLAY=${DISPLAY:-:99}
mkdir -p "$HOME"
