/*
 * Draws the change from one scene to another at a given progress, as a fade or a page turn. Both
 * kinds hand the entered scene to initTransition(), which refuses a null one, and receive the
 * scene being left with each draw. The fade works from progress alone, while the page turn also
 * remembers between frames which target holds its frozen page.
 */
#include "engine/app/transition.h"

#include <cstdio>

#include "engine/app/director.h"
#include "engine/app/page_turn_draw.h"
#include "engine/core/format.h"
#include "engine/scene/draw_context.h"

namespace engine {
namespace {
void drawColour(DrawContext& context, Color3B colour, float alpha) {
  static const float uv[4] = {0, 0, 1, 1};
  Size win = Director::getInstance().getWinSize();
  // Clamped first, since a float outside 0..255 has no defined value as a uint8_t; an alpha of 0.5
  // becomes 127.
  context.drawQuad(0, Affine(), Rect(0, 0, win.width, win.height), uv, colour,
                   static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255));
}
}  // namespace

bool TransitionScene::initTransition(double duration, Scene* in) {
  if (!in || !Scene::init()) return false;
  in_ = in;
  duration_ = duration;
  setScreenName(in->getScreenName());
  return true;
}

TransitionFade* TransitionFade::create(double duration, Scene* scene, Color3B through) {
  return createAutoreleased<TransitionFade>(duration, scene, through);
}
bool TransitionFade::init(double duration, Scene* scene, Color3B through) {
  colour_ = through;
  return initTransition(duration, scene);
}
std::string TransitionFade::describe() const {
  std::string text = "fade " + formatNumber(duration_);
  if (!(colour_ == Color3B{0, 0, 0})) {
    char c[32];
    std::snprintf(c, sizeof c, " %d,%d,%d", colour_.r, colour_.g, colour_.b);
    text += c;
  }
  return text;
}
void TransitionFade::drawTransition(DrawContext& context, Scene* outScene, float progress) {
  // First half: the old screen darkens into the colour; second half: the new one appears.
  Scene* shown = progress < 0.5f ? outScene : in_.get();
  if (shown) shown->visit(context, Affine(), 255);
  // At progress 0.25 the colour is half opaque, at 0.5 fully, and at 0.75 half again, so the
  // switch of scenes happens while the colour hides both.
  drawColour(context, colour_, progress < 0.5f ? progress * 2 : (1 - progress) * 2);
}

TransitionPageTurn* TransitionPageTurn::create(double duration, Scene* scene, bool backwards) {
  return createAutoreleased<TransitionPageTurn>(duration, scene, backwards);
}
bool TransitionPageTurn::init(double duration, Scene* scene, bool backwards) {
  backwards_ = backwards;
  return initTransition(duration, scene);
}
std::string TransitionPageTurn::describe() const {
  return "pageturn " + formatNumber(duration_) + (backwards_ ? " backward" : " forward");
}
void TransitionPageTurn::drawTransition(DrawContext& context, Scene* outScene, float progress) {
  // The device lost what its targets held: the frozen page is pictured again.
  uint64_t lost = context.device().contentsLostCount();
  // 0 matches no usable target, which makes drawPageTurn() draw the page into its target again.
  if (lost != lostSeen_) frozenPage_ = 0;
  lostSeen_ = lost;
  // The result is passed back in on the next frame: a forward turn then reuses its picture, while
  // a backward one gets 0 and draws its moving page each time.
  frozenPage_ = drawPageTurn(context, outScene, in_.get(), progress, backwards_, frozenPage_);
}

}  // namespace engine
