#!/usr/bin/env bash
# Installs what the browser build needs from Debian's packages (the game's own build tools
# first). With "--test", also the browser its test drives. Does nothing when all is there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../tools/install-deps.sh"

packages=(emscripten binaryen dpkg-dev python3)
[ "${1:-}" = "--test" ] && packages+=(chromium chromium-driver)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
