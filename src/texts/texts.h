// The program's texts, in Japanese and in English, and the language it
// speaks. Each program holds them in its own encoding (CP932 or UTF-8),
// converted when it is built, and also as UTF-8 for what it writes as
// UTF-8 whatever its encoding (JSON).
#pragma once

#include <string_view>

#include "texts/encoding.h"

namespace texts {

enum class Language : unsigned char { kJapanese, kEnglish };

/// Every text of the dialogue and its failure report, by name.
struct Table {
#pragma push_macro("TEXT")
#undef TEXT
#define TEXT(name, utf8) std::string_view name;
#include "texts/japanese.def"
#undef TEXT
#pragma pop_macro("TEXT")
};

/// The tables of each language, by its value: in the program's encoding,
/// and as UTF-8.
extern const Table kInEncoding[2];
extern const Table kInUtf8[2];

namespace detail {
extern Language language;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}  // namespace detail

/// Chooses the language of every text from here on: Japanese until then.
/// The command line chooses it before anything is written.
inline void Speak(Language language) { detail::language = language; }
inline Language Spoken() { return detail::language; }

/// The texts of the language spoken, in the program's encoding.
inline const Table& Shown() { return kInEncoding[static_cast<int>(detail::language)]; }
/// The same texts as UTF-8.
inline const Table& ShownInUtf8() { return kInUtf8[static_cast<int>(detail::language)]; }

}  // namespace texts
