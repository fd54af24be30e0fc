#include "runner/desktop_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"
#include "engine/scene/draw_context.h"
#include "platform/host/host_activity.h"

using engine::Color3B;
using engine::Director;
using engine::DrawContext;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr Color3B kAccent = DesktopAds::kBadgeFill;  // the "Ad" badge and the borders
constexpr Color3B kInk{60, 60, 70};                  // text on the light fills
constexpr Color3B kBackdrop{20, 24, 40};
constexpr uint8_t kBackdropOpacity = 220;  // the game stays faintly visible beneath
constexpr float kBorder = 3;

void fillRect(DrawContext& context, const Rect& r, Color3B colour, uint8_t opacity = 255) {
  static const float uv[4] = {0, 0, 1, 1};
  if (r.size.width > 0 && r.size.height > 0) context.drawQuad(0, engine::Affine(), r, uv, colour, opacity);
}

// Quads only, opaque: a middle band plus slices that step in towards the
// corners. Each slice reaches a pixel into the wider one beside it (or the
// band), so rounding to whole pixels can never open a seam between them;
// beyond that they do not overlap: every pixel is filled about once (a
// panel of slices that each reached the middle filled it seven times over).
void fillRoundedRect(DrawContext& context, const Rect& r, float radius, Color3B colour) {
  constexpr int kSlices = 6;
  radius = std::clamp(radius, 0.f, std::min(r.size.width, r.size.height) / 2);
  fillRect(context, Rect(r.minX(), r.minY() + radius, r.size.width, r.size.height - 2 * radius), colour);
  // A slice reaches this far into the next (design units): a pixel or more
  // at a quarter of the design's size.
  const float slice = radius / kSlices, seam = std::max(slice, 4.f);
  for (int i = 0; i < kSlices; ++i) {
    float dy = radius - (i + 0.5f) * slice;  // from the corners' centre line to the slice's middle
    float inset = radius - std::sqrt(radius * radius - dy * dy);
    float width = r.size.width - 2 * inset, height = std::min(slice + seam, r.size.height / 2 - i * slice);
    fillRect(context, Rect(r.minX() + inset, r.minY() + i * slice, width, height), colour);
    fillRect(context, Rect(r.minX() + inset, r.maxY() - i * slice - height, width, height), colour);
  }
}

// A light panel with an accent border.
void drawPanel(DrawContext& context, const Rect& r, float radius, Color3B fill) {
  fillRoundedRect(context, r, radius, kAccent);
  Rect inner(r.minX() + kBorder, r.minY() + kBorder, r.size.width - 2 * kBorder, r.size.height - 2 * kBorder);
  fillRoundedRect(context, inner, radius - kBorder, fill);
}

}  // namespace

DesktopAds::DesktopAds(Clock clock) : clock_(std::move(clock)) {}

DesktopAds::~DesktopAds() { releaseTextures(); }

std::unique_ptr<platform::HostBridge> DesktopAds::install(std::shared_ptr<DesktopAds> ads) {
  DesktopAds* self = ads.get();
  engine::Application::setOverlay([ads](DrawContext& context) { ads->draw(context); },
                                  [ads](engine::TouchPhase phase, Vec2 at) { return ads->takesTouch(phase, at); });
  return platform::makeDesktopHostBridge(&DesktopAds::onHostCall, self);
}

void DesktopAds::onHostCall(const std::string& methodName, void* self) {
  static_cast<DesktopAds*>(self)->hostCall(methodName);
}

double DesktopAds::now() const {
  if (clock_) return clock_();
  Director* director = Director::getInstanceOrNull();
  return director ? director->getBackend().now() : 0;
}

void DesktopAds::hostCall(const std::string& methodName) {
  if (methodName == platform::kShowKidozFeed) {
    feed_ = true;
  } else if (methodName == platform::kHideKidozFeed) {
    feed_ = false;
    feedPanel_ = false;
  } else if (methodName == platform::kShowKidozInterstitial) {
    if (interstitialShown()) return;  // one ad break at a time
    interstitial_ = true;
    interstitialSince_ = now();
  } else {
    engine::log("desktop ads: no placeholder for host call %s", methodName.c_str());
  }
}

bool DesktopAds::interstitialShown() const {
  return interstitial_ && now() - interstitialSince_ < kInterstitialSeconds;
}

