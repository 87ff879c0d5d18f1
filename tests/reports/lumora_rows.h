#pragma once
// Rows of a Lumora results table as the lists read them.
#include <string>
#include <vector>

#include "reports/row_set.h"

namespace reports_testing {

struct Student {
  std::string name, group, number;
  double right, wrong, net, score, rank, groupRank;
};

inline reports::RowSet lumoraRows(const std::vector<Student>& students) {
  reports::RowSet rows(
      {"E_Adi", "E_Grno", "E_DERNO", "E_SD", "E_SY", "E_SN", "E_SOSPUAN", "der_sos", "gder_sos"});
  for (const Student& s : students) {
    rows.addRow({s.name, s.group, s.number, s.right, s.wrong, s.net, s.score, s.rank, s.groupRank});
  }
  return rows;
}

}  // namespace reports_testing
