/*
 * Builds the window from a table of buttons and turns each click into a call on records_, which is
 * built on the table held by table_. clearView and showRecord empty or fill the two boxes and keep
 * viewCleared_ in step, and move() passes that flag on, so that a step from an empty view can be
 * told from a step from a shown row. Handlers that change the view then choose one of the
 * RecordButtons states for buttons_. When the table could not be opened, records_ stays null and
 * the handlers test for that before using it.
 */
#include "settings/ui/group_editor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "kit/form_layout.h"
#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/picture_button.h"
#include "kit/twips.h"
#include "store/fault_wording.h"

namespace settings::ui {

namespace {

// Measures are in twips, 1440 to the inch, and are converted by kit; 8760 is a little over six
// inches.
constexpr int kWidth = 8760;
constexpr int kHeight = 3480;
constexpr int kBoxLeft = 1560;

struct ButtonDef {
  const char* name;
  const char* caption;
  kit::RecordPicture picture;
  int left;
  int top;
};

// The two lower rows share columns 1680 twips apart: 240, 1920, 3600, 5280 and 6960. Image6 stands
// outside them at 2400, just past the number box, which ends at 1560 + 735 = 2295. The name is
// what button() searches by, so a name changed here must be changed in build() too.
constexpr ButtonDef kButtons[] = {
    {"Image2", "İlk Kayıt", kit::RecordPicture::First, 240, 1680},
    {"Image3", "Önceki", kit::RecordPicture::Previous, 1920, 1680},
    {"Image4", "Sonraki", kit::RecordPicture::Next, 3600, 1680},
    {"Image5", "Son Kayıt", kit::RecordPicture::Last, 5280, 1680},
    {"Image6", "Ara", kit::RecordPicture::Search, 2400, 300},
    {"Image9", "Temizle", kit::RecordPicture::Clear, 240, 2520},
    {"Image7", "Yeni Kayıt", kit::RecordPicture::New, 1920, 2520},
    {"Image8", "Kaydet", kit::RecordPicture::Save, 3600, 2520},
    {"Image10", "Sil", kit::RecordPicture::Delete, 5280, 2520},
    {"Image1", "Çıkış", kit::RecordPicture::Exit, 6960, 2520},
};

}  // namespace

GroupEditor::GroupEditor(kit::Host& host)
    : QDialog(host.mainWindow(), kit::kFixedDialogFlags), host_(host) {
  setObjectName(QStringLiteral("frmGruplar"));
  setWindowTitle(QStringLiteral("Kod Girişi"));
  kit::setFrameColour(this, kit::modeColour(store::Mode::Tevo));
  kit::setFrameTextColour(this, kit::kFrameCaptionYellow);
  build();
  setFixedSize(kit::px(kWidth), kit::px(kHeight));
  // Qualified because the class's own move(RecordMove) hides QWidget::move. It follows
  // setFixedSize, since the centring uses the final rect().
  QDialog::move(screen()->availableGeometry().center() - rect().center());

  table_ = openGroupTable(host.folder());
  // A null records_ tells the handlers that there is no table; a set one means that table_.get()
  // is not null either.
  if (table_.get()) records_ = std::make_unique<GroupRecords>(*table_.get());
  clearView();
}

GroupEditor::~GroupEditor() {
  // records_ was built on the table that table_ holds, so it goes first; the other order would
  // leave it standing on a released table.
  records_.reset();
  table_.release();
}

void GroupEditor::build() {
  kit::addLabel(this, QStringLiteral("Label_1"), QStringLiteral("Grup No"), 240, 360, 1200, 315);
  kit::addLabel(this, QStringLiteral("Label_0"), QStringLiteral("Grup Adı"), 240, 960, 1200, 315);
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("txtFields_1"));
  number_->setMaxLength(3);
  kit::setTwipsGeometry(number_, kBoxLeft, 360, 735, 315);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtFields_0"));
  name_->setMaxLength(50);
  kit::setTwipsGeometry(name_, kBoxLeft, 960, 5400, 315);

  for (const ButtonDef& def : kButtons) {
    auto* b = new kit::PictureButton(this, QString::fromLatin1(def.name),
                                     QString::fromUtf8(def.caption), def.picture);
    b->place(def.left, def.top);
  }
  // The lookups need the loop above to have run. Image9 and Image1 are not put into the set, so
  // the RecordButtons states do not govern them.
  buttons_.navigation = {button("Image2"), button("Image3"), button("Image4"), button("Image5")};
  buttons_.search = {button("Image6")};
  buttons_.add = button("Image7");
  buttons_.save = button("Image8");
  buttons_.remove = button("Image10");

