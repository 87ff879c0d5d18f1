#include "reports/report.h"

#include <algorithm>
#include <optional>

#include "db/connection.h"
#include "reports/formula.h"
#include "reports/number_format.h"

namespace reports {

namespace {

// "alias.field" of a field object, as a reference.
FieldRef splitField(std::string_view text) {
  FieldRef ref;
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    ref.field = std::string(text);
  } else {
    ref.alias = std::string(text.substr(0, dot));
    ref.field = std::string(text.substr(dot + 1));
  }
  return ref;
}

}  // namespace

// A printing of one section: which section, at which height of its page,
// and the row it reads (its position among the selected rows; -1 for none).
struct BandRef {
  int section = 0;
  int top = 0;
  long long row = -1;
};

struct Report::Engine {
  Report& report;
  std::vector<std::size_t> selected;  // table-1 positions of the printed rows
  std::vector<std::size_t> groupRun;  // run number of each printed row
  std::vector<std::optional<Formula>> formulas;  // in the layout's order
  // The value of each Average call: one for the report, or one per run of
  // its group field.
  struct Average {
    bool grouped = false;
    std::vector<std::size_t> runs;  // run number of each printed row
    std::vector<db::Value> values;
  };
  std::vector<std::vector<Average>> averages;  // [formula][call]
  std::vector<std::vector<BandRef>> pages;

  explicit Engine(Report& r) : report(r) {}

  // Position 0 is table 1, position 1 table 2.
  const RowSet& table(int position) const { return position == 1 ? report.table2_ : report.table1_; }

  void bind(FieldRef& ref) const {
    // An alias the layout does not name reads no value.
    const std::vector<std::string>& aliases = report.layout_.tables;
    ref.table = -1;
    for (std::size_t i = 0; i < aliases.size() && i < 2; ++i)
      if (db::foldName(aliases[i]) == db::foldName(ref.alias)) ref.table = static_cast<int>(i);
    ref.index = ref.table < 0 ? -1 : table(ref.table).fieldIndex(ref.field);
  }

  db::Value fieldAt(const FieldRef& ref, long long row) const {
    if (ref.table < 0 || ref.index < 0) return {};
    // Table 2 is a lookup of one row joined to every row.
    if (ref.table == 1) return report.table2_.value(0, ref.index);
    if (row < 0 || static_cast<std::size_t>(row) >= selected.size()) return {};
    return report.table1_.value(selected[static_cast<std::size_t>(row)], ref.index);
  }

  struct Row : FormulaRow {
    const Engine& engine;
    std::size_t formula;
    long long row;
    Row(const Engine& e, std::size_t f, long long r) : engine(e), formula(f), row(r) {}
    db::Value field(const FieldRef& ref) const override { return engine.fieldAt(ref, row); }
    db::Value average(int id) const override {
      const Average& a = engine.averages[formula][static_cast<std::size_t>(id)];
      if (!a.grouped) return a.values[0];
      if (row < 0 || static_cast<std::size_t>(row) >= a.runs.size()) return {};
      return a.values[a.runs[static_cast<std::size_t>(row)]];
    }
  };

  // Runs of equal values of `ref` in print order: the run number per row.
  std::vector<std::size_t> runsOf(const FieldRef& ref) const {
    std::vector<std::size_t> runs(selected.size(), 0);
    for (std::size_t i = 1; i < selected.size(); ++i)
      runs[i] = runs[i - 1] + (fieldAt(ref, static_cast<long long>(i)) == fieldAt(ref, static_cast<long long>(i - 1)) ? 0 : 1);
    return runs;
  }

  void computeAverages() {
    averages.assign(formulas.size(), {});
    for (std::size_t f = 0; f < formulas.size(); ++f) {
      if (!formulas[f]) continue;
      const Formula& formula = *formulas[f];
      for (int id = 0; id < formula.averageCount(); ++id) {
        const FieldRef* group = formula.averageGroup(id);
        const std::vector<std::size_t> runs = group ? runsOf(*group) : std::vector<std::size_t>(selected.size(), 0);
        const std::size_t runCount = runs.empty() ? 1 : runs.back() + 1;
        std::vector<double> sums(runCount, 0);
        std::vector<long long> counts(runCount, 0);
        for (std::size_t r = 0; r < selected.size(); ++r) {
          const db::Value v = formula.evaluateAverageArgument(id, Row(*this, f, static_cast<long long>(r)));
          if (v.isNull()) continue;  // Average skips Nulls
          sums[runs[r]] += v.number();
          ++counts[runs[r]];
        }
        Average a;
        a.grouped = group != nullptr;
        a.values.resize(runCount);
        for (std::size_t i = 0; i < runCount; ++i)
          if (counts[i] > 0) a.values[i] = db::Value(sums[i] / static_cast<double>(counts[i]));
        if (a.grouped) a.runs = runs;
        averages[f].push_back(std::move(a));
      }
    }
  }

