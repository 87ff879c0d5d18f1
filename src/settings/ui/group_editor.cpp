#include "settings/ui/group_editor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "app/ana.h"
#include "db/fault.h"
#include "app/form_layout.h"
#include "app/frame_look.h"
#include "app/mode_look.h"
#include "app/picture_button.h"
#include "app/twips.h"
#include "db/database.h"
#include "store/open_databases.h"

namespace settings::ui {

namespace {

constexpr int kWidth = 8760;
constexpr int kHeight = 3480;
constexpr int kBoxLeft = 1560;

struct ButtonDef {
  const char* name;
  const char* caption;
  app::RecordPicture picture;
  int left;
  int top;
};

constexpr ButtonDef kButtons[] = {
    {"Image2", "İlk Kayıt", app::RecordPicture::First, 240, 1680},
    {"Image3", "Önceki", app::RecordPicture::Previous, 1920, 1680},
    {"Image4", "Sonraki", app::RecordPicture::Next, 3600, 1680},
    {"Image5", "Son Kayıt", app::RecordPicture::Last, 5280, 1680},
    {"Image6", "Ara", app::RecordPicture::Search, 2400, 300},
    {"Image9", "Temizle", app::RecordPicture::Clear, 240, 2520},
    {"Image7", "Yeni Kayıt", app::RecordPicture::New, 1920, 2520},
    {"Image8", "Kaydet", app::RecordPicture::Save, 3600, 2520},
    {"Image10", "Sil", app::RecordPicture::Delete, 5280, 2520},
    {"Image1", "Çıkış", app::RecordPicture::Exit, 6960, 2520},
};

}  // namespace

GroupEditor::GroupEditor(app::Ana& ana)
    : QDialog(&ana, app::kFixedDialogFlags),
      ana_(ana) {
  setObjectName(QStringLiteral("frmGruplar"));
  setWindowTitle(QStringLiteral("Kod Girişi"));
  app::setFrameColour(this, app::modeColour(store::Mode::Tevo));
  app::setFrameTextColour(this, app::kFrameCaptionYellow);
  build();
  setFixedSize(app::px(kWidth), app::px(kHeight));
  QDialog::move(screen()->availableGeometry().center() - rect().center());

  // The table lives in sinav.mdb in both modes.
  database_ = db::Database::open(ana.folder() / store::kMainDatabaseFile);
  if (database_) table_ = database_->openTable("gruplar");
  if (table_) records_ = std::make_unique<GroupRecords>(*table_);
  clearView();
}

GroupEditor::~GroupEditor() {
  table_.reset();
  if (database_) database_->close();
}

void GroupEditor::build() {
  app::addLabel(this, QStringLiteral("Label_1"), QStringLiteral("Grup No"), 240, 360, 1200, 315);
  app::addLabel(this, QStringLiteral("Label_0"), QStringLiteral("Grup Adı"), 240, 960, 1200, 315);
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("txtFields_1"));
  number_->setMaxLength(3);
  app::setTwipsGeometry(number_, kBoxLeft, 360, 735, 315);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtFields_0"));
  name_->setMaxLength(50);
  app::setTwipsGeometry(name_, kBoxLeft, 960, 5400, 315);

  for (const ButtonDef& def : kButtons) {
    auto* b = new app::PictureButton(this, QString::fromLatin1(def.name),
                                     QString::fromUtf8(def.caption), def.picture);
    b->place(def.left, def.top);
  }
  buttons_.navigation = {button("Image2"), button("Image3"), button("Image4"), button("Image5")};
  buttons_.search = {button("Image6")};
  buttons_.add = button("Image7");
  buttons_.save = button("Image8");
  buttons_.remove = button("Image10");

