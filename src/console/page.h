// The page the run's drawings go to, when the command line asks for one: a
// sink of whole pieces (its head, a figure, its end) that knows nothing of
// what they hold.
#pragma once

#include <string_view>

namespace console {

/// Whether this run writes a page.
bool PageIsOpen();

/// Appends `bytes` to the page in one write, or as many as the system needs
/// to take them all. When a write fails, what it took of `bytes` is cut off
/// again, so the page ends after its last whole piece, and nothing more is
/// appended; the run's end names the error. The dialogue never notices.
void AppendToPage(std::string_view bytes);

}  // namespace console
