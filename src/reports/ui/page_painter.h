#pragma once
// The one routine that draws a report page, on any paint device: the preview
// (an image), the printer and the PDF writer all call it.
#include <QImage>
#include <QRectF>
#include <filesystem>
#include <string>

#include "reports/printed_page.h"
#include "reports/report.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace reports::ui {

// Draws `page` into `target` (the whole page, in the painter's coordinates).
void paintPage(QPainter& painter, const reports::PrintedPage& page, const QRectF& target);

// Every page of the report, one per sheet of the device, which the caller
// has set up (a QPrinter or a QPdfWriter). False when painting cannot start.
bool paintReport(reports::Report& report, QPagedPaintDevice& device);

// The pages the print dialog chose (its range, every page when it has none)
// in the copies it asked for, made here when the printer cannot make them.
bool printReport(reports::Report& report, QPrinter& printer);

// One page as a white image at `dotsPerInch`.
QImage renderPage(reports::Report& report, int number, int dotsPerInch);

bool writePdf(reports::Report& report, const std::filesystem::path& file,
              std::string* error = nullptr);

}  // namespace reports::ui
