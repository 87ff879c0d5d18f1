// The main window's menu tree and toolbar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/ana.h"
#include "app/toolbar_pictures.h"

namespace app {

namespace {

// Three kinds of entry: key and tip make a button, neither makes a plain separator, and a key
// without a tip, as in "-", makes a separator that still carries its key.
struct ToolbarButtonDef {
  const char* key;      // nullptr for a separator without a key
  const char* toolTip;  // nullptr for a separator
};

// The 23 buttons, numbered from 1 in this order.
constexpr ToolbarButtonDef kToolbarButtons[] = {
    {"Arv", "TEVO"},
    {"lum", "Lumora"},
    {nullptr, nullptr},
    {"Degis", "Sınav No Değiştir"},
    {nullptr, nullptr},
    {"OptikOku", "Optik Okuyucu"},
    {nullptr, nullptr},
    {"cevap", "Cevap Anahtarı"},
    {"sabit", "Sabit Bilgiler"},
    {"kontrol", "Kontrol"},
    {"deger", "Değerlendirme"},
    {nullptr, nullptr},
    {"karne", "Karne ve Listeler"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"duzen", "Dosya Düzenleme"},
    {"cikis", "Çıkış"},
    {"-", nullptr},
    {"fullscr", "Ekranı Kapla"},
    {nullptr, nullptr},
    {"ipucu", "İpucu"},
};

// The place of "fullscr" in kToolbarButtons. Separators count too, so an entry added or removed
// before it shifts this number.
constexpr int kWindowSizeButton = 21;

}  // namespace

// Returns the new action so that the caller can make it checkable or hide it. A null handler
// leaves the item unconnected. Captions are read as UTF-8 for their Turkish letters, names as
// Latin-1.
QAction* Ana::addMenuItem(QMenu* menu, const char* name, const char* caption,
                          void (Ana::*handler)()) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  if (handler != nullptr) connect(item, &QAction::triggered, this, handler);
  return item;
}

void Ana::buildMenus() {
  sinavMenu_ = menuBar()->addMenu(QStringLiteral("&Sınav"));
  sinavMenu_->setObjectName(QStringLiteral("sinav"));
  // The menu and the action that stands for it in the menu bar are separate objects, so each gets
  // the name.
  sinavMenu_->menuAction()->setObjectName(QStringLiteral("sinav"));
  arvItem_ = addMenuItem(sinavMenu_, "ARV", "&TEVO", &Ana::switchToTevo);
  arvItem_->setCheckable(true);
  // TEVO starts as the marked mode. No action group joins the two items here, so Qt does not clear
  // one mark when the other is set.
  arvItem_->setChecked(true);
  lumItem_ = addMenuItem(sinavMenu_, "lum", "&Lumora", &Ana::switchToLumora);
  lumItem_->setCheckable(true);
  sinavMenu_->addSeparator()->setObjectName(QStringLiteral("sep1"));
  addMenuItem(sinavMenu_, "grupgir", "&Grup Bilgi Girişi", &Ana::grupgirClick);
  addMenuItem(sinavMenu_, "dosduz", "Dosya Dü&zenleme", &Ana::dosduzClick);
  addMenuItem(sinavMenu_, "sinavdegis", "Sınav &No Değiştir", &Ana::showExamNumberChooser);
  addMenuItem(sinavMenu_, "sinavsil", "Sına&v Sil", &Ana::sinavsilClick);
  sinavMenu_->addSeparator()->setObjectName(QStringLiteral("sep2"));
  addMenuItem(sinavMenu_, "ipucu", "İ&pucu", &Ana::ipucuClick);
  addMenuItem(sinavMenu_, "gensab", "Genel Sa&bitler", &Ana::gensabClick);
  sinavMenu_->addSeparator()->setObjectName(QStringLiteral("sep3"));
  addMenuItem(sinavMenu_, "cikis", "Çı&kış", &Ana::endProgram);

  bilgiMenu_ = menuBar()->addMenu(QStringLiteral("&Bilgi"));
  bilgiMenu_->setObjectName(QStringLiteral("bilgi"));
  bilgiMenu_->menuAction()->setObjectName(QStringLiteral("bilgi"));
  addMenuItem(bilgiMenu_, "cevap", "&Cevap Anahtarları", &Ana::cevapClick);
  addMenuItem(bilgiMenu_, "sabit", "&Sabit bilgiler", &Ana::openConstantsWindow);
  addMenuItem(bilgiMenu_, "optik", "&Optik Okuyucu", &Ana::optikClick);
  addMenuItem(bilgiMenu_, "kontrol", "&Kontrol", &Ana::kontrolClick);
  addMenuItem(bilgiMenu_, "degerlendirme", "&Değerlendirme", &Ana::degerlendirmeClick);

  raporlarMenu_ = menuBar()->addMenu(QStringLiteral("&Raporlar"));
  raporlarMenu_->setObjectName(QStringLiteral("raporlar1"));
  raporlarMenu_->menuAction()->setObjectName(QStringLiteral("raporlar1"));
  addMenuItem(raporlarMenu_, "karneliste", "&Karne ve Listeler", &Ana::karnelisteClick);
  // Designed invisible; nothing ever shows them.
  addMenuItem(raporlarMenu_, "fre1", "&Soru Analizi (Genel)", &Ana::fre1Click)->setVisible(false);
  addMenuItem(raporlarMenu_, "fre2", "Soru &Analizi (Grup)", &Ana::fre2Click)->setVisible(false);
  addMenuItem(raporlarMenu_, "OgrFrek", "Soru Analizi (Öğrenci)")->setVisible(false);
  addMenuItem(raporlarMenu_, "pugrgraf", "Puanlara Göre Karşılaştırmalı Grup &Grafiği")
      ->setVisible(false);
  addMenuItem(raporlarMenu_, "degrgraf", "Derslere Göre Karşılaştırmalı Gru&p Grafiği",
              &Ana::degrgrafClick)
      ->setVisible(false);
  addMenuItem(raporlarMenu_, "grbbaz_tum", "Grup Bazında Tüm Sınavlar Listesi")->setVisible(false);
  addMenuItem(raporlarMenu_, "ogrbaztum", "Öğrenci &Bazında Tüm Sınavlar Listesi")
      ->setVisible(false);
  addMenuItem(raporlarMenu_, "grbaztum", "Grup Ba&zında Tüm Sınavlar Listesi")->setVisible(false);
}

