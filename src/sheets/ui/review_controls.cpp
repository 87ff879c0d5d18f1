/*
 * Lays out a review screen from one of two tables of places, picked by the review's mode, and ties
 * its widgets to a SheetReview. The boxes are built before the buttons. Afterwards a button with a
 * rule goes through run(): pull() copies the box texts into the review, the rule works on them
 * there, and show() brings the texts and the button state back. The texts thus exist twice, in the
 * widgets and in the review, and code that changes the review outside run() has to call show()
 * itself.
 */
#include "sheets/ui/review_controls.h"

#include <QPushButton>
#include <QValidator>

#include "kit/form_layout.h"
#include "kit/frame_look.h"
#include "kit/picture_button.h"
#include "sheets/ui/ruled_answer_box.h"
#include "text/cp1254.h"

namespace sheets::ui {

namespace {

// Places in twips within the screen. TEVO boxes are txtFi 0, 1, 2, 4-7,
// Lumora boxes txtFields 0-5.
struct BoxPlace {
  int index;
  // Null for a box that carries on the test of the box above it; such a box gets no label.
  const char* label;
  int top;
  int width;
};

constexpr int kTevoLabelLeft = 240;
constexpr int kTevoBoxLeft = 1800;
// The order must match sheetBoxes(), because buildBoxes() pairs entry b here with layout[b] there.
// The index only makes the object name: the seven TEVO boxes are boxes_[0] to boxes_[6], while
// their names run from txtFi_0 to txtFi_7 without a txtFi_3.
const std::vector<BoxPlace> kTevoPlaces = {
    {0, "Soyadı Adı", 360, 2900},    {1, "TC Kimlik No", 780, 1700},
    {2, "Kitapçık Türü", 1200, 400}, {4, "Genel Yetenek", 2160, 6600},
    {5, "Genel Kültür", 2880, 6600}, {6, "Eğitim Bilimleri", 3600, 6600},
    {7, nullptr, 4320, 6600},
};
constexpr int kLumoraLabelLeft = 120;
constexpr int kLumoraBoxLeft = 1560;
const std::vector<BoxPlace> kLumoraPlaces = {
    {0, "Soyadı Adı", 240, 2400},    {1, "Grup No", 660, 600}, {2, "Öğrenci No", 1080, 900},
    {3, "Kitapçık Türü", 1500, 400}, {4, "Test", 2280, 5760},  {5, nullptr, 3000, 5760},
};
constexpr int kBoxHeight = 315;
constexpr double kAnswerPoints = 8.25;

// The two rows of picture buttons and the places of the rest.
struct ButtonRows {
  int first;
  int second;
  std::array<int, 5> columns;
  int nameSearchLeft;
  int nameSearchTop;
  int numberSearchLeft;  // Lumora only
  int numberSearchTop;
  int keyLeft;
  int keyTop;
  int keyWidth;
};
constexpr ButtonRows kTevoRows = {4920, 5520, {240, 1920, 3600, 5280, 8400}, 4800, 300, 0, 0, 7560,
                                  360,  3255};
constexpr ButtonRows kLumoraRows = {
    3540, 4200, {120, 1755, 3390, 5025, 6660}, 4020, 180, 2580, 1020, 5700, 240, 2640};

// QLineEdit drops an edit that its validator calls Invalid, so a paste holding a single character
// outside the code page inserts nothing at all.
class Cp1254Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // toUcs4() joins surrogate pairs, so a character beyond the basic plane is tested once as
    // itself and not as two halves.
    for (const char32_t c : input.toUcs4()) {
      if (!text::representableInCp1254(c)) return Invalid;
    }
    return Acceptable;
  }
};

bool isTevo(const SheetReview& review) { return review.mode() == store::Mode::Tevo; }

}  // namespace

