#pragma once
// Draws one frame of a page turn: forwards the old screen turns away over
// the new one; backwards the new screen turns back in over the old one.
#include "engine/render/render_device.h"

namespace engine {

class DrawContext;
class Scene;

// The page's picture is drawn into the director's transition target, unless
// `pageAlreadyIn` is that target: the screen being left is frozen, so a
// forward turn draws its page once. Returns the target that now holds a
// picture of a frozen page (0 when the page is the screen being entered,
// which moves and is drawn every frame).
TextureId drawPageTurn(DrawContext& context, Scene* outScene, Scene* inScene, float progress, bool backwards,
                       TextureId pageAlreadyIn = 0);

}  // namespace engine
