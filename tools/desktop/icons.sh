#!/usr/bin/env bash
# The game's icon as PNG pictures, from its SVG:
#   hicolor/<N>x<N>/apps/schitalka.png   48, 64, 128 and 256 px, for the desktop
#   web/icon-192.png, web/icon-512.png   for the browser's web app
#   web/icon-maskable-512.png            the same on a full square of its colour, the picture
#                                        inside the middle 70% that a phone's mask keeps
#   tools/desktop/icons.sh ICON.svg OUT_DIR
set -euo pipefail
svg="$1"
out="$2"
command -v rsvg-convert > /dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }
mkdir -p "$out/web"
for n in 48 64 128 256; do
  mkdir -p "$out/hicolor/${n}x${n}/apps"
  rsvg-convert -w "$n" -h "$n" -o "$out/hicolor/${n}x${n}/apps/schitalka.png" "$svg"
done
for n in 192 512; do rsvg-convert -w "$n" -h "$n" -o "$out/web/icon-$n.png" "$svg"; done
# The picture's own drawing, without its outer element, inside a coloured square.
inner="$(tr '\n' ' ' < "$svg" | sed -e 's/^.*<svg[^>]*>//' -e 's/<\/svg>[[:space:]]*$//')"
box="$(tr '\n' ' ' < "$svg" | sed -n 's/.*viewBox="\([^"]*\)".*/\1/p')"
read -r _ _ w _ <<< "${box:-0 0 128 128}"
printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 %s %s"><rect width="%s" height="%s" fill="#427687"/><g transform="translate(%s %s) scale(0.7)">%s</g></svg>\n' \
  "$w" "$w" "$w" "$w" "$(awk "BEGIN{print $w*0.15}")" "$(awk "BEGIN{print $w*0.15}")" "$inner" > "$out/web/maskable.svg"
rsvg-convert -w 512 -h 512 -o "$out/web/icon-maskable-512.png" "$out/web/maskable.svg"
rm "$out/web/maskable.svg"
