#include "reports/preview_opening.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "db/database.h"
#include "db/table.h"
#include "store/result_tables.h"

namespace reports {

const char* const kNotEvaluatedMessage =
    "Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın";

namespace {

// A table with an index set, or nullptr when either is missing.
std::unique_ptr<db::Table> openIndexed(db::Database& database, const std::string& name,
                                       const std::string& index) {
  std::unique_ptr<db::Table> table = database.openTable(name);
  if (table && !index.empty() && !table->setIndex(index)) table.reset();
  return table;
}

}  // namespace

OpenedPreview openPreview(const PreviewWindowRow& row, const OpeningContext& context) {
  OpenedPreview opened;
  // The window's own connection, let go when the rows are copied.
  std::unique_ptr<db::Database> database = db::Database::open(context.folder / row.databaseFile);
  if (!database) return opened;
  // The table's name is the exam number exactly as held; the database layer
  // quotes it, whatever characters it holds.
  const std::string tableName = store::resultTableName(row.examNumber(context.state));
  // An unset sort index names no index: the table refuses it.
  std::unique_ptr<db::Table> results = database->openTable(tableName);
  if (!results || !results->setIndex(row.resultsIndex(context.state))) return opened;

  std::unique_ptr<db::Table> second;
  if (row.second.when == SecondSource::When::BeforeGuard) {
    second = openIndexed(*database, row.second.table, row.second.index);
    if (!second) return opened;
  } else if (row.second.when == SecondSource::When::AfterGuard) {
    second = database->openTable(row.second.table);  // a failure here does not stop the opening
  }

  auto report = std::make_unique<Report>(row.layout());
  // Only what the layout reads is kept, for every row.
  report->bindTable(1, RowSet::fromTable(*results, report->fieldsRead(1)));
  if (second) report->bindTable(2, RowSet::fromTable(*second, report->fieldsRead(2)));
  results.reset();
  second.reset();
  database.reset();
#if defined(__GLIBC__)
  // The connection's page cache went with it and the copy left freed
  // buffers between the rows it keeps; the heap gives those pages back, so
  // the open preview holds little more than its rows.
  malloc_trim(0);
#endif

  if (row.texts) {
    for (auto& [name, value] : row.texts(context.state)) report->setText(name, value);
  }
  if (row.selection) report->setRecordSelection(row.selection(context.state));
  if (row.prepare) row.prepare(*report, context);
  opened.report = std::move(report);
  return opened;
}

}  // namespace reports