  connect(button("Image2"), &kit::PictureButton::clicked, this,
          [this] { move(store::RecordMove::First); });
  connect(button("Image3"), &kit::PictureButton::clicked, this,
          [this] { move(store::RecordMove::Previous); });
  connect(button("Image4"), &kit::PictureButton::clicked, this,
          [this] { move(store::RecordMove::Next); });
  connect(button("Image5"), &kit::PictureButton::clicked, this,
          [this] { move(store::RecordMove::Last); });
  connect(button("Image6"), &kit::PictureButton::clicked, this, [this] { search(); });
  connect(button("Image7"), &kit::PictureButton::clicked, this, [this] { startNew(); });
  connect(button("Image8"), &kit::PictureButton::clicked, this, [this] { save(); });
  connect(button("Image9"), &kit::PictureButton::clicked, this, [this] { clear(); });
  connect(button("Image10"), &kit::PictureButton::clicked, this, [this] { remove(); });
  connect(button("Image1"), &kit::PictureButton::clicked, this, [this] { exit(); });
}

kit::PictureButton* GroupEditor::button(const char* name) const {
  // A name that no button bears gives null, so callers must keep to the names in kButtons.
  return findChild<kit::PictureButton*>(QString::fromLatin1(name));
}

void GroupEditor::keyPressEvent(QKeyEvent* event) {
  // The window has no cancel button: Esc does nothing.
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handler rejects the dialog on Esc, so the key must be taken here before it
    // gets there.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GroupEditor::closeEvent(QCloseEvent* event) {
  // The close box is "Çıkış"; closing is never refused.
  clearView();
  host_.console().setBusy(false);
  QDialog::closeEvent(event);
  event->accept();
}

// Leaves records_ alone: a new record in progress is ended by clear(), which calls endNew first.
// It also sets the cleared button state, so a caller that wants another state must set it
// afterwards.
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
  const store::MoveOutcome outcome =
      store::moveRecord(*table_.get(), move, viewCleared_, host_.console());
  if (outcome == store::MoveOutcome::Refused) return;
  if (outcome == store::MoveOutcome::ShowRow) showRecord();
  // Replaces the state showRecord has just set, so it must come last. An outcome other than
  // Refused and ShowRow arrives here too, with the boxes unchanged.
  buttons_.show(store::RecordButtons::moved());
}

void GroupEditor::search() {
  if (!records_ || number_->text().isEmpty()) return;
  if (records_->empty()) {
    host_.console().message(store::record_messages::kEmptyTableOnSearch);
    clearView();
    return;
  }
  // A miss leaves the boxes, viewCleared_ and the buttons as they were, so the typed number is
  // still there to be corrected.
  if (records_->find(number_->text().toStdString())) {
    showRecord();
  } else {
    host_.console().message(store::record_messages::kNotFound);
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
    host_.console().message(store::record_messages::kIncomplete);
    return;
  }
  // Without a table there is no fault to ask for, so Fault::Other stands in; table_.get() must be
  // tested again because this branch is also taken when records_ is null.
  if (!records_ || !records_->store(number_->text().toStdString(), name_->text().toStdString())) {
    host_.console().message(
        store::failureMessage("Grup bilgisi kaydedilemedi",
                              table_.get() ? table_.get()->fault() : db::Fault::Other),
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
  const store::Answer answer = host_.console().message(
      store::record_messages::kDeleteQuestion, store::Buttons::OkCancel, store::Icon::Warning);
  if (answer == store::Answer::Ok) {
    // Emptied leaves no row to show, Moved shows the row records_ now stands on, and Refused keeps
    // the boxes as they are.
    switch (records_->removeCurrent()) {
      case GroupRecords::Removal::Emptied:
        clearView();
        break;
      case GroupRecords::Removal::Moved:
        showRecord();
        break;
      case GroupRecords::Removal::Refused:
        host_.console().message(
            store::failureMessage("Grup kaydı silinemedi", table_.get()->fault()),
            store::Buttons::Ok, store::Icon::Warning);
        break;
    }
  }
  // Reached after a cancelled question as well as after a deletion.
  host_.console().setBusy(false);
}

// Goes through close() so that closeEvent does the same tidying for the button and the close box.
void GroupEditor::exit() { close(); }

}  // namespace settings::ui
