/*
 * Lets the operator view and edit the answer key of the current exam, one booklet at a time, in a
 * frame laid out for either mode. Opening makes sure the exam has a key row, selects the first
 * booklet and loads its key into the boxes. Changing the booklet loads again, and saving sends the
 * boxes to the key tables. The frame remembers which exam its boxes belong to, because the current
 * exam number is held outside it and may change meanwhile. It also remembers a row that could not
 * be created, so that saving can try again.
 */
#include "sheets/ui/answer_key_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "kit/form_layout.h"
#include "kit/frame_look.h"
#include "kit/host.h"
#include "kit/mode_look.h"
#include "kit/twips.h"
#include "sheets/key_strings.h"
#include "sheets/ui/ruled_answer_box.h"
#include "store/fault_wording.h"

namespace sheets::ui {

namespace {

constexpr int kFrameWidth = 11055;
constexpr int kFrameHeight = 6015;
constexpr int kBoxLeft = 1200;
constexpr int kBoxHeight = 360;
constexpr double kKeyFontPoints = 9.75;
constexpr int kLegendCodeLeft = 8640;
constexpr int kLegendMeaningLeft = 9480;

// One answer box: `index` goes into the object name, while its place in the array decides the slot
// in boxes_. The second TEVO entry is named txtFields_2 but fills slot 1.
struct BoxDef {
  int index;  // of txtFields
  int top;
  const char* tens;
};

// In the order of KeyBoxes: section 1's halves, then section 2's.
constexpr std::array<BoxDef, 4> kTevoBoxes = {{{0, 720, kTensFirst60},
                                               {2, 1800, kTensFirst60},
                                               {1, 2880, kTensFirst60},
                                               {3, 3840, kTensSecond60}}};
// Only slots 0 and 1 are filled in this layout, which is why the code that walks boxes_ tests for
// null.
constexpr std::array<BoxDef, 2> kLumoraBoxes = {
    {{10, 720, kTensFirst50}, {11, 1560, kTensSecond50}}};

struct CaptionDef {
  const char* text;
  int left;
  int top;
};

constexpr std::array<CaptionDef, 3> kTevoSections = {
    {{"Genel Yetenek", 120, 720}, {"Genel Kültür", 120, 1680}, {"Eğitim Bilimleri", 120, 2880}}};
constexpr CaptionDef kLumoraSection = {"Test", 240, 840};

// Text for the labels only. F to O run through the ten pairs of A to E in order, from A with B to
// D with E.
constexpr std::array<std::array<const char*, 2>, 12> kLegend = {{
    {"boşluk", "Soru İptal"},
    {"F", "Hem A hem B doğru"},
    {"G", "Hem A hem C doğru"},
    {"H", "Hem A hem D doğru"},
    {"I", "Hem A hem E doğru"},
    {"J", "Hem B hem C doğru"},
    {"K", "Hem B hem D doğru"},
    {"L", "Hem B hem E doğru"},
    {"M", "Hem C hem D doğru"},
    {"N", "Hem C hem E doğru"},
    {"O", "Hem D hem E doğru"},
    {"X", "Bütün şıklar doğru"},
}};

QString utf8(const char* text) { return QString::fromUtf8(text); }

constexpr const char* kOtherExamMessage =
    "Ekran başka bir sınavın cevap anahtarını gösteriyordu; hiçbir şey kaydedilmedi. Şimdi "
    "geçerli sınavın cevap anahtarı gösteriliyor.";

}  // namespace

AnswerKeyFrame::AnswerKeyFrame(kit::Host& host, KeyLayout layout)
    : QGroupBox(host.clientArea()), host_(host), layout_(layout) {
  const bool tevo = layout == KeyLayout::Tevo;
  setObjectName(tevo ? QStringLiteral("Frame1") : QStringLiteral("Frame8"));
  resize(kit::px(kFrameWidth), kit::px(kFrameHeight));
  kit::setFrameColour(this, kit::modeColour(tevo ? store::Mode::Tevo : store::Mode::Lumora));
  kit::setFrameTextColour(this, tevo ? kit::kFrameCaptionYellow : QColor(Qt::black));
  buildBoxes();
  buildLegend();
  buildControls();
  hide();
}

// Sets the length limit and the ruler texts together, since both depend on the width of a half.
// Every box gets the host's key filter, and its pointer is kept by slot for loading and saving.
void AnswerKeyFrame::buildBoxes() {
  const bool tevo = layout_ == KeyLayout::Tevo;
  const int width = tevo ? 7335 : 6150;
  const int maxLength = static_cast<int>(tevo ? kTevoHalfWidth : kLumoraHalfWidth);
  const QString units = QString::fromLatin1(tevo ? kUnits60 : kUnits50);
  const auto add = [&](std::size_t slot, const BoxDef& def) {
    const QString name = QStringLiteral("txtFields_%1").arg(def.index);
    RuledAnswerBox ruled(this, name, maxLength, kKeyFontPoints, QString::fromLatin1(def.tens),
                         units);
    ruled.place(kBoxLeft, def.top, width, kBoxHeight);
    ruled.box()->setKeyFilter([this](char32_t code) { return host_.filterKey(code); });
    boxes_[slot] = ruled.box();
  };
  if (tevo) {
    for (std::size_t i = 0; i < kTevoBoxes.size(); ++i) add(i, kTevoBoxes[i]);
    for (const CaptionDef& c : kTevoSections) {
      kit::addLabel(this, {}, utf8(c.text), c.left, c.top, kBoxLeft - c.left - 45, 600)
          ->setWordWrap(true);
    }
  } else {
    for (std::size_t i = 0; i < kLumoraBoxes.size(); ++i) add(i, kLumoraBoxes[i]);
    kit::addLabel(this, {}, utf8(kLumoraSection.text), kLumoraSection.left, kLumoraSection.top,
                  kBoxLeft - kLumoraSection.left - 45, 300);
  }
}

void AnswerKeyFrame::buildLegend() {
  const QFont font = kit::arialFont(8.25);
  kit::addLabel(this, QStringLiteral("LegendHeading"), QStringLiteral("Hatalı Sorular için"),
                kLegendCodeLeft, 240, kFrameWidth - kLegendCodeLeft, 300)
      ->setFont(font);
  for (std::size_t row = 0; row < kLegend.size(); ++row) {
    // Rows are 360 apart, so the twelfth legend row starts at 720 + 11 * 360 = 4680, inside the
    // frame's height of 6015.
    const int top = 720 + 360 * static_cast<int>(row);
    kit::addLabel(this, QStringLiteral("LegendCode_%1").arg(row), utf8(kLegend[row][0]),
                  kLegendCodeLeft, top, kLegendMeaningLeft - kLegendCodeLeft, 300)
        ->setFont(font);
    kit::addLabel(this, QStringLiteral("LegendMeaning_%1").arg(row), utf8(kLegend[row][1]),
                  kLegendMeaningLeft, top, kFrameWidth - kLegendMeaningLeft - 60, 300)
        ->setFont(font);
  }
}

void AnswerKeyFrame::buildControls() {
  const bool tevo = layout_ == KeyLayout::Tevo;
  kit::addLabel(this, {}, QStringLiteral("Kitapçık Türü"), 120, 4560, 1275, 315);
  booklet_ = new QComboBox(this);
  booklet_->setObjectName(tevo ? QStringLiteral("Combo1") : QStringLiteral("Combo5"));
  booklet_->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                      QStringLiteral("D"), QStringLiteral("E")});
  kit::setTwipsGeometry(booklet_, 1440, 4560, 855, 315);
  // Connected after the items are added: filling an empty combo box selects its first item and
  // emits this signal, which would load a key while the frame is still being built.
  connect(booklet_, &QComboBox::currentIndexChanged, this, [this] { loadBooklet(); });
  // Choosing the booklet that is shown loads it again too, dropping what was typed.
  connect(booklet_, &QComboBox::activated, this, [this] { loadBooklet(); });

  // The warning is needed because loadBooklet() overwrites the boxes without asking or storing
  // what was typed.
  QLabel* warning = kit::addLabel(
      this, QStringLiteral("Warning"),
      QStringLiteral("KİTAPÇIK TÜRÜNÜ DEĞİŞTİRMEDEN ÖNCE KAYDET TUŞUNA BASMAYI UNUTMAYIN."), 240,
      5040, 6375, 615);
  warning->setFont(kit::arialFont(12, true));
  warning->setAlignment(Qt::AlignCenter);
  warning->setWordWrap(true);

  save_ = new QPushButton(QStringLiteral("Kay&det"), this);
  save_->setObjectName(tevo ? QStringLiteral("Command1") : QStringLiteral("Command18"));
  exit_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  exit_->setObjectName(tevo ? QStringLiteral("Command2") : QStringLiteral("Command19"));
  for (QPushButton* b : {save_, exit_}) b->setFont(kit::arialFont(8.25));
  kit::setTwipsGeometry(save_, 6600, 5160, 1095, 495);
  kit::setTwipsGeometry(exit_, 7800, 5160, 1095, 495);
  connect(save_, &QPushButton::clicked, this, [this] { saveBooklet(); });
  connect(exit_, &QPushButton::clicked, this, [this] { close(); });
}

