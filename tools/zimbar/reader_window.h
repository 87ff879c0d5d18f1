#pragma once
// The stand-in reader program's window: it says which file it will write,
// reads a batch on "&Oku" and says how many sheets it wrote.
#include <QWidget>
#include <random>

#include "kit/qt_dialogs.h"
#include "zimbar/reader_batch.h"

class QLabel;

namespace zimbar {

class ReaderWindow : public QWidget {
 public:
  // `dialogs` answers the replace question; null means real message boxes.
  ReaderWindow(ReaderBatch batch, store::ModalDialogs* dialogs = nullptr);

 private:
  void read();

  ReaderBatch batch_;
  kit::QtModalDialogs ownDialogs_{this};
  store::ModalDialogs& dialogs_;
  std::random_device seeds_;
  QLabel* said_;
};

}  // namespace zimbar
