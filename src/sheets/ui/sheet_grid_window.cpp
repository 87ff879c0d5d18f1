/*
 * Shows the sheets of a database file in a modal table, where the operator picks the current one.
 * SheetGridModel feeds the view from rows_, which also holds the current position that table
 * selection and the arrow buttons move. state_.gridRowPosition carries the position in and out:
 * the caller sets it before exec(), the first showEvent() goes there, and done() writes back the
 * row reached.
 */
#include "sheets/ui/sheet_grid_window.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "kit/form_layout.h"
#include "kit/frame_look.h"
#include "kit/mode_look.h"
#include "kit/twips.h"

namespace sheets::ui {

namespace {

constexpr int kDataControlHeight = 345;
constexpr int kButtonStripHeight = 300;
constexpr int kGridGap = 30;

}  // namespace

// The grid's rows as the view asks for them, one at a time.
class SheetGridModel : public QAbstractTableModel {
 public:
  SheetGridModel(SheetGrid& rows, store::Mode mode, QObject* parent)
      : QAbstractTableModel(parent), rows_(rows), mode_(mode) {}

  // Zero under a valid parent, because a table's cells have no children.
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rowCount());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : rows_.columnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(rows_.cell(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // The base class would number the rows here; the empty text leaves the selectors blank.
    if (orientation == Qt::Vertical) return QString();  // record selectors
    return QString::fromUtf8(gridColumns(mode_)[static_cast<std::size_t>(section)].header);
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  }

 private:
  SheetGrid& rows_;
  store::Mode mode_;
};

SheetGridWindow::SheetGridWindow(store::Mode mode, const std::filesystem::path& databaseFile,
                                 store::WorkingState& state, store::ModalDialogs& dialogs,
                                 QWidget* owner)
    : QDialog(owner), mode_(mode), state_(state), dialogs_(dialogs), rows_(mode) {
  const bool tevo = mode == store::Mode::Tevo;
  setObjectName(tevo ? QStringLiteral("FrmGrid") : QStringLiteral("FrmGridD"));
  setWindowTitle(QStringLiteral("Son Kontrol"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(true);
  // Gives the size the window returns to when it is no longer maximised. The controls do not exist
  // yet, which works because Qt holds back the resize event of a hidden widget until it is shown.
  resize(kit::px(7770), kit::px(4515));
  const QColor colour = kit::modeColour(mode);
  kit::setFrameColour(this, colour);
  // Has to precede buildControls(): the view reads the row count when the model is attached, and
  // the model sends no signal if the rows change later. A failure is only remembered here and told
  // in showEvent().
  opened_ = rows_.open(databaseFile);
  buildControls(colour);
  setWindowState(Qt::WindowMaximized);
}

SheetGridWindow::~SheetGridWindow() = default;

void SheetGridWindow::buildControls(const QColor& colour) {
  const QFont arial = kit::arialFont(8.25);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("grdDataGrid"));
  grid_->setFont(arial);
  grid_->horizontalHeader()->setFont(arial);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setStyleSheet(QStringLiteral("QTableView { gridline-color: #404040; }"));
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->verticalHeader()->setDefaultSectionSize(kit::px(255));
  grid_->verticalHeader()->setFixedWidth(kit::px(255));  // the record selectors
  model_ = new SheetGridModel(rows_, mode_, this);
  grid_->setModel(model_);
  const auto& columns = gridColumns(mode_);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // The configured width is a minimum that grows until wholeDigits digits fit; with wholeDigits
    // 0 it stands alone. The grid's font must be set before this, as wholeWidth() measures with
    // it.
    grid_->setColumnWidth(static_cast<int>(c),
                          std::max(kit::px(columns[c].width), wholeWidth(columns[c].wholeDigits)));
  }
  // Connected after setModel(), which creates the selection model. The lambda uses caption_, which
  // is made further down; nothing makes a row current while the controls are being built.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) rows_.moveTo(current.row());
            caption_->setText(QString::fromStdString(rows_.caption()));
          });
  // The press that begins the double click has already made the row current, so accept() hands
  // back the row under the mouse.
  connect(grid_, &QTableView::doubleClicked, this, [this] { accept(); });

  buttonStrip_ = new QWidget(this);
  buttonStrip_->setObjectName(QStringLiteral("picButtons"));
  kit::setFrameColour(buttonStrip_, colour);
  choose_ = new QPushButton(QStringLiteral("&Seç"), buttonStrip_);
  choose_->setObjectName(QStringLiteral("cmdClose"));
  choose_->setFont(arial);
  // Otherwise Enter pressed in the table could trigger this button, as QDialog clicks an
  // auto-default button.
  choose_->setAutoDefault(false);
  kit::setTwipsGeometry(choose_, 120, 0, 975, kButtonStripHeight);
  connect(choose_, &QPushButton::clicked, this, [this] { accept(); });

  dataControl_ = new QWidget(this);
  dataControl_->setObjectName(QStringLiteral("datPrimaryRS"));
  dataControl_->setAutoFillBackground(true);
  auto* bar = new QHBoxLayout(dataControl_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(0);
  // Arrows to the first, previous, next and last row.
  const auto arrow = [&](const char* name, Qt::ArrowType type, int step) {
    auto* b = new QToolButton(dataControl_);
    b->setObjectName(QString::fromLatin1(name));
    // Steps of -1 and 1 are distances, while -2 and 2 are codes for the two ends, which show text
    // and ignore `type`.
    if (step == -1 || step == 1) {
      b->setArrowType(type);
    } else {
      b->setText(step < 0 ? QStringLiteral("|<") : QStringLiteral(">|"));
    }
    connect(b, &QToolButton::clicked, this, [this, step] { moveBy(step); });
    bar->addWidget(b);
  };
  arrow("first", Qt::LeftArrow, -2);
  arrow("previous", Qt::LeftArrow, -1);
  caption_ = new QLabel(QStringLiteral(" "), dataControl_);
  caption_->setObjectName(QStringLiteral("caption"));
  caption_->setFont(arial);
  bar->addWidget(caption_, 1);
  arrow("next", Qt::RightArrow, 1);
  arrow("last", Qt::RightArrow, 2);
}

