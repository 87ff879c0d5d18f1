#pragma once
// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ,
// whose default ends the process on the spot. Every program we build calls
// this first thing in main, so that such a write fails with EFBIG instead and
// is reported like one on a full disk.
namespace store {

void ignoreFileSizeSignal();

}  // namespace store
