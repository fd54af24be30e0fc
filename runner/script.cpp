/*
 * Reads an input script, one command a line, into a list of ScriptCommands; nothing is played
 * here. parseScript strips line endings and indents, splits each line into words at blanks and
 * lets the first word choose how the rest are checked. The first bad line ends the parsing, with
 * its number and text in the error. Commands from the lines before it are by then in the caller's
 * list, which is added to and not cleared.
 */
#include "runner/script.h"

#include <sstream>

#include "engine/input/key_codes.h"
#include "runner/decimal_number.h"

namespace {
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;  // design units, far beyond any screen

bool parseSeconds(const std::string& text, double* out) { return parseDecimal(text, 0, kMaxSeconds, out); }

// The @ is tested first, so a picture's name may hold commas; a lone @ falls through and fails for
// want of one. The point form leaves byPicture as it was, so the place has to come in fresh.
bool parsePlace(const std::string& text, ScriptPlace* place) {
  if (text.size() > 1 && text[0] == '@') {
    place->byPicture = true;
    place->picture = text.substr(1);
    return true;
  }
  size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  double x = 0, y = 0;
  if (!parseDecimal(std::string_view(text).substr(0, comma), -kMaxCoordinate, kMaxCoordinate, &x) ||
      !parseDecimal(std::string_view(text).substr(comma + 1), -kMaxCoordinate, kMaxCoordinate, &y))
    return false;
  place->point = {float(x), float(y)};
  return true;
}

// "back" is the engine's back key; otherwise a non-negative key code.
bool parseKeyCode(const std::string& text, int* code) {
  if (text == "back") {
    *code = engine::kKeyBack;
    return true;
  }
  uint64_t value = 0;
  // The upper bound is the largest int, so the cast below keeps the value.
  if (!parseWhole(text, 0, 0x7fffffff, &value)) return false;
  *code = int(value);
  return true;
}
}  // namespace

std::string shownInMessage(std::string_view text) {
  // Exactly 200 plain characters are shown in full; 201 give the first 200 and then "... (201
  // characters)".
  constexpr size_t kShown = 200;
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // Counted as shown, so a line of NULs (each shown as two characters) is cut as short.
    if (shown.size() >= kShown) return shown + "... (" + std::to_string(text.size()) + " characters)";
    // A raw NUL would end the message early wherever it is printed as a C string.
    if (text[i] == '\0')
      shown += "\\0";
    else
      shown += text[i];
  }
  return shown;
}

bool parseScript(const std::string& text, std::vector<ScriptCommand>* commands, std::string* error) {
  using Kind = ScriptCommand::Kind;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // editors on Windows put it first
  // Left in, the mark would become part of the first line's first word, and that command would be
  // unknown.
  std::istringstream in(std::string_view(text).starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank lines and comments count too, so the number matches the one an editor shows.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t start = raw.find_first_not_of(" \t");
    // A # starts a comment only at the front of a line: in `wait 1 # rest` it is one more word,
    // and the command fails.
    if (start == std::string::npos || raw[start] == '#') continue;
    std::string line = raw.substr(start);
    ScriptCommand c{};
    c.line = number;
    // The blank belongs to the mark: ?tap is an unknown command.
    if (line.rfind("? ", 0) == 0) {
      c.optional = true;
      line = line.substr(2);
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(number) + ": " + shownInMessage(why) + ": " + shownInMessage(raw);
      return false;
    };
    if (w.empty()) return fail("empty command");
    const std::string& name = w[0];
    auto expect = [&](size_t n) { return w.size() == n; };
    if (name == "wait") {
      // The word count comes first in these tests, so that w[1] and later words are not read when
      // they are missing.
      if (!expect(2) || !parseSeconds(w[1], &c.seconds)) return fail("expected: wait SECONDS");
      c.kind = Kind::Wait;
    } else if (name == "tap") {
      if (!expect(2) || !parsePlace(w[1], &c.from)) return fail("expected: tap X,Y or tap @PICTURE");
      c.kind = Kind::Tap;
    } else if (name == "drag") {
      if (!expect(4) || !parsePlace(w[1], &c.from) || !parsePlace(w[2], &c.to) || !parseSeconds(w[3], &c.seconds))
        return fail("expected: drag PLACE PLACE SECONDS");
      c.kind = Kind::Drag;
    } else if (name == "touch") {
      if (!expect(3) || !parsePlace(w[2], &c.from)) return fail("expected: touch down|move|up PLACE");
      if (w[1] == "down")
        c.kind = Kind::TouchDown;
      else if (w[1] == "move")
        c.kind = Kind::TouchMove;
      else if (w[1] == "up")
        c.kind = Kind::TouchUp;
      else
        return fail("expected: touch down|move|up PLACE");
    } else if (name == "key") {
      // key back|CODE: press and release; key down|up back|CODE: one of the two.
      const char* usage = "expected: key [down|up] back|CODE";
      // `key down` alone has two words, so "down" is tried as a key code and refused.
      bool phase = w.size() == 3 && (w[1] == "down" || w[1] == "up");
      if (!expect(2) && !phase) return fail(usage);
      c.kind = !phase ? Kind::Key : w[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
      if (!parseKeyCode(w.back(), &c.keyCode)) return fail(usage);
    } else if (name == "background" || name == "foreground" || name == "dump" || name == "quit") {
      if (!expect(1)) return fail(name + " takes nothing after it");
      c.kind = name == "background"   ? Kind::Background
               : name == "foreground" ? Kind::Foreground
               : name == "dump"       ? Kind::Dump
                                      : Kind::Quit;
    } else if (name == "screenshot") {
      if (!expect(2)) return fail("expected: screenshot FILE");
      c.kind = Kind::Screenshot;
      // Words are split at blanks, so a file name cannot hold one.
      c.file = w[1];
    } else {
      return fail("unknown command '" + name + "'");
    }
    commands->push_back(c);
  }
  return true;
}
