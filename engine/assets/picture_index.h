#pragma once
// The built content's list of its pictures and sprite sheets, one path per
// line relative to the asset root ("2x/common/bn_next.png"), under a first
// line naming the format. The game finds a folder's pictures here instead of
// listing the folder: an APK's assets have no folders to list.
//
// Text from a file: anything may be in it. A text that is not wholly an index
// lists nothing, so a broken file never names pictures that are not there.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PictureIndex {
 public:
  static constexpr const char* kFileName = "pictures.index";
  static constexpr const char* kHeader = "tovelark pictures 1";

  // False, with `why` naming the first bad line, when `text` is no index;
  // the index is then empty.
  bool read(std::string_view text, std::string* why);
  bool has(std::string_view path) const;
  // Every picture (.png) under `folder` (relative to the asset root, at any
  // depth), in name order.
  std::vector<std::string> picturesUnder(std::string_view folder) const;
  size_t size() const { return paths_.size(); }

 private:
  std::vector<std::string> paths_;  // in name order
};

}  // namespace engine
