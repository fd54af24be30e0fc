/*
 * Keeps the current application and the hooks the platform side installs, and forwards calls to
 * them. The hooks are file-level state, so they can be set before an application exists and
 * outlast it.
 */
#include "engine/app/application.h"

#include "engine/core/log.h"

namespace engine {
namespace {
Application* g_application = nullptr;
Application::UrlHandler g_urlHandler;
Application::Overlay g_overlay;
Application::OverlayTouch g_overlayTouch;
}  // namespace

Application::Application() { g_application = this; }
Application::~Application() {
  // Only the registered instance clears the pointer, so destroying an older one leaves a newer one
  // in place.
  if (g_application == this) g_application = nullptr;
}
Application* Application::getInstance() { return g_application; }

void Application::setUrlHandler(UrlHandler handler) { g_urlHandler = std::move(handler); }

bool Application::openURL(const std::string& url) {
  trace::emit("url.open", url);
  // Without a handler the address is still traced, but the result is false.
  return g_urlHandler ? g_urlHandler(url) : false;
}

void Application::setOverlay(Overlay draw, OverlayTouch touch) {
  g_overlay = std::move(draw);
  g_overlayTouch = std::move(touch);
}
void Application::drawOverlay(DrawContext& context) {
  if (g_overlay) g_overlay(context);
}
bool Application::overlayTakesTouch(TouchPhase phase, Vec2 designPoint) {
  // With no overlay installed, touches go on to the game.
  return g_overlayTouch ? g_overlayTouch(phase, designPoint) : false;
}

}  // namespace engine
