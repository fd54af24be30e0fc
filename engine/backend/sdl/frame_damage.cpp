#include "engine/backend/sdl/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

namespace engine::sdl {
namespace {

// Calls this far apart in the two lists are still found as a match.
constexpr int kMatchWindow = 32;
// Two rectangles become one when their union is not much bigger than both.
constexpr double kMergeSlack = 1.3;
// Past this share of the frame, the whole frame is drawn again.
constexpr double kWholeShare = 0.6;
// Rounds of growing the region around scaled pictures it cuts.
constexpr int kMaxGrowRounds = 8;
// A call that hides less than this share of the frame is not looked at as a cover.
constexpr double kCoverShare = 1.0 / 16;
constexpr int kMaxCovers = 4;

uint64_t mix(uint64_t h, uint64_t value) { return (h ^ value) * 0x100000001b3ull + (h >> 29); }

uint64_t bytesHash(const void* data, size_t size) {
  return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
}

// The box of the vertices in whole pixels, with a pixel to spare for
// filtering and rounding, within the clip and the frame.
PixelRect boundsOf(const Vertex* v, int count, const PixelRect* clip, int width, int height) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (int i = 0; i < count; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  if (!(x0 <= x1 && y0 <= y1)) return {};  // no vertex, or not a number
  auto lower = [](float f, int limit) { return int(std::clamp(std::floor(f) - 1.f, 0.f, float(limit))); };
  auto upper = [](float f, int limit) { return int(std::clamp(std::ceil(f) + 1.f, 0.f, float(limit))); };
  PixelRect r{lower(x0, width), lower(y0, height), upper(x1, width), upper(y1, height)};
  return clip ? r.intersect(*clip) : r;
}

// The region drawn again: a few rectangles, merged as they come.
class DamageRegion {
 public:
  void add(PixelRect r) {
    if (r.empty()) return;
    for (size_t i = 0; i < rects_.size();) {
      PixelRect u = rects_[i].unite(r);
      if (rects_[i].intersects(r) || double(u.area()) <= kMergeSlack * double(rects_[i].area() + r.area())) {
        r = u;
        rects_.erase(rects_.begin() + std::ptrdiff_t(i));
        i = 0;  // the bigger rectangle may now meet ones already passed
      } else {
        ++i;
      }
    }
    rects_.push_back(r);
    while (int(rects_.size()) > kMaxDamageRects) mergeCheapestPair();
  }
  bool touchesWithoutHolding(const PixelRect& r) const {
    bool touched = false;
    for (const PixelRect& d : rects_) {
      if (d.contains(r)) return false;
      touched = touched || d.intersects(r);
    }
    return touched;
  }
  int64_t area() const {
    int64_t sum = 0;
    for (const PixelRect& d : rects_) sum += d.area();
    return sum;
  }
  std::vector<PixelRect>& rects() { return rects_; }

 private:
  void mergeCheapestPair() {
    size_t best_i = 0, best_j = 1;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < rects_.size(); ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        int64_t growth = rects_[i].unite(rects_[j]).area() - rects_[i].area() - rects_[j].area();
        if (growth < bestGrowth) bestGrowth = growth, best_i = i, best_j = j;
      }
    PixelRect u = rects_[best_i].unite(rects_[best_j]);
    rects_.erase(rects_.begin() + std::ptrdiff_t(best_j));
    rects_.erase(rects_.begin() + std::ptrdiff_t(best_i));
    add(u);
  }
  std::vector<PixelRect> rects_;
};

// The parts of `r` outside `hole`: up to four rectangles.
void addWithout(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>* out) {
  const PixelRect h = r.intersect(hole);
  if (h.empty()) {
    out->push_back(r);
    return;
  }
  const PixelRect pieces[4] = {
      {r.x0, r.y0, r.x1, h.y0}, {r.x0, h.y1, r.x1, r.y1}, {r.x0, h.y0, h.x0, h.y1}, {h.x1, h.y0, r.x1, h.y1}};
  for (const PixelRect& p : pieces)
    if (!p.empty()) out->push_back(p);
}

}  // namespace

PixelRect blitPixelsOf(float x0, float y0, float x1, float y1) {
  const int x = int(x0), y = int(y0);
  return {x, y, x + std::max(int(x1 - x0), 1), y + std::max(int(y1 - y0), 1)};
}

PixelRect coveredBy(float x0, float y0, float x1, float y1, const PixelRect* clip) {
  if (!(x0 < x1 && y0 < y1) ||
      !(std::fabs(x0) < 1e7f && std::fabs(x1) < 1e7f && std::fabs(y0) < 1e7f && std::fabs(y1) < 1e7f))
    return {};
  const PixelRect blit = blitPixelsOf(x0, y0, x1, y1);
  PixelRect r{int(std::ceil(x0)) + 1, int(std::ceil(y0)) + 1, std::min(int(std::floor(x1)), blit.x1) - 1,
              std::min(int(std::floor(y1)), blit.y1) - 1};
  if (r.empty()) return {};
  return clip ? r.intersect(*clip) : r;
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
  PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixelRect{} : r;
}

PixelRect PixelRect::unite(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void FrameCalls::clear() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
}

