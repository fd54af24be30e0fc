#pragma once
// The texts of the main menu's and the gate's usage events (sent to both
// analytics services under the category "MAIN MENU").
namespace menu_events {

inline constexpr const char* kCategory = "MAIN MENU";
inline constexpr const char* kButtonTap = "button tap";
inline constexpr const char* kLockCheck = "parent lock check";

inline constexpr const char* kShowcaseTapped = "MORE APPS BUTTON tapped";
inline constexpr const char* kInfoTapped = "INFO BUTTON tapped";
inline constexpr const char* kLockClosed = "PARENT LOCK CLOSE tapped";
inline constexpr const char* kRightForMore = "correct input for MORE";
inline constexpr const char* kRightForInfo = "correct input for INFO";
inline constexpr const char* kWrongInput = "PARENT LOCK incorrect input";

}  // namespace menu_events
