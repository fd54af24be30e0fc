#pragma once
// A RenderDevice over an SDL_Renderer: a window's renderer (accelerated when
// available, else software) or a software renderer on memory that needs no
// display (the headless runs' screenshots).
//
// Every frame is drawn into a picture the size of the frame; a window device
// then copies that picture onto the window. The frame follows the window's
// pixel size, so the copy is one to one; a frame of another size (the one
// frame drawn before a resize is heard of) is scaled, letterboxed. So
// `saveFrame` always writes exactly the frame size. On a GPU the frame is a
// target texture; on SDL's software renderer (offscreen, or a window
// without a GPU renderer) it is the renderer's own output, pixels the device
// owns (frame_surface.h), copied onto the window's surface.
//
// Only what changed is drawn again: the frame's picture is kept from one
// frame to the next, its drawing calls wait until the frame ends, and only
// the pixels where they differ from the previous frame's are cleared and
// drawn again (frame_damage.h says why the rest comes out the same). A
// software window gets only those pixels copied onto it.
//
// Render targets: the first time a target is selected in a frame it is
// cleared to opaque black, as `beginFrame` clears the frame; so a target holds
// exactly the picture the frame would have shown, and drawing it back with
// vertex alpha fades that picture correctly.
//
// Speed on the software renderer: every texture is kept in the frame's pixel
// format (ARGB8888); an opaque picture (or target) drawn fully opaque is
// copied instead of blended; and what SDL draws slowly every frame (a part
// of a picture scaled or tinted, a translucent fill) is drawn once into a
// copy when it is drawn alike two frames running, and from then on the copy
// is blended as a plain picture (steady_copies.h). Plain pictures drawn
// onto the frame are blended by our own blender (pixel_blend.h). The pixels
// are the ones SDL's own drawing gives, to a level or two.
//
// A lost GL context (Android may take it while the app is paused): SDL says
// so with SDL_RENDER_DEVICE_RESET (every texture gone) or
// SDL_RENDER_TARGETS_RESET (the targets' contents gone). The device keeps
// where each texture came from (its file, its text, a copy of its pixels, a
// target's size), drops what was lost and makes each texture again, under
// the same id, when it is next drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/backend/sdl/frame_base.h"
#include "engine/backend/sdl/frame_damage.h"
#include "engine/backend/sdl/frame_surface.h"
#include "engine/backend/sdl/scratch_draw.h"
#include "engine/backend/sdl/sdl_font_cache.h"
#include "engine/backend/sdl/sdl_picture.h"
#include "engine/backend/sdl/sdl_picture_preparer.h"
#include "engine/backend/sdl/steady_copies.h"
#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace engine::sdl {

class SdlRenderDevice : public RenderDevice {
 public:
  SdlRenderDevice();  // bound to no renderer yet: loads and draws nothing
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;
  ~SdlRenderDevice() override;

  // Binds to a new renderer of the window (vsync when the driver offers it).
  bool openOnWindow(SDL_Window* window);
  // Binds to a software renderer on memory; needs no video subsystem.
  bool openOffscreen();

  // Uses the picture decoded ahead when there is one.
  TextureInfo loadTexture(const std::string& fullPath) override;
  void preparePictures(const std::vector<std::string>& fullPaths) override;
  TextureInfo renderText(const TextRequest& request) override;
  void releaseTexture(TextureId id) override;
  TextureInfo createRenderTarget(int width, int height) override;
  uint64_t contentsLostCount() const override { return contentsLost_; }

  // SDL_RENDER_DEVICE_RESET: the renderer is made anew and every texture
  // will be made again when it is next drawn.
  void deviceReset();
  // SDL_RENDER_TARGETS_RESET: what the targets held is gone (they are
  // cleared, and steady copies dropped); the textures themselves stay.
  void targetsReset();

  bool drawing() const override;
  void beginFrame(int frameWidth, int frameHeight) override;
  void setRenderTarget(TextureId target) override;
  void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void setClipRect(const Rect* pixelsOrNull) override;
  void endFrame() override;
  bool saveFrame(const std::string& path) override;

  // A texture with a copy of these pixels (pictures made in memory: tests,
  // benchmarks). The surface stays the caller's.
  TextureInfo createTexture(SDL_Surface* pixels);

