#include "settings/ui/constants_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "kit/filtered_line_edit.h"
#include "kit/form_layout.h"
#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/return_activation.h"
#include "kit/twips.h"
#include "store/fault_wording.h"
#include "store/settings_file.h"

namespace settings::ui {

namespace {

// These measures are in twips and are converted when the geometry is set.
constexpr int kWidth = 7800;
constexpr int kFirstRowTop = 240;
constexpr int kRowStep = 420;
constexpr int kLabelLeft = 240;
constexpr int kBoxLeft = 4080;
constexpr int kRowHeight = 315;

// A box wide enough for its longest text.
int boxWidth(int maxLength) {
  // A length of 50 gives the wide box and 10 the middle one; the number boxes, at most 6 long, get
  // the narrow one.
  if (maxLength >= 50) return 3480;
  if (maxLength >= 10) return 1455;
  return 735;
}

QString utf8(const char* text) { return QString::fromUtf8(text); }

constexpr const char* kOtherExamMessage =
    "Pencere başka bir sınavın sabit bilgilerini gösteriyordu; hiçbir şey kaydedilmedi. "
    "Şimdi geçerli sınavın bilgileri gösteriliyor.";

}  // namespace

ConstantsWindow::ConstantsWindow(kit::Host& host, ConstantsLayout layout)
    : QDialog(host.mainWindow(), kit::kFixedDialogFlags), host_(host), layout_(layout) {
  const bool tevo = layout == ConstantsLayout::Tevo;
  setObjectName(tevo ? QStringLiteral("frmSABITLER") : QStringLiteral("frmSABITd"));
  setWindowTitle(QStringLiteral("Sabitlerin Girilmesi"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (tevo) {
    kit::setFrameColour(this, kit::modeColour(store::Mode::Tevo));
    kit::setFrameTextColour(this, kit::kFrameCaptionYellow);
  }
  build();

  sabit_ = openConstantsTable(host.folder(), layout);

  connect(this, &QDialog::finished, this, [this] { unload(); });
  new kit::ReturnActivation(
      this, host.mainWindow(), [this] { activate(); }, [this] { return showsAnotherExam(); });
}

ConstantsWindow::~ConstantsWindow() = default;

void ConstantsWindow::showFor(kit::Host& host, ConstantsLayout layout,
                              QPointer<ConstantsWindow>& open) {
  if (open) {
    host.holdMenus(open);
    open->raise();
    open->activateWindow();
    return;
  }
  open = new ConstantsWindow(host, layout);
  host.holdMenus(open);
  open->move(open->screen()->availableGeometry().center() - open->rect().center());
  open->show();
}

void ConstantsWindow::build() {
  const bool tevo = layout_ == ConstantsLayout::Tevo;
  int top = kFirstRowTop;
  const auto addRow = [&](const ConstantsBox& def) {
    kit::addLabel(this, QStringLiteral("Label_%1").arg(def.index), utf8(def.label), kLabelLeft, top,
                  kBoxLeft - kLabelLeft - 120, kRowHeight);
    auto* box = new kit::FilteredLineEdit(this);
    box->setObjectName(QStringLiteral("txtFields_%1").arg(def.index));
    box->setMaxLength(def.maxLength);
    box->setKeyFilter(kit::upperCaseKey);
    kit::setTwipsGeometry(box, kBoxLeft, top, boxWidth(def.maxLength), kRowHeight);
    if (std::string_view(def.column) == "s_no") box->setEnabled(false);
    if (tevo) connect(box, &QLineEdit::textChanged, this, [this] { applyChangeRule(); });
    boxes_[def.index] = box;
    if (tevo && def.index == tevo_box::kTopScore) {
      kit::addLabel(this, QStringLiteral("Tavsiye"), QStringLiteral("Tavsiye edilen: 84"),
                    kBoxLeft + boxWidth(def.maxLength) + 120, top, 2400, kRowHeight);
    }
    top += kRowStep;
  };
  if (tevo) {
    for (const ConstantsBox& def : kTevoConstantsBoxes) addRow(def);
  } else {
    for (const ConstantsBox& def : kLumoraConstantsBoxes) addRow(def);
  }

  const int buttonsTop = top + 180;
  save_ = new QPushButton(QStringLiteral("Kay&det"), this);
  save_->setObjectName(QStringLiteral("Command1"));
  save_->setDefault(true);
  save_->setEnabled(!tevo);
  exit_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  exit_->setObjectName(QStringLiteral("Command2"));
  exit_->setAutoDefault(false);
  kit::setTwipsGeometry(save_, 3480, buttonsTop, 1215, 495);
  kit::setTwipsGeometry(exit_, 4920, buttonsTop, 1215, 495);
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  // The cancel button: Esc presses it, as the close box does.
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  if (tevo) {
    defaults_ = new QPushButton(QStringLiteral("&Varsayılan"), this);
    defaults_->setObjectName(QStringLiteral("Command3"));
    defaults_->setAutoDefault(false);
    kit::setTwipsGeometry(defaults_, 1200, buttonsTop, 1215, 495);
    connect(defaults_, &QPushButton::clicked, this, [this] { fillDefaults(); });
  }
  setFixedSize(kit::px(kWidth), kit::px(buttonsTop + 495 + 300));
}

const std::string& ConstantsWindow::examNumber() const {
  return host_.state().examNumber(layout_ == ConstantsLayout::Tevo ? store::Mode::Tevo
                                                                   : store::Mode::Lumora);
}

BoxTexts ConstantsWindow::boxTexts() const {
  BoxTexts texts;
  for (const auto& [index, box] : boxes_) texts[index] = box->text().toStdString();
  return texts;
}

// A box that the map does not name keeps its text. The defaults rely on this to leave the exam
// number, date and institution as they are.
void ConstantsWindow::setBoxTexts(const BoxTexts& texts) {
  for (const auto& [index, text] : texts) {
    const auto box = boxes_.find(index);
    if (box != boxes_.end()) box->second->setText(QString::fromStdString(text));
  }
}

void ConstantsWindow::activate() {
  BoxTexts texts;
  const Activation done =
      sabit_.get() ? activateConstants(*sabit_.get(), layout_, examNumber(), texts, host_.state())
                   : Activation::CreateFailed;
  if (done == Activation::CreateFailed) {
    // Boxes left from another exam would pass for this one's.
    for (const auto& [index, box] : boxes_) texts[index].clear();
    texts[examNumberBox()] = examNumber();
    setBoxTexts(texts);
    tellNotCreated();
    return;
  }
  if (done == Activation::Created && layout_ == ConstantsLayout::Lumora) {
    // A new Lumora exam is offered the institution name of the settings file.
    const auto file = store::loadSettingsFile(host_.folder() / store::kSettingsFile);
    texts[lumora_box::kInstitution] = file ? file->institutionName : std::string();
  }
  setBoxTexts(texts);
}

int ConstantsWindow::examNumberBox() const {
  return layout_ == ConstantsLayout::Tevo ? tevo_box::kExamNumber : lumora_box::kExamNumber;
}

bool ConstantsWindow::showsAnotherExam() const {
  return box(examNumberBox())->text().toStdString() != examNumber();
}

void ConstantsWindow::tellNotCreated() {
  host_.console().message(
      store::failureMessage("Bu sınavın sabit bilgi kaydı oluşturulamadı",
                            sabit_.get() ? sabit_.get()->fault() : db::Fault::Other),
      store::Buttons::Ok, store::Icon::Warning);
}

void ConstantsWindow::applyChangeRule() { save_->setEnabled(mainSaveAllowed(boxTexts())); }

void ConstantsWindow::fillDefaults() { setBoxTexts(mainDefaultConstants()); }

void ConstantsWindow::save() {
  BoxTexts texts = boxTexts();
  const ConstantsSave result =
      sabit_.get() ? saveConstants(*sabit_.get(), layout_, examNumber(), texts, host_.state())
                   : ConstantsSave{ConstantsSave::Kind::NotCreated, {}};
  setBoxTexts(texts);
  switch (result.kind) {
    case ConstantsSave::Kind::Stored:
      accept();
      return;
    case ConstantsSave::Kind::OtherExam:
      activate();
      host_.console().message(kOtherExamMessage, store::Buttons::Ok, store::Icon::Warning);
      return;
    case ConstantsSave::Kind::NotCreated:
      tellNotCreated();
      return;
    case ConstantsSave::Kind::NotANumber:
      host_.console().message(result.label + " kutusuna sayı girin.", store::Buttons::Ok,
                              store::Icon::Warning);
      return;
    case ConstantsSave::Kind::NotAWholeNumber:
      host_.console().message(result.label + " kutusuna tam sayı girin.", store::Buttons::Ok,
                              store::Icon::Warning);
      return;
    case ConstantsSave::Kind::NotStored:
      host_.console().message(
          store::failureMessage("Sabit bilgiler kaydedilemedi", sabit_.get()->fault()),
          store::Buttons::Ok, store::Icon::Warning);
      return;
  }
}

void ConstantsWindow::unload() {
  host_.console().setBusy(false);
  sabit_.release();
  host_.releaseMenus(this);
}

}  // namespace settings::ui
