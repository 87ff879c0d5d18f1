#pragma once
// A report layout as data: page, sections with fixed heights, the objects of
// each section, formula fields, one group on a field and the vertical rules.
// Geometry is in twips (1/1440 inch): x from the page's left margin, y from
// the top of the object's section. Nothing here knows how a page is drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reports {

constexpr int kTwipsPerInch = 1440;
// A4: 210 x 297 mm.
constexpr int kA4ShortTwips = 11906;
constexpr int kA4LongTwips = 16838;

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  Orientation orientation = Orientation::Portrait;
  int marginLeft = 720;
  int marginRight = 720;
  int marginTop = 720;
  int marginBottom = 720;

  int pageWidth() const {
    return orientation == Orientation::Portrait ? kA4ShortTwips : kA4LongTwips;
  }
  int pageHeight() const {
    return orientation == Orientation::Portrait ? kA4LongTwips : kA4ShortTwips;
  }
  int bodyWidth() const { return pageWidth() - marginLeft - marginRight; }
};

// In the order a report prints them.
enum class SectionKind {
  ReportHeader,
  PageHeader,
  GroupHeader,
  Details,
  GroupFooter,
  ReportFooter,
  PageFooter
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Font {
  std::string family = "Arial";
  int points = 10;
  bool bold = false;
};

enum class Align { Left, Center, Right };

enum class ObjectKind {
  Text,          // static text: `text`
  NamedText,     // filled at run time by `name` ("Text19"); empty as designed
  Field,         // `text` is "alias.field", matched without regard to case
  Formula,       // `text` names a formula field of the layout
  RecordNumber,  // the running number of the detail row in the whole report
  PageNumber,
  Line,     // from (left, top) to (left + width, top + height)
  Picture,  // the layout's one picture; its section's format hook decides
};

struct ReportObject {
  ObjectKind kind = ObjectKind::Text;
  std::string name;
  std::string text;
  Rect box;
  Font font;
  Align align = Align::Left;
  // Places after the decimal comma for a number this object prints.
  int decimals = 0;
  // The text breaks at its blanks to fit the box's width.
  bool wrap = false;
  // Pen width of a line, in twips.
  int lineWidth = 10;
};

struct Section {
  std::string name;  // "Section2"
  SectionKind kind = SectionKind::Details;
  int height = 0;
  bool suppressed = false;
  std::vector<ReportObject> objects;
};

struct FormulaField {
  std::string name;  // "sozdogort"
  std::string text;  // "Average ({armaster.e_sd})"
};

// One group on a field: a new group at every change of the field's value
// from one row to the next, in the rows' bound order.
struct Group {
  std::string field;         // "armaster.e_grno"
  std::string orderFormula;  // the designed "Group #1 Order" text
};

// A vertical line that runs from a place in one section down to a place in
// another: on each page from the first printing of `fromSection` (or the
// top of the page's body when the run goes on from the page before) down to
// the last printing of `toSection` that follows it on that page.
struct VerticalRule {
  int x = 0;
  SectionKind fromSection = SectionKind::PageHeader;
  int fromY = 0;
  SectionKind toSection = SectionKind::Details;
  int toY = 0;
  int lineWidth = 10;
};

// An encoded picture (BMP, PNG, ...), decoded by whoever draws it.
using PictureBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct Layout {
  std::string name;  // "ListeD"
  PageSetup page;
  // Table aliases: table 1 first ("armaster"), then table 2 where the layout
  // has one.
  std::vector<std::string> tables;
  std::vector<Section> sections;
  std::optional<Group> group;
  std::vector<FormulaField> formulas;
  std::vector<VerticalRule> rules;
  // The picture designed into the layout's picture object.
  PictureBytes designedPicture;

  Section* section(SectionKind kind);
  const Section* section(SectionKind kind) const;
  Section* section(const std::string& name);
};

}  // namespace reports
