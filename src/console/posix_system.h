// Standard input and output on Linux: descriptors 0 and 1 through read(2) and
// write(2), and the drawing's page and standard error the same way. Interrupted calls are retried; a
// descriptor handed over non-blocking is waited on with poll(2); an errno becomes the program's I/O error
// code. Files the program opens for itself are kept off the standard descriptors.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include "console/system.h"

namespace console {

/// The system calls the streams make, so that a test can make any of them
/// fail with any errno.
struct PosixCalls {
  ssize_t (*read)(int fd, void* buffer, std::size_t size);
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  int (*poll)(pollfd* fds, nfds_t count, int timeout);
  /// Whether the descriptor is a character device.
  bool (*is_character_device)(int fd);
  int (*ftruncate)(int fd, off_t size);
  int (*open)(const char* path, int flags, mode_t mode);
  /// fcntl(2)'s F_DUPFD_CLOEXEC: a close-on-exec copy of `fd` on the lowest
  /// free descriptor from `lowest` on.
  int (*duplicate_from)(int fd, int lowest);
  int (*close)(int fd);
};

/// The real calls.
extern const PosixCalls kPosixCalls;

/// The program's I/O error for a failed call's errno: ENOENT is 2, EMFILE and
/// ENFILE 4, EACCES and EPERM 5, ENOSPC and EDQUOT 101, each with its
/// message; any other errno is reported as its number.
IoError IoErrorOf(int error_number);

/// The system's own error code as an I/O error that has no message of the
/// program's, as the page and standard error report it.
IoError SystemErrorOf(int error_number);

/// Writes at least one of `size` bytes to `fd`, or fails, as standard output
/// is written: interrupted calls retried, a non-blocking descriptor waited
/// on. A failure is `error_of` its errno: the program's I/O error by
/// default, or with SystemErrorOf the errno itself.
Transfer WriteDescriptor(const PosixCalls& calls, int fd, const char* bytes, std::size_t size,
                         IoError (*error_of)(int error_number) = IoErrorOf);

/// Opens `path` as open(2) does, interrupted calls retried, always
/// close-on-exec, and on a descriptor above 2 even when a standard stream is
/// closed: a file that took that stream's place would receive the bytes
/// meant for it. Returns the descriptor, or -errno.
int OpenAboveStandardStreams(const char* path, int flags, mode_t mode, const PosixCalls& calls = kPosixCalls);

class PosixSystem final : public System {
 public:
  constexpr explicit PosixSystem(const PosixCalls& calls = kPosixCalls) : calls_(calls) {}

  Transfer Read(char* buffer, std::size_t size) override;
  Transfer Write(const char* bytes, std::size_t size) override;
  bool OutputIsConsole() override;
  Transfer WritePage(const char* bytes, std::size_t size) override;
  void CutPage(std::size_t size) override;
  Transfer WriteError(const char* bytes, std::size_t size) override;

  /// Makes the open descriptor `fd` the drawing's page.
  void AttachPage(int fd) { page_ = fd; }

 private:
  const PosixCalls& calls_;
  int page_ = -1;
};

}  // namespace console
