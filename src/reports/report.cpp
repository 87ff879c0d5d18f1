#include "reports/report.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "db/name_folding.h"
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

// A place in the report's run of bands, where a page starts: row `row`'s
// group header, details or group footer come next; at the row past the last
// only the report footer is left.
struct Cursor {
  enum class Step { GroupHeader, Details, GroupFooter };
  long long row = 0;
  Step step = Step::GroupHeader;
  long long lastDetail = -1;  // the row of the last details printed so far
  bool done = false;          // the report footer is printed
};

struct Report::Engine {
  Report& report;
  // Table-1 positions of the printed rows when a selection left some out;
  // otherwise every bound row prints, in bound order.
  bool everyRow = true;
  std::vector<std::uint32_t> selected;
  long long count = 0;

  // Runs of equal values of a field in print order: the run number per row.
  struct Runs {
    int table = -1;
    int index = -1;
    std::vector<std::uint32_t> run;
  };
  std::vector<std::unique_ptr<Runs>> runs;
  const Runs* groupRuns = nullptr;  // the layout's group

  // The value of each Average call: one for the report, or one per run of
  // its group field.
  struct Average {
    const Runs* runs = nullptr;  // nullptr: over the whole report
    std::vector<db::Value> values;
  };
  std::vector<std::vector<Average>> averages;  // [formula][call]

  // What each object of each section reads, bound once.
  struct Source {
    FieldRef field;
    int formula = -1;
  };
  std::vector<std::vector<Source>> sources;  // [section][object]

  // The sections that print, by kind; -1 for none.
  int rh = -1, ph = -1, gh = -1, de = -1, gf = -1, rf = -1, pf = -1;
  int top = 0;
  int bottom = 0;
  // Where each page laid out so far starts; `complete` once the last one is
  // among them.
  std::vector<Cursor> pageStarts;
  bool complete = false;

  explicit Engine(Report& r) : report(r) {}

  // Position 0 is table 1, position 1 table 2.
  const RowSet& table(int position) const {
    return position == 1 ? report.table2_ : report.table1_;
  }

  void bind(FieldRef& ref) const {
    // An alias the layout does not name reads no value.
    const std::vector<std::string>& aliases = report.layout_.tables;
    ref.table = -1;
    for (std::size_t i = 0; i < aliases.size() && i < 2; ++i) {
      if (db::foldName(aliases[i]) == db::foldName(ref.alias)) ref.table = static_cast<int>(i);
    }
    ref.index = ref.table < 0 ? -1 : table(ref.table).fieldIndex(ref.field);
  }

  db::Value fieldAt(const FieldRef& ref, long long row) const {
    if (ref.table < 0 || ref.index < 0) return {};
    // Table 2 is a lookup of one row joined to every row.
    if (ref.table == 1) return report.table2_.value(0, ref.index);
    if (row < 0 || row >= count) return {};
    const auto r = static_cast<std::size_t>(row);
    return report.table1_.value(everyRow ? r : selected[r], ref.index);
  }

  struct Row : FormulaRow {
    const Engine& engine;
    std::size_t formula;
    long long row;
    Row(const Engine& e, std::size_t f, long long r) : engine(e), formula(f), row(r) {}
    db::Value field(const FieldRef& ref) const override { return engine.fieldAt(ref, row); }
    db::Value average(int id) const override {
      const Average& a = engine.averages[formula][static_cast<std::size_t>(id)];
      if (!a.runs) return a.values[0];
      if (row < 0 || row >= engine.count) return {};
      return a.values[a.runs->run[static_cast<std::size_t>(row)]];
    }
  };

  const Runs& runsOf(const FieldRef& ref) {
    for (const auto& r : runs) {
      if (r->table == ref.table && r->index == ref.index) return *r;
    }
    auto r = std::make_unique<Runs>();
    r->table = ref.table;
    r->index = ref.index;
    r->run.assign(static_cast<std::size_t>(count), 0);
    db::Value before = fieldAt(ref, 0);
    for (long long i = 1; i < count; ++i) {
      db::Value value = fieldAt(ref, i);
      const auto at = static_cast<std::size_t>(i);
      r->run[at] = r->run[at - 1] + (value == before ? 0 : 1);
      before = std::move(value);
    }
    runs.push_back(std::move(r));
    return *runs.back();
  }

