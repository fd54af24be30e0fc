#pragma once
// Whole files from outside, read with a bound and replaced whole. Only a
// regular file is read (a folder, a FIFO or a device is refused without
// waiting on it), and a file past the bound is not read into memory.
#include <cstddef>
#include <string>

namespace engine {

enum class FileRead { Missing, Failed, NotRegular, TooLarge, Done };

// Reads at most `limit` bytes of `path` into `text`. `error` is the errno of
// a Missing or Failed read.
FileRead readRegularFile(const std::string& path, size_t limit, std::string* text, int* error);
// The same from an open descriptor (left open); any kind of file, read to
// its end or past `limit` (TooLarge).
FileRead readToEnd(int fd, size_t limit, std::string* text, int* error);

// Writes all of `text` to `fd`, going on after an interrupted write; false
// with errno set when a write fails (ENOSPC when nothing more goes in).
bool writeAll(int fd, const std::string& text);
// Writes `text` to a new "<path>.tmp.XXXXXX" in the same folder (mkstemp),
// syncs it and renames it over `path`, then syncs the folder: a reader sees
// the old file or the new one, never a part. False with the reason in `why`.
bool replaceWhole(const std::string& path, const std::string& text, std::string* why);
// The folder part of `path` ("." when it has none).
std::string folderOf(const std::string& path);

}  // namespace engine
