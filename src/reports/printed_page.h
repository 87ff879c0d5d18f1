#pragma once
// One page of a report as it prints: the bands in page order with their
// objects resolved to texts, lines and pictures at page positions (twips
// from the page's top-left corner). The painter draws this and nothing else,
// so preview, printer, PDF and spreadsheet all show the same report.
#include <optional>
#include <string>
#include <vector>

#include "reports/layout.h"

namespace reports {

struct PrintedText {
  Rect box;
  Font font;
  Align align = Align::Left;
  bool wrap = false;
  std::string text;
  // Set when the text is a printed number, with its places.
  std::optional<double> number;
  int decimals = 0;
};

struct PrintedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 10;
};

struct PrintedPicture {
  Rect box;
  // The picture this printing shows; the designed one when it cannot be
  // decoded. Never set when the format hook suppressed it.
  PictureBytes picture;
  PictureBytes designed;
};

struct PrintedBand {
  SectionKind kind = SectionKind::Details;
  std::string section;  // the section's name
  int top = 0;
  int height = 0;
  std::vector<PrintedText> texts;
  std::vector<PrintedLine> lines;
  std::vector<PrintedPicture> pictures;
};

struct PrintedPage {
  int number = 1;  // from 1
  PageSetup setup;
  std::vector<PrintedBand> bands;
  // The vertical rules across bands.
  std::vector<PrintedLine> rules;
};

}  // namespace reports
