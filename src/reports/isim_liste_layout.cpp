// The name list: row number, identity number and name, with no title block
// and no run-time texts. Two vertical rules frame an empty column right of
// the names, for whatever the operator writes in by hand.
#include "reports/layout_parts.h"
#include "reports/tevo_layouts.h"

namespace reports {

namespace {

using namespace parts;

constexpr int kNumberLeft = 700;
constexpr int kNameLeft = 2400;
constexpr int kFirstRule = 5500;
constexpr int kSecondRule = kFirstRule + 2448;  // 1.7 inches further right
constexpr int kHeaderHeight = 420;
constexpr int kRowHeight = 280;
constexpr int kFooterHeight = 120;

}  // namespace

Layout isimListe() {
  Layout l;
  l.name = "IsimListe";
  l.page.orientation = Orientation::Portrait;
  l.tables = {"Tevo"};

  Section header = section("Section2", SectionKind::PageHeader, kHeaderHeight);
  header.objects.push_back(text("Sıra", {0, 80, 600, 260}, arial(10, true), Align::Right));
  header.objects.push_back(text("TC Kimlik No", {kNumberLeft, 80, 1600, 260}, arial(10, true)));
  header.objects.push_back(text("Adı Soyadı", {kNameLeft, 80, 3000, 260}, arial(10, true)));
  header.objects.push_back(rule(0, kSecondRule, kHeaderHeight - 40));

  Section details = section("Section3", SectionKind::Details, kRowHeight);
  details.objects.push_back(recordNumber({0, 30, 600, 230}, arial(10)));
  details.objects.push_back(
      field("Tevo.E_Grno", {kNumberLeft, 30, 1600, 230}, arial(10), 0, Align::Left));
  details.objects.push_back(field("Tevo.E_Adi", {kNameLeft, 30, kFirstRule - kNameLeft - 60, 230},
                                  arial(10), 0, Align::Left));
  details.objects.push_back(rule(0, kSecondRule, kRowHeight - 10, 5));

  Section footer = section("Section4", SectionKind::ReportFooter, kFooterHeight);
  footer.objects.push_back(rule(0, kSecondRule, 20, 15));

  for (int x : {kFirstRule, kSecondRule}) addColumnRule(l, footer, x, 40, kRowHeight, 20);

  setSections(l, std::move(header), std::move(details), std::move(footer));
  return l;
}

}  // namespace reports
