#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch root and
# checks what a desktop and a software centre find there: the files, the
# dependencies, the menu entry, the software-centre data and the licence.
# Usage: check-package.sh <cpack> <build folder> <application id> <version> <source folder>
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4 source=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
licence=GPL-3.0-or-later
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$scratch/cpack.log"; echo "FAIL: no single .deb"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Exactly these files: the program, its manual page, its menu entry, its icons and its
# description.
expected=./usr/bin/tactavo$'\n'./usr/share/man/man1/tactavo.1.gz
expected+=$'\n'./usr/share/applications/$id.desktop$'\n'./usr/share/metainfo/$id.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'./usr/share/icons/hicolor/${size}x${size}/apps/$id.png
done
expected+=$'\n'./usr/share/icons/hicolor/scalable/apps/$id.svg
expected+=$'\n'./usr/share/doc/tactavo/copyright
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if ! diff <(sort <<<"$expected") <(echo "$actual") >"$scratch/files.diff"; then
  fail "file list differs (< expected, > packaged):"; cat "$scratch/files.diff"
fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print "not owned by root: " $6 } END { exit bad }' \
  || fail "files not owned by root"
[ -x "$root/usr/bin/tactavo" ] || fail "usr/bin/tactavo is not executable"

# Each icon is a PNG of the size its folder names; the scalable one is an SVG.
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  magic=$(od -An -c -j1 -N3 "$png" | tr -d ' ')
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$magic" = PNG ] && [ "$width" = "$size" ] && [ "$height" = "$size" ] \
    || fail "icon ${size}x${size} is '$magic' ${width} x ${height}"
done

svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
if [ -f "$svg" ]; then
  grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 32 32"' "$svg" || fail "the scalable icon is not a 32-unit SVG"
fi

# The manual page: roff that man formats without a warning, naming every option the
# program's --help lists, with the values each allows.
check_man_page() {
  local page=$1 option help text
  LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.log" \
    || fail "man cannot format the manual page"
  [ -s "$scratch/man.log" ] && { fail "man warns of the manual page:"; cat "$scratch/man.log"; }
  help=$("$root/usr/bin/tactavo" --help) || fail "tactavo --help ends with $?"
  text=$(tr -s ' \n' ' ' <"$scratch/man.txt" | sed 's/\xe2\x80\x90 //g')
  for option in $(grep -oE '^  (-[a-z], )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+'); do
    grep -q -- "$option" <<<"$text" || fail "the manual page does not name $option"
  done
  while read -r allowed; do
    grep -qF -- "$allowed" <<<"$text" || fail "the manual page does not say: $allowed"
  done < <(tr -s ' \n' ' ' <<<"$help" | grep -oE 'Allowed: [^.]*\.')
}
page=$root/usr/share/man/man1/tactavo.1.gz
if [ -f "$page" ]; then check_man_page "$page"; fi

# The control data: name, version, and dependencies found by dpkg-shlibdeps, which
# come with version bounds.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tactavo ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)', expected $version"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libpulse0 libasound2; do
  grep -Eq "(^|, )$lib \(>= [^)]+\)(,|$)" <<<"$depends" || fail "Depends lacks $lib (>= version)"
done
grep -Eq -- '-dev( |,|$)' <<<"$depends" && fail "Depends names a development package"

# The menu entry: valid, naming the installed program and icon.
check_menu_entry() {
  local desktop=$1 key
  entry() { sed -n "s/^$1=//p" "$desktop"; }
  echo "desktop-file-validate:"
  if ! desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1; then
    fail "desktop-file-validate reports errors"
  fi
  sed 's/^/  /' "$scratch/desktop.log"
  grep -Eq ': (error|warning|hint): ' "$scratch/desktop.log" && fail "desktop-file-validate reports errors, warnings or hints"
  for key in Name GenericName Comment Categories Keywords Icon Exec; do
    [ -n "$(entry "$key")" ] || fail "desktop entry lacks $key"
  done
  [ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon), expected $id"
  [ -x "$root/usr/bin/$(entry Exec | cut -d' ' -f1)" ] || fail "Exec=$(entry Exec) is not in usr/bin"
}

# The software-centre data: valid offline, for this id, launching this menu entry,
# and its latest release is this version.
check_metainfo() {
  local metainfo=$1 latest tag
  echo "appstreamcli validate --no-net:"
  appstreamcli validate --no-net --strict "$metainfo" >"$scratch/metainfo.log" 2>&1 \
    || fail "appstreamcli validate reports more than pedantic hints"
  sed 's/^/  /' "$scratch/metainfo.log"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $id.desktop"
  latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
  [ "$latest" = "$version" ] || fail "latest release in the metainfo is '$latest', expected $version"
  for tag in summary description screenshot content_rating releases; do
    grep -q "<$tag[ >/]" "$metainfo" || fail "metainfo lacks <$tag>"
  done
  grep -q "<project_license>$licence</project_license>" "$metainfo" || fail "metainfo's project_license is not $licence"
}

# The licence: the full text at the root of the sources, and the package's copyright
# file in Debian's machine-readable format, naming it for the program and every font
# face the program embeds, each licence with its text.
check_licence() {
  local copyright=$1 name face faces files
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "copyright is not in Debian's machine-readable format"
  awk -v RS= '/^Files: \*\n/' "$copyright" | grep -qx "License: $licence" \
    || fail "copyright does not give $licence for Files: *"
  for name in $(awk -v RS= '/^Files:/' "$copyright" | sed -n 's/^License: //p' | sort -u); do
    awk -v RS= -v name="$name" 'index($0, "License: " name "\n") == 1' "$copyright" | grep -q '^ ' \
      || fail "copyright lacks the text of the licence $name"
  done
  grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to the GPL's text"
  files=$(awk '/^Files:/ { f = 1; sub(/^Files:/, ""); print; next } /^ / && f { print; next } { f = 0 }' "$copyright")
  faces=$(cat "$build"/resources/artwork/*.qrc | sed -n 's/.*alias="\([^"]*\.ttf\)".*/\1/p')
  [ -n "$faces" ] || fail "found no list of the fonts the program embeds in $build/resources/artwork"
  for face in $faces; do
    grep -Eq "(^| )${face//./\\.}( |$)" <<<"$files" || fail "copyright does not name the embedded font $face"
  done
}

# A missing file is already in the file list's differences.
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if [ -f "$desktop" ]; then check_menu_entry "$desktop"; fi
if [ -f "$metainfo" ]; then check_metainfo "$metainfo"; fi
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"
copyright=$root/usr/share/doc/tactavo/copyright
if [ -f "$copyright" ]; then check_licence "$copyright"; fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package checks passed"
