/*
 * Turns the catalogue's XML text into a fixed set of rows plus one privacy address. Loading finds
 * and reads the file and hands its text to the parser, which starts from default rows and
 * overwrites what the text supplies. A failure is logged and still yields a complete Catalogue, so
 * callers need no error path.
 */
#include "parents/catalogue.h"

#include <cctype>
#include <cstdio>
#include <pugixml.hpp>
#include <string_view>

#include "app/numbered_path.h"
#include "engine/app/director.h"
#include "engine/assets/file_utils.h"
#include "engine/core/log.h"

namespace parents {
namespace {

// Addresses go to the system's browser or store: https only, no blanks or
// control characters that could split or disguise them.
bool isSafeAddress(const std::string& address) {
  constexpr std::string_view kScheme = "https://";
  constexpr unsigned char kDelete = 0x7f;
  if (address.rfind(kScheme, 0) != 0 || address.size() <= kScheme.size()) return false;
  // Unsigned, because in a signed char the bytes of UTF-8 letters are negative and would count as
  // <= ' '.
  for (unsigned char c : address)
    if (c <= ' ' || c == kDelete) return false;
  return true;
}

// A missing node or attribute reads as an empty string and passes through without a log line.
std::string address(const pugi::xml_node& node, const char* attribute, const std::string& where) {
  std::string value = node.attribute(attribute).as_string();
  if (value.empty() || isSafeAddress(value)) return value;
  engine::log("catalogue: %s: the %s address \"%s\" is not an https address; left out", where.c_str(), attribute,
              value.c_str());
  return {};
}

}  // namespace

Catalogue emptyCatalogue() {
  Catalogue catalogue;
  for (int r = 0; r < kCatalogueRows; ++r)
    catalogue.rows[r].picture = numberedPath("0_moreSection/apps/ma_%d.png", r + 1);
  return catalogue;
}

Catalogue parseCatalogue(const std::string& xmlText, const std::string& sourceName) {
  Catalogue catalogue = emptyCatalogue();
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
  if (!parsed) {
    engine::log("catalogue: %s is not readable XML (%s at byte %d); the list shows no store buttons",
                sourceName.c_str(), parsed.description(), int(parsed.offset));
    return catalogue;
  }
  pugi::xml_node root = document.child("catalogue");
  if (!root) {
    engine::log("catalogue: %s has no <catalogue> element; the list shows no store buttons", sourceName.c_str());
    return catalogue;
  }
  catalogue.privacyAddress = address(root.child("privacy"), "href", "privacy");

  int count = 0;
  for (pugi::xml_node app : root.children("app")) {
    // Surplus apps are counted but not stored: of 12, ten fill the rows and the log reports 12.
    // With 7, rows 7 to 9 keep the default pictures ma_8 to ma_10.
    if (count < kCatalogueRows) {
      CatalogueRow& row = catalogue.rows[count];
      std::string where = "row " + std::to_string(count);
      row.title = app.attribute("title").as_string();
      if (std::string picture = app.attribute("picture").as_string(); !picture.empty()) row.picture = picture;
      row.googlePlay = address(app, "googlePlay", where);
      row.amazon = address(app, "amazon", where);
      row.badge = app.attribute("badge").as_string();
    }
    ++count;
  }
  if (count != kCatalogueRows)
    engine::log("catalogue: %s lists %d apps, the list has %d rows", sourceName.c_str(), count, kCatalogueRows);
  return catalogue;
}

Catalogue loadCatalogue(const std::string& relativePath) {
  engine::FileUtils& files = engine::Director::getInstance().getFileUtils();
  std::string path = files.fullPathForFilename(relativePath);
  // Stays false when the path is empty and nothing is read, so that case shares the branch of a
  // failed read.
  bool ok = false;
  std::string text = path.empty() ? std::string() : engine::FileUtils::readFile(path, &ok);
  if (!ok) {
    engine::log("catalogue: %s not found; the list shows no store buttons", relativePath.c_str());
    return emptyCatalogue();
  }
  return parseCatalogue(text, relativePath);
}

std::string titleInCapitals(const std::string& title) {
  std::string capitals = title;
  // toupper is undefined for negative values other than EOF, hence the cast.
  for (char& c : capitals) c = char(std::toupper(static_cast<unsigned char>(c)));
  return capitals;
}

}  // namespace parents
