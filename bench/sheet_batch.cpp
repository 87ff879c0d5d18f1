#include "sheet_batch.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "db/database.h"
#include "db/table.h"
#include "store/schema_text.h"
#include "text/cp1254.h"

namespace bench {

namespace {

constexpr const char* kCountFields[12] = {"turss", "matss", "itass", "cogss", "tkuss", "tyuss",
                                          "gelss", "ogrss", "rehss", "pross", "ogyss", "olcss"};
// Paired by index with kCountFields. The first six and the last six each add up to 120
// (30+30+25+20+5+10 and 12+30+18+12+30+18), the length of a TEVO key and of a TEVO answer block,
// so changing one count means balancing it with another.
constexpr int kUsualCounts[12] = {30, 30, 25, 20, 5, 10, 12, 30, 18, 12, 30, 18};

constexpr const char* kFirstNames[] = {"AYŞE",  "FATMA",  "ÇİĞDEM", "GÜLŞEN", "İLKNUR", "ÖZGÜR",
                                       "ŞÜKRÜ", "MEHMET", "ALİ",    "HÜLYA",  "ÜMİT",   "DOĞAN"};
constexpr const char* kLastNames[] = {"YILDIZ", "ÖZTÜRK", "ÇELİK",   "ŞAHİN", "AYDIN",   "KILIÇ",
                                      "DOĞAN",  "GÜNEŞ",  "ERDOĞAN", "KOÇ",   "ÖZDEMİR", "IŞIK"};

std::string pick(Random& random, const char* const* list, std::size_t size) {
  return list[random.between(0, static_cast<long long>(size) - 1)];
}

// Fixed-width cp1254 bytes of a UTF-8 text.
void putField(std::string& line, const std::string& utf8, std::size_t width) {
  // Encoding comes before padding because the width counts bytes: "Ş" is two bytes in UTF-8 and
  // one in cp1254. A longer text is cut to the width.
  std::string bytes = text::encodeCp1254(utf8);
  bytes.resize(width, ' ');
  line += bytes;
}

std::string answers(Random& random, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const long long r = random.between(0, 99);
    out.push_back(r < 10 ? ' ' : static_cast<char>('A' + r % 5));
  }
  return out;
}

std::string key(Random& random, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const long long r = random.between(0, 99);
    if (r < 2) {
      out.push_back(' ');
    } else if (r < 5) {
      out.push_back('X');
    } else if (r < 15) {
      out.push_back(static_cast<char>('F' + r % 10));
    } else {
      out.push_back(static_cast<char>('A' + r % 5));
    }
  }
  return out;
}

// Sheet by sheet in turn: a "*" mark in every fourth, and in every tenth
// a blank booklet, a line that ends early, one that runs on past the layout.
void roughen(std::string& line, bool tevo, long long sheet, Random& random) {
  const std::size_t booklet = tevo ? 271 : 28;
  const std::size_t firstAnswer = tevo ? 31 : 29;
  line[booklet] = static_cast<char>('A' + sheet % 5);
  if (sheet % 4 == 1) {
    for (int marks = 0; marks < 3; ++marks) {
      const auto at = static_cast<std::size_t>(random.between(
          static_cast<long long>(firstAnswer), static_cast<long long>(line.size()) - 1));
      if (at != booklet) line[at] = '*';
    }
  }
  switch (sheet % 10) {
    case 3:
      line.resize(
          static_cast<std::size_t>(random.between(20, static_cast<long long>(line.size()) - 1)));
      break;
    case 5:
      line[booklet] = ' ';
      break;
    case 7:
      line += "EXTRA";
      break;
    default:
      break;
  }
}

bool addRow(db::Table& table, const std::vector<std::pair<std::string, db::Value>>& fields,
            std::string& error) {
  bool stored = table.addNew();
  for (const auto& [name, value] : fields) stored = stored && table.set(name, value);
  // After a failed set() the remaining fields and update() are skipped, so lastError() still
  // speaks of the first failure.
  if (!stored || !table.update()) {
    error = table.name() + ": " + table.lastError();
    return false;
  }
  return true;
}

}  // namespace

bool shipDatabases(const std::filesystem::path& folder, std::string& error) {
  for (const char* name : {"sinav", "lum", "gecici"}) {
    std::ifstream in(std::string(SINAV_SCHEMA_DIR) + "/" + name + ".schema");
    std::stringstream text;
    text << in.rdbuf();
    auto db = db::Database::create(folder / (std::string(name) + ".mdb"), &error);
    if (!db || !store::applySchemaText(*db, text.str(), &error)) return false;
  }
  return true;
}

bool addExam(const std::filesystem::path& folder, const std::string& exam, Random& random,
             std::string& error) {
  auto main = db::Database::open(folder / "sinav.mdb", &error);
  auto course = db::Database::open(folder / "lum.mdb", &error);
  if (!main || !course) return false;

  std::vector<std::pair<std::string, db::Value>> constants = {
      {"s_no", exam}, {"dy", 4}, {"aoobp", 90}, {"tarih", "01.01.2027"}};
  for (int s = 0; s < 12; ++s) constants.emplace_back(kCountFields[s], kUsualCounts[s]);
  std::vector<std::pair<std::string, db::Value>> mainKeys = {{"s_no", exam}};
  std::vector<std::pair<std::string, db::Value>> courseKeys = {{"s_no", exam}};
  for (char b = 'a'; b <= 'e'; ++b) {
    mainKeys.emplace_back(std::string("sozel_") + b, key(random, 120));
    mainKeys.emplace_back(std::string("sayisal_") + b, key(random, 120));
    courseKeys.emplace_back(std::string("sozel_") + b, key(random, 100));
  }
  return addRow(*main->openTable("sabit"), constants, error) &&
         addRow(*main->openTable("cevap"), mainKeys, error) &&
         addRow(*course->openTable("sabit"),
                {{"s_no", exam}, {"dy", 4}, {"SOZ_SAP", 1.5}, {"Ders1", "FİZİK"}}, error) &&
         addRow(*course->openTable("cevap"), courseKeys, error);
}

void writeReaderFile(const std::filesystem::path& folder, const std::string& fileName, bool tevo,
                     long long sheets, Random& random, bool irregular) {
  std::ofstream out(folder / (fileName + ".dat"), std::ios::binary);
  writeSheetBatch(out, tevo, sheets, random, irregular);
}

void writeSheetBatch(std::ostream& out, bool tevo, long long sheets, Random& random,
                     bool irregular) {
  std::string line;
  char number[32];
  for (long long i = 0; i < sheets; ++i) {
    line.clear();
    const std::string name = pick(random, kFirstNames, std::size(kFirstNames)) + " " +
                             pick(random, kLastNames, std::size(kLastNames));
    putField(line, name, 20);
    if (tevo) {
      std::snprintf(number, sizeof number, "%011lld", 10000000000LL + i * 7919 % 90000000000LL);
      putField(line, number, 11);
      line += answers(random, 120);
      line += answers(random, 120);
    } else {
      std::snprintf(number, sizeof number, "%03lld", random.between(1, 30));
      putField(line, number, 3);
      std::snprintf(number, sizeof number, "%05lld", i % 100000);
      putField(line, number, 5);
    }
    line.push_back(static_cast<char>('A' + random.between(0, 4)));
    if (!tevo) line += answers(random, 100);
    if (irregular) roughen(line, tevo, i, random);
    line += "\r\n";
    out << line;
  }
}

}  // namespace bench