int SheetGridWindow::wholeWidth(int digits) const {
  if (digits == 0) return 0;
  // The style's own measure of a cell holding that many digits: the text at
  // its fractional width, which a plain advance rounds down and the drawing
  // then elides, with the text margins, and the grid line the cell gives up.
  QStyleOptionViewItem item;
  item.initFrom(grid_);
  item.font = grid_->font();
  item.fontMetrics = QFontMetrics(item.font);
  item.features = QStyleOptionViewItem::HasDisplay;
  item.text = QString(digits, QChar('0'));
  item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  const QSize cell = grid_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, grid_);
  // One more pixel when the grid lines are drawn, since the line is taken out of the column's
  // width.
  return cell.width() + (grid_->showGrid() ? 1 : 0);
}

// Moves rows_ first and leaves the view alone if that is refused. setCurrentIndex() then moves
// rows_ to the same row again through currentRowChanged; the caption is also set here because that
// signal does not come when the row was already current. The column is kept, and the -1 of a view
// without a current cell becomes 0.
void SheetGridWindow::moveTo(long long row) {
  if (!rows_.moveTo(row)) return;
  const QModelIndex at =
      model_->index(static_cast<int>(row), std::max(grid_->currentIndex().column(), 0));
  grid_->setCurrentIndex(at);
  grid_->scrollTo(at);
  caption_->setText(QString::fromStdString(rows_.caption()));
}

void SheetGridWindow::moveBy(int step) {
  const long long last = rows_.rowCount() - 1;
  const long long here = rows_.position();
  switch (step) {
    case -2:
      moveTo(0);
      break;
    case 2:
      moveTo(last);
      break;
    default:
      // Stops at the ends: with 5 rows, a step of 1 from row 4 gives 5 and is clamped to 4. With
      // no rows `last` is -1, and the inner max keeps the upper bound from falling below the lower
      // one, which std::clamp does not allow.
      moveTo(std::clamp(here + step, 0LL, std::max(last, 0LL)));
      break;
  }
}

void SheetGridWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events can come again, for instance when a minimised window is restored; a later one must
  // not throw the operator back to the starting row.
  if (activated_) return;
  activated_ = true;
  if (!opened_) {
    dialogs_.message(kGridOpenFailedMessage);
    return;
  }
  // The sheet current in the review; a position naming no row leaves the
  // first row current.
  const long long wanted = state_.gridRowPosition;
  // With 10 rows, 9 is kept, while 10 and -1 both become 0.
  moveTo(wanted >= 0 && wanted < rows_.rowCount() ? wanted : 0);
}

void SheetGridWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width();
  const int dataHeight = kit::px(kDataControlHeight);
  const int stripHeight = kit::px(kButtonStripHeight);
  // Stacked from the bottom up: the data bar, the button strip, a gap, and the table in what
  // remains. At a height of 4515 twips the table gets 4515 - 345 - 300 - 30 = 3840. If nothing
  // remains, the table keeps its previous geometry.
  dataControl_->setGeometry(0, height() - dataHeight, w, dataHeight);
  buttonStrip_->setGeometry(0, height() - dataHeight - stripHeight, w, stripHeight);
  const int gridHeight = height() - dataHeight - stripHeight - kit::px(kGridGap);
  if (gridHeight > 0) grid_->setGeometry(0, 0, w, gridHeight);
}

void SheetGridWindow::done(int result) {
  // Accepting, Esc and the close button all end in done(), so the row is handed back whichever way
  // the window closes. The callers ignore the result of exec(), so leaving without &Seç does not
  // restore the old position.
  state_.gridRowPosition = rows_.position();
  QDialog::done(result);
}

}  // namespace sheets::ui
