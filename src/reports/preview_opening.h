#pragma once
// The opening every preview shares, up to the report being ready to show:
// database, results table, index, the second source, the guard, the report
// with its rows, texts and selection. The window around it does the rest
// (message, maximise, export prompt, viewer, pointer).
#include <filesystem>
#include <memory>

#include "reports/preview_window_row.h"
#include "reports/report.h"

namespace reports {

// The one message of a refused opening, whatever the cause.
extern const char* const kNotEvaluatedMessage;

struct OpenedPreview {
  // nullptr when the guard refused.
  std::unique_ptr<Report> report;
};

// Reads the rows and lets the database go before returning: a preview keeps
// no connection while it is shown and writes nothing.
OpenedPreview openPreview(const PreviewWindowRow& row, const OpeningContext& context);

}  // namespace reports
