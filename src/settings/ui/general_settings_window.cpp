#include "settings/ui/general_settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>
#include <array>
#include <span>

#include "kit/form_layout.h"
#include "kit/host.h"
#include "kit/twips.h"
#include "store/settings_file.h"

namespace settings::ui {

namespace {

// Sizes and positions are in twips until px() or setTwipsGeometry() converts them. The columns add
// up: the right one starts at 120 + 3720 + 120 = 3960, and 3960 + 6645 + 120 gives the window's
// 10725.
constexpr int kWidth = 10725;
constexpr int kHeight = 8040;
constexpr int kCellWidth = 855;
constexpr int kCellStep = 915;
// The left column of frames, and the right one.
constexpr int kLeftWidth = 3720;
constexpr int kRightLeft = 3960;
constexpr int kRightWidth = 6645;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A box's length limit bounds what is typed into it, not what is loaded:
// QLineEdit's own limit would cut a longer value of the file, and Tamam
// would write the cut text back. Typing may not make the text longer than
// the limit, while a longer loaded text stays whole and may be shortened.
class TypingLimit : public QValidator {
 public:
  TypingLimit(QLineEdit* box, int limit) : QValidator(box), limit_(limit) {
    // The box's text before an edit, loaded or typed.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
  }
  State validate(QString& input, int&) const override {
    return input.size() > limit_ && input.size() > shown_ ? Invalid : Acceptable;
  }

 private:
  int limit_;
  qsizetype shown_ = 0;
};

void limitTyping(QLineEdit* box, int limit) { box->setValidator(new TypingLimit(box, limit)); }

// The value lines and the boxes that show their values, in order.
struct ValueLine {
  // A view into the SettingsFile handed to valueLines(), not a copy, so that file must outlive it.
  // It needs at least as many strings as boxes has entries, because both loops count by boxes and
  // use the same k for values.
  std::span<std::string> values;
  std::vector<int> boxes;
  bool text1;  // the boxes are Text1 (the "VIR için" grid), not txtFields
};

std::vector<ValueLine> valueLines(store::SettingsFile& s) {
  return {
      {s.sozel, {0, 1}, false},
      {s.sayisal, {2, 3}, false},
      {s.turkce, {4, 5}, false},
      {s.sosyal, {6, 7}, false},
      {s.matematik, {8, 9}, false},
      {s.fen, {10, 11}, false},
      {s.vFen, {0, 1, 2, 3, 4, 20}, true},
      {s.vMat, {5, 6, 7, 8, 9, 21}, true},
      {s.vTur, {10, 11, 12, 13, 14, 22}, true},
      {s.vSos, {15, 16, 17, 18, 19, 23}, true},
      {s.donustur, {12, 13, 14, 15, 16, 17}, false},
      {s.aSoz, {21, 22, 23, 24, 25}, false},
      {s.aSay, {26, 27, 28, 29, 30}, false},
      {s.aEa, {31, 32, 33, 34, 35}, false},
  };
}

constexpr int kInstitutionBox = 18;

// The frames, in the order they are made (and tabbed through).
struct FramePlace {
  const char* name;
  const char* title;
  int left, top, width, height;
};
constexpr FramePlace kFrames[] = {
    {"Frame1", "", 120, 120, kLeftWidth, 1455},
    {"Frame2", "ARV için", 120, 1695, kLeftWidth, 5160},
    {"Frame3", "VIR için", kRightLeft, 120, kRightWidth, 2655},
    {"Frame5", "ARV için", kRightLeft, 2895, kRightWidth, 1860},
    {"Frame4", "Bilgiler", kRightLeft, 4875, kRightWidth, 1980},
};
constexpr std::size_t kOptionsFrame = 0;
constexpr std::size_t kVirFrame = 2;
constexpr std::size_t kInformationFrame = 4;

// A grid of boxes under column captions, beside row captions, inside a
// frame. Box (r, c) is number first + r * rowStep + c of its kind, but for
// a column from `ownColumn` on, which numbers its boxes ownFirst + r.
struct BoxGrid {
  std::size_t frame;
  int top;
  std::vector<const char*> columns;
  std::vector<const char*> rows;
  int captionWidth;
  bool text1;     // Text1 boxes, otherwise txtFields
  int maxLength;  // 0: no limit
  int first;
  int rowStep;
  int ownColumn = -1;
  int ownFirst = 0;

