#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (clang and its runtime
# libraries build the fuzz targets), and any further packages named as arguments. Does
# nothing when everything is already there; otherwise needs root (or sudo).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libbox2d-dev libopusfile-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  dpkg-dev desktop-file-utils appstream lintian  # the Debian package and its check
  librsvg2-bin  # the icons
)
if [ -f "$here/install-content-deps.txt" ]; then
  while read -r p; do
    p="${p%%#*}"; p="$(echo "$p" | tr -d '[:space:]')"
    [ -n "$p" ] && packages+=("$p")
  done < "$here/install-content-deps.txt"
fi

# Fonts for the tests' fallback text.
packages+=(fonts-dejavu-core)
packages+=("$@")

# Node.js and npm may come from outside Debian's packages; take Debian's only when absent.
filtered=()
for p in "${packages[@]}"; do
  case "$p" in
    nodejs) command -v node > /dev/null 2>&1 || filtered+=("$p") ;;
    npm) command -v npm > /dev/null 2>&1 || filtered+=("$p") ;;
    *) filtered+=("$p") ;;
  esac
done
command -v npm > /dev/null 2>&1 || filtered+=(npm)
packages=("${filtered[@]}")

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
