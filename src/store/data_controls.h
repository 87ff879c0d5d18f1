#pragma once
// The data controls the main window holds for the whole run, bound to the
// program's databases.
#include <filesystem>

#include "db/data_control.h"

namespace store {

// The main window's three controls: the TEVO sheet review, and the key
// screens of both modes.
struct DataControls {
  db::DataControl sheets{"ARGECICI"};   // Data1, sinav.mdb
  db::DataControl courseKeys{"Cevap"};  // Data3, lum.mdb
  db::DataControl mainKeys{"Cevap"};    // datPrimaryRS, sinav.mdb

  void bind(const std::filesystem::path& mainFile, const std::filesystem::path& courseFile);
  // Refreshes all three; false when any of them could not open its rows.
  bool refreshAll();
};

}  // namespace store
