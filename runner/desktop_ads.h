#pragma once
// The desktop's stand-ins for the host activity's children's ads: while the
// feed is shown, a small "Ad" badge in the lower-left corner, which no screen
// lays anything out in (a click on it opens the feed panel until the next
// click); and a full-screen "Ad break" panel that closes by itself after a
// few seconds or at a tap. Nothing in the game waits for either: it keeps
// running underneath.
//
// Time is the backend's clock: real time in a window, game time headless,
// so headless screenshots show the placeholders at repeatable moments.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/input/touch_phase.h"
#include "engine/render/render_device.h"
#include "platform/host/host_bridge.h"

namespace engine {
class DrawContext;
}

class DesktopAds {
 public:
  static constexpr double kInterstitialSeconds = 5;
  static constexpr const char* kFont = "fonts/MYRIADPRO-BOLD.ttf";
  // The fills the tests look for in a screenshot.
  static constexpr engine::Color3B kBadgeFill{255, 140, 0};
  static constexpr engine::Color3B kFeedFill{255, 250, 235};
  static constexpr engine::Color3B kCardFill{255, 255, 255};

  using Clock = std::function<double()>;
  // Without a clock: the running engine's backend clock.
  explicit DesktopAds(Clock clock = {});
  ~DesktopAds();
  DesktopAds(const DesktopAds&) = delete;
  DesktopAds& operator=(const DesktopAds&) = delete;

  // Makes `ads` the listener of a new desktop host bridge and the
  // application's overlay; the overlay keeps it alive until it is replaced.
  static std::unique_ptr<platform::HostBridge> install(std::shared_ptr<DesktopAds> ads);

  // A host call: showKidozFeed, hideKidozFeed or showKidozInterstitial.
  void hostCall(const std::string& methodName);
  // The overlay: drawn over every screen, offered touches first.
  void draw(engine::DrawContext& context);
  bool takesTouch(engine::TouchPhase phase, engine::Vec2 designPoint);

  bool feedShown() const { return feed_; }
  bool feedPanelOpen() const { return feed_ && feedPanel_; }
  bool interstitialShown() const;

  // Where they are drawn, in design units, for a visible area of this size.
  static engine::Rect feedBadge(engine::Size visible);
  static engine::Rect feedPanel(engine::Size visible);
  static engine::Rect interstitialCard(engine::Size visible);

 private:
  static void onHostCall(const std::string& methodName, void* self);
  double now() const;
  void drawFeedBadge(engine::DrawContext& context, engine::Size visible);
  void drawFeedPanel(engine::DrawContext& context, engine::Size visible);
  void drawInterstitial(engine::DrawContext& context, engine::Size visible);
  // `text` centred at `centre`, `points` design units tall, tinted.
  void drawText(engine::DrawContext& context, std::string_view text, float points, engine::Vec2 centre,
                engine::Color3B colour);
  engine::TextureInfo textTexture(engine::RenderDevice& device, std::string_view text, int pixelSize);
  void releaseTextures();

  Clock clock_;
  bool feed_ = false;
  bool feedPanel_ = false;  // opened by a click on the badge
  bool interstitial_ = false;
  double interstitialSince_ = 0;
  // A touch that began on a placeholder is the overlay's to its end; its end
  // closes the ad break or the feed panel, or opens the panel.
  enum class Touched { Nothing, AdBreak, FeedBadge, FeedPanel };
  Touched touched_ = Touched::Nothing;

  // Rendered texts by (text, pixel size), on the device they were made on.
  engine::RenderDevice* textDevice_ = nullptr;
  // Looked up by a view of the text, so that drawing makes no string.
  struct TextKey {
    std::string text;
    int pixelSize;
  };
  struct TextKeyView {
    std::string_view text;
    int pixelSize;
  };
  struct TextKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair(std::string_view(a.text), a.pixelSize) < std::pair(std::string_view(b.text), b.pixelSize);
    }
  };
  std::map<TextKey, engine::TextureInfo, TextKeyLess> texts_;
  bool fontMissingLogged_ = false;
};
