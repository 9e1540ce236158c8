/*
 * Stands between the dialogue and the process's system: reads come from answers_, and standard
 * output gathers in block_. Append and Write fill the block, and WriteOut empties it. The first
 * failed write stays in error_ until the next Attach, and output is dropped meanwhile. Page and
 * error-stream calls pass straight through, leaving error_ alone.
 */
#include "scripting/script_system.h"

#include <algorithm>
#include <cstring>

#include "check/check.h"

namespace scripting {

void ScriptSystem::ServeAnswers(std::string_view answers) {
  TRIANGLE_CHECK(answers.size() <= kAnswersSize);
  answers_size_ = std::min(answers.size(), kAnswersSize);
  std::memcpy(answers_, answers.data(), answers_size_);
  answers_read_ = 0;
}

console::Transfer ScriptSystem::Read(char* buffer, std::size_t size) {
  // Zero once the answers are used up, which the reader takes as end of input.
  const std::size_t count = std::min(size, answers_size_ - answers_read_);
  std::memcpy(buffer, answers_ + answers_read_, count);
  answers_read_ += count;
  return {count, {}};
}

void ScriptSystem::AppendFilling(std::string_view bytes) {
  while (!bytes.empty() && error_.code == 0) {
    const std::size_t part = std::min(bytes.size(), kBlockSize - used_);
    std::memcpy(block_ + used_, bytes.data(), part);
    used_ += part;
    bytes.remove_prefix(part);
    // Emptying a full block at once keeps room for the next piece: with 65530 bytes held, ten more
    // go as six, a write, then four.
    if (used_ == kBlockSize) WriteOut();
  }
}

void ScriptSystem::EndPiece() {
  if (OutputIsConsole()) WriteOut();
}

void ScriptSystem::WriteOut() {
  std::size_t done = 0;
  while (done < used_ && error_.code == 0) {
    const console::Transfer written = process_->Write(block_ + done, used_ - done);
    error_ = written.error;
    // A write may take only part, so the next one starts where it stopped.
    done += written.count;
  }
  // Reset after a failure too: the unwritten rest is given up.
  used_ = 0;
}

// The dialogue's own writes: on a console they go straight through, so that
// each statement shows at once; otherwise they gather, until the stream
// writes out its buffer. A failed write is the dialogue's to report.
console::Transfer ScriptSystem::Write(const char* bytes, std::size_t size) {
  if (OutputIsConsole()) return process_->Write(bytes, size);
  if (error_.code != 0) return {0, error_};
  Append({bytes, size});
  if (error_.code != 0) return {0, error_};
  return {size, {}};
}

console::IoError ScriptSystem::Flush() {
  WriteOut();
  return error_;
}

bool ScriptSystem::OutputIsConsole() {
  if (device_ == Device::kUnexamined) {
    device_ = process_->OutputIsConsole() ? Device::kConsole : Device::kFileOrPipe;
  }
  return device_ == Device::kConsole;
}

console::Transfer ScriptSystem::WritePage(const char* bytes, std::size_t size) {
  return process_->WritePage(bytes, size);
}

void ScriptSystem::CutPage(std::size_t size) { process_->CutPage(size); }

console::Transfer ScriptSystem::WriteError(const char* bytes, std::size_t size) {
  return process_->WriteError(bytes, size);
}

}  // namespace scripting
