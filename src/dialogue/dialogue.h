// The dialogue: the menu, asking a question's values, and the printed report
// with its figure on the page.
#pragma once

#include "dialogue/ask.h"             // IWYU pragma: export
#include "dialogue/menu.h"            // IWYU pragma: export
#include "dialogue/printed_report.h"  // IWYU pragma: export
