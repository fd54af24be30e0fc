/*
 * Encodes a surface as PNG into a string, through an SDL_RWops made of small callbacks, then
 * writes the string to disk with POSIX calls. The string lives on savePngFile's stack and the
 * stream holds only a pointer to it, so the stream must not outlive that call. The target file is
 * opened, and so truncated, only after the encoding has succeeded.
 */
#include "engine/backend/sdl/sdl_picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/regular_file.h"

namespace engine::sdl {
namespace {

struct MemoryFile {
  std::string bytes;
  size_t at = 0;
};

MemoryFile& memoryOf(SDL_RWops* rw) { return *static_cast<MemoryFile*>(rw->hidden.unknown.data1); }

// An SDL_RWops that writes into a growing string.
SDL_RWops* openMemoryFile(MemoryFile* file) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = file;
  rw->size = [](SDL_RWops* self) -> Sint64 { return Sint64(memoryOf(self).bytes.size()); };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    MemoryFile& m = memoryOf(self);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m.at) : Sint64(m.bytes.size());
    // SDL_SetError returns -1, the failure value of a seek. A position past the end is accepted:
    // the next write grows the string up to it.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    m.at = size_t(base + offset);
    return Sint64(m.at);
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    MemoryFile& m = memoryOf(self);
    size_t n = size * count;
    // Grows only by what is missing: at position 8 of 10 bytes, writing 4 gives 12.
    if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    std::memcpy(m.bytes.data() + m.at, data, n);
    m.at += n;
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

bool writeWhole(const std::string& path, const std::string& bytes, std::string* why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (!engine::writeAll(fd, bytes)) {
    *why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool savePngFile(SDL_Surface* pixels, const std::string& path, std::string* why) {
  MemoryFile png;
  SDL_RWops* rw = openMemoryFile(&png);
  // The 1 lets SDL_image close the stream; the bytes stay, as they belong to png.
  if (!rw || IMG_SavePNG_RW(pixels, rw, 1) != 0 || png.bytes.empty()) {
    *why = std::string("cannot make the PNG: ") + IMG_GetError();
    return false;
  }
  return writeWhole(path, png.bytes, why);
}

}  // namespace engine::sdl
