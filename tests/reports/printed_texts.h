#pragma once
// Reading printed pages back in the tests: the bands of one kind, and what
// one object of a band printed.
#include <string>
#include <string_view>
#include <vector>

#include "reports/layout.h"
#include "reports/printed_page.h"

namespace reports_testing {

inline std::vector<const reports::PrintedBand*> bandsOf(const reports::PrintedPage& page,
                                                        reports::SectionKind kind) {
  std::vector<const reports::PrintedBand*> bands;
  for (const auto& b : page.bands) {
    if (b.kind == kind) bands.push_back(&b);
  }
  return bands;
}

inline std::vector<std::string> textsOf(const reports::PrintedBand& band) {
  std::vector<std::string> texts;
  for (const auto& t : band.texts) texts.push_back(t.text);
  return texts;
}

// The printed text of the object whose field, formula, text or name is
// `source` (the `nth` such object of the band's section, from 0).
inline const reports::PrintedText* printedObject(const reports::Layout& layout,
                                                 const reports::PrintedBand& band,
                                                 std::string_view source, int nth = 0) {
  for (const auto& s : layout.sections) {
    if (s.name != band.section) continue;
    std::size_t text = 0;
    for (const auto& o : s.objects) {
      if (o.kind == reports::ObjectKind::Line || o.kind == reports::ObjectKind::Picture) continue;
      if ((o.text == source || o.name == source) && nth-- == 0) {
        return text < band.texts.size() ? &band.texts[text] : nullptr;
      }
      ++text;
    }
  }
  return nullptr;
}

// Its text; "<none>" when the band has no such object.
inline std::string printedOf(const reports::Layout& layout, const reports::PrintedBand& band,
                             std::string_view source, int nth = 0) {
  const auto* t = printedObject(layout, band, source, nth);
  return t ? t->text : "<none>";
}

}  // namespace reports_testing