bool DesktopAds::takesTouch(engine::TouchPhase phase, Vec2 at) {
  using engine::TouchPhase;
  if (phase == TouchPhase::Began) {
    Director* director = Director::getInstanceOrNull();
    Size visible = director ? director->getVisibleSize() : Size();
    if (interstitialShown())
      touched_ = Touched::AdBreak;
    else if (feedPanelOpen())
      touched_ = Touched::FeedPanel;  // the click that closes the panel goes no further
    else if (feed_ && feedBadge(visible).containsPoint(at))
      touched_ = Touched::FeedBadge;
    else
      touched_ = Touched::Nothing;  // everywhere else the game's own controls stay usable
    return touched_ != Touched::Nothing;
  }
  if (touched_ == Touched::Nothing) return false;
  if (phase == TouchPhase::Ended) {
    if (touched_ == Touched::AdBreak) interstitial_ = false;
    if (touched_ == Touched::FeedBadge) feedPanel_ = true;
    if (touched_ == Touched::FeedPanel) feedPanel_ = false;
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touched_ = Touched::Nothing;
  return true;
}

// Narrower than the gap that activity 6 leaves left of its first score head
// at every design width, and lower than anything else laid out there.
Rect DesktopAds::feedBadge(Size visible) {
  float width = visible.width * 0.026f;
  return Rect(2, 2, width, width * 0.7f);
}

Rect DesktopAds::feedPanel(Size visible) {
  float width = std::min(visible.width * 0.5f, 560.f), height = std::min(visible.height * 0.4f, 260.f);
  return Rect((visible.width - width) / 2, (visible.height - height) / 2, width, height);
}

Rect DesktopAds::interstitialCard(Size visible) {
  float width = std::min(visible.width * 0.6f, 640.f), height = std::min(visible.height * 0.5f, 320.f);
  return Rect((visible.width - width) / 2, (visible.height - height) / 2, width, height);
}

void DesktopAds::draw(DrawContext& context) {
  Director* director = Director::getInstanceOrNull();
  if (!director) return;
  Size visible = director->getVisibleSize();
  if (feed_) drawFeedBadge(context, visible);
  if (feedPanelOpen()) drawFeedPanel(context, visible);
  if (interstitialShown()) drawInterstitial(context, visible);
}

void DesktopAds::drawFeedBadge(DrawContext& context, Size visible) {
  Rect badge = feedBadge(visible);
  float h = badge.size.height;
  fillRoundedRect(context, badge, h * 0.3f, kAccent);
  drawText(context, "Ad", h * 0.6f, {badge.midX(), badge.midY()}, {255, 255, 255});
}

void DesktopAds::drawFeedPanel(DrawContext& context, Size visible) {
  Rect panel = feedPanel(visible);
  float h = panel.size.height;
  drawPanel(context, panel, h * 0.08f, kFeedFill);
  drawText(context, "Kids' ads appear here", h * 0.12f, {panel.midX(), panel.minY() + h * 0.6f}, kInk);
  drawText(context, "Click to close", h * 0.08f, {panel.midX(), panel.minY() + h * 0.25f}, kInk);
}

void DesktopAds::drawInterstitial(DrawContext& context, Size visible) {
  fillRect(context, Rect(0, 0, visible.width, visible.height), kBackdrop, kBackdropOpacity);
  Rect card = interstitialCard(visible);
  float h = card.size.height;
  drawPanel(context, card, h * 0.08f, kCardFill);
  int left = std::max(1, int(std::ceil(kInterstitialSeconds - (now() - interstitialSince_))));
  drawText(context, "Ad break", h * 0.2f, {card.midX(), card.minY() + h * 0.68f}, kAccent);
  drawText(context, "Closes in " + std::to_string(left) + " s", h * 0.1f, {card.midX(), card.minY() + h * 0.42f}, kInk);
  drawText(context, "Tap to close", h * 0.08f, {card.midX(), card.minY() + h * 0.2f}, kInk);
}

void DesktopAds::drawText(DrawContext& context, std::string_view text, float points, Vec2 centre, Color3B colour) {
  Director* director = Director::getInstanceOrNull();
  engine::View* view = director ? director->getView() : nullptr;
  if (!view) return;
  // Rendered at the frame's own pixel size, so the text stays sharp in a big window.
  float scale = std::max(view->getScaleY(), 1e-3f);
  engine::TextureInfo texture = textTexture(context.device(), text, std::max(1, int(std::lround(points * scale))));
  if (!texture.ok()) return;
  float w = texture.width / std::max(view->getScaleX(), 1e-3f), h = texture.height / scale;
  static const float uv[4] = {0, 0, 1, 1};
  context.drawQuad(texture.id, engine::Affine(), Rect(centre.x - w / 2, centre.y - h / 2, w, h), uv, colour, 255);
}

engine::TextureInfo DesktopAds::textTexture(engine::RenderDevice& device, std::string_view text, int pixelSize) {
  if (&device != textDevice_) {  // a new engine run: the old textures went with its device
    texts_.clear();
    textDevice_ = &device;
  }
  auto found = texts_.find(TextKeyView{text, pixelSize});
  if (found != texts_.end()) return found->second;
  std::string font = Director::getInstance().getFileUtils().fullPathForFilename(kFont);
  engine::TextureInfo texture;
  if (font.empty()) {
    if (!fontMissingLogged_) {
      engine::log("desktop ads: missing font %s, drawn without text", kFont);
      engine::noteAssetProblem(engine::AssetProblem::kMissing, kFont);
    }
    fontMissingLogged_ = true;
  } else {
    texture = device.renderText({font, pixelSize, std::string(text), 0});
  }
  texts_.emplace(TextKey{std::string(text), pixelSize}, texture);  // a failure is kept too: one log line, no retries
  return texture;
}

void DesktopAds::releaseTextures() {
  Director* director = Director::getInstanceOrNull();
  if (director && textDevice_ == &director->getBackend().render())
    for (auto& [key, texture] : texts_)
      if (texture.ok()) textDevice_->releaseTexture(texture.id);
  texts_.clear();
  textDevice_ = nullptr;
}
