// The system a script's run goes through: its answers served from memory to
// the dialogue's asking, and its output gathered in large blocks over the
// process's own standard output.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/system.h"

namespace scripting {

class ScriptSystem final : public console::System {
 public:
  /// The size of the blocks the output goes out in, to a file or pipe.
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;
  /// The most answers served at once: three values of a question and their
  /// line ends.
  static constexpr std::size_t kAnswersSize = 256;

  /// Constant: a run's own, in static storage, costs nothing at start.
  constexpr ScriptSystem() = default;

  /// Begins a run over the process's own streams: nothing gathered, no
  /// error, no answers, the output not examined yet.
  void Attach(console::System& process) {
    process_ = &process;
    answers_size_ = 0;
    answers_read_ = 0;
    device_ = Device::kUnexamined;
    error_ = {};
    used_ = 0;
  }

  /// The bytes the next reads give, in place of any left; the dialogue must
  /// take them all before asking for more, which would be the end of input.
  void ServeAnswers(std::string_view answers);

  /// Appends output; each time the block fills it goes out. After a write
  /// has failed, output is dropped.
  void Append(std::string_view bytes) {
    // The usual piece, well inside the block. An empty view may hold no
    // address at all, which memcpy must not be given.
    if (bytes.size() < kBlockSize - used_ && error_.code == 0) {
      if (bytes.empty()) return;
      std::memcpy(block_ + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      return;
    }
    AppendFilling(bytes);
  }
  /// Ends a piece that a reader may be waiting for (a record): on a console
  /// it goes out at once.
  void EndPiece();
  /// Writes out what is gathered.
  void WriteOut();
  /// The error of the first write that failed; a code of 0: none.
  [[nodiscard]] console::IoError Error() const { return error_; }

  console::Transfer Read(char* buffer, std::size_t size) override;
  console::Transfer Write(const char* bytes, std::size_t size) override;
  bool OutputIsConsole() override;
  console::IoError Flush() override;
  console::Transfer WritePage(const char* bytes, std::size_t size) override;
  void CutPage(std::size_t size) override;
  console::Transfer WriteError(const char* bytes, std::size_t size) override;

 private:
  void AppendFilling(std::string_view bytes);

  console::System* process_ = nullptr;
  char answers_[kAnswersSize] = {};
  std::size_t answers_size_ = 0;
  std::size_t answers_read_ = 0;
  enum class Device { kUnexamined, kConsole, kFileOrPipe } device_ = Device::kUnexamined;
  console::IoError error_;
  std::size_t used_ = 0;
  char block_[kBlockSize] = {};
};

}  // namespace scripting
