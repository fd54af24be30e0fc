// What a host call's arguments look like to Java: the JNI signature, and
// texts as UTF-16.
#include "platform/host/host_bridge.h"
#include "platform/host/utf16.h"

namespace platform {

// An empty list gives "()V", so calls without arguments can take the same path. The last branch
// takes whatever is neither text nor integer, so a type added to HostArgument needs its own test
// here.
std::string jniSignature(const std::vector<HostArgument>& arguments) {
  std::string signature = "(";
  for (const auto& argument : arguments) {
    if (std::holds_alternative<std::string>(argument))
      signature += "Ljava/lang/String;";
    else if (std::holds_alternative<long long>(argument))
      signature += "J";
    else
      signature += "[Ljava/lang/String;";
  }
  return signature + ")V";
}

std::u16string utf16FromUtf8(const std::string& utf8) {
  constexpr char16_t kReplacement = 0xFFFD;
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    // The length test comes first, so the loop below never reads past the end.
    bool valid = length > 0 && i + size_t(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + size_t(k)]);
      valid = (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: a code below its entry is overlong, as C0 80, which decodes to 0 where
    // two bytes start at 0x80.
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      out.push_back(kReplacement);
      // Only the lead is skipped, so E2 41 gives U+FFFD and then the letter A.
      ++i;  // resynchronise on the next byte
      continue;
    }
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600: the top ten bits, 0x3D, make D83D and the low ten, 0x200, make
      // DE00.
      code -= 0x10000;
      out.push_back(char16_t(0xD800 + (code >> 10)));
      out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(char16_t(code));
    }
    i += size_t(length);
  }
  return out;
}

}  // namespace platform
