/*
 * Gives each test a live engine to step by hand. SetUp makes empty scratch folders, hooks the
 * trace, builds a session on the headless backend and runs an empty scene; the test then moves
 * time on with frames() or advance() and checks the engine or the lines gathered in trace. The
 * folder name carries the process id and the test name, so test processes running side by side
 * don't share files.
 */
#pragma once
// An engine session on the headless backend with a 1080x640 view, a scratch
// asset root and data folder, and a recorder of the trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_session.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("tovelark_engine_test_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets");
    std::filesystem::create_directories(root_ / "data");
    engine::setLogToStderr(false);
    // The sink goes in before the session is built, so lines traced while it starts are recorded
    // too. It holds this fixture's address, which is why TearDown has to clear the sinks.
    engine::trace::addSink([this](double, std::string_view channel, std::string_view fields) {
      trace.push_back(std::string(channel) + (fields.empty() ? "" : " ") + std::string(fields));
    });
    std::unique_ptr<engine::RenderDevice> device = makeRenderDevice();
    auto backend = device ? std::make_unique<engine::HeadlessBackend>(engine::Size(1080, 640), std::move(device))
                          : std::make_unique<engine::HeadlessBackend>(engine::Size(1080, 640));
    session_ = std::make_unique<engine::EngineSession>(
        std::move(backend), engine::EngineSettings{(root_ / "assets").string(), (root_ / "data").string()});
    director().setView(std::make_unique<engine::View>("test", engine::Size(1080, 640)));
    scene_ = engine::Scene::create();
    director().runWithScene(scene_);
  }
  void TearDown() override {
    // The session ends first, while the sink and the folders are still there; after endSession()
    // this reset does nothing.
    session_.reset();
    engine::trace::clearSinks();
    std::filesystem::remove_all(root_);
  }

  // A render device of the test's own; null: the headless backend's.
  virtual std::unique_ptr<engine::RenderDevice> makeRenderDevice() { return nullptr; }
  // The session ends (and its director with it) before the test does.
  void endSession() { session_.reset(); }

  engine::Director& director() { return session_->director(); }
  engine::Scene* scene() { return scene_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->frame();
  }
  void advance(double seconds) { session_->advance(seconds); }
  std::string dataDir() const { return (root_ / "data").string(); }
  std::string assetDir() const { return (root_ / "assets").string(); }
  void writeAsset(const std::string& relative, const std::string& bytes) {
    auto path = root_ / "assets" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A PNG header is all the headless backend reads.
  static std::string pngHeader(uint32_t w, uint32_t h) {
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 8 bytes of signature, 4 of chunk length, 4 of chunk name.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // High byte first: 1080 becomes 00 00 04 38 in hex.
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    return s + std::string("\x08\x06\0\0\0", 5);
  }
  int countTrace(const std::string& prefix) const {
    int n = 0;
    for (auto& line : trace) n += line.rfind(prefix, 0) == 0;
    return n;
  }

  std::vector<std::string> trace;

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::EngineSession> session_;
  engine::Scene* scene_ = nullptr;
};
