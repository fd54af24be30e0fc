/*
 * Decides which addresses may go to the system, and makes any address fit for a log line. The
 * check narrows step by step: length, then every byte, then the scheme, then the first character
 * after it. It looks no further into the host or path.
 */
#include <cstdio>
#include <string_view>

#include "platform/url/url_opener.h"

namespace platform {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string printableUrl(const std::string& url) {
  constexpr size_t kShown = 200;
  std::string out;
  // The limit counts input bytes; escapes can make the result longer than 200 characters.
  for (size_t i = 0; i < url.size() && i < kShown; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (url.size() > kShown) out += "...";
  return out;
}

bool isOpenableUrl(const std::string& url) {
  constexpr size_t kMaxLength = 4096;
  if (url.size() > kMaxLength) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7F) return false;  // spaces, controls, DEL and anything non-ASCII
  std::string_view rest(url);
  if (startsWithIgnoringCase(rest, "https://"))
    rest.remove_prefix(8);
  else if (startsWithIgnoringCase(rest, "http://"))
    rest.remove_prefix(7);
  else
    return false;
  // A host must follow the scheme ("http:///x" and "https://?q" have none).
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace platform
