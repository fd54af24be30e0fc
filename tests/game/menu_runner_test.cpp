// The gate through the real executable, as a tester would script it: a first
// run reads the question from the dump, a second run with the same seed
// answers it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {
// status stays -1 when the runner could not be started or did not exit normally, which no exit
// code can be mistaken for.
struct RunOutput {
  int status = -1;
  std::string out;
};

// The script goes to the runner's standard input (`--script -`).
RunOutput runWithScriptOnStdin(const std::string& arguments, const std::string& script) {
  auto outFile = std::filesystem::temp_directory_path() / ("tovelark_menu_run_" + std::to_string(getpid()) + ".txt");
  // popen gives a pipe in one direction only. Here it feeds the script in, so output and errors go
  // to a file, named after the process id to keep parallel test processes apart.
  std::string command = std::string(TOVELARK_RUNNER) + " " + arguments + " --script - > " + outFile.string() + " 2>&1";
  RunOutput run;
  if (FILE* pipe = popen(command.c_str(), "w")) {
    std::fwrite(script.data(), 1, script.size(), pipe);
    // Waits for the runner to end, so the file is complete when it is read below.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream in(outFile);
  std::stringstream text;
  text << in.rdbuf();
  run.out = text.str();
  std::filesystem::remove(outFile);
  return run;
}

// Gives 0 for a word that is not in the list, "zero" included; the caller takes 0 as a failure.
int digitOf(const std::string& word) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  for (int d = 1; d <= 9; ++d)
    if (word == kWords[d - 1]) return d;
  return 0;
}
}  // namespace

TEST(MenuRunner, ASecondRunWithTheSameSeedAnswersTheQuestionReadFromTheFirstRunsDump) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_menu_runner_" + std::to_string(getpid()));
  // Data left by an earlier run could change how the first run starts.
  std::filesystem::remove_all(dir);
  std::string args = "--headless --trace --seed 4242 --data-dir " + dir.string();
  // 1.7 s outlasts the splash's second and the half-second fade into the menu.
  const std::string open = "wait 1.7\ntap @mainMenu/holder.png\n";

  RunOutput first = runWithScriptOnStdin(args, open + "dump\n");
  ASSERT_EQ(first.status, 0) << first.out;
  std::smatch prompt;
  ASSERT_TRUE(std::regex_search(first.out, prompt, std::regex(R"re(Label text="([a-z]+), ([a-z]+), ([a-z]+)")re")))
      << first.out;

  std::string answer = open;
  // prompt[0] is the whole match; the three words are groups 1 to 3.
  for (int i = 1; i <= 3; ++i) {
    int digit = digitOf(prompt[i]);
    ASSERT_NE(digit, 0) << prompt[i];
    answer += "tap @0_childLock/bn_blue/bn_blue_" + std::to_string(digit) + "_0.png\n";
  }
  // The wait outlasts the one-second fade that follows the third correct key.
  RunOutput second = runWithScriptOnStdin(args, answer + "wait 1.5\n");
  ASSERT_EQ(second.status, 0) << second.out;
  std::size_t replace = second.out.rfind("scene.replace");  // the last scene change of the run
  ASSERT_NE(replace, std::string::npos) << second.out;
  EXPECT_EQ(second.out.substr(replace, second.out.find('\n', replace) - replace),
            "scene.replace MoreAppsScene fade 1 32,199,100")
      << second.out;
  EXPECT_NE(second.out.find("analytics.ga MAIN MENU|parent lock check|correct input for MORE|0"), std::string::npos);
  std::filesystem::remove_all(dir);
}
