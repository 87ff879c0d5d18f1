#pragma once
// A kill between two chosen system calls, with no tracer and nothing in the
// program's code: the child process that does the work asks the kernel to
// hold each call that changes a name in the file system (a hard link, a
// rename, a deletion) until the test lets it go, and the test kills it at the
// chosen one, before the kernel has made that change.
#include <functional>
#include <optional>

namespace testing_support {

// Runs `work` in a child process that is killed with SIGKILL as it asks for
// its `change`-th name change (counted from 1), before that change is made.
// True when it was killed there; false when it made fewer changes and ended
// by itself; nullopt when the child could not be watched. The parent's files
// and memory stay as they were, apart from what the child changed on disk.
std::optional<bool> inChildKilledAtNameChange(int change, const std::function<void()>& work);

}  // namespace testing_support
