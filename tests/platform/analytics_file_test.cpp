/*
 * Drives the file-backed analytics clients into a log in a temporary folder, then checks the JSON
 * lines, the file's mode and size, and what is reported when writing fails. Two clients often
 * share one path, so the order and survival of lines across writers are tested as well as their
 * text. The tests that change the umask, a resource limit or a signal handler put the old value
 * back before they check results, because those settings belong to the whole process. A last test
 * covers the in-memory recording that other tests can compare against.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

#include "log_capture.h"
#include "platform/analytics/analytics_clients.h"
#include "platform/analytics/append_only_file.h"
#include "temp_folder.h"

namespace {

// Each line ends in the time of the call; compare the rest exactly.
std::string withoutTime(const std::string& line) {
  // The pattern is anchored at the end and takes in the closing brace, so the replacement has to
  // put one brace back: {"service":"flurry.init","time":"..."} becomes {"service":"flurry.init"}.
  // A line with no time fails the expectation here and comes back unchanged.
  static const std::regex time(R"(,"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ"\}$)");
  EXPECT_TRUE(std::regex_search(line, time)) << line;
  return std::regex_replace(line, time, "}");
}

class FileAnalytics : public testing::Test {
 protected:
  TempFolder folder;
  // Must stay below folder: members are initialised in declaration order, and this one calls
  // folder.file().
  std::string path = folder.file("analytics.jsonl");
};

TEST_F(FileAnalytics, WritesOneEscapedJsonObjectPerCallToTheSharedFile) {
  auto ga = platform::makeFileGoogleAnalytics(path);
  auto flurry = platform::makeFileFlurry(path);
  // A null configuration is expected in the log as a bare JSON null, not as an empty or quoted
  // string.
  ga->init(nullptr);
  flurry->init();
  ga->logEvent("MAIN MENU", "button tap", "say \"hi\"\nback\\slash", 0);
  flurry->logEvent("App launched for the first time");
  // The label is passed first but expected second in the line, so params come out in key order,
  // whatever order the caller wrote them in.
  flurry->logEvent("MAIN MENU", {{"label", "INFO BUTTON tapped"}, {"action", "button tap"}});

  auto lines = readLines(path);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(withoutTime(lines[0]), R"({"service":"ga.init","configuration":null})");
  EXPECT_EQ(withoutTime(lines[1]), R"({"service":"flurry.init"})");
  EXPECT_EQ(
      withoutTime(lines[2]),
      R"({"service":"ga","category":"MAIN MENU","action":"button tap","label":"say \"hi\"\nback\\slash","value":0})");
  EXPECT_EQ(withoutTime(lines[3]), R"({"service":"flurry","event":"App launched for the first time"})");
  EXPECT_EQ(
      withoutTime(lines[4]),
      R"({"service":"flurry","event":"MAIN MENU","params":{"action":"button tap","label":"INFO BUTTON tapped"}})");
}

TEST_F(FileAnalytics, OpensOnTheFirstEventAndAppends) {
  { std::ofstream(path) << "earlier line\n"; }
  auto ga = platform::makeFileGoogleAnalytics(folder.file("later.jsonl"));
  // Making a client must not touch the disk; this one never logs, so its file never appears.
  EXPECT_FALSE(std::filesystem::exists(folder.file("later.jsonl")));

  auto appending = platform::makeFileGoogleAnalytics(path);
  appending->logEvent("MORE APPS", "store button tap", "SOME APP", 0);
  auto lines = readLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "earlier line");
  EXPECT_NE(lines[1].find(R"("label":"SOME APP")"), std::string::npos);
}

TEST_F(FileAnalytics, ANewLogIsReadableByItsOwnerOnly) {
  // With a umask of 0 nothing is masked off, so the 0600 checked below can only come from the mode
  // the log itself asks for.
  mode_t old = umask(0);  // the mode comes from the log, not from a lenient umask
  platform::makeFileFlurry(path)->logEvent("App launched for the first time");
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileAnalytics, AnEarlierReadableLogIsMadePrivateAndALinkInItsPlaceIsNotFollowed) {
  { std::ofstream(path) << "earlier line\n"; }
  ::chmod(path.c_str(), 0644);
  // The client is a temporary, destroyed at the end of this statement, so the file is examined
  // after its writer has gone.
  platform::makeFileFlurry(path)->logEvent("App launched for the first time");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Tightening the mode must keep the content: the earlier line and the new event make two.
  EXPECT_EQ(readLines(path).size(), 2u);

  const std::string target = folder.file("someone-elses-file"), link = folder.file("linked.jsonl");
  { std::ofstream(target) << "kept\n"; }
  std::filesystem::create_symlink(target, link);
  LogCapture log;
  platform::makeFileFlurry(link)->logEvent("App launched for the first time");
  // The event is dropped rather than written through the link, and the refusal shows up as the
  // single log line checked below.
  EXPECT_EQ(readLines(target), std::vector<std::string>{"kept"});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("analytics: cannot open " + link), std::string::npos) << log.lines[0];
}

// Years of play must not fill the disk: the oldest lines go first, and the
// file starts with a whole line.
TEST_F(FileAnalytics, TheLogStaysNearItsBoundDroppingTheOldestLinesFirst) {
  auto ga = platform::makeFileGoogleAnalytics(path);
  auto flurry = platform::makeFileFlurry(path);  // a second writer on the same file
  const int events = 20000;                      // about 3 MiB of lines
  for (int i = 0; i < events; ++i) {
    ga->logEvent("MAIN MENU", "button tap", "event " + std::to_string(i), 0);
    if (i % 100 == 0) flurry->logEvent("flurry " + std::to_string(i));
    // Checked after every event, not just at the end, so the file may not pass the bound even
    // briefly before a trim.
    ASSERT_LE(std::filesystem::file_size(path), platform::AppendOnlyFile::kMaxBytes) << i;
  }
  auto lines = readLines(path);
  // An event line with a five-digit number is 124 bytes with its newline, so 150 per line
  // overestimates the file's size. The check fails if a trim throws away much more than it has to
  // and leaves far less than kKeptOnTrim.
  EXPECT_GT(lines.size() * 150, platform::AppendOnlyFile::kKeptOnTrim);
  EXPECT_EQ(lines.front().rfind(R"({"service":)", 0), 0u) << lines.front();
  EXPECT_NE(lines.back().find("event " + std::to_string(events - 1) + "\""), std::string::npos);
  // The last flurry event is written at i = 19900, with only 99 events after it, so it has to be
  // among the newest lines that are kept.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("flurry 19900") != std::string::npos; }),
            lines.end());  // the second writer follows the trimmed file
  // The kept events follow each other with none missing between them.
  std::vector<int> numbers;
  // The raw string needs the re delimiter because the pattern itself contains a parenthesis
  // followed by a quote, which would end a plain one. Flurry lines have no label and are passed
  // over.
  static const std::regex number(R"re("label":"event (\d+)")re");
  for (const std::string& line : lines)
    if (std::smatch m; std::regex_search(line, m, number)) numbers.push_back(std::stoi(m[1]));
  // The first kept number may be anything, since it depends on where the last trim cut; only the
  // steps between neighbours are fixed.
  for (size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << i;
}

// A disk that fills in the middle of a line: the part written is taken back.
TEST_F(FileAnalytics, ALineIsWrittenWholeOrNotAtAllOnAFullDisk) {
  { std::ofstream(path) << "earlier line\n"; }
  rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ kills the process when a write passes the size limit. Once it is ignored,
  // write reports an error that the log can handle.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the test
  rlimit small = saved;
  // The earlier line takes 13 bytes, which leaves 27 of the 40. The new line would be cut right
  // after {"service":"ga","category": and that fragment must not stay in the file.
  small.rlim_cur = 40;  // room for part of the next line
  ::setrlimit(RLIMIT_FSIZE, &small);
  LogCapture log;
  platform::makeFileGoogleAnalytics(path)->logEvent("MAIN MENU", "button tap", "INFO BUTTON tapped", 0);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(readLines(path), std::vector<std::string>{"earlier line"});
  // Twelve characters and a newline: the size also shows that no stray bytes follow the earlier
  // line.
  EXPECT_EQ(std::filesystem::file_size(path), 13u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("analytics: cannot write to " + path), std::string::npos) << log.lines[0];
}

TEST_F(FileAnalytics, AnUnwritablePlaceIsLoggedOnceAndEventsAreDropped) {
  // A regular file where the folder should be: fails even for root.
  { std::ofstream(path) << "not a folder\n"; }
  LogCapture log;
  auto ga = platform::makeFileGoogleAnalytics(path + "/analytics.jsonl");
  for (int i = 0; i < 3; ++i) ga->logEvent("MAIN MENU", "button tap", "INFO BUTTON tapped", 0);
  // Three events fail but one line is logged, so a client that cannot open its file does not flood
  // the log.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("analytics: cannot open"), std::string::npos) << log.lines[0];
}

// Both clients append to one shared recording, so the comparison covers the order between services
// as well as within each. The first keeps action and label in fields of their own, while flurry's
// stay in params; fields not named in an expected event must be empty.
TEST(RecordingAnalytics, BothServicesRecordInCallOrder) {
  auto recording = std::make_shared<platform::AnalyticsRecording>();
  auto ga = platform::makeRecordingGoogleAnalytics(recording);
  auto flurry = platform::makeRecordingFlurry(recording);
  flurry->init();
  ga->init(nullptr);
  ga->logEvent("MAIN MENU", "button tap", "PARENT LOCK CLOSE tapped", 0);
  flurry->logEvent("MAIN MENU", {{"action", "button tap"}, {"label", "PARENT LOCK CLOSE tapped"}});

  using Event = platform::RecordedAnalyticsEvent;
  std::vector<Event> expected = {
      {.service = "flurry.init"},
      {.service = "ga.init"},
      {.service = "ga", .name = "MAIN MENU", .action = "button tap", .label = "PARENT LOCK CLOSE tapped"},
      {.service = "flurry",
       .name = "MAIN MENU",
       .params = {{"action", "button tap"}, {"label", "PARENT LOCK CLOSE tapped"}}},
  };
  EXPECT_EQ(recording->events, expected);
}

}  // namespace
