#pragma once
// Choosing the current exam of a mode as the operator does: the mode's menu
// item, "Sınav &No Değiştir", the number typed and "Tamam".
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <string>

#include "started_window.h"

namespace app_testing {

inline void chooseExam(StartedWindow& w, const std::string& exam, bool lumora) {
  w.child<QAction>(lumora ? "lum" : "ARV")->trigger();
  w.child<QAction>("sinavdegis")->trigger();
  w.child<QComboBox>("Combo12")->setEditText(QString::fromStdString(exam));
  w.child<QPushButton>("Command44")->click();
}

}  // namespace app_testing