  int box(int r, int c) const {
    return ownColumn >= 0 && c >= ownColumn ? ownFirst + r : first + r * rowStep + c;
  }
};
const BoxGrid kGrids[] = {
    {1,
     300,
     {"Ortalama", "Sapma"},
     {"Sözel", "Sayısal", "Türkçe", "Sosyal", "Matematik", "Fen Bilgisi"},
     1560,
     false,
     6,
     0,
     2},
    {1,
     3000,
     {"En Yüksek", "En Düşük"},
     {"Sözel", "Sayısal", "Eşit Ağırlıklı"},
     1560,
     false,
     7,
     12,
     2},
    {2,
     300,
     {"Ortalama", "Sapma", "Katsayı 1", "Artım", "F Katsayı", "T Katsayı"},
     {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal"},
     1125,
     true,
     0,
     0,
     5,
     5,
     20},
    {3,
     300,
     {"", "Türkçe", "Sosyal", "Matematik", "Fen Bilgisi"},
     {"Sözel", "Sayısal", "Eşit Ağırlıklı"},
     1245,
     false,
     7,
     21,
     5},
};

}  // namespace

GeneralSettingsWindow::GeneralSettingsWindow(kit::Host& host)
    : QDialog(host.mainWindow(), kit::kFixedDialogFlags), host_(host) {
  setObjectName(QStringLiteral("GenSabit"));
  setWindowTitle(QStringLiteral("Genel Sabitler"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(kit::arialFont(8.25));
  build();
  setFixedSize(kit::px(kWidth), kit::px(kHeight));
  move(screen()->availableGeometry().center() - rect().center());
  load();
}

void GeneralSettingsWindow::build() {
  const auto addFrame = [this](const FramePlace& place) {
    auto* frame = new QGroupBox(utf8(place.title), this);
    frame->setObjectName(QString::fromLatin1(place.name));
    kit::setTwipsGeometry(frame, place.left, place.top, place.width, place.height);
    return frame;
  };
  const auto addBox = [this](QWidget* frame, const BoxGrid& grid, int index) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(QStringLiteral("%1_%2").arg(grid.text1 ? "Text1" : "txtFields").arg(index));
    if (grid.maxLength > 0) limitTyping(box, grid.maxLength);
    (grid.text1 ? text1_ : fields_)[index] = box;
    return box;
  };

  for (std::size_t f = 0; f < std::size(kFrames); ++f) {
    QGroupBox* frame = addFrame(kFrames[f]);
    for (const BoxGrid& grid : kGrids) {
      if (grid.frame != f) continue;
      for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        kit::addLabel(frame, {}, utf8(grid.columns[c]),
                      grid.captionWidth + static_cast<int>(c) * kCellStep, grid.top, kCellWidth,
                      kRowHeight);
      }
      for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const int rowTop = grid.top + kRowStep * static_cast<int>(r + 1);
        kit::addLabel(frame, {}, utf8(grid.rows[r]), 120, rowTop, grid.captionWidth - 180,
                      kRowHeight);
        for (std::size_t c = 0; c < grid.columns.size(); ++c) {
          kit::setTwipsGeometry(
              addBox(frame, grid, grid.box(static_cast<int>(r), static_cast<int>(c))),
              grid.captionWidth + static_cast<int>(c) * kCellStep, rowTop, kCellWidth, kRowHeight);
        }
      }
    }
    buildOwnContent(f, frame);
  }

  auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
  tamam->setObjectName(QStringLiteral("Command1"));
  kit::setTwipsGeometry(tamam, 4755, 7140, 1215, 495);
  // No default button: Enter in a box must not rewrite sinav.ini.
  tamam->setAutoDefault(false);
  connect(tamam, &QPushButton::clicked, this, [this] { pressTamam(); });
}

void GeneralSettingsWindow::buildOwnContent(std::size_t frameIndex, QGroupBox* frame) {
  switch (frameIndex) {
    case kOptionsFrame: {
      kit::addLabel(frame, QStringLiteral("Label1_0"),
                    QStringLiteral("Program ilk çalıştığı zaman"), 120, 120, kLeftWidth - 240,
                    kRowHeight);
      const char* const optionCaptions[] = {"ARV Başlasın", "VIR Başlasın", "LUM Başlasın"};
      for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(utf8(optionCaptions[i]), frame);
        options_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        kit::setTwipsGeometry(options_[i], 240, 480 + 300 * i, 3000, 285);
        connect(options_[i], &QRadioButton::clicked, this,
                [this, i] { host_.state().startMode = i + 1; });
      }
      options_[0]->setChecked(true);
      break;
    }
    case kVirFrame:
      check2_ = new QCheckBox(QStringLiteral("İsimler dosyadan alınsın"), frame);
      check2_->setObjectName(QStringLiteral("Check2"));
      kit::setTwipsGeometry(check2_, 240, 2160, 3600, 315);
      break;
    case kInformationFrame: {
      kit::addLabel(frame, {}, QStringLiteral("Kurum Adı"), 120, 420, 1200, kRowHeight);
      auto* institution = new QLineEdit(frame);
      institution->setObjectName(QStringLiteral("txtFields_%1").arg(kInstitutionBox));
      limitTyping(institution, 50);
      fields_[kInstitutionBox] = institution;
      kit::setTwipsGeometry(institution, 1320, 420, 4065, kRowHeight);
      check1_ = new QCheckBox(QStringLiteral("Listelerde Logo olsun"), frame);
      check1_->setObjectName(QStringLiteral("Check1"));
      kit::setTwipsGeometry(check1_, 1320, 960, 3600, 315);
      break;
    }
    default:
      break;
  }
}

void GeneralSettingsWindow::load() {
  const int mode = host_.state().startMode;
  options_[mode == 2 ? 1 : mode == 3 ? 2 : 0]->setChecked(true);
  auto file = store::loadSettingsFile(host_.folder() / store::kSettingsFile);
  if (!file) return;  // every box stays empty, both checks clear
  for (const ValueLine& line : valueLines(*file)) {
    for (std::size_t k = 0; k < line.boxes.size(); ++k) {
      QLineEdit* box = (line.text1 ? text1_ : fields_).at(line.boxes[k]);
      box->setText(QString::fromStdString(line.values[k]));
    }
  }
  fields_.at(kInstitutionBox)->setText(QString::fromStdString(file->institutionName));
  check1_->setChecked(file->logoOnLists);
  check2_->setChecked(file->namesFromFile);
}

store::SettingsFile GeneralSettingsWindow::gathered() const {
  store::SettingsFile s;
  s.startMode = host_.state().startMode;
  for (const ValueLine& line : valueLines(s)) {
    for (std::size_t k = 0; k < line.boxes.size(); ++k) {
      const QLineEdit* box = (line.text1 ? text1_ : fields_).at(line.boxes[k]);
      line.values[k] = box->text().toStdString();
    }
  }
  s.institutionName = fields_.at(kInstitutionBox)->text().toStdString();
  s.logoOnLists = check1_->isChecked();
  s.namesFromFile = check2_->isChecked();
  return s;
}

void GeneralSettingsWindow::pressTamam() {
  const store::SettingsFile s = gathered();
  if (!store::saveSettingsFile(host_.folder() / store::kSettingsFile, s)) {
    host_.console().message("Ayarlar sinav.ini dosyasına yazılamadı.", store::Buttons::Ok,
                            store::Icon::Warning);
    return;
  }
  host_.state().logoOnLists = s.logoOnLists;
  host_.state().namesFromFile = s.namesFromFile;
  accept();
}

}  // namespace settings::ui
