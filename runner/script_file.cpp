/*
 * Picks the engine reader by path and folds its outcome into true or false.
 */
#include "runner/script_file.h"

#include <unistd.h>

#include "engine/core/regular_file.h"

bool readScript(const std::string& path, std::string* text) {
  int error = 0;
  engine::FileRead read = path == "-" ? engine::readToEnd(STDIN_FILENO, kMaxScriptBytes, text, &error)
                                      : engine::readRegularFile(path, kMaxScriptBytes, text, &error);
  if (read == engine::FileRead::Done) return true;
  // A failed read leaves no partial text behind.
  text->clear();
  return false;
}
