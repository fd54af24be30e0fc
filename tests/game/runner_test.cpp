/*
 * Drives the built game as a separate process and judges it by its exit status and printed output,
 * and calls the script parser directly for what a process run would not show. The process tests
 * share one path: a data folder name unique to the test, a call to runTovelark with options,
 * script text or environment, then searches in the combined output. The trace is compared by order
 * within one run and byte for byte between two runs. State passes from one launch to the next only
 * through the data folder, so a test chooses between a reused folder and a fresh one according to
 * what it checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "runner/script.h"
#include "runner/script_file.h"
#include "runner_support.h"

namespace {
// Clears the folder but does not create it, so the game has to make it itself; a test that puts
// files there first creates it. The process id keeps test processes running at once apart, and
// `name` keeps the tests within one process apart.
std::string freshDataDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_runner_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  return dir.string();
}

// The trace lines without their time stamps.
std::vector<std::string> channels(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // Cuts at the first blank only, so "1.017 scene.run SplashScene" becomes "scene.run
    // SplashScene" with its later blanks kept. A line without a blank is dropped, so indexes into
    // the result are not line numbers of the output.
    size_t blank = line.find(' ');
    if (blank != std::string::npos) lines.push_back(line.substr(blank + 1));
  }
  return lines;
}

// Index of the first line that starts with `prefix`, or -1. Matching the start only lets a caller
// leave out the end of a line.
int indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return int(i);
  return -1;
}
}  // namespace

TEST(Runner, FirstAndSecondLaunchOnAFreshDataFolder) {
  std::string dir = freshDataDir("launch");
  // Both launches get the same arguments, so the folder's contents are the only thing that can
  // make their output differ.
  std::string args = "--headless --frame 2048x1536 --seconds 2 --trace --data-dir " + dir;
  RunResult first = runTovelark(args);
  ASSERT_EQ(first.status, 0) << first.out;
  auto lines = channels(first.out);
  std::vector<std::string> inOrder{"analytics.ga App launched for the first time|||0",
                                   "analytics.flurry App launched for the first time",
                                   "view.design 1080x640 exactfit",
                                   "search.paths 2x",
                                   "scene.run SplashScene",
                                   "scene.replace MainMenuScene fade 0.5"};
  // Starting at -1 makes one comparison check both presence and order: a missing line gives -1,
  // which is not greater than `last`, and the first line may still be at index 0.
  int last = -1;
  for (const auto& expected : inOrder) {
    int at = indexOf(lines, expected);
    EXPECT_GT(at, last) << expected << "\n" << first.out;
    last = at;
  }
  // Searched in the raw output because channels() has removed the time, which is part of what is
  // checked here.
  EXPECT_NE(first.out.find("1.017 scene.replace MainMenuScene fade 0.5"), std::string::npos) << first.out;

  // The folder now holds what the first launch stored, so the first-launch events must be gone
  // while the two counters are set to 0.
  RunResult second = runTovelark(args);
  ASSERT_EQ(second.status, 0);
  EXPECT_EQ(second.out.find("analytics."), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("store.set kidozCounter-Completed 0"), std::string::npos);
  EXPECT_NE(second.out.find("store.set kidozCounter-Aborted 0"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Runner, BadOptionsExitTwoAndBadScriptLinesExitThreeNamingTheLine) {
  std::string dir = freshDataDir("errors");
  std::filesystem::create_directories(dir);  // also a folder given as a script
  const std::string fifo = dir + "/fifo", huge = dir + "/huge";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would wait forever
  std::ofstream(huge).close();
  // One byte over the limit, the smallest size that has to be refused.
  std::filesystem::resize_file(huge, kMaxScriptBytes + 1);  // sparse: costs no disk
  // 4 characters of "tap " and 1000 digits make the 1004 that the error reports after quoting the
  // first 200.
  const std::string longLine = "tap " + std::string(1000, '1');
  // `says` may appear anywhere in the output, and an empty one matches whatever is printed,
  // leaving the status as the only check. A `says` ending in a newline also proves that nothing
  // follows it on its line. The script with a zero byte is built with its length, 18, since a
  // plain literal would end at that byte.
  struct Case {
    std::string args, script;
    int status;
    std::string says;
  } cases[] = {
      {"--frame 12", "", 2, "bad --frame '12': expected WxH in pixels, each side from 16 to 8192"},
      {"--frame 1x1", "", 2, "bad --frame '1x1': expected WxH in pixels, each side from 16 to 8192"},
      {"--frame 8193x600", "", 2, "each side from 16 to 8192"},
      {"--frame 16384x16384", "", 2, "each side from 16 to 8192"},
      {"--headless --frame 8192x16 --seconds 0.1", "", 0, ""},
      {"--headless --frame 16x8192 --seconds 0.1", "", 0, ""},
      {"--bogus", "", 2, "unknown option '--bogus'"},
      {"--seed -3", "", 2, "bad --seed"},
      {"--seed 18446744073709551616", "", 2, "bad --seed"},
      {"--frame 1280x+720", "", 2, "bad --frame"},
      {"--data-dir ''", "", 2, "--data-dir needs a folder"},
      {"--safe-insets 96,0,0", "", 2, "bad --safe-insets '96,0,0': expected L,T,R,B"},
      {"--safe-insets 96,0,0,0,0", "", 2, "bad --safe-insets"},
      {"--safe-insets -96,0,0,0", "", 2, "bad --safe-insets"},
      {"--safe-insets 96,,0,0", "", 2, "bad --safe-insets"},
      {"--headless --script " + dir, "", 2, "cannot read script " + dir},
      {"--headless --script " + dir + "/no-such-script", "", 2, "cannot read script"},
      {"--headless --script " + fifo, "", 2, "cannot read script " + fifo + "\n"},
      {"--headless --script /dev/zero", "", 2, "cannot read script /dev/zero\n"},
      {"--headless --script - </dev/zero", "", 2, "cannot read script -\n"},
      {"--headless --script " + huge, "", 2, "cannot read script " + huge + "\n"},
      {"--headless", "\xEF\xBB\xBFwait 0.1\n", 0, ""},
      {"--headless", std::string("wait 0.1\njump\0x 1\n", 18), 3, "line 2: unknown command 'jump\\0x': jump\\0x 1\n"},
      {"--headless", longLine + "\n", 3, ": " + longLine.substr(0, 200) + "... (1004 characters)\n"},
      {"--headless", "wait 0.2\nscreenshot /dev/full\n", 3, "script line 2: screenshot failed: /dev/full\n"},
      {"--seconds nan", "", 2, "bad --seconds 'nan'"},
      {"--seconds inf", "", 2, "bad --seconds 'inf'"},
      {"--seconds 0x10", "", 2, "bad --seconds '0x10'"},
      {"--seconds 1e3", "", 2, "bad --seconds '1e3'"},
      {"--headless", "wait 0x10\n", 3, "line 1: expected: wait SECONDS: wait 0x10"},
      {"--headless", "wait nan\n", 3, "line 1: expected: wait SECONDS: wait nan"},
      {"--headless", "wait -inf\n", 3, "line 1: expected: wait SECONDS: wait -inf"},
      {"--headless", "tap nan,3\n", 3, "line 1: expected: tap X,Y or tap @PICTURE: tap nan,3"},
      {"--headless", "touch down 3,inf\n", 3, "line 1: expected: touch down|move|up PLACE: touch down 3,inf"},
      {"--headless", "drag 1,1 2,2 infinity\n", 3, "line 1: expected: drag PLACE PLACE SECONDS"},
      {"--headless", "tap 1e40,2\n", 3, "line 1: expected: tap X,Y"},
      {"--headless", "tap -.5,2.\nwait .1\n", 0, ""},
      {"--headless", "wait 0.1\n\njump 3\n", 3, "line 3: unknown command 'jump'"},
      {"--headless", "# comment\nwait soon\n", 3, "line 2: expected: wait SECONDS"},
      {"--headless", "wait 0.2\ntap @no/such/picture.png\n", 3, "line 2: no picture no/such/picture.png on screen"},
      {"--headless", "? tap @no/such/picture.png\nwait 0.1\n", 0, ""},
      {"--headless --autoplay", "wait 0.1\n", 2, "--autoplay and --script cannot be used together"},
      {"--headless --frame-times " + dir + "/times.txt", "", 2, "--frame-times needs a window"},
      {"--frame-times " + dir + "/no/such/folder/times.txt", "", 2, "cannot write --frame-times"},
      {"--headless --assets /no/such/folder", "", 4, "looked in:\n  /no/such/folder\n"},
  };
  for (const Case& c : cases) {
    // The good folder goes after the case's own options, so `--data-dir ''` has to be refused even
    // though a valid one follows it.
    RunResult r = runTovelark(c.args + " --data-dir " + dir, c.script);
    EXPECT_EQ(r.status, c.status) << c.args << " / " << c.script << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  std::filesystem::remove_all(dir);
}

// Without --data-dir the folder comes from the environment: it must name an
// absolute place, never one under the folder the game was started in.
TEST(Runner, TheDataFolderComesFromAnAbsolutePlaceAndIsTheUsersOwn) {
  // Only a path at this point: the home and xdg folders below it do not exist until a run creates
  // them.
  std::string dir = freshDataDir("environment");
  struct Case {
    std::string environment;
    int status;
    std::string says;
  } cases[] = {
      {"env -u HOME -u XDG_DATA_HOME", 2, "tovelark: neither HOME nor an absolute XDG_DATA_HOME is set"},
      {"env HOME= XDG_DATA_HOME=", 2, "tovelark: neither HOME nor an absolute XDG_DATA_HOME is set"},
      {"env -u HOME XDG_DATA_HOME=relative/share", 2, "tovelark: neither HOME nor an absolute XDG_DATA_HOME is set"},
      {"env HOME=" + dir + "/home XDG_DATA_HOME=relative/share", 0,
       "tovelark: XDG_DATA_HOME is not an absolute path ('relative/share'); it is ignored"},
      {"env -u XDG_DATA_HOME HOME=relative", 2, "tovelark: HOME is not an absolute path ('relative')"},
      {"env -u XDG_DATA_HOME HOME=" + dir + "/home", 0, ""},
      {"env XDG_DATA_HOME=" + dir + "/xdg", 0, ""},
  };
  for (const Case& c : cases) {
    // No --data-dir here, unlike the other runs, so the environment alone decides the folder.
    RunResult r = runTovelark("--headless --seconds 0.1", "", c.environment);
    EXPECT_EQ(r.status, c.status) << c.environment << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  namespace fs = std::filesystem;
  // These folders were made by the runs that exited 0. The mask keeps just the nine permission
  // bits, which must equal 0700: full access for the owner and none for group or others.
  for (const std::string& made : {dir + "/home/.local", dir + "/home/.local/share/tovelark", dir + "/xdg/tovelark"}) {
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  EXPECT_TRUE(fs::exists(dir + "/xdg/tovelark/tovelark.store"));
  std::filesystem::remove_all(dir);
}

TEST(Runner, HelpExplainsEveryOptionTheKeysAndTheExitCodesAndVersionPrintsTheVersion) {
  RunResult help = runTovelark("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* says : {"--frame WxH",
                           "each side from 16 to 8192",
                           "--fullscreen",
                           "--headless",
                           "--seconds S",
                           "--script FILE",
                           "--autoplay",
                           "--trace",
                           "--seed N",
                           "--data-dir DIR",
                           "--assets DIR",
                           "--frame-times FILE",
                           "--help",
                           "--version",
                           "F11",
                           "Escape or Backspace is the back key",
                           "1 cannot open a window",
                           "2 bad options",
                           "3 a script line failed",
                           "4 the game's content was not found"})
    EXPECT_NE(help.out.find(says), std::string::npos) << says << "\n" << help.out;
  RunResult version = runTovelark("--version");
  EXPECT_EQ(version.status, 0);
  // Zero from rfind with start 0 means the output begins with the name. Those are nine characters,
  // so index 9 below is the first one of the version.
  EXPECT_EQ(version.out.rfind("tovelark ", 0), 0u) << version.out;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.out[9]))) << version.out;
}

TEST(Runner, DumpAndScreenshotShowTheRunningScreen) {
  std::string dir = freshDataDir("dump");
  std::string shot = dir + "/splash.png";
  // Half a second in, the splash is still up; the launch test above sees the menu replace it at
  // 1.017. The screenshot goes into a folder the test has not created, so the game must have made
  // it by then.
  RunResult r = runTovelark("--headless --data-dir " + dir, "wait 0.5\ndump\nscreenshot " + shot + "\nquit\n");
  ASSERT_EQ(r.status, 0) << r.out;
  // The dump is in design units, 1080x640, whatever the frame's pixels; the splash picture's
  // 540,320 is the middle of that.
  EXPECT_NE(r.out.find("Scene pos=0,0 box=0,0,1080,640"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("    Sprite picture=mainMenu/bg_splash.png pos=540,320"), std::string::npos) << r.out;
  // A 1280x720 PNG: the width and height in its header.
  std::ifstream png(shot, std::ios::binary);
  // Zeroed so that a missing or short file reads as size 0 and fails the checks below instead of
  // comparing stray bytes.
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), 24);
  // Eight signature bytes, then four of length and four of chunk type, put the width at byte 16
  // and the height at 20, highest byte first: 0,0,5,0 is 5 * 256 = 1280.
  EXPECT_EQ((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]), 1280);
  EXPECT_EQ((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]), 720);
  std::filesystem::remove_all(dir);
}

TEST(ScriptParser, PlacesAndOptionalLines) {
  std::vector<ScriptCommand> commands;
  std::string error;
  // One line for each form: a point, an optional drag from a picture to a point, and a key
  // pressed, held down or let go, by name or by code.
  ASSERT_TRUE(parseScript("tap 10,20\n? drag @a.png 3.5,4 0.5\nkey back\nkey 42\nkey down back\nkey up 42\n", &commands,
                          &error))
      << error;
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0].from.point, engine::Vec2(10, 20));
  EXPECT_TRUE(commands[1].optional);
  // The @ marks a picture and is not part of its name.
  EXPECT_EQ(commands[1].from.picture, "a.png");
  EXPECT_EQ(commands[1].to.point, engine::Vec2(3.5f, 4));
  // The word "back" turns into code 6, while a number is taken as it stands.
  EXPECT_EQ(commands[2].keyCode, 6);
  EXPECT_EQ(commands[3].keyCode, 42);
  EXPECT_EQ(commands[4].kind, ScriptCommand::Kind::KeyDown);
  EXPECT_EQ(commands[4].keyCode, 6);
  EXPECT_EQ(commands[5].kind, ScriptCommand::Kind::KeyUp);
  EXPECT_EQ(commands[5].keyCode, 42);
}

TEST(ScriptParser, KeyLinesThatDoNotParseNameTheForm) {
  // In turn: no key, a direction without a key, an unknown direction, a word too many, a negative
  // code, and a code with a letter after it.
  for (const char* line : {"key", "key down", "key hold back", "key down back 6", "key up -1", "key 6x"}) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(parseScript(std::string(line) + "\n", &commands, &error)) << line;
    EXPECT_EQ(error, std::string("line 1: expected: key [down|up] back|CODE: ") + line) << line;
  }
}

// Every scripted play in tests/game/scripts runs to its end, reaches the
// activity it plays, and with the same seed repeats its trace exactly.
TEST(Runner, EveryScriptedPlayRunsToItsEndAndRepeatsItsTrace) {
  // Found beside this source file through the path it was compiled with, so the source tree must
  // still be there when the test runs.
  std::filesystem::path scripts = std::filesystem::path(__FILE__).parent_path() / "scripts";
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
    std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    std::string outs[2];
    for (int run = 0; run < 2; ++run) {
      // Each run needs its own empty folder: a second launch on a used one leaves out the
      // first-launch lines, and the traces would differ for that reason alone.
      std::string args = "--headless --trace --seed 3 --data-dir " + freshDataDir(name + std::to_string(run)) +
                         " --script " + entry.path().string();
      RunResult result = runTovelark(args);
      EXPECT_EQ(result.status, 0) << result.out.substr(0, 2000);
      outs[run] = result.out;
    }
    EXPECT_EQ(outs[0], outs[1]);
    // "activity" is 8 characters long, so name[8] is the digit after it: a script named activity3
    // must show a change to Game03Scene. Scripts with other names are checked for their exit
    // status and repeated trace only.
    if (name.rfind("activity", 0) == 0 && name.size() > 8 && std::isdigit(static_cast<unsigned char>(name[8]))) {
      EXPECT_NE(outs[0].find(std::string("scene.replace Game0") + name[8] + "Scene"), std::string::npos);
    }
    ++played;
  }
  // Without this an empty scripts folder would pass, as the loop would check nothing.
  EXPECT_GT(played, 0);
}
