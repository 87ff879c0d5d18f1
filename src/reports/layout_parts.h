#pragma once
// Small builders for the objects of a layout, so that a layout reads as the
// list of what it prints.
#include <string>

#include "reports/layout.h"

namespace reports::parts {

inline Font arial(int points, bool bold = false) { return Font{"Arial", points, bold}; }

inline ReportObject text(std::string s, Rect box, Font font, Align align = Align::Left) {
  ReportObject o;
  o.kind = ObjectKind::Text;
  o.text = std::move(s);
  o.box = box;
  o.font = std::move(font);
  o.align = align;
  return o;
}

inline ReportObject namedText(std::string name, Rect box, Font font) {
  ReportObject o = text({}, box, std::move(font));
  o.kind = ObjectKind::NamedText;
  o.name = std::move(name);
  return o;
}

// `source` is "alias.field" for a field object, a formula name otherwise.
inline ReportObject value(ObjectKind kind, std::string source, Rect box, Font font,
                          int decimals = 0, Align align = Align::Right) {
  ReportObject o = text(std::move(source), box, std::move(font), align);
  o.kind = kind;
  o.decimals = decimals;
  return o;
}

inline ReportObject field(std::string source, Rect box, Font font, int decimals = 0,
                          Align align = Align::Right) {
  return value(ObjectKind::Field, std::move(source), box, std::move(font), decimals, align);
}

inline ReportObject formula(std::string name, Rect box, Font font, int decimals = 0,
                            Align align = Align::Right) {
  return value(ObjectKind::Formula, std::move(name), box, std::move(font), decimals, align);
}

inline ReportObject recordNumber(Rect box, Font font) {
  ReportObject o = text({}, box, std::move(font), Align::Right);
  o.kind = ObjectKind::RecordNumber;
  return o;
}

// A horizontal rule at `y` from `x1` to `x2`.
inline ReportObject rule(int x1, int x2, int y, int width = 10) {
  ReportObject o;
  o.kind = ObjectKind::Line;
  o.box = Rect{x1, y, x2 - x1, 0};
  o.lineWidth = width;
  return o;
}

// A vertical rule at `x` from `y1` down to `y2` inside one section.
inline ReportObject verticalRule(int x, int y1, int y2, int width = 10) {
  ReportObject o;
  o.kind = ObjectKind::Line;
  o.box = Rect{x, y1, 0, y2 - y1};
  o.lineWidth = width;
  return o;
}

// A rule from `fromY` of the page header down through the details of each
// page, and on through the report footer to its `footerY`: the part in the
// footer is a line of the footer itself, since the footer prints once.
inline void addColumnRule(Layout& l, Section& footer, int x, int fromY, int detailHeight,
                          int footerY, int width = 10) {
  l.rules.push_back(
      VerticalRule{x, SectionKind::PageHeader, fromY, SectionKind::Details, detailHeight, width});
  footer.objects.push_back(verticalRule(x, 0, footerY, width));
}

inline Section section(std::string name, SectionKind kind, int height, bool suppressed = false) {
  Section s;
  s.name = std::move(name);
  s.kind = kind;
  s.height = height;
  s.suppressed = suppressed;
  return s;
}

// The five sections of the TEVO layouts in print order; the report header
// and the page footer are empty and suppressed in all of them.
inline void setSections(Layout& l, Section pageHeader, Section details, Section reportFooter) {
  l.sections.clear();
  l.sections.push_back(section("Section1", SectionKind::ReportHeader, 0, true));
  l.sections.push_back(std::move(pageHeader));
  l.sections.push_back(std::move(details));
  l.sections.push_back(std::move(reportFooter));
  l.sections.push_back(section("Section5", SectionKind::PageFooter, 0, true));
}

}  // namespace reports::parts
