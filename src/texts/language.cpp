// The language spoken, Japanese until the command line chooses another.
#include "texts/texts.h"

namespace texts::detail {

Language language = Language::kJapanese;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace texts::detail