void Ana::buildToolbar() {
  toolbar_ = new QToolBar(client_);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(kToolbarPictureSize, kToolbarPictureSize));
  toolbar_->setAutoFillBackground(true);
  QPalette face = toolbar_->palette();
  // The automatic background fill paints with the Window colour, so the button colour is copied
  // into that role.
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  toolbar_->setPalette(face);

  for (const ToolbarButtonDef& def : kToolbarButtons) {
    QAction* button = nullptr;
    if (def.toolTip == nullptr) {
      button = toolbar_->addSeparator();
    } else {
      // The command is dereferenced unchecked, so every table entry with a tip needs a key that
      // toolbarCommand knows.
      button = toolbar_->addAction(toolbarPicture(*toolbarCommand(def.key)), QString());
      button->setToolTip(QString::fromUtf8(def.toolTip));
    }
    if (def.key != nullptr) button->setData(QString::fromLatin1(def.key));
    // Separators are stored as well, so that the position in the list matches the button number.
    toolbarButtons_.push_back(button);
  }
  // One connection serves the whole bar: the key stored above as the action's data comes back as
  // the argument of runToolbarKey.
  connect(toolbar_, &QToolBar::actionTriggered, this,
          [this](QAction* button) { runToolbarKey(button->data().toString()); });

  // The window-size button's tip follows the window state as the mouse moves
  // over the toolbar, its buttons included.
  toolbar_->setMouseTracking(true);
  toolbar_->installEventFilter(this);
  for (QAction* button : toolbarButtons_) {
    // Mouse moves go to the button under the pointer rather than to the bar, and without tracking
    // they arrive only while a mouse button is held.
    if (QWidget* w = toolbar_->widgetForAction(button)) {
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
}

QAction* Ana::toolbarButton(int number) const {
  // Numbers start at 1 while the list starts at 0: button 21 is entry 20, and 0 or 24 gives
  // nullptr.
  if (number < 1 || number > static_cast<int>(toolbarButtons_.size())) return nullptr;
  return toolbarButtons_[number - 1];
}

// The result of toolbarButton is used without a null test, so buildToolbar must have run first.
void Ana::keepWindowSizeTip() {
  toolbarButton(kWindowSizeButton)
      ->setToolTip(isMaximized() ? QStringLiteral("Önceki boyut") : QStringLiteral("Ekranı kapla"));
}

void Ana::toggleWindowSize() {
  if (isMaximized()) {
    showNormal();
    // showNormal brings back the size from before maximising; this then sets the design size over
    // it, so a size set by hand is not kept.
    resize(designSize());
    // The tip names what the next click will do, not the present state.
    toolbarButton(kWindowSizeButton)->setToolTip(QStringLiteral("Ekranı kapla"));
  } else {
    showMaximized();
    toolbarButton(kWindowSizeButton)->setToolTip(QStringLiteral("Önceki boyut"));
  }
}

}  // namespace app
