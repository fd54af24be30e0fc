/*
 * Gives each test its own folder and reads files back as lines; the folder goes when the object
 * does.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = testing::TempDir() + "tovelark-platform-XXXXXX";
    // mkdtemp replaces the XXXXXX in the string's own buffer and creates the folder. On failure it
    // returns null and path_ stays empty, so the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code form does not throw on a failed removal, and links inside the folder are
    // removed without touching their targets.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // Only builds the path; nothing is created.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A missing file gives no lines, and a last line without a newline still counts.
inline std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
