/*
 * Runs the key-value store against real files in the fixture's scratch folder. A test typically
 * writes a file, points the shared store at it with fresh(), reads a value, saves with flush(),
 * and then compares the bytes on disk and the trace lines with what it expects. The cases cover
 * the text format, files that are damaged, unreadable or not regular, leftovers of unfinished
 * saves, and two copies on one folder. The store is a single shared instance, so a test that skips
 * fresh() or setFile() would see what an earlier one left.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/storage/store_file.h"
#include "engine_fixture.h"

using engine::KeyValueStore;

namespace {
// Kept outside the test because the two lambdas that lower and restore the limit capture nothing
// and still have to share it.
rlimit savedLimit;
}

class KeyValueStoreTest : public EngineTest {
 protected:
  std::string file() const { return dataDir() + "/store"; }
  // Setting the same path again makes the store forget what it holds in memory, unsaved values
  // included, so the next read comes from disk.
  KeyValueStore& fresh() {
    KeyValueStore::getInstance().setFile(file());  // as a new run would read it
    return KeyValueStore::getInstance();
  }
};

TEST_F(KeyValueStoreTest, ValuesSurviveAFlushAndANewRead) {
  KeyValueStore& store = fresh();
  EXPECT_EQ(store.getIntegerForKey("absent", 7), 7);
  store.setIntegerForKey("firsttime", 1);
  store.setIntegerForKey("kidozCounter-Aborted", -4);
  ASSERT_TRUE(store.flush());
  store.setIntegerForKey("unflushed", 9);
  KeyValueStore& again = fresh();
  EXPECT_EQ(again.getIntegerForKey("firsttime"), 1);
  EXPECT_EQ(again.getIntegerForKey("kidozCounter-Aborted"), -4);
  EXPECT_EQ(again.getIntegerForKey("unflushed"), 0);
  EXPECT_EQ(countTrace("store.set firsttime 1"), 1);
  // Still one after the second fresh(): changing the file drops unsaved values and does not save
  // them on the way.
  EXPECT_EQ(countTrace("store.flush"), 1);
}

TEST_F(KeyValueStoreTest, FlushReplacesTheFileWholeAndLeavesNoTemporary) {
  KeyValueStore& store = fresh();
  store.setIntegerForKey("a", 1);
  store.flush();
  auto inode = std::filesystem::status(file()).type();
  store.setIntegerForKey("a", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(inode, std::filesystem::file_type::regular);
  for (auto& entry : std::filesystem::directory_iterator(dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  std::ifstream in(file());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The whole format: a header line, then one key=value line for each key. The second save
  // replaces a=1, it does not append to it.
  EXPECT_EQ(text, "tovelark-store 1\na=2\n");
}

TEST_F(KeyValueStoreTest, EveryLineThatParsesCountsAndOnlyAFileThatIsNoStoreIsSetAside) {
  const std::string longKey(201, 'k');
  struct Case {
    const char* what;
    std::string text;
    std::map<std::string, int> values;
    std::vector<std::string> logs;  // after "log store file <file>"
    bool setAside;
  } cases[] = {
      {"CRLF line ends",
       "tovelark-store 1\r\nfirsttime=1\r\nother=-2\r\n",
       {{"firsttime", 1}, {"other", -2}},
       {},
       false},
      {"bad lines among good ones",
       "tovelark-store 1\nfirsttime=1\nbig=2147483648\n" + longKey + "=1\na=1=2\nnothing\nhex=0x10\nlast=-2147483648",
       {{"firsttime", 1}, {"last", INT32_MIN}},
       {": line 3 refused", ": line 4 refused", ": line 5 refused", ": line 6 refused", ": line 7 refused"},
       false},
      {"junk", std::string("garbage\0\x01", 9), {}, {" is not a store; starting empty (kept as "}, true},
      {"an empty file", "", {}, {" is not a store; starting empty (kept as "}, true},
      {"a file over 1 MiB",
       "tovelark-store 1\n" + std::string(KeyValueStore::kMaxFileBytes, '\n'),
       {},
       {" is larger than 1 MiB; starting empty (kept as "},
       true},
  };
  for (const Case& c : cases) {
    trace.clear();
    // A copy left by the case before would make the check for a set-aside file pass or fail for
    // the wrong reason.
    std::filesystem::remove(file() + ".corrupt");
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // store looks.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << c.text;
    KeyValueStore& store = fresh();
    // The fallback 7 differs from the values in the table, so a key that was not read shows up.
    for (auto& [key, value] : c.values) EXPECT_EQ(store.getIntegerForKey(key, 7), value) << c.what << " " << key;
    EXPECT_EQ(store.getIntegerForKey("absent", 7), 7) << c.what;
    std::vector<std::string> logs;
    // The prefix "log store file " is 15 characters; cutting it and the path leaves the text the
    // table lists.
    for (auto& line : trace)
      if (line.rfind("log store file " + file(), 0) == 0) logs.push_back(line.substr(15 + file().size()));
    ASSERT_EQ(logs.size(), c.logs.size()) << c.what;
    for (size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i].rfind(c.logs[i], 0), 0u) << c.what << ": " << logs[i];
    EXPECT_EQ(std::filesystem::exists(file() + ".corrupt"), c.setAside) << c.what;
    // Whatever the file held, the store must still save and read back afterwards, also when the
    // old file was set aside.
    store.setIntegerForKey("firsttime", 5);
    EXPECT_TRUE(store.flush()) << c.what;
    EXPECT_EQ(fresh().getIntegerForKey("firsttime"), 5) << c.what;
  }
}

TEST_F(KeyValueStoreTest, ASecondCorruptFileIsKeptBesideTheFirstOne) {
  for (const char* junk : {"first junk", "second junk", "third junk"}) {
    std::ofstream(file(), std::ios::trunc) << junk;
    // The read is what sets the junk aside and frees the name for the next round; the value itself
    // does not matter.
    fresh().getIntegerForKey("firsttime");
  }
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_EQ(read(file() + ".corrupt"), "first junk");
  EXPECT_EQ(read(file() + ".corrupt.1"), "second junk");
  EXPECT_EQ(read(file() + ".corrupt.2"), "third junk");
}

// A file that cannot be read now may read fine at the next launch: it stays
// byte for byte, and the run goes on with the defaults.
TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverOverwritten) {
  const std::string kept = "tovelark-store 1\nfirsttime=1\n";
  struct Case {
    const char* what;
    std::function<void()> before, after;
  } cases[] = {
      {"too many open files",
       [] {
         // dup returns the lowest free descriptor, and closing it frees that number again. A limit
         // equal to it leaves no room for another: with 0 to 4 open, dup gives 5, and a limit of 5
         // allows just 0 to 4, so the next open fails.
         int lowestFree = ::dup(0);
         ::close(lowestFree);
         rlimit limit{rlim_t(lowestFree), RLIM_INFINITY};
         ::getrlimit(RLIMIT_NOFILE, &limit);
         // The full limit is saved before the change, and just the soft limit is lowered: a
         // process without privileges may raise that again up to the hard limit.
         savedLimit = limit;
         limit.rlim_cur = rlim_t(lowestFree);
         ::setrlimit(RLIMIT_NOFILE, &limit);
       },
       [] { ::setrlimit(RLIMIT_NOFILE, &savedLimit); }},
      {"no permission to read", [this] { std::filesystem::permissions(file(), std::filesystem::perms::none); },
       [this] {
         std::filesystem::permissions(file(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
       }},
  };
  for (const Case& c : cases) {
    if (std::string(c.what) == "no permission to read" && ::geteuid() == 0) continue;  // root reads anything
    trace.clear();
    std::ofstream(file(), std::ios::trunc) << kept;
    KeyValueStore& store = fresh();
    // The obstacle comes after fresh() and before the first get, so this case relies on the store
    // opening its file at the first read, not in setFile().
    c.before();
    int firsttime = store.getIntegerForKey("firsttime", 0);
    // Undone before the checks, since they open the file themselves.
    c.after();
    EXPECT_EQ(firsttime, 0) << c.what;
    EXPECT_EQ(countTrace("log store file " + file() + " cannot be read ("), 1) << c.what;
    store.setIntegerForKey("firsttime", 1);
    store.setIntegerForKey("other", 2);
    EXPECT_FALSE(store.flush()) << c.what;
    std::ifstream in(file());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kept) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file() + ".corrupt")) << c.what;
    // One line for the failed read and none for the refused save.
    EXPECT_EQ(countTrace("log "), 1) << c.what;
  }
}

TEST_F(KeyValueStoreTest, AFolderOrAFifoInTheStoresPlaceIsLeftAlone) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::filesystem::file_type type;
  } cases[] = {
      {"a folder", [this] { std::filesystem::create_directories(file() + "/inside"); },
       std::filesystem::file_type::directory},
      {"a FIFO", [this] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
  };
  for (const Case& c : cases) {
    trace.clear();
    std::filesystem::remove_all(file());
    c.make();
    KeyValueStore& store = fresh();
    EXPECT_EQ(store.getIntegerForKey("firsttime", 3), 3) << c.what;
    EXPECT_EQ(
        countTrace("log store file " + file() + " is not a regular file; running on defaults, it is left as it is"), 1)
        << c.what;
    store.setIntegerForKey("firsttime", 1);
    EXPECT_FALSE(store.flush()) << c.what;
    // symlink_status looks at the entry itself and does not open it, so the FIFO cannot block the
    // check.
    EXPECT_EQ(std::filesystem::symlink_status(file()).type(), c.type) << c.what;
  }
}

// Only a temporary that no save under way can own goes: one of the store's
// pattern, last changed over a minute ago.
TEST_F(KeyValueStoreTest, ALaunchRemovesOnlyStaleTemporariesAndTheStoreIsPrivate) {
  std::ofstream(file()) << "tovelark-store 1\nfirsttime=1\n";
  auto make = [this](const std::string& suffix, bool old) {
    std::string path = file() + suffix;
    std::ofstream(path) << "tovelark-store 1\nfirst";  // cut mid-write
    if (old)
      std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    return path;
  };
  // Both shapes of temporary name: the plain suffix, and the suffix with six more characters.
  // Below, "notours" has seven and "store-notes" is another file's name, so their age alone must
  // not get them removed.
  std::string oldFixed = make(".tmp", true), oldOwn = make(".tmp.Ab12Yz", true);
  std::string saving = make(".tmp.Cd34Wx", false);  // another copy's save under way
  std::string otherName = make(".tmp.notours", true), otherFile = make("-notes.tmp.Ab12Yz", true);
  KeyValueStore& store = fresh();
  EXPECT_EQ(store.getIntegerForKey("firsttime"), 1);
  for (const std::string& gone : {oldFixed, oldOwn}) {
    EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
    EXPECT_EQ(countTrace("log store: removed " + gone + " left by an unfinished save"), 1);
  }
  for (const std::string& kept : {saving, otherName, otherFile}) EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
  ::umask(0);  // the mode comes from the store, not from a lenient umask
  EXPECT_TRUE(store.flush());
  ::umask(022);
  struct stat st;
  ASSERT_EQ(::stat(file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(std::filesystem::exists(saving));  // a save never touches another's temporary
  int temporaries = 0;
  // Counts names that start with "store.tmp", which leaves out "store-notes.tmp.Ab12Yz".
  for (auto& entry : std::filesystem::directory_iterator(dataDir()))
    temporaries += entry.path().filename().string().rfind("store.tmp", 0) == 0;
  EXPECT_EQ(temporaries, 2);  // the other copy's and the foreign name, none of its own
}

// A second window on the same data folder: it reads what the first saved,
// plays, and never writes over the first one's saves.
TEST_F(KeyValueStoreTest, OnlyTheCopyThatOwnsTheStoreSaves) {
  std::ofstream(file()) << "tovelark-store 1\nfirsttime=1\n";
  {
    // The lock stands in for the first window. It is taken before fresh() so that the store finds
    // the file owned, and it is released at the closing brace.
    engine::store_file::StoreLock firstCopy(file());
    ASSERT_EQ(firstCopy.state(), engine::store_file::StoreLock::State::Owned);
    KeyValueStore& second = fresh();
    EXPECT_EQ(second.getIntegerForKey("firsttime"), 1);
    EXPECT_FALSE(second.savesOn());
    // Three refused saves, yet the log count below stays at one: the notice is not repeated for
    // each flush.
    for (int i = 0; i < 3; ++i) {
      second.setIntegerForKey("kidozCounter-Completed", i);
      EXPECT_FALSE(second.flush());
    }
    EXPECT_EQ(second.getIntegerForKey("kidozCounter-Completed"), 2);  // plays on in memory
    EXPECT_EQ(
        countTrace("log store file " + file() +
                   " is in use by another copy of the game; this copy plays on what it reads and its saves are off"),
        1);
    EXPECT_EQ(countTrace("log "), 1);
  }
  std::ifstream in(file());
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "tovelark-store 1\nfirsttime=1\n");
  KeyValueStore& next = fresh();  // the first copy has ended
  EXPECT_TRUE(next.savesOn());
  next.setIntegerForKey("firsttime", 2);
  EXPECT_TRUE(next.flush());
  EXPECT_EQ(fresh().getIntegerForKey("firsttime"), 2);
}

// Lines this version refuses may be another version's: a save writes them
// back as they were.
TEST_F(KeyValueStoreTest, RefusedLinesAreKeptAsTheyWereOnEverySave) {
  // Each line breaks a different rule: a value beyond 32 bits, a space in the key, a value that is
  // text, one that starts with a letter, an empty key, no equals sign. The carriage return in the
  // fourth must survive too.
  const std::string refused = "big=99999999999\nwith space=3\nplayerName=Annie\nodd=x1\r\n=7\nno equals sign\n";
  std::ofstream(file(), std::ios::binary) << "tovelark-store 1\nfirsttime=1\n" << refused;
  KeyValueStore& store = fresh();
  EXPECT_EQ(store.getIntegerForKey("firsttime"), 1);
  EXPECT_EQ(store.getIntegerForKey("big", 7), 7);
  EXPECT_EQ(countTrace("log store file " + file() + ": line 3 refused (kept as it is)"), 1);
  store.setIntegerForKey("kidozCounter-Aborted", 4);
  ASSERT_TRUE(store.flush());
  ASSERT_TRUE(fresh().flush());  // a second save keeps them once, not twice
  std::ifstream in(file(), std::ios::binary);
  // Values come first, then the refused lines as one block in their old order.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}),
            "tovelark-store 1\nfirsttime=1\nkidozCounter-Aborted=4\n" + refused);
}

TEST_F(KeyValueStoreTest, KeptLinesAreDroppedFromTheEndRatherThanPassTheBound) {
  std::string line(1000, 'x');
  std::string text = "tovelark-store 1\n";
  while (text.size() + line.size() + 1 <= KeyValueStore::kMaxFileBytes) text += line + "\n";
  // With a bound of 1 MiB, 1,048,576 bytes: the 17-byte header and 1,047 lines of 1,001 bytes make
  // 1,048,064, which leaves 512, filled by 511 letters and a line end.
  text += std::string(KeyValueStore::kMaxFileBytes - text.size() - 1, 'y') + "\n";  // exactly at the bound
  std::ofstream(file(), std::ios::binary) << text;
  KeyValueStore& store = fresh();
  // The new line "firsttime=1" takes 12 bytes that are not there. Dropping the last refused line
  // frees 512, so one dropped line is enough.
  store.setIntegerForKey("firsttime", 1);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(countTrace("log store file " + file() + ": 1 refused lines dropped to stay within 1 MiB"), 1);
  EXPECT_LE(std::filesystem::file_size(file()), KeyValueStore::kMaxFileBytes);
  EXPECT_EQ(fresh().getIntegerForKey("firsttime"), 1);
  EXPECT_FALSE(std::filesystem::exists(file() + ".corrupt"));
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheFlushWithALogLine) {
  // The parent folders do not exist, and the flush is expected to fail, not to create them.
  KeyValueStore::getInstance().setFile(dataDir() + "/no/such/folder/store");
  KeyValueStore& store = KeyValueStore::getInstance();
  store.setIntegerForKey("a", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(countTrace("log store flush failed"), 1);
  EXPECT_EQ(store.getIntegerForKey("a"), 1);  // still held in memory
}
