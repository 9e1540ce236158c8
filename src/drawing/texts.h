// The page's own texts, in the language spoken. The page is UTF-8 whatever
// the program's encoding, so they are written as they are, in the source's
// UTF-8, one table a language.
#pragma once

#include <iterator>
#include <string_view>

#include "texts/texts.h"

namespace drawing {

static_assert(std::string_view("°") == "\xC2\xB0", "the compiler keeps the source's UTF-8");

/// Every text of the page, by name.
struct PageTexts {
#define PAGE_TEXT(name, text) std::string_view name;
#include "drawing/japanese.def"
#undef PAGE_TEXT
};

namespace detail {

// The tables of each language, by its value.
#define PAGE_TEXT(name, text) .name = (text),
inline constexpr PageTexts kPageTexts[] = {
    {
#include "drawing/japanese.def"
    },
    {
#include "drawing/english.def"
    },
};
#undef PAGE_TEXT

// A text missing from a language would be empty on its page: each table
// names every text, once (a name twice, or one that is no text, fails to
// build).
#define PAGE_TEXT(name, text) 1,
inline constexpr int kJapaneseCount[] = {
#include "drawing/japanese.def"
};
inline constexpr int kEnglishCount[] = {
#include "drawing/english.def"
};
#undef PAGE_TEXT
static_assert(std::size(kEnglishCount) == std::size(kJapaneseCount), "english.def names every text");

}  // namespace detail

/// The page's texts in the language spoken.
inline const PageTexts& Texts() { return detail::kPageTexts[static_cast<int>(texts::Spoken())]; }

}  // namespace drawing