  void computeAverages() {
    std::vector<std::optional<Formula>>& formulas = report.formulas_;
    averages.assign(formulas.size(), {});
    for (std::size_t f = 0; f < formulas.size(); ++f) {
      if (!formulas[f]) continue;
      const Formula& formula = *formulas[f];
      for (int id = 0; id < formula.averageCount(); ++id) {
        Average a;
        const FieldRef* group = formula.averageGroup(id);
        if (group) a.runs = &runsOf(*group);
        const std::size_t runCount = a.runs && count > 0 ? a.runs->run.back() + 1 : 1;
        std::vector<double> sums(runCount, 0);
        std::vector<long long> counts(runCount, 0);
        for (long long r = 0; r < count; ++r) {
          const db::Value v = formula.evaluateAverageArgument(id, Row(*this, f, r));
          if (v.isNull()) continue;  // Average skips Nulls
          const std::size_t run = a.runs ? a.runs->run[static_cast<std::size_t>(r)] : 0;
          sums[run] += v.number();
          ++counts[run];
        }
        a.values.resize(runCount);
        for (std::size_t i = 0; i < runCount; ++i) {
          if (counts[i] > 0) a.values[i] = db::Value(sums[i] / static_cast<double>(counts[i]));
        }
        averages[f].push_back(std::move(a));
      }
    }
  }

  void bindSources() {
    const Layout& layout = report.layout_;
    sources.assign(layout.sections.size(), {});
    for (std::size_t s = 0; s < layout.sections.size(); ++s) {
      for (const ReportObject& o : layout.sections[s].objects) {
        Source source;
        if (o.kind == ObjectKind::Field) {
          source.field = splitField(o.text);
          bind(source.field);
        } else if (o.kind == ObjectKind::Formula) {
          // The last formula of the name that parsed prints.
          for (std::size_t i = 0; i < layout.formulas.size(); ++i) {
            if (layout.formulas[i].name == o.text && report.formulas_[i]) {
              source.formula = static_cast<int>(i);
            }
          }
        }
        sources[s].push_back(std::move(source));
      }
    }
  }

  void findSections() {
    const Layout& layout = report.layout_;
    auto index = [&](SectionKind kind) -> int {
      for (std::size_t i = 0; i < layout.sections.size(); ++i) {
        if (layout.sections[i].kind == kind && !layout.sections[i].suppressed) {
          return static_cast<int>(i);
        }
      }
      return -1;
    };
    rh = index(SectionKind::ReportHeader);
    ph = index(SectionKind::PageHeader);
    gh = index(SectionKind::GroupHeader);
    de = index(SectionKind::Details);
    gf = index(SectionKind::GroupFooter);
    rf = index(SectionKind::ReportFooter);
    pf = index(SectionKind::PageFooter);
    top = layout.page.marginTop;
    bottom = layout.page.pageHeight() - layout.page.marginBottom - height(pf);
  }

  int height(int s) const {
    return s < 0 ? 0 : report.layout_.sections[static_cast<std::size_t>(s)].height;
  }

  bool groupStarts(long long r) const {
    const auto at = static_cast<std::size_t>(r);
    return groupRuns && (r == 0 || groupRuns->run[at] != groupRuns->run[at - 1]);
  }
  bool groupEnds(long long r) const {
    const auto at = static_cast<std::size_t>(r);
    return groupRuns && (r + 1 == count || groupRuns->run[at + 1] != groupRuns->run[at]);
  }

  // The height of what must stand on the same page after the band at `at`:
  // a group's title and headings never stand without its first row, nor its
  // averages without its last.
  int keptAfter(const Cursor& at) const {
    if (at.row >= count) return 0;
    const int footer = groupEnds(at.row) ? height(gf) : 0;
    switch (at.step) {
      case Cursor::Step::GroupHeader:
        return height(de) + footer;
      case Cursor::Step::Details:
        return footer;
      case Cursor::Step::GroupFooter:
        break;
    }
    return 0;
  }

