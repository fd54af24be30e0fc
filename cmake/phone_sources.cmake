# The phone's source list, TOVELARK_PHONE_SOURCES: the game and its table of
# screens, the engine with its SDL backend, the platform services and the
# phone's entry points. Never the runner, the headless backend or
# desktop-only code (platform/desktop: xdg-open, the embedded JVM, ...).
# Android's build (android/app/CMakeLists.txt) and the desktop's libmain.so
# (phone/CMakeLists.txt) both take exactly this list.
get_filename_component(_tovelark_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB_RECURSE TOVELARK_PHONE_SOURCES CONFIGURE_DEPENDS
  ${_tovelark_top}/app/*.cpp ${_tovelark_top}/menu/*.cpp ${_tovelark_top}/activities/*.cpp
  ${_tovelark_top}/parents/*.cpp ${_tovelark_top}/screens/*.cpp ${_tovelark_top}/engine/*.cpp ${_tovelark_top}/platform/*.cpp
  ${_tovelark_top}/phone/*.cpp)
list(FILTER TOVELARK_PHONE_SOURCES EXCLUDE REGEX "/engine/backend/headless/|/platform/desktop/")
list(SORT TOVELARK_PHONE_SOURCES)
set(TOVELARK_PHONE_EXPORTS "${_tovelark_top}/phone/exports.map")
