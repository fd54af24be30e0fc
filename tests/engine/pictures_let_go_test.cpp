// What a screen change leaves behind (the old screen's textures, and those
// made ahead for its neighbours) is freed over the frames after the new
// screen's entry, never in that frame; a screen entered again while its
// textures wait to go keeps them; and the end of the session frees the rest.
// On a real offscreen SDL device, which decodes ahead on its worker.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/director.h"
#include "engine/assets/picture_index.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/scene/sprite.h"
#include "engine_fixture.h"
#include "sdl_test_support.h"

using namespace engine;

namespace {

// An offscreen SDL device that notes every texture it frees.
class FreeNotingDevice : public sdl::SdlRenderDevice {
 public:
  explicit FreeNotingDevice(std::vector<TextureId>* freed) : freed_(freed) {}
  void releaseTexture(TextureId id) override {
    freed_->push_back(id);
    SdlRenderDevice::releaseTexture(id);
  }

 private:
  std::vector<TextureId>* freed_;
};

class PicturesLetGoTest : public EngineTest {
 protected:
  std::unique_ptr<RenderDevice> makeRenderDevice() override {
    auto device = std::make_unique<FreeNotingDevice>(&freed);
    device->openOffscreen();
    device->setDrawing(true);  // as a window's: textures are made ahead between frames
    device_ = device.get();
    return device;
  }
  void SetUp() override {
    EngineTest::SetUp();
    std::string index = PictureIndex::kHeader;
    for (const char* name : {"a/1.png", "a/2.png", "a/3.png", "b/1.png", "c/1.png"}) {
      sdltest::writeSolidPngAt(assetDir() + "/" + name, 64, 64, {90, 140, 200, 255});
      index += std::string("\n") + name;
    }
    writeAsset(PictureIndex::kFileName, index + "\n");
    // Screen A shows a and has c (a neighbour) decoded ahead; B shows b.
    director().setPicturesNear([](const std::string& screen) {
      return screen == "A" ? std::vector<std::string>{"a", "c"} : std::vector<std::string>{"b"};
    });
  }
  Scene* screen(const char* name, const char* folder) {
    Scene* scene = Scene::create();
    scene->setScreenName(name);
    for (const char* picture : {"/1.png", "/2.png", "/3.png"})
      if (Sprite* sprite = Sprite::create(folder + std::string(picture))) scene->addChild(sprite);
    return scene;
  }
  // Screen A shown, its neighbour's picture made ahead; the ids of A's textures.
  std::vector<TextureId> showA() {
    director().replaceScene(screen("A", "a"));
    frames(2);
    device_->preparer().finish();
    frames(2);
    EXPECT_TRUE(device_->readyAhead(full("c/1.png")));
    std::vector<TextureId> ids;
    for (const char* name : {"a/1.png", "a/2.png", "a/3.png"})
      ids.push_back(director().getTextureCache().addImage(name)->id());
    return ids;
  }
  std::string full(const std::string& relative) { return director().getFileUtils().fullPathForFilename(relative); }
  int timesFreed(TextureId id) const { return int(std::count(freed.begin(), freed.end(), id)); }

  std::vector<TextureId> freed;
  FreeNotingDevice* device_ = nullptr;
};

TEST_F(PicturesLetGoTest, TheScreenLeftIsFreedInTheFramesAfterTheEntryNotInIt) {
  std::vector<TextureId> a = showA();
  director().replaceScene(screen("B", "b"));
  frames(1);  // B enters
  ASSERT_EQ(director().getRunningScene()->getScreenName(), "B");
  EXPECT_TRUE(freed.empty());
  EXPECT_TRUE(device_->readyAhead(full("c/1.png")));
  EXPECT_GT(director().getTextureCache().waitingToGo(), 0u);

  frames(10);  // at least one goes each frame
  for (TextureId id : a) EXPECT_EQ(timesFreed(id), 1) << id;
  EXPECT_FALSE(device_->readyAhead(full("c/1.png")));
  EXPECT_EQ(director().getTextureCache().waitingToGo(), 0u);
  EXPECT_FALSE(director().getTextureCache().contains("a/1.png"));
  EXPECT_TRUE(director().getTextureCache().contains("b/1.png"));
}

TEST_F(PicturesLetGoTest, AScreenEnteredAgainKeepsTheTexturesWaitingToGo) {
  std::vector<TextureId> a = showA();
  director().replaceScene(screen("B", "b"));
  frames(1);  // B enters; A's textures wait to go
  TextureId b = director().getTextureCache().addImage("b/1.png")->id();
  Scene* again = screen("A", "a");
  director().replaceScene(again);
  frames(12);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(timesFreed(a[i]), 0) << a[i];
    EXPECT_EQ(director().getTextureCache().addImage("a/" + std::to_string(i + 1) + ".png")->id(), a[i]);
  }
  EXPECT_EQ(timesFreed(b), 1);
  EXPECT_TRUE(device_->readyAhead(full("c/1.png")));  // asked for again before it went
  // And what A shows again is drawn from those very textures.
  EXPECT_EQ(static_cast<Sprite*>(again->getChildren().front())->getTexture()->id(), a[0]);
}

TEST_F(PicturesLetGoTest, WhatWaitsToGoIsFreedWhenTheSessionEnds) {
  std::vector<TextureId> a = showA();
  director().replaceScene(screen("B", "b"));
  frames(1);
  ASSERT_TRUE(freed.empty());
  endSession();
  for (TextureId id : a) EXPECT_EQ(timesFreed(id), 1) << id;
}

}  // namespace
