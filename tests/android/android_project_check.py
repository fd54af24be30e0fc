#!/usr/bin/env python3
"""Checks the Android project under android/ without an Android SDK: the settings a phone build
relies on, each with the reason it matters.

    android_project_check.py SOURCE_ROOT
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ANDROID = "{http://schemas.android.com/apk/res/android}"
TOOLS = "{http://schemas.android.com/tools}"
# The configuration changes SDL's activity handles itself (a restart would lose the game).
SDL_CONFIG_CHANGES = {"layoutDirection", "locale", "orientation", "uiMode", "screenLayout", "screenSize",
                      "smallestScreenSize", "keyboard", "keyboardHidden", "navigation"}
ABIS = ["arm64-v8a", "armeabi-v7a", "x86_64"]
# The libraries TovelarkActivity loads, in order: SDL's, then ours.
LIBRARIES = ["SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"]

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return f.read()


def manifest(root):
    tree = ET.parse(os.path.join(root, "android/app/src/main/AndroidManifest.xml")).getroot()
    kept, removed = [], []
    for permission in tree.findall("uses-permission"):
        name = permission.get(ANDROID + "name")
        (removed if permission.get(TOOLS + "node") == "remove" else kept).append(name)
    check(kept == ["android.permission.INTERNET"], f"the only permission must be INTERNET, not {kept}")
    check("com.google.android.gms.permission.AD_ID" in removed, "the AD_ID permission SDKs merge in must be removed")

    app = tree.find("application")
    check(app.get(ANDROID + "appCategory") == "game",
          "appCategory must be game: on large screens Android 16 keeps orientation and resizing only for games")
    check(app.get(ANDROID + "icon") == "@mipmap/ic_launcher", "the app's icon must be @mipmap/ic_launcher")
    check(app.get(ANDROID + "roundIcon") == "@mipmap/ic_launcher_round", "the round icon must be set")
    check(app.get(ANDROID + "label") == "@string/app_name", "the app's name must come from @string/app_name")
    check(app.get(ANDROID + "enableOnBackInvokedCallback") == "true",
          "back must come as the OnBackInvokedCallback on every API from 33, as API 36 always has it")
    settings = {m.get(ANDROID + "name"): m.get(ANDROID + "value") for m in app.findall("meta-data")}
    for switch in ("google_analytics_adid_collection_enabled", "google_analytics_ssaid_collection_enabled",
                   "google_analytics_default_allow_ad_personalization_signals"):
        check(settings.get(switch) == "false", f"child-directed analytics needs {switch} = false")

    activities = app.findall("activity")
    check(len(activities) == 1, "one activity: the host activity")
    activity = activities[0]
    check(activity.get(ANDROID + "name") == ".TovelarkActivity", "the activity must be .TovelarkActivity")
    check(activity.get(ANDROID + "screenOrientation") == "sensorLandscape", "landscape either way up")
    changes = set((activity.get(ANDROID + "configChanges") or "").split("|"))
    check(SDL_CONFIG_CHANGES <= changes, f"configChanges lacks {sorted(SDL_CONFIG_CHANGES - changes)}")
    check(activity.get(ANDROID + "exported") == "true", "the launcher activity must be exported")
    launcher = [c.get(ANDROID + "name") for f in activity.findall("intent-filter") for c in f.findall("category")]
    check("android.intent.category.LAUNCHER" in launcher, "the activity must be the launcher's")

    strings = ET.parse(os.path.join(root, "android/app/src/main/res/values/strings.xml")).getroot()
    names = {s.get("name"): s.text for s in strings.findall("string")}
    check(names.get("app_name") == "Tovelark", "app_name must be Tovelark")


def gradle(root):
    app = read(root, "android/app/build.gradle")
    for setting, pattern in (("compileSdk", r"compileSdk (\d+)\b"), ("minSdk", r"minSdk (\d+)\b"),
                             ("targetSdk", r"targetSdk (\d+)\b"), ("ndkVersion", r"ndkVersion '(\d+\.\d+\.\d+)'")):
        check(re.search(pattern, app), f"{setting} must be pinned to an exact number")
    target = re.search(r"targetSdk (\d+)", app)
    check(target and int(target.group(1)) >= 35, "Google Play takes only a recent targetSdk")
    abis = re.search(r"abiFilters ([^\n]+)", app)
    check(abis and re.findall(r"'([^']+)'", abis.group(1)) == ABIS, f"the ABIs must be {ABIS}")
    check("-DANDROID_SUPPORT_FLEXIBLE_PAGE_SIZES=ON" in app, "NDK r27 links for 16 KB pages only when asked")
    check(re.search(r"path 'CMakeLists.txt'", app), "externalNativeBuild must point at app/CMakeLists.txt")
    check("'assets'" in app and "desktopBuild, 'assets'" in app, "the APK's assets must be the built ones")
    check("icons/android/res" in app, "the launcher icon's densities must be resources")
    check("sdl-java" in app, "SDL's Java classes must be compiled in")
    plugin = re.search(r"id 'com.android.application' version '([^']+)'", read(root, "android/build.gradle"))
    check(plugin and re.fullmatch(r"\d+\.\d+\.\d+", plugin.group(1)), "the Android Gradle Plugin must be pinned")


def native(root):
    cmake = read(root, "android/app/CMakeLists.txt")
    check("cmake/phone_sources.cmake" in cmake, "Android must build from the phone's source list")
    check("-Wl,-z,max-page-size=16384" in cmake, "every library must be linked for 16 KB pages")
    check("SDL2MIXER_MP3_DRMP3" not in cmake, "SDL_mixer 2.8.0 has no SDL2MIXER_MP3_DRMP3")
    check("add_library(main SHARED ${TOVELARK_PHONE_SOURCES})" in cmake, "libmain.so from exactly that list")
    for banned in ("runner/", "backend/headless", "platform/desktop"):
        check(banned not in cmake, f"Android's CMake must not name {banned}")
    java = read(root, "android/app/src/main/java/com/tovelark/game/TovelarkActivity.java")
    loaded = re.search(r"getLibraries\(\) \{\s*return new String\[\] \{([^}]*)\}", java)
    check(loaded and re.findall(r'"([^"]+)"', loaded.group(1)) == LIBRARIES,
          f"TovelarkActivity must load {LIBRARIES}")


def fetching(root):
    script = read(root, "android/fetch-sources.sh")
    releases = re.findall(r'^  "(\S+) (\S+) (\S+) (\S+)"$', script, re.M)
    check({r[0] for r in releases} >= {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "pugixml", "gradle"},
          "every library and Gradle must be fetched")
    for folder, file, url, sha in releases:
        check(re.fullmatch(r"[0-9a-f]{64}", sha), f"{folder} needs a SHA-256")
        check(url.startswith("https://") and url.endswith(file) and re.search(r"\d+\.\d+", file),
              f"{folder} must come from an exact release over https")
    ignored = read(root, "android/.gitignore")
    check("/third_party/" in ignored, "the fetched sources must be ignored by git")


def icon(root):
    sys.path.insert(0, os.path.join(root, "tools", "art"))
    sys.dont_write_bytecode = True
    import launcher_icon
    made = {rel for _, rel, _ in launcher_icon.renders()}
    for density in launcher_icon.DENSITIES:
        for name in ("ic_launcher", "ic_launcher_round", "ic_launcher_foreground", "ic_launcher_background",
                     "ic_launcher_monochrome"):
            check(f"android/res/mipmap-{density}/{name}.png" in made, f"the icon lacks {density}/{name}")
    for name in ("ic_launcher", "ic_launcher_round"):
        adaptive = ET.parse(os.path.join(root, f"android/app/src/main/res/mipmap-anydpi-v26/{name}.xml")).getroot()
        layers = {child.tag: child.get(ANDROID + "drawable") for child in adaptive}
        check(layers.get("foreground") == "@mipmap/ic_launcher_foreground" and
              layers.get("background") == "@mipmap/ic_launcher_background", f"{name}.xml must name both layers")


def main():
    root = sys.argv[1]
    for part in (manifest, gradle, native, fetching, icon):
        part(root)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the Android project is complete")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
