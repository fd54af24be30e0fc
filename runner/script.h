#pragma once
// Input scripts: one command a line; blank lines and lines starting with '#'
// are skipped; a line starting with "? " is optional (skipped silently where
// it cannot run).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct ScriptPlace {
  bool byPicture = false;
  engine::Vec2 point;   // design units
  std::string picture;  // texture path or frame name
};

struct ScriptCommand {
  enum class Kind {
    Wait,
    Tap,
    Drag,
    TouchDown,
    TouchMove,
    TouchUp,
    Key,
    KeyDown,
    KeyUp,
    Background,
    Foreground,
    Screenshot,
    Dump,
    Quit
  };
  Kind kind;
  int line = 0;
  bool optional = false;
  double seconds = 0;
  ScriptPlace from, to;
  int keyCode = 0;
  std::string file;
};

// False with "line N: reason" in `error` for the first line that does not
// parse. A leading UTF-8 byte order mark is skipped.
bool parseScript(const std::string& text, std::vector<ScriptCommand>* commands, std::string* error);
// `text` fit for a one-line message: a NUL shows as \0, and a long text is
// cut after 200 characters with its length.
std::string shownInMessage(std::string_view text);
