// The shape of a page of --draw as a run leaves it: the head, whole figures,
// then the end when the run was not stopped by the failure report.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace testing_support {

/// What is wrong with `page`, or nothing: its head, then whole figures (as
/// many as `figures` says, when it says), then its end when `ended`.
std::optional<std::string_view> PageShapeFault(std::string_view page, bool ended,
                                               std::optional<std::size_t> figures = std::nullopt);

}  // namespace testing_support
