#!/usr/bin/env bash
# The phone's source list and the library built from it hold no desktop-only
# code, read no asset past SDL and list no folder.
#   phone_sources_check.sh SOURCE_ROOT SOURCES_TXT LIBMAIN_SO
set -uo pipefail
root=$1 list=$2 library=$3
status=0
fail() { echo "FAIL: $*"; status=1; }

[ -s "$list" ] || fail "the source list $list is empty"
while read -r source; do
  rel=${source#"$root"/}
  case "$rel" in
    runner/*|tests/*|bench/*|tools/*|engine/backend/headless/*|platform/desktop/*)
      fail "$rel is desktop-only but on the phone's list" ;;
  esac
  # Files in an APK are not files: every asset goes through engine/assets/asset_file.
  if grep -nE '\bstat\(|ifstream|load_file|fopen\(|posix_spawn|\bglob\(|dlopen|XDG_|IMG_Load\(|Mix_LoadMUS\(|Mix_LoadWAV\(|TTF_OpenFont\(' "$source"; then
    fail "$rel reads files or runs desktop-only code past SDL"
  fi
  # An APK's assets are no folders: pictures are found from the content's index, never by listing.
  # (The store's data folder is a real folder on the phone too: its stale temporaries are listed.)
  if [ "$rel" != engine/storage/store_file.cpp ] &&
     grep -nE 'directory_iterator|opendir|readdir|std::filesystem|include <filesystem>' "$source"; then
    fail "$rel lists folders"
  fi
  if [ "$rel" != engine/assets/asset_file.cpp ] && grep -n 'SDL_RWFromFile' "$source"; then
    fail "$rel opens a file itself instead of through openAsset"
  fi
done < "$list"

# The library imports none of the desktop's functions and shows only its entry points.
imports=$(nm -D --undefined-only "$library" | awk '{print $NF}')
for symbol in posix_spawn posix_spawnp glob dlopen stat fopen fopen64; do
  grep -qx "$symbol\(@.*\)\?" <<<"$imports" && fail "libmain.so imports $symbol"
done
exports=$(nm -D --defined-only "$library" | awk '$2 == "T" {print $3}' | sort | tr '\n' ' ')
[ "$exports" = "JNI_OnLoad SDL_main " ] || fail "libmain.so exports '$exports', not just JNI_OnLoad and SDL_main"

[ $status -eq 0 ] && echo "the phone's $(wc -l < "$list") sources and libmain.so are clean"
exit $status
