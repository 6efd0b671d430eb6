#!/usr/bin/env bash
# Installs what the browser build needs from Debian's packages (the game's own build tools
# first). With "--test", also the browser its test drives. Does nothing when all is there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
packages=(emscripten binaryen dpkg-dev python3)
[ "${1:-}" = "--test" ] && packages+=(chromium chromium-driver)
exec "$here/../tools/install-deps.sh" "${packages[@]}"
