// Standard input and output in memory, for a dialogue run inside the test's
// own process: the input given, the output and the page collected, and the
// output a console or not.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "console/system.h"

namespace testing_support {

class MemorySystem final : public console::System {
 public:
  explicit MemorySystem(std::string_view input = {}, bool console = false)
      : input_(input), console_(console) {}

  console::Transfer Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, input_.size());
    if (count == 0) return {0, {}};  // an empty view may hold no address, which memcpy must not be given
    std::memcpy(buffer, input_.data(), count);
    input_.remove_prefix(count);
    return {count, {}};
  }

  console::Transfer Write(const char* bytes, std::size_t size) override {
    output.append(bytes, size);
    return {size, {}};
  }

  bool OutputIsConsole() override { return console_; }

  console::Transfer WritePage(const char* bytes, std::size_t size) override {
    page.append(bytes, size);
    return {size, {}};
  }

  void CutPage(std::size_t size) override { page.resize(size); }

  std::string output;
  std::string page;

 private:
  std::string_view input_;
  bool console_;
};

}  // namespace testing_support
