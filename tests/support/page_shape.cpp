/*
 * Checks a page by cutting off what it recognises: the head in front, the end behind, then one
 * figure after another until nothing is left. The first mismatch is returned as a view of a string
 * literal, which stays valid.
 */
#include "support/page_shape.h"

namespace testing_support {

std::optional<std::string_view> PageShapeFault(std::string_view page, bool ended,
                                               std::optional<std::size_t> figures) {
  constexpr std::string_view kHeadEnd = "<h1>";
  constexpr std::string_view kFigureEnd = "</figure>\n";
  constexpr std::string_view kEnd = "</body>\n</html>\n";
  const std::size_t body = page.find(kHeadEnd);
  if (!page.starts_with("<!DOCTYPE html>\n") || body == std::string_view::npos) return "the page has no head";
  // The head runs to the end of the line that holds the <h1>.
  page.remove_prefix(page.find('\n', body) + 1);
  // When ended is false the end is not removed, so a page that has one is reported as holding
  // something else than figures.
  if (ended) {
    if (!page.ends_with(kEnd)) return "the page of a run that was not stopped has no end";
    page.remove_suffix(kEnd.size());
  }
  std::size_t count = 0;
  while (!page.empty()) {
    if (!page.starts_with("<figure>\n")) return "the page holds something else than figures";
    const std::size_t end = page.find(kFigureEnd);
    if (end == std::string_view::npos) return "the page ends inside a figure";
    page.remove_prefix(end + kFigureEnd.size());
    ++count;
  }
  if (figures && count != *figures) return "the page has a figure too many or too few";
  return std::nullopt;
}

}  // namespace testing_support
