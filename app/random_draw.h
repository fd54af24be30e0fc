#pragma once
// Draws from the platform's uniform 32-bit source, the way the game makes
// every choice: a number from 1 to n is (r mod n) + 1, a two-way choice is
// (r and 1) + 1, and sets of distinct values redraw each entry until it
// differs from every earlier one.
#include <vector>

int randomUpTo(int n);  // 1..n
int randomOneOrTwo();   // 1 or 2
// `count` distinct numbers from 1..n, in the order drawn (count <= n).
std::vector<int> randomDistinct(int count, int n);
