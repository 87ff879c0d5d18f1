// zimbar.exe, our stand-in for the optical mark reader program: started from
// the program folder without arguments, it "reads" a batch of answer sheets
// and writes them as the reader files TEVO.dat and LUM.dat in its own
// folder, in the two line layouts the program imports. The batch is
// generated: Turkish names, booklets A-E, blank and double-marked ("*")
// questions, blank booklets, and lines cut short or running long, as a real
// reader writes them.
#include <filesystem>
#include <random>
#include <system_error>

#include "sheet_batch.h"

int main() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec || folder.empty()) folder = std::filesystem::current_path();
  bench::Random random(std::random_device{}());
  const long long sheets = random.between(30, 60);
  bench::writeReaderFile(folder, "TEVO", true, sheets, random, true);
  bench::writeReaderFile(folder, "LUM", false, sheets, random, true);
  return 0;
}
