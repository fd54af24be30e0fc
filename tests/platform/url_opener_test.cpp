/*
 * Tests which addresses may be opened and how the desktop, SDL and recording openers treat them.
 * Each opener applies the same check; the desktop and SDL ones are given a function in place of
 * the real system call, so their tests see exactly what would be handed over. The last part starts
 * real child processes to check argument passing, failed starts and the reaping of finished
 * children.
 */
#include "platform/url/url_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>

#include "log_capture.h"

namespace {

TEST(OpenableUrl, OnlyPlainHttpAndHttpsAddressesPass) {
  struct Case {
    std::string url;
    bool openable;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://play.google.com/store/apps/details?id=com.example.app", true},
      {"http://www.amazon.com/gp/mas/dl/android?p=com.example.app", true},
      {"HTTPS://EXAMPLE.COM/Privacy", true},
      {"https://example.com:8443/a#b", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"market://details?id=com.example.app", false},
      {"http://a b", false},
      {"https://x\n", false},
      {"https://x\t", false},
      {std::string("https://x\0y", 11), false},
      {"https://x\x7f", false},
      {"https://caf\xc3\xa9.example", false},
      {" https://x", false},
      {"http://", false},
      {"https:///etc/passwd", false},
      {"http:/example.com", false},
      {"https://" + std::string(5000, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::isOpenableUrl(c.url), c.openable) << c.url;
}

// A desktop opener whose spawn only remembers what it was asked to run.
class DesktopOpener : public testing::Test {
 protected:
  std::vector<std::vector<std::string>> spawned;
  // The spawn result is a process id, or -1 when the start failed; a test sets this before calling
  // open.
  int nextResult = 0;  // no real child
  std::unique_ptr<platform::UrlOpener> opener =
      platform::makeDesktopUrlOpener([this](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return nextResult;
      });
  LogCapture log;
};

TEST_F(DesktopOpener, HandsAnOpenableAddressToXdgOpenAsOneArgument) {
  // The address holds characters a shell would act on, and must arrive as one unchanged argument.
  const std::string url = "https://play.google.com/store/apps/details?id=a&b=$(id);c";
  EXPECT_TRUE(opener->open(url));
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(DesktopOpener, RefusesOtherAddressesWithOneReadableLogLine) {
  EXPECT_FALSE(opener->open("file:///etc/passwd"));
  EXPECT_FALSE(opener->open("https://x\n"));
  EXPECT_TRUE(spawned.empty());
  // The newline is logged as the four characters \x0a, so a refused address cannot spread over two
  // log lines.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"refused to open address: file:///etc/passwd",
                                                 "refused to open address: https://x\\x0a"}));
}

TEST_F(DesktopOpener, AFailedStartIsReportedAsNotOpened) {
  nextResult = -1;
  EXPECT_FALSE(opener->open("https://example.com"));
}

// The phone's opener: the same check, then SDL_OpenURL (here a stand-in that remembers).
TEST(SdlOpener, HandsOnlyOpenableAddressesToTheSystem) {
  LogCapture log;
  std::vector<std::string> handed;
  // Follows SDL_OpenURL's convention: 0 for success, -1 for failure.
  int result = 0;
  auto opener = platform::makeSdlUrlOpener([&](const char* url) {
    handed.emplace_back(url);
    return result;
  });
  struct Case {
    std::string url;
    bool opened;
    const char* logLine;  // null: none
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=a&b=$(id);c", true, nullptr},
      {"file:///etc/passwd", false, "refused to open address: file:///etc/passwd"},
      {"https://x\n", false, "refused to open address: https://x\\x0a"},
  };
  for (const auto& c : cases) {
    // Both records are emptied for each case, so the comparisons below see that case alone.
    handed.clear();
    log.lines.clear();
    EXPECT_EQ(opener->open(c.url), c.opened) << c.url;
    EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    EXPECT_EQ(log.lines, c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{}) << c.url;
  }
  result = -1;  // the system could not open it
  log.lines.clear();
  // The address passes the check, so this false comes from the system's result, and unlike a
  // success it is logged.
  EXPECT_FALSE(opener->open("https://example.com"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpawnWithoutShell, PassesArgumentsVerbatimAndDoesNotWait) {
  // Through a shell the ';' and the space would split the words and `test` would fail.
  int child = platform::spawnWithoutShell({"test", "a b; false", "=", "a b; false"});
  ASSERT_GT(child, 0);
  int status = 0;
  // The child can still be waited for, so the spawn neither waited for it nor reaped it. The test
  // collects it and reads its exit status: 0 means `test` found the two strings equal.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SpawnWithoutShell, AMissingProgramIsOneLogLine) {
  LogCapture log;
  // The missing program is reported by the spawn call itself, so the caller gets -1 rather than
  // the id of a child that fails later.
  EXPECT_EQ(platform::spawnWithoutShell({"tovelark-no-such-program"}), -1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot start tovelark-no-such-program"), std::string::npos);
}

TEST(DesktopOpenerChildren, AFinishedChildIsReapedByTheNextOpen) {
  std::vector<int> children;
  auto opener = platform::makeDesktopUrlOpener([&](const std::vector<std::string>&) {
    int child = platform::spawnWithoutShell({"true"});
    children.push_back(child);
    // The returned id is all the opener learns about the child, and is what lets it reap that
    // child on a later open.
    return child;
  });
  ASSERT_TRUE(opener->open("https://example.com/1"));
  ASSERT_GT(children[0], 0);
  // Wait for the first child to end, leaving it unreaped (a zombie) ...
  siginfo_t info{};
  // WNOWAIT reports the exit but leaves the child to be collected, so the opener is the one that
  // must reap it.
  ASSERT_EQ(waitid(P_PID, children[0], &info, WEXITED | WNOWAIT), 0);
  // ... the next open reaps it: it is no longer our child at all.
  ASSERT_TRUE(opener->open("https://example.com/2"));
  errno = 0;
  EXPECT_EQ(waitpid(children[0], nullptr, WNOHANG), -1);
  // ECHILD separates a child already reaped from one still running, for which waitpid would have
  // returned 0.
  EXPECT_EQ(errno, ECHILD);
  // No further open follows to reap the second child, so the test does it.
  waitpid(children[1], nullptr, 0);
}

TEST(RecordingOpener, RemembersEveryAddressAskedFor) {
  auto opened = std::make_shared<std::vector<std::string>>();
  auto opener = platform::makeRecordingUrlOpener(opened);
  EXPECT_TRUE(opener->open("https://example.com/privacy"));
  // A refused address returns false but is still recorded, so a test can see what was asked for as
  // well as what would open.
  EXPECT_FALSE(opener->open("file:///etc/passwd"));
  EXPECT_EQ(*opened, (std::vector<std::string>{"https://example.com/privacy", "file:///etc/passwd"}));
}

}  // namespace
