#pragma once
// A host without a main window, for the windows that use none of it: a plain
// window for their dialogs to sit over and their frames to sit in, the
// scripted operator, a working state and a program folder. It opens no
// database; the menu locks and the ends of the program are counted.
#include <QWidget>
#include <filesystem>

#include "kit/filtered_line_edit.h"
#include "kit/host.h"
#include "kit/twips.h"
#include "support/scripted_console.h"

namespace kit_testing {

class FakeHost : public kit::Host {
 public:
  explicit FakeHost(std::filesystem::path folder)
      : folder_(std::move(folder)), client_(new QWidget(&window_)) {}

  QWidget* mainWindow() override { return &window_; }
  QWidget* clientArea() const override { return client_; }
  void placeFrame(QWidget* frame, int leftTwips, int topTwips) override {
    frame->move(kit::px(leftTwips), kit::px(topTwips));
  }
  store::OperatorConsole& console() override { return dialogs; }
  store::WorkingState& state() override { return state_; }
  const std::filesystem::path& folder() const override { return folder_; }
  store::DataControls& dataControls() override { return controls_; }
  store::OpenDatabases& databases() override { return databases_; }
  void lockMenus() override { ++locks; }
  void unlockMenus() override { ++unlocks; }
  // No other screen holds the menus here: a release is an unlock.
  void holdMenus(QObject*) override {}
  void releaseMenus(QObject*) override { ++unlocks; }
  // Esc would end the program: counted, and the key goes no further.
  char32_t filterKey(char32_t code) override {
    if (code == 27) {
      ++ended;
      return 0;
    }
    return kit::upperCaseKey(code);
  }
  void updateCaption() override {}
  void activatedByOurWindow() override {}

  testing_support::ScriptedConsole dialogs;
  int locks = 0;
  int unlocks = 0;
  int ended = 0;

 private:
  std::filesystem::path folder_;
  QWidget window_;
  QWidget* client_;
  store::WorkingState state_;
  store::DataControls controls_;
  store::OpenDatabases databases_;
};

}  // namespace kit_testing
