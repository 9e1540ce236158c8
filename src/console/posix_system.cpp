#include "console/posix_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace console {
namespace {

bool IsCharacterDevice(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISCHR(status.st_mode);
}

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int DuplicateFrom(int fd, int lowest) { return fcntl(fd, F_DUPFD_CLOEXEC, lowest); }

// Waits until `fd` is ready for `direction`; poll sleeps, so nothing spins.
bool WaitUntilReady(const PosixCalls& calls, int fd, short direction) {
  pollfd ready{fd, direction, 0};
  int polled = 0;
  do {
    polled = calls.poll(&ready, 1, -1);
  } while (polled < 0 && errno == EINTR);
  return polled >= 0;
}

// Whether a call that failed is to be made again: when it was interrupted, or
// refused because its descriptor is non-blocking and not ready, once the
// descriptor is ready. When even the wait fails, the call's EAGAIN stands as
// its error.
[[gnu::noinline]] bool ShouldRetry(const PosixCalls& calls, int fd, short direction) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  if (WaitUntilReady(calls, fd, direction)) return true;
  errno = EAGAIN;
  return false;
}

// Runs `call` until it is neither interrupted nor refused because its
// descriptor is non-blocking and not ready.
template <typename Call>
ssize_t Retried(const PosixCalls& calls, int fd, short direction, Call call) {
  ssize_t result = call();
  while (result < 0 && ShouldRetry(calls, fd, direction)) result = call();
  return result;
}

}  // namespace

const PosixCalls kPosixCalls{::read,      ::write,  ::poll,        IsCharacterDevice,
                             ::ftruncate, OpenFile, DuplicateFrom, ::close};

// The system gives a new file the lowest free descriptor, which is a
// standard one's when that stream was closed at start; the copy is taken from
// 3 on, and the low one closed again. A copy from 3 is refused with EINVAL
// when the limit of descriptors is 3: there is no room, as EMFILE says.
int OpenAboveStandardStreams(const char* path, int flags, mode_t mode, const PosixCalls& calls) {
  int fd = -1;
  do {
    fd = calls.open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -errno;
  if (fd > STDERR_FILENO) return fd;
  const int moved = calls.duplicate_from(fd, STDERR_FILENO + 1);
  const int error = errno == EINVAL ? EMFILE : errno;
  calls.close(fd);
  return moved >= 0 ? moved : -error;
}

IoError IoErrorOf(int error_number) {
  switch (error_number) {
    case ENOENT: return {io_code::kFileNotFound, true};
    case EMFILE:
    case ENFILE: return {io_code::kTooManyOpenFiles, true};
    case EACCES:
    case EPERM: return {io_code::kAccessDenied, true};
    case ENOSPC:
    case EDQUOT: return {io_code::kDiskFull, true};
    default: return {error_number, false};
  }
}

Transfer PosixSystem::Read(char* buffer, std::size_t size) {
  const ssize_t count =
      Retried(calls_, STDIN_FILENO, POLLIN, [&] { return calls_.read(STDIN_FILENO, buffer, size); });
  if (count < 0) return {0, IoErrorOf(errno)};
  return {static_cast<std::size_t>(count), {}};
}

IoError SystemErrorOf(int error_number) { return {error_number, false}; }

Transfer WriteDescriptor(const PosixCalls& calls, int fd, const char* bytes, std::size_t size,
                         IoError (*error_of)(int error_number)) {
  const ssize_t count = Retried(calls, fd, POLLOUT, [&] { return calls.write(fd, bytes, size); });
  if (count < 0) return {0, error_of(errno)};
  if (count == 0) return {0, error_of(EIO)};  // a write that moves nothing would never end
  return {static_cast<std::size_t>(count), {}};
}

Transfer PosixSystem::Write(const char* bytes, std::size_t size) {
  return WriteDescriptor(calls_, STDOUT_FILENO, bytes, size);
}

bool PosixSystem::OutputIsConsole() { return calls_.is_character_device(STDOUT_FILENO); }

Transfer PosixSystem::WritePage(const char* bytes, std::size_t size) {
  return WriteDescriptor(calls_, page_, bytes, size, SystemErrorOf);
}

void PosixSystem::CutPage(std::size_t size) {
  // A page that is a pipe or a device cannot be cut; what it holds stays.
  while (calls_.ftruncate(page_, static_cast<off_t>(size)) != 0 && errno == EINTR) {
  }
}

Transfer PosixSystem::WriteError(const char* bytes, std::size_t size) {
  return WriteDescriptor(calls_, STDERR_FILENO, bytes, size);
}

}  // namespace console
