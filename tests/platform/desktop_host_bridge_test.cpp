/*
 * Checks the two host bridges that need no Java VM. The desktop one accepts each call, logs it and
 * passes the method name to a listener, while the JNI one, given a null VM, refuses the call and
 * logs one line.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_bridge.h"

namespace {

TEST(DesktopHostBridge, LogsTheCallAndTellsTheListener) {
  LogCapture log;
  std::vector<std::string> heard;
  // The lambda captures nothing; its state arrives through the context pointer, which is the
  // address of heard given to the bridge below.
  auto listener = [](const std::string& method, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(method);
  };
  auto bridge = platform::makeDesktopHostBridge(listener, &heard);
  EXPECT_TRUE(bridge->callStaticVoid(platform::kHostActivityClass, platform::kShowKidozFeed));
  EXPECT_TRUE(bridge->callStaticVoid(platform::kHostActivityClass, platform::kHideKidozFeed));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"host call showKidozFeed", "host call hideKidozFeed"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"showKidozFeed", "hideKidozFeed"}));
}

TEST(JniHostBridge, WithoutAVmEveryCallIsRefused) {
  LogCapture log;
  auto bridge = platform::makeJniHostBridge(nullptr);
  EXPECT_FALSE(bridge->callStaticVoid(platform::kHostActivityClass, platform::kShowKidozFeed));
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
