/*
 * Holds a QListWidget menu inside a framed panel. A filter on the list turns Enter, Escape and
 * Backspace, access letters and digit keys into signals. FitLines shrinks the list's font to the
 * panel's inner room. It skips hidden panels and repeats of the last fit, which it records as
 * lines, room and font, so Open must show the panel before fitting.
 */
#include "ui/widgets/menu_panel.h"

#include <QKeyEvent>

#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"

namespace zem {
namespace {

// The list stands this far inside the frame, clear of its border and rounded corners.
constexpr int kListMargin = 8;

}  // namespace

QChar AccessKey(const QString& line) {
    // "b) Buy" gives 'B'. A line of one character, or one whose second character is not ")", gives
    // a null QChar.
    return line.size() > 1 && line[1] == ')' ? line[0].toUpper() : QChar();
}

MenuPanel::MenuPanel(QWidget* parent, const QString& panelName, const QString& listName,
                     const QStringList& lines, int backRow)
    : QWidget(parent), frame_(new CtlPanel(this)), list_(new QListWidget(this)), backRow_(backRow) {
    setObjectName(panelName);
    frame_->SetBorderColor(palette().windowText().color());
    list_->setObjectName(listName);
    list_->addItems(lines);
    list_->setFrameShape(QFrame::NoFrame);
    // The filter sees the list's key presses before QListWidget handles them itself.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(list_->row(item)); });
    hide();
}

QStringList MenuPanel::Lines() const {
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row)
        lines << list_->item(row)->text();
    return lines;
}

void MenuPanel::FitLines() {
    if (isHidden())
        return;
    // The room comes from the panel's own size: a hidden list learns its size only when shown.
    const QSize room = rect().adjusted(kListMargin, kListMargin, -kListMargin, -kListMargin).size();
    // Not laid out yet (a window that has not been shown): nothing fits, and the real room comes
    // with the first layout.
    if (room.isEmpty())
        return;
    QStringList lines = Lines();
    // Re-measuring happens only when the lines, the room or the panel font differ from the last
    // fit.
    if (lines == fittedLines_ && room == fittedRoom_ && font() == fittedFont_)
        return;
    fittedLines_ = std::move(lines);
    fittedRoom_ = room;
    fittedFont_ = font();
    ShrinkFontToFit(*list_, font(), [this, room] {
        // The font fits when the widest line fits the width and the first row's height times the
        // row count fits the height. An empty list always fits.
        const int rows = list_->count();
        return rows == 0 || (list_->sizeHintForColumn(0) <= room.width() &&
                             list_->sizeHintForRow(0) * rows <= room.height());
    });
}

void MenuPanel::Open() {
    show();
    // FitLines must come after show, because it returns early while the panel is hidden.
    FitLines();
    raise();
    setEnabled(true);
    list_->setEnabled(true);
    list_->setCurrentRow(0);
    list_->setFocus();
}

void MenuPanel::Choose(int row) {
    if (row >= 0 && row < list_->count())
        emit LineChosen(row);
}

void MenuPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        FitLines();
    QWidget::changeEvent(event);
}

void MenuPanel::resizeEvent(QResizeEvent* event) {
    frame_->setGeometry(rect());
    list_->setGeometry(rect().adjusted(kListMargin, kListMargin, -kListMargin, -kListMargin));
    FitLines();
    QWidget::resizeEvent(event);
}

bool MenuPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose(list_->currentRow());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            // A menu with a way-back line chooses it just as a click would.
            if (backRow_ < 0)
                emit BackedOut();
            else
                Choose(backRow_);
            return true;
        default:
            break;
    }
    const QString typed = key->text().toUpper();
    // Access letters are tried only when the key produced exactly one character. The first
    // matching row is selected and then chosen.
    for (int row = 0; row < list_->count() && typed.size() == 1; ++row) {
        if (AccessKey(list_->item(row)->text()) == typed[0]) {
            list_->setCurrentRow(row);
            Choose(row);
            return true;
        }
    }
    // Digits reach here only when no line's access letter took them.
    if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
        emit DigitTyped(key->key() - Qt::Key_0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zem