  // The section printed at `at` (-1 when that step prints nothing) and the
  // row it reads.
  std::pair<int, long long> bandAt(const Cursor& at) const {
    if (at.row >= count) return {rf, count - 1};
    switch (at.step) {
      case Cursor::Step::GroupHeader:
        return {groupStarts(at.row) ? gh : -1, at.row};
      case Cursor::Step::Details:
        return {de, at.row};
      case Cursor::Step::GroupFooter:
        return {groupEnds(at.row) ? gf : -1, at.row};
    }
    return {-1, at.row};
  }

  static void advance(Cursor& at, long long count) {
    if (at.row >= count) {
      at.done = true;
    } else if (at.step == Cursor::Step::GroupFooter) {
      at.step = Cursor::Step::GroupHeader;
      ++at.row;
    } else {
      at.step =
          at.step == Cursor::Step::GroupHeader ? Cursor::Step::Details : Cursor::Step::GroupFooter;
    }
  }

  // Lays out the page that starts at `at` and moves `at` to where the next
  // page starts. A band that does not fit moves whole to the next page,
  // unless the page has nothing of the body yet (a band taller than a page
  // prints cut).
  void layPage(Cursor& at, bool firstPage, std::vector<BandRef>* bands) const {
    int y = top;
    auto put = [&](int s, long long row) {
      if (bands) bands->push_back({s, y, row});
      y += height(s);
    };
    const long long headRow = bandAt(at).second;
    if (firstPage && rh >= 0) put(rh, headRow);
    if (ph >= 0) put(ph, headRow);
    bool pageHasContent = false;
    while (!at.done) {
      const auto [s, row] = bandAt(at);
      if (s >= 0) {
        if (y + height(s) + keptAfter(at) > bottom && pageHasContent) break;
        put(s, row);
        pageHasContent = true;
        if (s == de) at.lastDetail = row;
      }
      advance(at, count);
    }
    if (pf >= 0 && bands) bands->push_back({pf, bottom, at.lastDetail});
  }

  // Lays out one more page; false once every page is laid out.
  bool extend() {
    if (complete) return false;
    Cursor next = pageStarts.back();
    layPage(next, pageStarts.size() == 1, nullptr);
    if (next.done) {
      complete = true;
    } else {
      pageStarts.push_back(next);
    }
    return true;
  }

  std::vector<BandRef> bandsOf(int number) const {
    std::vector<BandRef> bands;
    Cursor at = pageStarts[static_cast<std::size_t>(number - 1)];
    layPage(at, number == 1, &bands);
    return bands;
  }

  // Page `number`'s printing of one section, its objects filled in; runs
  // the section's format hook if it holds a picture.
  PrintedBand printBand(const BandRef& ref, int number) const;
  PrintedText printText(const ReportObject& o, const Source& source, const BandRef& ref,
                        int number) const;
  PictureFormat sectionFormat(const Section& section) const;
};

Report::Report(Layout layout) : layout_(std::move(layout)) {
  for (const FormulaField& f : layout_.formulas) {
    std::string error;
    std::optional<Formula> parsed = Formula::parse(f.text, &error);
    if (!parsed) formulaErrors_.push_back(f.name + ": " + error);
    formulas_.push_back(std::move(parsed));
  }
  // What the bound rows must hold, by the tables' aliases.
  auto read = [&](const FieldRef& ref) {
    for (std::size_t t = 0; t < layout_.tables.size() && t < 2; ++t) {
      if (db::foldName(layout_.tables[t]) != db::foldName(ref.alias)) continue;
      std::vector<std::string>& fields = fieldsRead_[t];
      if (std::find_if(fields.begin(), fields.end(), [&](const std::string& f) {
            return db::foldName(f) == db::foldName(ref.field);
          }) == fields.end()) {
        fields.push_back(ref.field);
      }
    }
  };
  for (const Section& s : layout_.sections) {
    for (const ReportObject& o : s.objects) {
      if (o.kind == ObjectKind::Field) read(splitField(o.text));
    }
  }
  for (std::optional<Formula>& f : formulas_) {
    if (f) {
      for (const FieldRef* ref : f->fields()) read(*ref);
    }
  }
  if (layout_.group) read(splitField(layout_.group->field));
}

