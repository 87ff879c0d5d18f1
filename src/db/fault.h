#pragma once
// Why the engine refused a step, told apart by what would help: freeing
// disk space, closing another program, checking the file's permissions.

namespace db {

enum class Fault {
  None,
  DiskFull,
  ReadOnlyFile,
  ReadOnlyFolder,  // the file may be written, but no journal beside it
  Moved,           // the open file was renamed, or replaced under its name
  Busy,            // another connection holds a lock
  Io,
  Corrupt,
  Other,  // any other refusal, ours included (a value too long for its field)
};

// The fault an engine result code (primary or extended) stands for.
Fault faultOf(int engineCode);

}  // namespace db
