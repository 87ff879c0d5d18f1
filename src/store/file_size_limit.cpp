#include "store/file_size_limit.h"

#include <csignal>

namespace store {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace store