// Picks the data control by layout and takes its recordset at each call, so the frame holds no
// table pointer between actions. The result can be null.
db::Table* AnswerKeyFrame::keys() const {
  store::DataControls& controls = host_.dataControls();
  return (layout_ == KeyLayout::Tevo ? controls.mainKeys : controls.courseKeys).recordset();
}

// The exam number as it is now, which need not be the one the boxes were loaded for; shownExam_
// records that one.
const std::string& AnswerKeyFrame::examNumber() const {
  return host_.state().examNumber(layout_ == KeyLayout::Tevo ? store::Mode::Tevo
                                                             : store::Mode::Lumora);
}

void AnswerKeyFrame::open() {
  host_.placeFrame(this, 0, 840);
  show();
  host_.holdMenus(this);
  {
    // If the frame was left on booklet C, going back to A would emit currentIndexChanged and load
    // before ensureRow() has run. The signals are blocked here and the load is done explicitly
    // below, which also covers an index that was already 0.
    const QSignalBlocker quiet(booklet_);
    booklet_->setCurrentIndex(0);
  }
  // Without the exam's row the boxes would go on showing another exam's keys.
  rowNotCreated_ = !ensureRow();
  if (rowNotCreated_) {
    emptyBoxes();
    // Recorded although nothing was loaded. Otherwise saveBooklet() would take the empty boxes for
    // another exam's and never reach its second try at creating the row.
    shownExam_ = examNumber();
    return;
  }
  loadBooklet();
}

