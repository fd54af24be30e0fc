#pragma once
// The game's usage events, sent to both analytics services (Google
// Analytics first, Flurry right after) or to Google Analytics alone. The
// Flurry event repeats the category as its name, with the action and label as
// its two parameters. Every value is 0.
#include <string>

namespace analytics {

void initClients();  // Flurry first, then Google Analytics (no configuration)
void logBoth(const std::string& category, const std::string& action, const std::string& label);
void logGoogleOnly(const std::string& category, const std::string& action, const std::string& label);
// An event with a name only (the first launch's Flurry event).
void logFlurryName(const std::string& name);

}  // namespace analytics
