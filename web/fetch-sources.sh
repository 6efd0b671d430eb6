#!/usr/bin/env bash
# Fetches Debian's source packages of the libraries the browser build needs into DIR/src,
# with apt's configuration kept private to DIR/apt (the machine's apt sources stay as they
# are). A package already unpacked is not fetched again.
#   web/fetch-sources.sh DIR PACKAGE...
set -euo pipefail
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
apt_dir="$dir/apt"
src_dir="$dir/src"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" \
         "$apt_dir/preferences.d" "$src_dir"

missing=()
for p in "$@"; do
  [ -f "$src_dir/$p.dir" ] && [ -d "$src_dir/$(cat "$src_dir/$p.dir")" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command -v dpkg-source > /dev/null || { echo "dpkg-source not found: apt-get install dpkg-dev" >&2; exit 1; }

# The source lines mirror the machine's own Debian archives.
list="$apt_dir/sources.list"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Origin: Debian' 2>/dev/null \
  | sort -u | awk -v k="$keyring" 'NF == 3 { print "deb-src [signed-by=" k "] " $1 " " $2 " " $3 }' > "$list.new" || true
if [ ! -s "$list.new" ]; then
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  {
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename main"
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename-updates main"
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $codename-security main"
  } > "$list.new"
fi
mv "$list.new" "$list"

apt_opts=(
  -o "Dir::Etc::SourceList=$list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::Etc::Preferences=$apt_dir/preferences"
  -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
  -o "Debug::NoLocking=1"
)
echo "Fetching Debian sources: ${missing[*]}"
apt-get "${apt_opts[@]}" -qq update
cd "$src_dir"
for p in "${missing[@]}"; do
  apt-get "${apt_opts[@]}" source "$p" > "$p.log" 2>&1 || { cat "$p.log" >&2; exit 1; }
  # "dpkg-source: info: extracting NAME in FOLDER"
  folder="$(sed -n 's/^dpkg-source: info: extracting .* in \(.*\)$/\1/p' "$p.log" | tail -1)"
  [ -n "$folder" ] && [ -d "$folder" ] || { echo "no source folder for $p" >&2; cat "$p.log" >&2; exit 1; }
  echo "$folder" > "$p.dir"
done
