#pragma once
// A program folder with the shipped databases open as the main window holds
// them, a scripted operator, and helpers to write exams, keys and reader
// files and to read results back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scoring/evaluation_context.h"
#include "store/startup_tables.h"
#include "support/scripted_console.h"
#include "support/temp_folder.h"
#include "text/cp1254.h"
#include "text/utf8.h"

namespace scoring_testing {

// Can ask to end the program once some events were processed, and can run
// a command from inside the event processing, as a window would.
class OperatorScript : public testing_support::ScriptedConsole {
 public:
  int endAfterEvents = -1;
  std::function<void()> duringEvents;
  // Runs while a message box waits for the operator, as another copy of
  // the program may meanwhile.
  std::function<void(const std::string& text)> duringMessage;
  std::vector<store::Buttons> buttons;    // of each message box
  std::vector<std::string> defaultTexts;  // of each input box

  store::Answer message(const std::string& text, store::Buttons b, store::Icon icon,
                        const std::string& title) override {
    buttons.push_back(b);
    if (duringMessage) duringMessage(text);
    return ScriptedConsole::message(text, b, icon, title);
  }
  std::optional<std::string> input(const std::string& prompt, const std::string& defaultText,
                                   const std::string& title) override {
    defaultTexts.push_back(defaultText);
    return ScriptedConsole::input(prompt, defaultText, title);
  }

  void processEvents() override {
    ScriptedConsole::processEvents();
    if (duringEvents) duringEvents();
  }
  bool endRequested() const override {
    return endAfterEvents >= 0 && eventsProcessed >= endAfterEvents;
  }
};

using Fields = std::vector<std::pair<std::string, db::Value>>;

// A text as a field of that width holds it when read from a sheet line.
inline std::string padText(const std::string& utf8, std::size_t width) {
  return utf8 + std::string(width - text::utf8Length(utf8), ' ');
}

inline std::string padded(std::string utf8, std::size_t width) {
  std::string bytes = text::encodeCp1254(utf8);
  bytes.resize(width, ' ');
  return bytes;
}

// A TEVO sheet line as the review screen writes it back, without its end.
inline std::string tevoLine(const std::string& name, const std::string& number,
                            const std::string& section1, const std::string& section2,
                            const std::string& booklet = "A") {
  return padded(name, 20) + padded(number, 11) + padded(section1, 120) + padded(section2, 120) +
         padded(booklet, 1);
}

// A Lumora sheet line, every field padded to its width.
inline std::string lumoraLine(const std::string& name, const std::string& group,
                              const std::string& number, const std::string& booklet,
                              const std::string& answers) {
  return padded(name, 20) + padded(group, 3) + padded(number, 5) + padded(booklet, 1) +
         padded(answers, 100);
}

// The constants rows both evaluations refuse before they ask for a reader
// file, and what the operator is told; `anotherExam` is a row of another
// exam as the mode needs it to be usable.
struct MissingConstantsCase {
  const char* name;
  std::optional<Fields> row;
  std::string message;
};
inline std::vector<MissingConstantsCase> missingConstantsCases(const Fields& anotherExam) {
  const std::string enter = "\rBilgileri girdikten sonra tekrar değerlendirin.";
  return {
      {"no constants at all", std::nullopt, "Bu sınava ait sabit değerler girilmemiş" + enter},
      {"another exam's only", anotherExam, "Bu sınava ait sabit değerler girilmemiş." + enter},
  };
}

// Answers to the reader file's name that end a run of either mode before it
// touches a table: cancel, an empty name, and `missing`, a file that is not
// there.
struct NoFileCase {
  std::optional<std::string> answer;
  std::vector<std::string> messages;
};
inline std::vector<NoFileCase> noFileCases(const std::string& missing) {
  return {
      {std::nullopt, {}},
      {"", {}},
      {missing, {missing + ".dat isimli dosya bulunamadı"}},
  };
}

// How a run ends early: at a faulty key entry, or because the operator asked
// to end the program while the sheets or the ranks were being done.
enum class Stop { FaultyKey, EndDuringSheets, EndDuringRanks };
inline std::string stopName(Stop stop) {
  const char* how[] = {"FaultyKey", "EndDuringSheets", "EndDuringRanks"};
  return how[static_cast<int>(stop)];
}

class EvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.shipAll();
    ASSERT_TRUE(store::openStartupTables(folder.path(), open));
  }

  static void add(db::Table& table, const Fields& fields) {
    ASSERT_TRUE(table.addNew());
    for (const auto& [name, value] : fields) ASSERT_TRUE(table.set(name, value)) << name;
    ASSERT_TRUE(table.update()) << table.lastError();
  }

  // Lines joined by CR LF, the last one ended too.
  void writeReader(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    folder.writeFile(name + ".dat", bytes);
  }

  // One field of every row, in stored order; "<null>" for no value.
  static std::vector<std::string> column(db::Database& db, const std::string& table,
                                         const std::string& field) {
    std::vector<std::string> out;
    auto t = db.openTable(table);
    if (!t) return out;
    for (t->moveFirst(); !t->eof(); t->moveNext()) {
      const db::Value v = t->get(field);
      out.push_back(v.isNull() ? "<null>" : v.text());
    }
    return out;
  }

  // Every field of every row, for telling whether a table changed.
  static std::vector<std::vector<std::string>> dump(db::Database& db, const std::string& table) {
    std::vector<std::vector<std::string>> out;
    auto t = db.openTable(table);
    if (!t) return out;
    for (t->moveFirst(); !t->eof(); t->moveNext()) {
      std::vector<std::string> row;
      for (std::size_t f = 0; f < t->fields().size(); ++f) {
        const db::Value v = t->get(static_cast<int>(f));
        row.push_back(v.isNull() ? "<null>" : v.text());
      }
      out.push_back(std::move(row));
    }
    return out;
  }

  testing_support::TempFolder folder;
  store::OpenDatabases open;
  store::WorkingState state;
  OperatorScript console;
  int constantsWindowsOpened = 0;
  scoring::EvaluationContext ctx{folder.path(), open, state, console,
                                 [this] { ++constantsWindowsOpened; }};
};

}  // namespace scoring_testing
