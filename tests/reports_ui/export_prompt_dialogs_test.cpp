// The real export prompt's dialogs stand over the window that asked.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>

#include "app/started_window.h"
#include "kit/input_events.h"
#include "reports/ui/qt_export_prompt.h"

namespace {

bool activate(QWidget* w) {
  // Activation is only a request to the window system, so the focus has to be waited for.
  w->activateWindow();
  return app_testing::waitUntil(
      [w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
}

TEST(QtExportPrompt, ItsDialogsStandOverThePreviewThatAsked) {
  QMainWindow main;
  main.show();
  // Qt::Window makes it a window of its own although main is its parent.
  auto* preview = new QWidget(&main, Qt::Window);
  preview->show();
  reports::ui::QtExportPrompt prompt(&main);
  for (QWidget* asking : {static_cast<QWidget*>(preview), static_cast<QWidget*>(&main)}) {
    ASSERT_TRUE(activate(asking));
    QWidget* over = nullptr;
    // Registered before ask, which does not return while its dialog is open.
    app_testing::whenModalOpens([&](QWidget* modal) {
      if (modal != nullptr) over = modal->parentWidget();
    });
    EXPECT_FALSE(prompt.ask("Liste"));
    EXPECT_EQ(over, asking);
  }
}

}  // namespace
