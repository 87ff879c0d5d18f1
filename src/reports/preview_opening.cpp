#include "reports/preview_opening.h"

#include "db/database.h"
#include "db/table.h"
#include "store/result_tables.h"

namespace reports {

const char* const kNotEvaluatedMessage =
    "Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın";

namespace {

// A table with an index set, or nullptr when either is missing.
std::unique_ptr<db::Table> openIndexed(db::Database& database, const std::string& name, const std::string& index) {
  std::unique_ptr<db::Table> table = database.openTable(name);
  if (table && !index.empty() && !table->setIndex(index)) table.reset();
  return table;
}

}  // namespace

OpenedPreview openPreview(const PreviewSpec& spec, const OpeningContext& context) {
  OpenedPreview opened;
  // The window's own connection, let go when the rows are copied.
  std::unique_ptr<db::Database> database = db::Database::open(context.folder / spec.databaseFile);
  if (!database) return opened;
  // The table's name is the exam number exactly as held; the database layer
  // quotes it, whatever characters it holds.
  const std::string tableName = store::resultTableName(spec.examNumber(context.state));
  // An unset sort index names no index: the table refuses it.
  std::unique_ptr<db::Table> results = database->openTable(tableName);
  if (!results || !results->setIndex(spec.resultsIndex(context.state))) return opened;

  std::unique_ptr<db::Table> second;
  if (spec.second.when == SecondSource::When::BeforeGuard) {
    second = openIndexed(*database, spec.second.table, spec.second.index);
    if (!second) return opened;
  } else if (spec.second.when == SecondSource::When::AfterGuard) {
    second = database->openTable(spec.second.table);  // a failure here does not stop the opening
  }

  auto report = std::make_unique<Report>(spec.layout());
  report->bindTable(1, RowSet::fromTable(*results));
  if (second) report->bindTable(2, RowSet::fromTable(*second));
  results.reset();
  second.reset();
  database.reset();

  if (spec.texts)
    for (auto& [name, value] : spec.texts(context.state)) report->setText(name, value);
  if (spec.selection) report->setRecordSelection(spec.selection(context.state));
  if (spec.prepare) spec.prepare(*report, context);
  opened.report = std::move(report);
  return opened;
}

}  // namespace reports
