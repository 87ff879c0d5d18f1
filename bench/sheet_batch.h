#pragma once
// A generated program folder: the shipped databases, one exam with its
// constants and answer keys in both modes, and reader files of N sheets.
#include <filesystem>
#include <ostream>
#include <string>

#include "batch_random.h"

namespace bench {

// sinav.mdb, lum.mdb and gecici.mdb built from the repository's schema text.
bool shipDatabases(const std::filesystem::path& folder, std::string& error);

// Constants (dy 4, aoobp 90 and the usual question counts; SOZ_SAP 1.5) and
// answer keys for booklets A..E, mostly single letters with the two-option
// codes F..O, "X" and a few cancelled questions among them.
bool addExam(const std::filesystem::path& folder, const std::string& exam, Random& random,
             std::string& error);

// `fileName`.dat with `sheets` lines of the mode's layout, CR LF ended:
// names with Turkish letters, distinct numbers, answers with blanks, and
// booklets A..E. `irregular` mixes in what a real reader also writes: "*"
// for a question marked twice, blank booklets, and lines cut short or
// running past the layout.
void writeReaderFile(const std::filesystem::path& folder, const std::string& fileName, bool tevo,
                     long long sheets, Random& random, bool irregular = false);

// The same lines written to `out`.
void writeSheetBatch(std::ostream& out, bool tevo, long long sheets, Random& random,
                     bool irregular = false);

}  // namespace bench