ReviewControls::ReviewControls(QWidget* screen, SheetReview& review,
                               kit::FilteredLineEdit::KeyFilter filter, const QColor& labelColour)
    : QObject(screen), review_(review) {
  buildBoxes(screen, filter, labelColour);
  buildButtons(screen, labelColour);
}

void ReviewControls::buildBoxes(QWidget* screen, const kit::FilteredLineEdit::KeyFilter& filter,
                                const QColor& labelColour) {
  const bool tevo = isTevo(review_);
  const auto& places = tevo ? kTevoPlaces : kLumoraPlaces;
  const auto& layout = sheetBoxes(review_.mode());
  const int labelLeft = tevo ? kTevoLabelLeft : kLumoraLabelLeft;
  const int boxLeft = tevo ? kTevoBoxLeft : kLumoraBoxLeft;
  const QString prefix = tevo ? QStringLiteral("txtFi_") : QStringLiteral("txtFields_");
  // One validator serves all the boxes. setValidator() takes no ownership, so it is parented to
  // this object.
  auto* validator = new Cp1254Validator(this);
  for (std::size_t b = 0; b < places.size(); ++b) {
    const BoxPlace& place = places[b];
    const QString name = prefix + QString::number(place.index);
    kit::FilteredLineEdit* box = nullptr;
    if (layout[b].half) {
      // The tens ruler of the last box runs on from 6 (Lumora 5); the other
      // boxes' rulers start again at 1.
      const bool last = b + 1 == places.size();
      // The last place is b = 6 for TEVO and b = 5 for Lumora. Only that box gets the second tens
      // ruler; the units ruler is the same for every half box of a mode.
      const char* tens =
          tevo ? (last ? kTensSecond60 : kTensFirst60) : (last ? kTensSecond50 : kTensFirst50);
      RuledAnswerBox ruled(screen, name, static_cast<int>(layout[b].width), kAnswerPoints,
                           QString::fromLatin1(tens),
                           QString::fromLatin1(tevo ? kUnits60 : kUnits50));
      ruled.place(boxLeft, place.top, place.width, kBoxHeight);
      kit::setFrameTextColour(ruled.tens(), labelColour);
      kit::setFrameTextColour(ruled.units(), labelColour);
      box = ruled.box();
    } else {
      box = new kit::FilteredLineEdit(screen);
      box->setObjectName(name);
      // A character of code page 1254 is one UTF-16 unit and one byte, so this limit on the
      // QString also limits the bytes of the field.
      box->setMaxLength(static_cast<int>(layout[b].width));
      kit::setTwipsGeometry(box, boxLeft, place.top, place.width, kBoxHeight);
    }
    box->setKeyFilter(filter);
    box->setValidator(validator);
    boxes_.push_back(box);
    if (place.label != nullptr) {
      // The label stops 60 twips short of the box: for TEVO it is 1800 - 240 - 60 = 1500 wide.
      QLabel* label = kit::addLabel(screen, {}, QString::fromUtf8(place.label), labelLeft,
                                    place.top, boxLeft - labelLeft - 60, kBoxHeight);
      kit::setFrameTextColour(label, labelColour);
    }
  }
}

kit::PictureButton* ReviewControls::addButton(QWidget* screen, int image, const char* caption,
                                              kit::RecordPicture picture, int left, int top,
                                              const std::function<void()>& rule) {
  auto* button = new kit::PictureButton(screen, QStringLiteral("Image%1").arg(image),
                                        QString::fromUtf8(caption), picture);
  button->place(left, top);
  // A button given an empty rule is left unconnected, and the screen connects it to its own
  // action. The lambda copies `rule`, since the reference may be to a temporary of the caller.
  if (rule) connect(button, &kit::PictureButton::clicked, this, [this, rule] { run(rule); });
  return button;
}