FrameCall& FrameCalls::add(TextureId texture, BlendMode blend, const PixelRect* clip, const Vertex* vertices,
                           int vertexCount, const int* indices, int indexCount, int frameWidth, int frameHeight) {
  FrameCall call;
  call.texture = texture;
  call.blend = blend;
  call.clipped = clip != nullptr;
  if (clip) call.clip = *clip;
  call.firstVertex = int(vertices_.size());
  call.vertexCount = vertexCount;
  call.firstIndex = int(indices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  if (indices) {
    indices_.insert(indices_.end(), indices, indices + indexCount - indexCount % 3);
  } else {
    for (int i = 0; i < vertexCount - vertexCount % 3; ++i) indices_.push_back(i);
  }
  call.indexCount = int(indices_.size()) - call.firstIndex;
  call.bounds = boundsOf(vertices, vertexCount, clip, frameWidth, frameHeight);
  uint64_t h = bytesHash(vertices, sizeof(Vertex) * size_t(vertexCount));
  h = mix(h, bytesHash(indices_.data() + call.firstIndex, sizeof(int) * size_t(call.indexCount)));
  h = mix(h, texture);
  h = mix(h, uint64_t(blend));
  if (clip)
    h = mix(mix(h, uint64_t(uint32_t(clip->x0)) << 32 | uint32_t(clip->y0)),
            uint64_t(uint32_t(clip->x1)) << 32 | uint32_t(clip->y1));
  call.hash = h;
  calls_.push_back(call);
  return calls_.back();
}

bool FrameCalls::same(const FrameCall& a, const FrameCalls& others, const FrameCall& b) const {
  if (a.hash != b.hash || a.sourceChanged || b.sourceChanged || a.drawnFrom != b.drawnFrom) return false;
  if (a.texture != b.texture || a.blend != b.blend || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip)) ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
    return false;
  return std::memcmp(verticesOf(a), others.verticesOf(b), sizeof(Vertex) * size_t(a.vertexCount)) == 0 &&
         std::memcmp(indicesOf(a), others.indicesOf(b), sizeof(int) * size_t(a.indexCount)) == 0;
}

std::vector<PixelRect> findDamage(const FrameCalls& previous, const FrameCalls& current, int frameWidth,
                                  int frameHeight) {
  const PixelRect whole{0, 0, frameWidth, frameHeight};
  const auto& before = previous.calls();
  const auto& now = current.calls();
  DamageRegion region;
  // Matches are found in order (any common subsequence of equal calls keeps
  // the argument above); a call without one adds its pixels.
  auto same = [&](size_t i, size_t j) { return current.same(now[j], previous, before[i]); };
  // For each call now, the previous frame's call it matched (or none); for
  // each call of either frame without a match, where it was.
  constexpr size_t kNone = SIZE_MAX;
  std::vector<size_t> matchOf(now.size(), kNone);
  std::vector<size_t> cameAt, goneAt;
  size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (same(i, j)) {
      matchOf[j] = i;
      ++i, ++j;
      continue;
    }
    size_t gone = 0, came = 0;  // calls skipped on either side before the next match
    for (size_t k = 1; k <= kMatchWindow && !gone && !came; ++k) {
      if (i + k < before.size() && same(i + k, j)) gone = k;
      if (j + k < now.size() && same(i, j + k)) came = k;
    }
    if (gone) {
      for (size_t k = 0; k < gone; ++k) goneAt.push_back(i + k);
      i += gone;
    } else if (came) {
      for (size_t k = 0; k < came; ++k) cameAt.push_back(j + k);
      j += came;
    } else {
      goneAt.push_back(i++);
      cameAt.push_back(j++);
    }
  }
  for (; i < before.size(); ++i) goneAt.push_back(i);
  for (; j < now.size(); ++j) cameAt.push_back(j);
  for (size_t k : goneAt) region.add(before[k].bounds);
  for (size_t k : cameAt) region.add(now[k].bounds);

  // Scaled pictures are drawn whole or not at all.
  for (int round = 0; round < kMaxGrowRounds; ++round) {
    bool grew = false;
    for (const FrameCall& call : now)
      if (!call.cutsExactly && region.touchesWithoutHolding(call.bounds)) {
        region.add(call.bounds);
        grew = true;
      }
    if (!grew) break;
    if (round + 1 == kMaxGrowRounds) return {whole};
  }
  std::vector<PixelRect> rects = double(region.area()) >= kWholeShare * double(whole.area())
                                     ? std::vector<PixelRect>{whole}
                                     : std::move(region.rects());
  if (rects.empty()) return rects;

  // A cover: a call matched in order, so everything drawn under it before
  // is hidden alike in both frames; it holds when nothing over it changed.
  std::vector<size_t> covers;
  for (size_t k = 0; k < now.size(); ++k)
    if (matchOf[k] != kNone && double(now[k].hides.area()) >= kCoverShare * double(whole.area())) covers.push_back(k);
  std::sort(covers.begin(), covers.end(),
            [&](size_t a, size_t b) { return now[a].hides.area() > now[b].hides.area(); });
  if (covers.size() > size_t(kMaxCovers)) covers.resize(kMaxCovers);
  bool cut = false;
  for (size_t c : covers) {
    const PixelRect& hole = now[c].hides;
    bool holds = true;
    for (size_t k : cameAt) holds = holds && !(k > c && now[k].bounds.intersects(hole));
    for (size_t k : goneAt) holds = holds && !(k > matchOf[c] && before[k].bounds.intersects(hole));
    // A scaled picture is drawn whole or not at all: none may cross its edge.
    for (const FrameCall& call : now)
      holds = holds && (call.cutsExactly || !call.bounds.intersects(hole) || hole.contains(call.bounds));
    if (!holds) continue;
    std::vector<PixelRect> outside;
    for (const PixelRect& r : rects) addWithout(r, hole, &outside);
    rects = std::move(outside);
    cut = true;
  }
  if (cut && rects.size() > size_t(kMaxDamageRects) * 4) {
    DamageRegion merged;  // fewer, a little larger
    for (const PixelRect& r : rects) merged.add(r);
    rects = std::move(merged.rects());
  }
  return rects;
}

}  // namespace engine::sdl