  // What drawing() reports. Offscreen devices start with false (a headless
  // run draws only the frames it captures), window devices with true.
  void setDrawing(bool on) { drawing_ = on; }
  // Window: shows the frame composed by the last endFrame; false when no new
  // frame was composed since the last present (nothing shown).
  bool present();
  // The window's pixels were lost (uncovered): the next present shows all
  // of the frame.
  void windowExposed() { exposed_ = true; }
  bool hasVsync() const { return vsync_; }
  bool isOpen() const { return renderer_ != nullptr; }
  // The pictures decoded ahead (tests, benchmarks).
  PicturePreparer& preparer() { return preparer_; }
  // How many textures were made ahead and are not loaded yet (tests).
  size_t texturesAhead() const { return ahead_.size(); }
  // Whether the picture is decoded (or made a texture) ahead, waiting to be loaded.
  bool readyAhead(const std::string& fullPath);
  // Pictures decoded by loadTexture itself, on the main thread, since the device opened.
  size_t decodedOnMainThread() const { return decodedHere_; }
  // Every frame drawn whole, as if nothing of the previous one were kept
  // (tests and benchmarks compare the two).
  void setRedrawWhole(bool on) { redrawWhole_ = on; }
  // The share of the last frame's pixels that were drawn again (0..1; more
  // than 1 where rectangles overlap).
  double lastRedrawnShare() const;
  // SDL_RenderGeometry submissions since the device opened (tests, bench).
  uint64_t submissionCount() const { return submissions_; }
  size_t steadyCopyCount() const { return copies_.madeCount(); }  // tests
  size_t baseCallCount() const { return base_.count(); }          // the frame's first calls its base holds (tests)
  // Parts of the scratch made ahead on several threads (tests compare
  // frames drawn with and without).
  void setMakeAhead(bool on) { makeAhead_ = on; }
  uint64_t partsMadeAhead() const { return scratch_.partsMadeAhead(); }
  // A copy of the frame's pixels (ARGB8888, frame size, opaque) for tests
  // and screenshots; nullptr before the first frame. The caller frees it.
  SDL_Surface* copyFramePixels();

 private:
  // Where a texture came from, so that it can be made again after a reset.
  struct Origin {
    std::string path;                   // a picture file, or
    std::optional<TextRequest> text;    // a text, or
    std::shared_ptr<SDL_Surface> copy;  // pixels made in memory; none of them: a target
  };
  struct Entry {
    SDL_Texture* texture = nullptr;  // null after a device reset, until drawn again
    Origin origin;
    int width = 0, height = 0;
    bool target = false;
    bool opaque = false;          // every pixel opaque (targets always are)
    uint64_t clearedInFrame = 0;  // frame number of the last clear (targets)
    uint64_t changedInFrame = 0;  // frame number when its pixels last changed (a target drawn, a restore)
    // Targets drawn with triangles onto the frame's own pixels: a readable
    // copy of their pixels, made again after they change.
    SDL_Texture* mirror = nullptr;
    uint64_t changes = 0, mirroredChanges = UINT64_MAX;
  };