// Reports a failure itself, so callers just stop. A missing recordset has no fault to ask for and
// is reported as Other.
bool AnswerKeyFrame::ensureRow() {
  db::Table* table = keys();
  if (table != nullptr && ensureKeyRow(*table, examNumber())) return true;
  host_.console().message(
      store::failureMessage("Bu sınavın cevap anahtarı kaydı oluşturulamadı",
                            table != nullptr ? table->fault() : db::Fault::Other),
      store::Buttons::Ok, store::Icon::Warning);
  return false;
}

void AnswerKeyFrame::emptyBoxes() {
  for (kit::FilteredLineEdit* box : boxes_) {
    if (box != nullptr) box->clear();
  }
}

// The boxes and shownExam_ change together or not at all: without a recordset or a stored key,
// both keep their values, and the exam check in saveBooklet() still describes what is on screen.
void AnswerKeyFrame::loadBooklet() {
  db::Table* table = keys();
  if (table == nullptr) return;
  const auto stored =
      loadBookletKey(*table, examNumber(), booklet_->currentText().toStdString(), layout_);
  if (!stored) return;
  shownExam_ = examNumber();
  // The same slot order as in typed(): section 1's halves, then section 2's. Changing one without
  // the other would store answers in the wrong section.
  const std::array<const std::string*, 4> texts = {&stored->section1[0], &stored->section1[1],
                                                   &stored->section2[0], &stored->section2[1]};
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i] != nullptr) boxes_[i]->setText(QString::fromStdString(*texts[i]));
  }
}

// Slots without a box give empty strings, so a Lumora key always has an empty second section.
KeyBoxes AnswerKeyFrame::typed() const {
  const auto text = [this](std::size_t i) {
    return boxes_[i] != nullptr ? boxes_[i]->text().toStdString() : std::string();
  };
  return KeyBoxes{{text(0), text(1)}, {text(2), text(3)}};
}

void AnswerKeyFrame::saveBooklet() {
  // The typed answers belong to shownExam_. If the boxes show exam 12 and the current exam has
  // become 13, storing them would put 12's key into 13's row, so this press only loads; once 13 is
  // shown, the next press can store.
  if (shownExam_ != examNumber()) {
    loadBooklet();
    host_.console().message(kOtherExamMessage, store::Buttons::Ok, store::Icon::Warning);
    return;
  }
  // The row that could not be created when the screen opened is tried again;
  // failing, the operator is told why nothing is stored.
  if (rowNotCreated_) {
    // Silent, since ensureRow() has already told the operator why. The flag stays set, so each
    // further press tries again.
    if (!ensureRow()) return;
    rowNotCreated_ = false;
  }
  db::Table* table = keys();
  // Only TEVO passes a second table for the copy of the key; Lumora passes null.
  db::Table* currentKeys =
      layout_ == KeyLayout::Tevo ? host_.databases().main.currentKeys.get() : nullptr;
  const KeySave result = saveBookletKey(*table, currentKeys, examNumber(),
                                        booklet_->currentText().toStdString(), typed(), layout_);
  const auto tell = [this](const char* what, db::Fault fault) {
    host_.console().message(store::failureMessage(what, fault), store::Buttons::Ok,
                            store::Icon::Warning);
  };
  switch (result) {
    case KeySave::Stored:
    case KeySave::NoRow:  // removed behind the screen: nothing to store into
      break;
    case KeySave::KeyNotStored:
      tell(kKeyNotStored, table->fault());
      break;
    // The key itself is stored at this point and only the copy failed, hence a message of its own.
    // The fault is read from the copy's table, or is Other when there is none.
    case KeySave::CopyNotStored:
      tell(kKeyCopyNotStored, currentKeys != nullptr ? currentKeys->fault() : db::Fault::Other);
      break;
  }
}

void AnswerKeyFrame::close() {
  // Focus leaves the frame before it is hidden; otherwise Qt would pass it on to the next widget
  // in the focus chain. Typed answers that were not saved are not stored here, and the operator is
  // not asked about them.
  if (isAncestorOf(focusWidget())) host_.mainWindow()->setFocus();
  hide();
  // Ends the hold on the menus that open() began with the same frame pointer.
  host_.releaseMenus(this);
}

}  // namespace sheets::ui
