#pragma once
// The line of the list titles that names the exam: "12.04.2009 Tarihinde
// yapılan 7 numaralı TEVO Deneme Sınavı", the date as stored, the exam number
// without its surrounding blanks, then what the exam is called.
#include <string>
#include <string_view>

#include "reports/blanks.h"

namespace reports {

inline std::string examTitle(std::string_view examDate, std::string_view examNumber,
                             std::string_view exam) {
  std::string title(examDate);
  title += " Tarihinde yapılan ";
  title += trimBlanks(examNumber);
  title += " numaralı ";
  title += exam;
  return title;
}

}  // namespace reports
