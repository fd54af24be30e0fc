#!/usr/bin/env bash
# `cmake --install` into a fresh prefix, then the prefix moved elsewhere: the
# game must still find its content beside itself and run; the desktop entry
# and the icon must be there; with its content gone it must say where it
# looked and exit 4.
#
#   install_test.sh BUILD_DIR WORK_DIR
set -u
build=$1 work=$2
fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work/data" || fail "cannot make $work"
cmake --install "$build" --prefix "$work/first" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
mv "$work/first" "$work/moved" || fail "cannot move the prefix"
prefix=$work/moved

for f in bin/tovelark share/applications/tovelark.desktop share/icons/hicolor/256x256/apps/tovelark.png \
         share/icons/hicolor/scalable/apps/tovelark.svg share/tovelark/assets/2x share/tovelark/assets/audio; do
  [ -e "$prefix/$f" ] || fail "no $f in the installed tree"
done
grep -q '^Exec=tovelark' "$prefix/share/applications/tovelark.desktop" || fail "the desktop entry does not start tovelark"
grep -q '^Icon=tovelark' "$prefix/share/applications/tovelark.desktop" || fail "the desktop entry has no icon"

# From the new place, started from an unrelated folder.
out=$(cd / && "$prefix/bin/tovelark" --headless --seconds 2 --trace --data-dir "$work/data" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "$out" >&2; fail "the moved game ended with status $status"; }
grep -q "search.paths" <<<"$out" || { echo "$out" >&2; fail "no search paths in the trace"; }
grep -q "scene.replace MainMenuScene" <<<"$out" || { echo "$out" >&2; fail "the moved game never reached the menu"; }
if grep -Eq "missing|unreadable" <<<"$out"; then echo "$out" >&2; fail "the moved game misses content"; fi

# Without its content.
mv "$prefix/share/tovelark/assets" "$prefix/share/tovelark/gone"
out=$("$prefix/bin/tovelark" --headless --seconds 1 --data-dir "$work/data" 2>&1)
status=$?
[ $status -eq 4 ] || { echo "$out" >&2; fail "without content the game ended with status $status, not 4"; }
grep -q "$prefix/share/tovelark/assets" <<<"$out" || { echo "$out" >&2; fail "it did not say where it looked"; }
rm -rf "$work"
echo "install test: passed"