Report::~Report() = default;

void Report::bindTable(int number, RowSet rows) {
  (number == 2 ? table2_ : table1_) = std::move(rows);
  // The selected positions and column indexes belong to the old rows, so the engine must go with
  // them.
  engine_.reset();
}

std::vector<std::string> Report::fieldsRead(int number) const {
  return number == 1 || number == 2 ? fieldsRead_[number - 1] : std::vector<std::string>{};
}

bool Report::setText(std::string_view objectName, std::string text) {
  for (const Section& s : layout_.sections) {
    for (const ReportObject& o : s.objects) {
      if (o.kind == ObjectKind::NamedText && o.name == objectName) {
        texts_[std::string(objectName)] = std::move(text);
        return true;
      }
    }
  }
  return false;
}

void Report::setRecordSelection(RecordSelection selection) {
  selection_ = std::move(selection);
  engine_.reset();
}

bool Report::setFormatHook(std::string_view sectionName, FormatHook hook) {
  for (const Section& s : layout_.sections) {
    if (s.name == sectionName) {
      hooks_[std::string(sectionName)] = std::move(hook);
      return true;
    }
  }
  return false;
}

void Report::prepare() {
  if (engine_) return;
  engine_ = std::make_unique<Engine>(*this);
  Engine& e = *engine_;
  for (std::optional<Formula>& f : formulas_) {
    if (f) {
      for (FieldRef* ref : f->fields()) e.bind(*ref);
    }
  }
  if (selection_) {
    e.everyRow = false;
    for (std::size_t r = 0; r < table1_.size(); ++r) {
      if (selection_(table1_, r)) e.selected.push_back(static_cast<std::uint32_t>(r));
    }
    e.count = static_cast<long long>(e.selected.size());
  } else {
    e.count = static_cast<long long>(table1_.size());
  }
  if (layout_.group) {
    FieldRef ref = splitField(layout_.group->field);
    e.bind(ref);
    e.groupRuns = &e.runsOf(ref);
  }
  e.computeAverages();
  e.bindSources();
  e.findSections();
  e.pageStarts.push_back(Cursor{});
}

int Report::pageCount() {
  prepare();
  while (engine_->extend()) {
  }
  return static_cast<int>(engine_->pageStarts.size());
}

std::optional<int> Report::knownPageCount() {
  prepare();
  if (!engine_->complete) return std::nullopt;
  return static_cast<int>(engine_->pageStarts.size());
}

int Report::layOutTo(int number) {
  prepare();
  while (static_cast<int>(engine_->pageStarts.size()) < number && engine_->extend()) {
  }
  return static_cast<int>(engine_->pageStarts.size());
}

namespace {

// Moves the object's box from section to page coordinates: an object 200 from the section's left,
// with a left margin of 500, prints at 700.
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
    // The unrounded number is kept beside the rounded text, so a reader of the page can use
    // either.
    t.number = v.number();
    t.text = formatNumber(v.number(), t.decimals);
  } else {
    t.text = v.text();  // Null prints empty
  }
}

}  // namespace

