#pragma once
// The logo of the Lumora lists: at every formatting of the section that holds
// the picture, logo.bmp is read anew; the designed picture stays when the file
// cannot be read (or is no picture, which the painter finds), and with the
// setting off no picture prints.
#include <filesystem>

#include "reports/report.h"

namespace reports {

FormatHook logoRule(bool logoOnLists, std::filesystem::path logoFile);

}  // namespace reports
