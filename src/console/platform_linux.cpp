// The program's operating system on Linux.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "console/platform.h"
#include "console/posix_system.h"

// Start of the program's loaded image, provided by the linker.
extern "C" const char __executable_start[];  // NOLINT(bugprone-reserved-identifier)

namespace console {

void PrepareProcess() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

namespace {
// Made at compile time: no guard, and no work at start.
constinit PosixSystem process_system;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}  // namespace

System& ProcessSystem() { return process_system; }

// The bytes of the arguments are the names the system opens, and are shown as
// they are.
Arguments ProgramArguments(int argc, const char* const* argv) { return {argc, argv}; }

std::string_view ArgumentAsShown(std::string_view text) { return text; }

namespace {

// Whether the page, of status `page`, is the file of the standard
// descriptor `fd`.
bool IsTheFileOf(const struct stat& page, int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && status.st_dev == page.st_dev && status.st_ino == page.st_ino;
}

// Empties the page's file, unless it is the file that standard input reads
// or standard output writes: such a page is refused before a byte of the
// stream is lost, as cat refuses an input that is its output. A device or a
// pipe has nothing to empty, and may be both.
PageOpening EmptyUnlessStandardStream(int fd) {
  struct stat page {};
  if (fstat(fd, &page) != 0) return {errno};
  if (!S_ISREG(page.st_mode)) return {};
  if (IsTheFileOf(page, STDIN_FILENO)) return {0, StandardStream::kInput};
  if (IsTheFileOf(page, STDOUT_FILENO)) return {0, StandardStream::kOutput};
  while (ftruncate(fd, 0) != 0) {
    if (errno != EINTR) return {errno};
  }
  return {};
}

}  // namespace

// The name is the argument's own bytes, which end where it ends. The file is
// made as a user's tools make theirs, mode 0666 less the umask, and its
// descriptor is closed on exec, as every descriptor a program keeps for
// itself. It is opened without O_TRUNC, so that nothing is emptied before
// the check.
PageOpening OpenPage(const PageName& name) {
  const int fd = OpenAboveStandardStreams(name.text.data(), O_WRONLY | O_CREAT | O_NOCTTY, 0666);
  if (fd < 0) return {-fd};
  const PageOpening opening = EmptyUnlessStandardStream(fd);
  if (opening.error != 0 || opening.same_file_as != StandardStream::kNone) {
    close(fd);
  } else {
    process_system.AttachPage(fd);
  }
  return opening;
}

namespace {

// The folder a name lies in, and its last part: "a/b/c" is "a/b" and "c".
struct NameInFolder {
  std::string_view folder;
  std::string_view last;
};

NameInFolder SplitName(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return {".", name};
  if (slash == 0) return {"/", {name.data() + 1, name.size() - 1}};
  return {{name.data(), slash}, {name.data() + slash + 1, name.size() - slash - 1}};
}

// Whether two names that name nothing yet would name the same file: the
// same last part in the same folder.
bool WouldBeTheSameFile(std::string_view one, std::string_view other) {
  const NameInFolder first = SplitName(one);
  const NameInFolder second = SplitName(other);
  if (first.last != second.last || first.last.empty()) return false;
  char folder[2][4096];
  struct stat folders[2]{};
  const std::string_view names[2] = {first.folder, second.folder};
  for (int i = 0; i < 2; ++i) {
    if (names[i].size() >= sizeof folder[i]) return false;
    std::memcpy(folder[i], names[i].data(), names[i].size());
    folder[i][names[i].size()] = '\0';
    if (stat(folder[i], &folders[i]) != 0) return false;
  }
  return folders[0].st_dev == folders[1].st_dev && folders[0].st_ino == folders[1].st_ino;
}

}  // namespace

// Regular files alike by device and inode; two names of no file yet alike
// when they lie in one folder under one name, as a page not yet made and a
// batch's file of that name would.
bool AreSameFile(const PageName& one, const PageName& other) {
  struct stat first {};
  struct stat second {};
  const bool first_is = stat(one.text.data(), &first) == 0;
  const bool second_is = stat(other.text.data(), &second) == 0;
  if (!first_is && !second_is) return errno == ENOENT && WouldBeTheSameFile(one.text, other.text);
  return first_is && second_is && S_ISREG(first.st_mode) && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::string_view SystemErrorText(int code, std::span<char> buffer) {
  // The program sets no locale: the C library's own English words.
  const char* const text = std::strerror(code);
  std::size_t size = 0;
  while (size < buffer.size() && text[size] != '\0') {
    buffer[size] = text[size];
    ++size;
  }
  return {buffer.data(), size};
}

std::string_view ProgramFileName(std::span<char> buffer) {
  constexpr const char* kExecutable = "/proc/self/exe";
  const ssize_t size = readlink(kExecutable, buffer.data(), buffer.size());
  // A size of the whole buffer is a path cut short, whose last part may not
  // be the file's name.
  if (size <= 0 || static_cast<std::size_t>(size) >= buffer.size()) return "?";
  std::string_view name(buffer.data(), static_cast<std::size_t>(size));
  // The system marks an executable that was deleted while it runs.
  constexpr std::string_view kDeleted = " (deleted)";
  struct stat status {};
  // Byte by byte: no string function for ten bytes.
  bool marked = name.size() >= kDeleted.size();
  for (std::size_t i = 0; marked && i < kDeleted.size(); ++i) {
    marked = name[name.size() - kDeleted.size() + i] == kDeleted[i];
  }
  if (marked && stat(kExecutable, &status) == 0 && status.st_nlink == 0) {
    name.remove_suffix(kDeleted.size());
  }
  name.remove_prefix(name.rfind('/') + 1);  // npos + 1 is 0: no folder, the whole name
  return name;
}

std::uintptr_t ImageStart() { return reinterpret_cast<std::uintptr_t>(__executable_start); }

#ifdef TRIANGLE_COVERAGE
// The coverage build writes out its counters, which _exit would leave
// unwritten; not under a file-size limit, where a counter file cut short
// would spoil the counts of every later run.
extern "C" void __gcov_dump();  // NOLINT(readability-identifier-naming): gcc's name
#endif

void EndProcess(int status) {
#ifdef TRIANGLE_COVERAGE
  rlimit file_size{};
  if (getrlimit(RLIMIT_FSIZE, &file_size) == 0 && file_size.rlim_cur == RLIM_INFINITY) __gcov_dump();
#endif
  _exit(status);
}

}  // namespace console