namespace {

PrintedLine printedLine(const ReportObject& o, int left, int top) {
  return {left + o.box.left, top + o.box.top, left + o.box.left + o.box.width,
          top + o.box.top + o.box.height, o.lineWidth};
}

PrintedPicture printedPicture(const ReportObject& o, const PictureFormat& format, int left, int top,
                              const PictureBytes& designed) {
  PrintedPicture p;
  p.box = {left + o.box.left, top + o.box.top, o.box.width, o.box.height};
  p.designed = designed;
  p.picture = format.choice == PictureFormat::Choice::Replace && format.picture ? format.picture
                                                                                : p.designed;
  return p;
}

// Vertical rules: each runs from its start section down to the last
// printing of its end section that follows, and goes on at the top of the
// next page's body while the list goes on.
std::vector<PrintedLine> verticalRules(const std::vector<VerticalRule>& rules,
                                       const std::vector<PrintedBand>& bands, int left) {
  std::vector<PrintedLine> lines;
  for (const VerticalRule& rule : rules) {
    int from = -1;  // -1: no run open
    int to = -1;
    auto draw = [&] {
      if (from >= 0 && to > from) {
        lines.push_back({left + rule.x, from, left + rule.x, to, rule.lineWidth});
      }
      from = to = -1;
    };
    for (const PrintedBand& b : bands) {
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
  return lines;
}

}  // namespace

PictureFormat Report::Engine::sectionFormat(const Section& section) const {
  auto hook = report.hooks_.find(section.name);
  return hook != report.hooks_.end() && hook->second ? hook->second() : PictureFormat::designed();
}

PrintedText Report::Engine::printText(const ReportObject& o, const Source& source,
                                      const BandRef& ref, int number) const {
  PrintedText t = printed(o, report.layout_.page.marginLeft, ref.top);
  switch (o.kind) {
    case ObjectKind::Text:
      t.text = o.text;
      break;
    case ObjectKind::NamedText: {
      auto it = report.texts_.find(o.name);
      if (it != report.texts_.end()) t.text = it->second;
      break;
    }
    case ObjectKind::Field:
      setValue(t, fieldAt(source.field, ref.row));
      break;
    case ObjectKind::Formula:
      if (const int f = source.formula; f >= 0) {
        setValue(t, report.formulas_[static_cast<std::size_t>(f)]->evaluate(
                        Row(*this, static_cast<std::size_t>(f), ref.row)));
      }
      break;
    case ObjectKind::RecordNumber:
      setValue(t, db::Value(static_cast<double>(ref.row + 1)));
      break;
    case ObjectKind::PageNumber:
      setValue(t, db::Value(number));
      break;
    default:
      break;
  }
  return t;
}

PrintedBand Report::Engine::printBand(const BandRef& ref, int number) const {
  const Section& section = report.layout_.sections[static_cast<std::size_t>(ref.section)];
  const std::vector<Source>& objectSources = sources[static_cast<std::size_t>(ref.section)];
  const int left = report.layout_.page.marginLeft;
  PrintedBand band;
  band.kind = section.kind;
  band.section = section.name;
  band.top = ref.top;
  band.height = section.height;
  std::optional<PictureFormat> format;
  for (std::size_t i = 0; i < section.objects.size(); ++i) {
    const ReportObject& o = section.objects[i];
    switch (o.kind) {
      case ObjectKind::Line:
        band.lines.push_back(printedLine(o, left, ref.top));
        break;
      case ObjectKind::Picture:
        // The section's format event: once per printing of the section.
        if (!format) format = sectionFormat(section);
        if (format->choice != PictureFormat::Choice::Suppress) {
          band.pictures.push_back(
              printedPicture(o, *format, left, ref.top, report.layout_.designedPicture));
        }
        break;
      default:
        band.texts.push_back(printText(o, objectSources[i], ref, number));
    }
  }
  return band;
}

PrintedPage Report::page(int number) {
  prepare();
  PrintedPage out;
  out.setup = layout_.page;
  out.number = number;
  if (number < 1 || layOutTo(number) < number) return out;
  for (const BandRef& ref : engine_->bandsOf(number)) {
    out.bands.push_back(engine_->printBand(ref, number));
  }
  out.rules = verticalRules(layout_.rules, out.bands, layout_.page.marginLeft);
  return out;
}

// Goes through the same pages as printing, so format hooks run here too. Page footers are dropped
// and the page header is taken from page 1 alone, which joins the body bands into one continuous
// list. Each band keeps the `top` of its own page, so heights start over at every page.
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