void ReviewControls::buildButtons(QWidget* screen, const QColor& labelColour) {
  const bool tevo = isTevo(review_);
  const ButtonRows& rows = tevo ? kTevoRows : kLumoraRows;
  const auto& c = rows.columns;
  using kit::RecordPicture;
  using store::RecordMove;
  SheetReview& r = review_;
  // Only the buttons kept in buttons_ follow review_.buttons() in show(). Grid, Temizle and exit
  // are left out of the set, so the state of the review does not touch them.
  buttons_.navigation = {
      addButton(screen, 2, "İlk Kayıt", RecordPicture::First, c[0], rows.first,
                [&r] { r.move(RecordMove::First); }),
      addButton(screen, 3, "Önceki", RecordPicture::Previous, c[1], rows.first,
                [&r] { r.move(RecordMove::Previous); }),
      addButton(screen, 4, "Sonraki", RecordPicture::Next, c[2], rows.first,
                [&r] { r.move(RecordMove::Next); }),
      addButton(screen, 5, "Son Kayıt", RecordPicture::Last, c[3], rows.first,
                [&r] { r.move(RecordMove::Last); }),
  };
  grid_ = addButton(screen, 11, "Tablo", RecordPicture::Grid, c[4], rows.first, {});
  buttons_.search = {addButton(screen, 12, "Ara", RecordPicture::Search, rows.nameSearchLeft,
                               rows.nameSearchTop, [&r] { r.searchByName(); })};
  if (!tevo) {
    buttons_.search.push_back(addButton(screen, 6, "Ara", RecordPicture::Search,
                                        rows.numberSearchLeft, rows.numberSearchTop,
                                        [&r] { r.searchByNumber(); }));
  }
  // Called within a rule, so the focus moves before show() refills the boxes.
  const auto focusName = [this] { boxes_[kNameBox]->setFocus(); };
  addButton(screen, 9, "Temizle", RecordPicture::Clear, c[0], rows.second, [&r, focusName] {
    r.clear();
    focusName();
  });
  buttons_.add =
      addButton(screen, 7, "Yeni Kayıt", RecordPicture::New, c[1], rows.second, [&r, focusName] {
        r.startNewSheet();
        focusName();
      });
  buttons_.save =
      addButton(screen, 8, "Kaydet", RecordPicture::Save, c[2], rows.second, [&r] { r.save(); });
  buttons_.remove =
      addButton(screen, 10, "Sil", RecordPicture::Delete, c[3], rows.second, [&r] { r.remove(); });
  exit_ = addButton(screen, 1, "Çıkış", RecordPicture::Exit, c[4], rows.second, {});

  // Reaches the picture buttons that exist on the screen by now; one added after this loop would
  // not get the label colour.
  for (kit::PictureButton* b : screen->findChildren<kit::PictureButton*>()) {
    kit::setFrameTextColour(b->caption(), labelColour);
  }

  key_ = new QPushButton(QStringLiteral("&Cevap Anahtarı Olarak Ata"), screen);
  key_->setObjectName(QStringLiteral("Command24"));
  kit::setTwipsGeometry(key_, rows.keyLeft, rows.keyTop, rows.keyWidth, 495);
  // Neither screen has a default button: in the Lumora window, a dialog,
  // Enter in a sheet box would otherwise store the shown sheet as the key.
  key_->setAutoDefault(false);
}

// Relies on the review holding at least as many boxes as boxes_, in the same order. The texts
// cross over as UTF-8.
void ReviewControls::pull() {
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    review_.boxes()[b] = boxes_[b]->text().toStdString();
  }
}

void ReviewControls::show() {
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    boxes_[b]->setText(QString::fromStdString(review_.boxes()[b]));
  }
  buttons_.show(review_.buttons());
}

// Without pull() the rule would work on the texts of the last show() and typed changes would be
// lost; without show() its result would stay unseen. A rule must not call run() itself: the inner
// pull() would overwrite what the rule has just changed with the old texts of the widgets.
void ReviewControls::run(const std::function<void()>& rule) {
  pull();
  rule();
  show();
}

}  // namespace sheets::ui
