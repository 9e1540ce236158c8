// Running the program's code inside a fuzz target: standard input fed from
// the target's bytes, standard output captured, and the harness's own
// floating-point state kept apart from the program's.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

/// Stops the target with a message on standard error (a finding).
[[noreturn]] void Fail(const char* what);

/// Standard input (descriptor 0) and standard output (descriptor 1) pointed
/// at two memory files for the length of one run, then given back.
class StandardStreams {
 public:
  StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  /// Puts `input` on standard input, from its first byte, and an empty file
  /// on standard output.
  void Begin(std::span<const std::uint8_t> input) const;

  /// Gives the harness its own descriptors 0 and 1 back; the bytes the run wrote.
  std::string End() const;

 private:
  int input_;
  int output_;
  int saved_input_;
  int saved_output_;
};

/// The x87 control word and the SIGFPE action of the harness, taken when
/// made and put back by Restore: the program unmasks the unit's faults and
/// installs its own handler, which must not outlive the run.
class ArithmeticState {
 public:
  ArithmeticState();
  void Restore() const;

 private:
  std::uint16_t control_word_ = 0;
  struct sigaction fault_action_ {};
};

}  // namespace fuzz
