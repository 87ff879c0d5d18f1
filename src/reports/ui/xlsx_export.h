#pragma once
// The spreadsheet export: the report's printed rows as cells, one sheet row
// per printed line (title lines, headings, one row per detail, footer
// lines); numbers stay numbers, shown with the layout's decimals.
#include <filesystem>
#include <string>

#include "reports/report.h"

namespace reports::ui {

bool writeXlsx(reports::Report& report, const std::filesystem::path& file,
               std::string* error = nullptr);

}  // namespace reports::ui
