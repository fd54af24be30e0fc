#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/key_value_store.h"
#include "engine_fixture.h"

using engine::KeyValueStore;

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

TEST_F(KeyValueStoreTest, ACorruptFileReadsAsEmptyIsKeptAsideAndLogsOnce) {
  for (std::string bad : {std::string("garbage\0\x01", 9), std::string("tovelark-store 1\nfirsttime=one\n"),
                          std::string("tovelark-store 1\nkey-without-value\n"), std::string()}) {
    trace.clear();
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bad;
    KeyValueStore& store = fresh();
    EXPECT_EQ(store.getIntegerForKey("firsttime"), 0) << bad;
    EXPECT_EQ(store.getIntegerForKey("other"), 0);
    EXPECT_EQ(countTrace("log store file"), 1) << bad;
    EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt"));
    store.setIntegerForKey("firsttime", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(fresh().getIntegerForKey("firsttime"), 1);
  }
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheFlushWithALogLine) {
  KeyValueStore::getInstance().setFile(dataDir() + "/no/such/folder/store");
  KeyValueStore& store = KeyValueStore::getInstance();
  store.setIntegerForKey("a", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(countTrace("log store flush failed"), 1);
  EXPECT_EQ(store.getIntegerForKey("a"), 1);  // still held in memory
}
