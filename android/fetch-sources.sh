#!/usr/bin/env bash
# Fetches the release sources the Android build compiles, and Gradle, each by
# exact release and SHA-256, into android/third_party (git ignores it):
#
#   third_party/SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, pugixml   sources for app/CMakeLists.txt
#   third_party/SDL2_ttf/external/freetype                        FreeType for SDL2_ttf
#   third_party/sdl-java/org/libsdl/app/*.java                    SDL's Java activity classes,
#                                                                 from the same SDL release
#   third_party/gradle                                            Gradle, to build with
#
# Downloads are kept in third_party/downloads and checked again on every run;
# a file that does not match its checksum is refused. Needs curl, tar, xz (for
# FreeType's .tar.xz), unzip and sha256sum. Safe to run again: each folder is
# replaced whole.
set -euo pipefail

# Every tool up front, so that a missing one is named before anything is fetched.
missing=()
for tool in curl tar xz unzip sha256sum; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "[fetch] missing: ${missing[*]}; install first (Debian: apt-get install ${missing[*]/#xz/xz-utils})" >&2
  exit 1
fi
here="$(cd "$(dirname "$0")" && pwd)"
third="$here/third_party"
downloads="$third/downloads"
mkdir -p "$downloads"

# folder  file  url  sha256
releases=(
  "SDL2 SDL2-2.30.12.tar.gz https://github.com/libsdl-org/SDL/releases/download/release-2.30.12/SDL2-2.30.12.tar.gz ac356ea55e8b9dd0b2d1fa27da40ef7e238267ccf9324704850d5d47375b48ea"
  "SDL2_image SDL2_image-2.8.2.tar.gz https://github.com/libsdl-org/SDL_image/releases/download/release-2.8.2/SDL2_image-2.8.2.tar.gz 8f486bbfbcf8464dd58c9e5d93394ab0255ce68b51c5a966a918244820a76ddc"
  "SDL2_mixer SDL2_mixer-2.8.0.tar.gz https://github.com/libsdl-org/SDL_mixer/releases/download/release-2.8.0/SDL2_mixer-2.8.0.tar.gz 1cfb34c87b26dbdbc7afd68c4f545c0116ab5f90bbfecc5aebe2a9cb4bb31549"
  "SDL2_ttf SDL2_ttf-2.22.0.tar.gz https://github.com/libsdl-org/SDL_ttf/releases/download/release-2.22.0/SDL2_ttf-2.22.0.tar.gz d48cbd1ce475b9e178206bf3b72d56b66d84d44f64ac05803328396234d67723"
  "freetype freetype-2.13.2.tar.xz https://download.savannah.gnu.org/releases/freetype/freetype-2.13.2.tar.xz 12991c4e55c506dd7f9b765933e62fd2be2e06d421505d7950a132e4f1bb484d"
  "pugixml pugixml-1.14.tar.gz https://github.com/zeux/pugixml/releases/download/v1.14/pugixml-1.14.tar.gz 2f10e276870c64b1db6809050a75e11a897a8d7456c4be5c6b2e35a11168a015"
  "gradle gradle-8.13-bin.zip https://services.gradle.org/distributions/gradle-8.13-bin.zip 20f1b1176237254a6fc204d8434196fa11a4cfb387567519c61556e8710aed78"
)

checksum_ok() { echo "$2  $1" | sha256sum --check --status; }

fetch() {  # file url sha256
  local target="$downloads/$1"
  if [ -f "$target" ] && checksum_ok "$target" "$3"; then return; fi
  echo "[fetch] $2"
  curl --fail --location --silent --show-error --output "$target.part" "$2"
  if ! checksum_ok "$target.part" "$3"; then
    echo "[fetch] $1 does not match its SHA-256 $3; refused" >&2
    rm -f "$target.part"
    exit 1
  fi
  mv "$target.part" "$target"
}

unpack() {  # file folder: the archive's one top folder becomes third_party/<folder>
  local scratch
  scratch="$(mktemp -d "$third/.unpack.XXXXXX")"
  case "$1" in
    *.zip) unzip -q "$downloads/$1" -d "$scratch" ;;
    *) tar -xf "$downloads/$1" -C "$scratch" ;;
  esac
  rm -rf "${third:?}/$2"
  mv "$scratch"/* "$third/$2"
  rmdir "$scratch"
  echo "[fetch] $2 <- $1"
}

for release in "${releases[@]}"; do
  read -r folder file url sha <<<"$release"
  fetch "$file" "$url" "$sha"
  unpack "$file" "$folder"
done

# SDL2_ttf builds FreeType from its external folder: the pinned release, whatever the archive held.
rm -rf "$third/SDL2_ttf/external/freetype"
mkdir -p "$third/SDL2_ttf/external"
mv "$third/freetype" "$third/SDL2_ttf/external/freetype"

# SDL's Java activity classes come with SDL's own sources, so they always match its native side.
rm -rf "$third/sdl-java"
mkdir -p "$third/sdl-java"
cp -R "$third/SDL2/android-project/app/src/main/java/org" "$third/sdl-java/org"
echo "[fetch] sdl-java <- SDL2/android-project/app/src/main/java"
echo "[fetch] done: $third"
