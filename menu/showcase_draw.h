#pragma once
// Which of the maker's apps the menu's showcase shows on a visit. There are
// no pictures 4, 5 and 6: those draws show picture 1, so it comes up four
// times in ten and each of the others once in ten.
#include <string>

int drawShowcaseNumber();
std::string showcasePicturePath(int number);
