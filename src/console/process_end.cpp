// The end of the process.
#include "console/process_end.h"

#include <unistd.h>

namespace console {

void EndProcess(int status) { _exit(status); }

}  // namespace console