  bool adoptRenderer(SDL_Renderer* renderer);
  SDL_Renderer* makeRenderer();  // for the window, or offscreen; logs on failure
  TextureInfo adoptTexture(SDL_Texture* texture, int width, int height, bool target, bool opaque);
  TextureInfo adoptPixels(FramePixels pixels);  // frees the pixels
  SDL_Texture* textureOf(FramePixels pixels);   // frees the pixels; null (logged) on failure
  SDL_Texture* makeTarget(int width, int height);
  SDL_Surface* textPixels(const TextRequest& request);  // null (logged) when it cannot
  // Makes a texture lost in a device reset again; false (logged once) when it cannot.
  bool restore(TextureId id, Entry& entry);
  void dropEveryTexture();
  void flushBatch();
  // Draws the batch's triangles onto the frame's own pixels here
  // (triangle_fill.h): fills, and a target's picture copied; false: SDL draws it.
  bool drawBatchOnOwnFrame(Entry* entry);
  bool mirrorTarget(Entry& entry);
  // Adds triangles to the batch (null indices: a list of triangles), which
  // is sent first when they need another texture, blend or drawn size.
  void appendToBatch(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);
  // The pixels a call onto the frame surely covers with opaque ones.
  PixelRect opaqueCoverOf(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, const std::optional<PixelRect>& clip) const;
  // Fills an upright opaque rectangle of one colour plainly (false: the call is none).
  bool fillOpaqueRect(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // The copy of what the call draws slowly, if one is made by now
  // (steady_copies.h); null otherwise. Texture 0: a fill.
  SteadyCopy copyFor(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // What the scratch draws of the call, if it draws it (scratch_draw.h): a
  // readable picture's part tinted or scaled, with no copy made of it; or
  // its plain copy, tinted.
  struct ScratchCall {
    SDL_Texture* source = nullptr;
    SDL_Rect part{}, to{};
    SDL_Color tint{};
    bool opaque = false;  // an opaque picture drawn plainly: copied, not blended
  };
  // `ontoOwnFrame`: drawn onto the frame's own pixels, where plain parts
  // of readable pictures are blended by the device too.
  std::optional<ScratchCall> scratchCallOf(TextureId texture, const Vertex* vertices, int vertexCount,
                                           const int* indices, int indexCount, const SteadyCopy& copy,
                                           bool ontoOwnFrame);
  // The frame's own pixels, when the renderer is drawing onto them now.
  SDL_Surface* ownFrameDrawn();
  // What of the frame the renderer may draw onto now: within its clip.
  PixelRect ownFrameClip() const;
  bool haveFrame() const { return ownFrame_ ? frameWidth_ > 0 : frame_ != nullptr; }
  bool resizeOwnFrame(int width, int height);
  void showBlackWindow();  // a software window's first picture, at its opening
  // Draws the frame's recorded calls where they changed; later calls onto
  // the frame are drawn as they come.
  void drawRecordedFrame();
  // Draws the areas of redrawn_, from the base where it holds the frame's
  // first calls (frame_base.h), taking a new one when it is worth it.
  void drawWithBase(const PixelRect& whole);
  enum class Under { Black, Base, AsIs };  // what an area starts from
  void drawCallsWithin(const PixelRect& area, size_t first, size_t end, Under under);
  // Those calls within every area drawn again.
  void drawAreas(size_t first, size_t end, Under under);
  // The scratch's pixels of those calls where they are drawn again, made at
  // once where there are many.
  void makeScratchAhead(size_t first, size_t end);
  void copyFrameToWindow();
  void copyOwnFrameToWindow();
  void applyClip(const std::optional<PixelRect>& clip);
  void closeFrame();
  void selectTarget(SDL_Texture* texture);
  void clearToBlack();
  void logOnce(const std::string& key, const char* format, const std::string& detail);

  SDL_Renderer* renderer_ = nullptr;
  FrameSurface frameSurface_;  // the software renderer's output: the frame
  bool ownFrame_ = false;      // the frame is frameSurface_, not frame_
  SDL_Window* windowHandle_ = nullptr;
  bool window_ = false;
  uint64_t contentsLost_ = 0;
  bool vsync_ = false;
  bool software_ = false;  // SDL's software renderer: triangles need preparing
  bool drawing_ = false;

  SDL_Texture* frame_ = nullptr;  // GPU renderers'
  std::vector<SDL_Rect> shown_;   // what the next present updates on the window's surface (own frame)
  SDL_Surface* shownOn_ = nullptr;
  bool exposed_ = false;
  int frameWidth_ = 0, frameHeight_ = 0;
  uint64_t frameNumber_ = 0;
  bool composed_ = false;  // window: a finished frame waits for present()
  TextureId currentTarget_ = 0;

  std::unordered_map<TextureId, Entry> textures_;
  TextureId nextId_ = 1;
  FontCache fonts_;

  // The frame's calls and the previous frame's (frame_damage.h).
  FrameCalls drawn_, previous_;
  FrameBase base_;
  bool makeAhead_ = true;
  size_t lastLead_ = 0;  // the previous frame's first calls that matched the frame before
  SteadyCopies copies_;
  ScratchDraw scratch_;
  bool frameOpen_ = false;           // between beginFrame and endFrame
  bool recording_ = false;           // calls onto the frame wait for its end
  bool drawnAfterRecorded_ = false;  // calls onto the frame came after the recorded ones were drawn
  bool redrawWhole_ = false;
  bool wholeFrameNext_ = true;              // the frame's picture is not the previous frame's (new, or lost)
  std::vector<PixelRect> redrawn_;          // this frame's
  std::optional<PixelRect> clip_;           // as the caller set it
  int windowWidth_ = 0, windowHeight_ = 0;  // the window's size at its last whole copy
  std::vector<TextureId> releaseAtFrameEnd_;

  // The batch: consecutive triangles of one texture, blend mode and drawn size.
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<int> spareIndices_;  // reused by the software preparation: no allocation per batch
  TextureId batchTexture_ = 0;
  BlendMode batchBlend_ = BlendMode::Alpha;
  SDL_Texture* batchCopy_ = nullptr;  // the steady copy it draws, if not the texture itself
  bool batchCopyOpaque_ = false;
  bool batchOpaque_ = true;  // every vertex alpha in the batch is 255
  uint64_t submissions_ = 0;

  std::unordered_set<std::string> logged_;  // problems reported once per run
  PicturePreparer preparer_;
  size_t decodedHere_ = 0;
  // Textures made ahead from prepared pictures, by full path, until loaded.
  std::unordered_map<std::string, TextureInfo> ahead_;
  void makeTexturesAhead();
};

// A device that renders into memory: works with no display at all.
std::unique_ptr<SdlRenderDevice> makeOffscreenRenderDevice();

}  // namespace engine::sdl
