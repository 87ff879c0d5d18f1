#pragma once
// Choosing the current exam of a mode as the operator does: the mode's menu
// item, "Sınav &No Değiştir", the number typed and "Tamam".
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <string>

#include "started_window.h"

namespace app_testing {

inline void chooseExam(StartedWindow& w, const std::string& exam, bool lumora) {
  auto* mode = w.child<QAction>(lumora ? "lum" : "ARV");
  auto* change = w.child<QAction>("sinavdegis");
  ASSERT_TRUE(mode && change) << "the mode and exam menu items";
  mode->trigger();
  change->trigger();
  auto* number = w.child<QComboBox>("Combo12");
  auto* ok = w.child<QPushButton>("Command44");
  ASSERT_TRUE(number && ok) << "the exam chooser did not open";
  number->setEditText(QString::fromStdString(exam));
  ok->click();
}

}  // namespace app_testing
