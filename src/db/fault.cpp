#include "db/fault.h"

#include <sqlite3.h>

namespace db {

Fault faultOf(int engineCode) {
  if (engineCode == SQLITE_OK || engineCode == SQLITE_ROW || engineCode == SQLITE_DONE) {
    return Fault::None;
  }
  if (engineCode == SQLITE_READONLY_DIRECTORY) return Fault::ReadOnlyFolder;
  // Not the file's permissions: another program (a compaction of another
  // copy) put a new file under the name, and only opening it again helps.
  if (engineCode == SQLITE_READONLY_DBMOVED) return Fault::Moved;
  switch (engineCode & 0xFF) {
    case SQLITE_FULL:
      return Fault::DiskFull;
    case SQLITE_READONLY:
      return Fault::ReadOnlyFile;
    // The database itself is open; what cannot be opened when writing is the
    // journal the engine creates in the same folder.
    case SQLITE_CANTOPEN:
      return Fault::ReadOnlyFolder;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fault::Busy;
    case SQLITE_IOERR:
      return Fault::Io;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Fault::Corrupt;
    default:
      return Fault::Other;
  }
}

}  // namespace db
