#!/usr/bin/env bash
# `cmake --install` into a fresh prefix (with a blank in its name), then the
# prefix moved elsewhere: the desktop entry must start the installed game by
# its full path with nothing on PATH; the game must still find its content
# beside itself and run after the move; the icon must be there; with its
# content gone it must say where it looked and exit 4.
#
#   install_test.sh BUILD_DIR WORK_DIR
set -u
build=$1 work=$2
fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work/data" || fail "cannot make $work"
first="$work/first place"
cmake --install "$build" --prefix "$first" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# The entry names the installed program; a desktop runs it without PATH.
entry="$first/share/applications/tovelark.desktop"
grep -qxF "Exec=\"$first/bin/tovelark\"" "$entry" || { cat "$entry" >&2; fail "Exec= does not name $first/bin/tovelark"; }
grep -qxF "TryExec=$first/bin/tovelark" "$entry" || { cat "$entry" >&2; fail "TryExec= does not name $first/bin/tovelark"; }
exec_line=$(sed -n 's/^Exec=//p' "$entry")
out=$(cd / && env -i HOME="$work" SDL_AUDIODRIVER=dummy bash -c "$exec_line --headless --seconds 1 --trace --data-dir '$work/data'" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "$out" >&2; fail "the desktop entry's command ended with status $status"; }
grep -q "scene.run SplashScene" <<<"$out" || { echo "$out" >&2; fail "the desktop entry's command did not start the game"; }

mv "$first" "$work/moved" || fail "cannot move the prefix"
prefix=$work/moved

for f in bin/tovelark share/applications/tovelark.desktop share/icons/hicolor/256x256/apps/tovelark.png \
         share/icons/hicolor/scalable/apps/tovelark.svg share/tovelark/assets/2x share/tovelark/assets/audio; do
  [ -e "$prefix/$f" ] || fail "no $f in the installed tree"
done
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