  void paginate() {
    const Layout& layout = report.layout_;
    auto index = [&](SectionKind kind) -> int {
      for (std::size_t i = 0; i < layout.sections.size(); ++i)
        if (layout.sections[i].kind == kind && !layout.sections[i].suppressed) return static_cast<int>(i);
      return -1;
    };
    const int rh = index(SectionKind::ReportHeader), ph = index(SectionKind::PageHeader),
              gh = index(SectionKind::GroupHeader), de = index(SectionKind::Details),
              gf = index(SectionKind::GroupFooter), rf = index(SectionKind::ReportFooter),
              pf = index(SectionKind::PageFooter);
    const bool grouped = layout.group.has_value();
    auto height = [&](int s) { return s < 0 ? 0 : layout.sections[static_cast<std::size_t>(s)].height; };

    const int top = layout.page.marginTop;
    const int bottom = layout.page.pageHeight() - layout.page.marginBottom - height(pf);
    pages.clear();
    std::vector<BandRef> page;
    int y = top;
    bool pageHasContent = false;
    long long lastRow = -1;

    auto startPage = [&](long long nextRow) {
      page.clear();
      y = top;
      pageHasContent = false;
      if (pages.empty() && rh >= 0) {
        page.push_back({rh, y, nextRow});
        y += height(rh);
      }
      if (ph >= 0) {
        page.push_back({ph, y, nextRow});
        y += height(ph);
      }
    };
    auto endPage = [&] {
      if (pf >= 0) page.push_back({pf, bottom, lastRow});
      pages.push_back(std::move(page));
    };
    // A band that does not fit moves whole to the next page, unless the page
    // has nothing of the body yet (a band taller than a page prints cut).
    // `keep` is the height of what must stand on the same page after it.
    auto place = [&](int s, long long row, int keep = 0) {
      if (s < 0) return;
      if (y + height(s) + keep > bottom && pageHasContent) {
        endPage();
        startPage(row);
      }
      page.push_back({s, y, row});
      y += height(s);
      pageHasContent = true;
      if (s == de) lastRow = row;
    };

    startPage(selected.empty() ? -1 : 0);
    for (std::size_t r = 0; r < selected.size(); ++r) {
      const long long row = static_cast<long long>(r);
      const bool first = grouped && (r == 0 || groupRun[r] != groupRun[r - 1]);
      const bool last = grouped && (r + 1 == selected.size() || groupRun[r + 1] != groupRun[r]);
      // A group's title and headings never stand without its first row, nor
      // its averages without its last.
      const int footer = last && gf >= 0 ? height(gf) : 0;
      if (first) place(gh, row, height(de) + footer);
      place(de, row, footer);
      if (last) place(gf, row);
    }
    place(rf, selected.empty() ? -1 : static_cast<long long>(selected.size()) - 1);
    endPage();
  }
};

Report::Report(Layout layout) : layout_(std::move(layout)) {}
Report::~Report() = default;

void Report::bindTable(int number, RowSet rows) {
  (number == 2 ? table2_ : table1_) = std::move(rows);
  engine_.reset();
}

bool Report::setText(std::string_view objectName, std::string text) {
  for (const Section& s : layout_.sections)
    for (const ReportObject& o : s.objects)
      if (o.kind == ObjectKind::NamedText && o.name == objectName) {
        texts_[std::string(objectName)] = std::move(text);
        return true;
      }
  return false;
}

void Report::setRecordSelection(RecordSelection selection) {
  selection_ = std::move(selection);
  engine_.reset();
}

bool Report::setFormatHook(std::string_view sectionName, FormatHook hook) {
  for (const Section& s : layout_.sections)
    if (s.name == sectionName) {
      hooks_[std::string(sectionName)] = std::move(hook);
      return true;
    }
  return false;
}

void Report::prepare() {
  if (engine_) return;
  engine_ = std::make_unique<Engine>(*this);
  Engine& e = *engine_;
  formulaErrors_.clear();
  for (const FormulaField& f : layout_.formulas) {
    std::string error;
    std::optional<Formula> parsed = Formula::parse(f.text, &error);
    if (!parsed) formulaErrors_.push_back(f.name + ": " + error);
    else
      for (FieldRef* ref : parsed->fields()) e.bind(*ref);
    e.formulas.push_back(std::move(parsed));
  }
  for (std::size_t r = 0; r < table1_.size(); ++r)
    if (!selection_ || selection_(table1_, r)) e.selected.push_back(r);
  e.groupRun.assign(e.selected.size(), 0);
  if (layout_.group) {
    FieldRef ref = splitField(layout_.group->field);
    e.bind(ref);
    e.groupRun = e.runsOf(ref);
  }
  e.computeAverages();
  e.paginate();
}

