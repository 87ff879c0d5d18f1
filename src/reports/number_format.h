#pragma once
// Printed numbers: a fixed number of decimals after a decimal comma, rounded
// half away from zero, no thousands separator. Our own code, so the
// operator's locale never changes a printed digit.
#include <string>

namespace reports {

std::string formatNumber(double value, int decimals);

// The spreadsheet's number format code for the same places: "0", "0.00", ...
std::string spreadsheetNumberFormat(int decimals);

}  // namespace reports
