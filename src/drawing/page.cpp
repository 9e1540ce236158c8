// The page around the figures: its head, with the style every figure uses,
// and its end.
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "drawing/drawing.h"
#include "drawing/texts.h"

namespace drawing {
namespace {

// Self-contained: the style is inline and names only the reader's own fonts.
// The drawing's labels are 14 units high, as svg.cpp estimates their size.
// A row of the table is its name, then the report's text in two cells (the
// whole part right-aligned, the rest from the point on left-aligned), the
// unit, and the shortest decimal in two cells again.
constexpr std::string_view kStyle =
    "<style>\n"
    "body{font-family:sans-serif;color:#111;background:#fff;max-width:40rem;margin:0 auto;padding:0 1rem}\n"
    "h1{font-size:1.4rem}\n"
    "figure{margin:0 0 1.5rem;padding-top:1rem;border-top:1px solid #bbb;break-inside:avoid}\n"
    "figcaption{margin-bottom:.5rem}\n"
    ".x{color:#555}\n"
    "svg{display:block;max-width:100%;height:auto;margin:0 auto}\n"
    "polygon{fill:#dbe8f6;stroke:#1a4f8f;stroke-width:2;stroke-linejoin:round}\n"
    ".arc{fill:none;stroke:#c0501a;stroke-width:1.5}\n"
    ".alt{fill:none;stroke:#555;stroke-width:1.2;stroke-dasharray:5 4}\n"
    ".ext{fill:none;stroke:#1a4f8f;stroke-width:1;stroke-dasharray:2 3}\n"
    ".lead{fill:none;stroke:#9a3d10;stroke-width:1}\n"
    "text{font-size:14px;text-anchor:middle;dominant-baseline:central}\n"
    ".v{font-weight:bold}.g{fill:#9a3d10}.l{fill:#1a4f8f}\n"
    ".why,.no{font-weight:bold}\n"
    "table{border-collapse:collapse;margin:.5rem auto 0}\n"
    "th,td{padding:.1rem .7rem;border-bottom:1px solid #e4e4e4;font-weight:normal}\n"
    "th{text-align:left}td{text-align:left;padding:.1rem 0;font-variant-numeric:tabular-nums}\n"
    "td:nth-child(3n+2){text-align:right;padding-left:.7rem}td:nth-child(3n+1),td:last-child{padding-right:."
    "7rem}\n"
    "thead th{font-size:.8rem;color:#555;text-align:center}\n"
    "tbody.m tr:first-child>*{border-top:1px solid #999}\n"
    "@media print{body{max-width:none}figure{border-color:#999}}\n"
    "</style>\n";

// The head in one language: its tag and title set in the parts around the
// style, at compile time, where a head beyond its room fails to build.
struct Head {
  char bytes[2048];
  std::size_t size;
};

constexpr Head HeadIn(const PageTexts& texts) {
  Head head{};
  head.size = 0;
  for (const std::string_view part :
       {std::string_view("<!DOCTYPE html>\n<html lang=\""), texts.LanguageTag,
        std::string_view("\">\n<head>\n<meta charset=\"utf-8\">\n"
                         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"),
        texts.Title, std::string_view("</title>\n"), kStyle, std::string_view("</head>\n<body>\n<h1>"),
        texts.Title, std::string_view("</h1>\n")}) {
    for (const char c : part) head.bytes[head.size++] = c;
  }
  return head;
}

constexpr Head kHeads[] = {HeadIn(detail::kPageTexts[0]), HeadIn(detail::kPageTexts[1])};

constexpr std::string_view kEnd = "</body>\n</html>\n";

}  // namespace

std::string_view PageOpeningText() {
  const Head& head = kHeads[static_cast<int>(texts::Spoken())];
  return {head.bytes, head.size};
}
std::string_view PageClosingText() { return kEnd; }

}  // namespace drawing