int Report::pageCount() {
  prepare();
  return static_cast<int>(engine_->pages.size());
}

namespace {

PrintedText printed(const ReportObject& o, int left, int top) {
  PrintedText t;
  t.box = {left + o.box.left, top + o.box.top, o.box.width, o.box.height};
  t.font = o.font;
  t.align = o.align;
  t.wrap = o.wrap;
  t.decimals = o.decimals;
  return t;
}

void setValue(PrintedText& t, const db::Value& v) {
  if (v.isNumber()) {
    t.number = v.number();
    t.text = formatNumber(v.number(), t.decimals);
  } else {
    t.text = v.text();  // Null prints empty
  }
}

}  // namespace

PrintedPage Report::page(int number) {
  prepare();
  Engine& e = *engine_;
  PrintedPage out;
  out.setup = layout_.page;
  out.number = number;
  if (number < 1 || number > static_cast<int>(e.pages.size())) return out;
  const int left = layout_.page.marginLeft;
  for (const BandRef& ref : e.pages[static_cast<std::size_t>(number - 1)]) {
    const Section& section = layout_.sections[static_cast<std::size_t>(ref.section)];
    PrintedBand band;
    band.kind = section.kind;
    band.section = section.name;
    band.top = ref.top;
    band.height = section.height;
    std::optional<PictureFormat> picture;
    for (const ReportObject& o : section.objects) {
      switch (o.kind) {
        case ObjectKind::Line:
          band.lines.push_back({left + o.box.left, ref.top + o.box.top, left + o.box.left + o.box.width,
                                ref.top + o.box.top + o.box.height, o.lineWidth});
          break;
        case ObjectKind::Picture: {
          // The section's format event: once per printing of the section.
          if (!picture) {
            auto hook = hooks_.find(section.name);
            picture = hook != hooks_.end() && hook->second ? hook->second() : PictureFormat::designed();
          }
          if (picture->choice == PictureFormat::Choice::Suppress) break;
          PrintedPicture p;
          p.box = {left + o.box.left, ref.top + o.box.top, o.box.width, o.box.height};
          p.designed = layout_.designedPicture;
          p.picture = picture->choice == PictureFormat::Choice::Replace && picture->picture ? picture->picture
                                                                                             : p.designed;
          band.pictures.push_back(std::move(p));
          break;
        }
        default: {
          PrintedText t = printed(o, left, ref.top);
          switch (o.kind) {
            case ObjectKind::Text:
              t.text = o.text;
              break;
            case ObjectKind::NamedText: {
              auto it = texts_.find(o.name);
              if (it != texts_.end()) t.text = it->second;
              break;
            }
            case ObjectKind::Field: {
              FieldRef f = splitField(o.text);
              e.bind(f);
              setValue(t, e.fieldAt(f, ref.row));
              break;
            }
            case ObjectKind::Formula: {
              for (std::size_t i = 0; i < layout_.formulas.size(); ++i)
                if (layout_.formulas[i].name == o.text && e.formulas[i])
                  setValue(t, e.formulas[i]->evaluate(Engine::Row(e, i, ref.row)));
              break;
            }
            case ObjectKind::RecordNumber:
              setValue(t, db::Value(static_cast<double>(ref.row + 1)));
              break;
            case ObjectKind::PageNumber:
              setValue(t, db::Value(number));
              break;
            default:
              break;
          }
          band.texts.push_back(std::move(t));
        }
      }
    }
    out.bands.push_back(std::move(band));
  }

  // Vertical rules: each runs from its start section down to the last
  // printing of its end section that follows, and goes on at the top of the
  // next page's body while the list goes on.
  for (const VerticalRule& rule : layout_.rules) {
    int from = -1;  // -1: no run open
    int to = -1;
    auto draw = [&] {
      if (from >= 0 && to > from) out.rules.push_back({left + rule.x, from, left + rule.x, to, rule.lineWidth});
      from = to = -1;
    };
    for (const PrintedBand& b : out.bands) {
      if (b.kind == rule.fromSection) {
        draw();
        from = b.top + rule.fromY;
      } else if (b.kind == rule.toSection) {
        if (from < 0) from = b.top;  // the run goes on from the page before
        to = b.top + rule.toY;
      }
    }
    draw();
  }
  return out;
}

std::vector<PrintedBand> Report::bandsForExport() {
  std::vector<PrintedBand> bands;
  const int count = pageCount();
  for (int n = 1; n <= count; ++n) {
    PrintedPage p = page(n);
    for (PrintedBand& b : p.bands) {
      if (b.kind == SectionKind::PageFooter) continue;
      if (b.kind == SectionKind::PageHeader && n > 1) continue;
      bands.push_back(std::move(b));
    }
  }
  return bands;
}

}  // namespace reports