  connect(button("Image2"), &app::PictureButton::clicked, this, [this] { move(store::RecordMove::First); });
  connect(button("Image3"), &app::PictureButton::clicked, this, [this] { move(store::RecordMove::Previous); });
  connect(button("Image4"), &app::PictureButton::clicked, this, [this] { move(store::RecordMove::Next); });
  connect(button("Image5"), &app::PictureButton::clicked, this, [this] { move(store::RecordMove::Last); });
  connect(button("Image6"), &app::PictureButton::clicked, this, [this] { search(); });
  connect(button("Image7"), &app::PictureButton::clicked, this, [this] { startNew(); });
  connect(button("Image8"), &app::PictureButton::clicked, this, [this] { save(); });
  connect(button("Image9"), &app::PictureButton::clicked, this, [this] { clear(); });
  connect(button("Image10"), &app::PictureButton::clicked, this, [this] { remove(); });
  connect(button("Image1"), &app::PictureButton::clicked, this, [this] { exit(); });
}

app::PictureButton* GroupEditor::button(const char* name) const {
  return findChild<app::PictureButton*>(QString::fromLatin1(name));
}

void GroupEditor::keyPressEvent(QKeyEvent* event) {
  // The window has no cancel button: Esc does nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GroupEditor::closeEvent(QCloseEvent* event) {
  // The close box is "Çıkış"; closing is never refused.
  clearView();
  ana_.console().setBusy(false);
  QDialog::closeEvent(event);
  event->accept();
}

void GroupEditor::clearView() {
  number_->clear();
  name_->clear();
  viewCleared_ = true;
  buttons_.show(store::RecordButtons::cleared());
}

void GroupEditor::showRecord() {
  name_->setText(QString::fromStdString(records_->name()));
  number_->setText(QString::fromStdString(records_->number()));
  viewCleared_ = false;
  buttons_.show(store::RecordButtons::showingRow());
}

void GroupEditor::move(store::RecordMove move) {
  if (!records_) return;
  const store::MoveOutcome outcome = store::moveRecord(*table_, move, viewCleared_, ana_.console());
  if (outcome == store::MoveOutcome::Refused) return;
  if (outcome == store::MoveOutcome::ShowRow) showRecord();
  buttons_.show(store::RecordButtons::moved());
}

void GroupEditor::search() {
  if (!records_ || number_->text().isEmpty()) return;
  if (records_->empty()) {
    ana_.console().message(store::record_messages::kEmptyTableOnSearch);
    clearView();
    return;
  }
  if (records_->find(number_->text().toStdString())) {
    showRecord();
  } else {
    ana_.console().message(store::record_messages::kNotFound);
  }
}

void GroupEditor::startNew() {
  clearView();
  if (records_) records_->startNew();
  buttons_.show(store::RecordButtons::adding());
  name_->setFocus();
}

void GroupEditor::save() {
  if (name_->text().isEmpty() || number_->text().isEmpty()) {
    ana_.console().message(store::record_messages::kIncomplete);
    return;
  }
  if (!records_ || !records_->store(number_->text().toStdString(), name_->text().toStdString())) {
    ana_.console().message(db::failureMessage("Grup bilgisi kaydedilemedi",
                                              table_ ? table_->fault() : db::Fault::Other),
                           store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  buttons_.show(store::RecordButtons::saved());
}

void GroupEditor::clear() {
  if (records_) records_->endNew();
  clearView();
}

void GroupEditor::remove() {
  if (!records_) return;
  const store::Answer answer = ana_.console().message(
      store::record_messages::kDeleteQuestion, store::Buttons::OkCancel, store::Icon::Warning);
  if (answer == store::Answer::Ok) {
    switch (records_->removeCurrent()) {
      case GroupRecords::Removal::Emptied:
        clearView();
        break;
      case GroupRecords::Removal::Moved:
        showRecord();
        break;
      case GroupRecords::Removal::Refused:
        ana_.console().message(db::failureMessage("Grup kaydı silinemedi", table_->fault()),
                               store::Buttons::Ok, store::Icon::Warning);
        break;
    }
  }
  ana_.console().setBusy(false);
}

void GroupEditor::exit() { close(); }

}  // namespace settings::ui
