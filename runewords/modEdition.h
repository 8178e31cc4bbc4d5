// The editions of the game whose rune words the program knows: the classic game the book
// describes (patches 1.10 to 1.14d), and the remastered edition with the words of its patches.
#pragma once

#include <array>

enum class Edition { Classic, Resurrected };

// Every edition, the classic one first.
constexpr std::array<Edition, 2> Editions{Edition::Classic, Edition::Resurrected};
