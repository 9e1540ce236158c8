// A folder of a test's own.
#include "support/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "triangle-test-XXXXXX").string();
  // mkdtemp writes the final name into pattern, so path_ is set only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

}  // namespace testing_support
