#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine_fixture.h"

using engine::KeyValueStore;

namespace {
rlimit savedLimit;
}

class KeyValueStoreTest : public EngineTest {
 protected:
  std::string file() const { return dataDir() + "/store"; }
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
  EXPECT_FALSE(std::filesystem::exists(file() + ".tmp"));
  std::ifstream in(file());
  std::string text((std::istreambuf_iterator<char>(in)), {});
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
    std::filesystem::remove(file() + ".corrupt");
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << c.text;
    KeyValueStore& store = fresh();
    for (auto& [key, value] : c.values) EXPECT_EQ(store.getIntegerForKey(key, 7), value) << c.what << " " << key;
    EXPECT_EQ(store.getIntegerForKey("absent", 7), 7) << c.what;
    std::vector<std::string> logs;
    for (auto& line : trace)
      if (line.rfind("log store file " + file(), 0) == 0) logs.push_back(line.substr(15 + file().size()));
    ASSERT_EQ(logs.size(), c.logs.size()) << c.what;
    for (size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i].rfind(c.logs[i], 0), 0u) << c.what << ": " << logs[i];
    EXPECT_EQ(std::filesystem::exists(file() + ".corrupt"), c.setAside) << c.what;
    store.setIntegerForKey("firsttime", 5);
    EXPECT_TRUE(store.flush()) << c.what;
    EXPECT_EQ(fresh().getIntegerForKey("firsttime"), 5) << c.what;
  }
}

TEST_F(KeyValueStoreTest, ASecondCorruptFileIsKeptBesideTheFirstOne) {
  for (const char* junk : {"first junk", "second junk", "third junk"}) {
    std::ofstream(file(), std::ios::trunc) << junk;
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
         int lowestFree = ::dup(0);
         ::close(lowestFree);
         rlimit limit{rlim_t(lowestFree), RLIM_INFINITY};
         ::getrlimit(RLIMIT_NOFILE, &limit);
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
    c.before();
    int firsttime = store.getIntegerForKey("firsttime", 0);
    c.after();
    EXPECT_EQ(firsttime, 0) << c.what;
    EXPECT_EQ(countTrace("log store file " + file() + " cannot be read ("), 1) << c.what;
    store.setIntegerForKey("firsttime", 1);
    store.setIntegerForKey("other", 2);
    EXPECT_FALSE(store.flush()) << c.what;
    std::ifstream in(file());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kept) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file() + ".corrupt")) << c.what;
    EXPECT_EQ(countTrace("log "), 1) << c.what;
  }
}

TEST_F(KeyValueStoreTest, AFolderInTheStoresPlaceIsLeftAlone) {
  std::filesystem::create_directories(file() + "/inside");
  KeyValueStore& store = fresh();
  EXPECT_EQ(store.getIntegerForKey("firsttime", 3), 3);
  EXPECT_EQ(countTrace("log store file " + file() + " cannot be read ("), 1);
  store.setIntegerForKey("firsttime", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(std::filesystem::is_directory(file() + "/inside"));
}

TEST_F(KeyValueStoreTest, ALaunchRemovesTheTemporaryFileOfACutSaveAndTheStoreIsPrivate) {
  std::ofstream(file()) << "tovelark-store 1\nfirsttime=1\n";
  std::ofstream(file() + ".tmp") << "tovelark-store 1\nfirst";  // cut mid-write
  KeyValueStore& store = fresh();
  EXPECT_EQ(store.getIntegerForKey("firsttime"), 1);
  EXPECT_FALSE(std::filesystem::exists(file() + ".tmp"));
  EXPECT_EQ(countTrace("log store: removed " + file() + ".tmp left by an unfinished save"), 1);
  ::umask(0);  // the mode comes from the store, not from a lenient umask
  store.flush();
  ::umask(022);
  struct stat st;
  ASSERT_EQ(::stat(file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheFlushWithALogLine) {
  KeyValueStore::getInstance().setFile(dataDir() + "/no/such/folder/store");
  KeyValueStore& store = KeyValueStore::getInstance();
  store.setIntegerForKey("a", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(countTrace("log store flush failed"), 1);
  EXPECT_EQ(store.getIntegerForKey("a"), 1);  // still held in memory
}
