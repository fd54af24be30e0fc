#pragma once
// The more-apps catalogue's content: ten rows (title, picture, store pages,
// coming-soon badge) and the privacy-policy address, read from the data file
// "data/catalogue.xml" under the asset root, which the maker edits without
// touching code. A missing or broken file gives one log line and rows with
// pictures but no store buttons; an address that is not https is left out.
#include <array>
#include <string>

namespace parents {

constexpr int kCatalogueRows = 10;
constexpr const char* kCatalogueFile = "data/catalogue.xml";

struct CatalogueRow {
  std::string title;
  std::string picture;
  std::string googlePlay;  // empty: no Google Play button
  std::string amazon;      // empty: no Amazon button
  std::string badge;       // empty: no coming-soon badge
};

struct Catalogue {
  std::array<CatalogueRow, kCatalogueRows> rows;
  std::string privacyAddress;  // empty: the privacy button opens nothing
};

// The rows as they are when the file says nothing: row r shows
// "0_moreSection/apps/ma_<r+1>.png" and nothing else.
Catalogue emptyCatalogue();
// `sourceName` names the text in log lines.
Catalogue parseCatalogue(const std::string& xmlText, const std::string& sourceName);
// Finds the file through the asset search paths.
Catalogue loadCatalogue(const std::string& relativePath = kCatalogueFile);

// The analytics label of a row: its title in capital letters.
std::string titleInCapitals(const std::string& title);

}  // namespace parents
