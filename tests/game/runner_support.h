#pragma once
// Runs the real `tovelark` binary headless, as a tester would from a shell.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

struct RunResult {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// `arguments` are appended to the command line; `script` (if any) goes to
// standard input through a file given as --script. `environment` comes
// before the program, for example "env -u HOME".
inline RunResult runTovelark(const std::string& arguments, const std::string& script = {},
                             const std::string& environment = {}) {
  std::string command = environment + " " + std::string(TOVELARK_RUNNER) + " " + arguments;
  std::filesystem::path scriptFile;
  if (!script.empty()) {
    scriptFile = std::filesystem::temp_directory_path() / ("tovelark_script_" + std::to_string(getpid()) + ".txt");
    std::ofstream(scriptFile) << script;
    command += " --script " + scriptFile.string();
  }
  command += " 2>&1";
  RunResult result;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  if (!scriptFile.empty()) std::filesystem::remove(scriptFile);
  return result;
}
