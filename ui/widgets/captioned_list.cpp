/*
 * Lays a borderless QListWidget over the inside of a CtlPanel frame, below the caption. Fill
 * stores each line's value under Qt::UserRole. A click, Return or Enter emits Chosen with the
 * current item's value, and Escape or Backspace emit BackedOut; the keys are caught by an event
 * filter on the list.
 */
#include "ui/widgets/captioned_list.h"

#include <QKeyEvent>
#include <QListWidget>

#include "ui/qt_text.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/frame_inset.h"

namespace zem {

CaptionedList::CaptionedList(QWidget* parent, const QString& panelName, const QString& listName)
    : QWidget(parent), frame_(new CtlPanel(this)), list_(new QListWidget(this)) {
    setObjectName(panelName);
    frame_->SetBorderColor(palette().windowText().color());
    frame_->SetCaption({});
    list_->setObjectName(listName);
    list_->setFrameShape(QFrame::NoFrame);
    // The filter sees the list's key presses before the list itself handles them.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this, &CaptionedList::ChooseSelected);
    // The panel starts hidden with an empty caption until Fill and Open are called.
    hide();
}

QString CaptionedList::Caption() const {
    return frame_->Caption();
}

void CaptionedList::Fill(const QString& caption, const std::vector<SelectionLine>& lines) {
    frame_->SetCaption(caption);
    list_->clear();
    for (const SelectionLine& line : lines) {
        auto* item = new QListWidgetItem(ToQString(line.text), list_);
        item->setData(Qt::UserRole, line.value);
    }
    // On an empty list no item becomes current, so ChooseSelected then emits nothing.
    list_->setCurrentRow(0);
    PlaceList();
}

void CaptionedList::Open() {
    show();
    raise();
    list_->setFocus();
}

void CaptionedList::ChooseSelected() {
    if (const QListWidgetItem* item = list_->currentItem())
        emit Chosen(item->data(Qt::UserRole).toInt());
}

void CaptionedList::PlaceList() {
    // A caption pushes the list down by one line of the font: with a font height of 16, the list
    // starts 16 below the top of the frame's inside.
    const int captionHeight = frame_->Caption().isEmpty() ? 0 : fontMetrics().height();
    list_->setGeometry(InsideFrame(*frame_).adjusted(0, captionHeight, 0, 0));
}

void CaptionedList::resizeEvent(QResizeEvent* event) {
    // The frame fills the whole widget, and the list is placed again inside it.
    frame_->setGeometry(rect());
    PlaceList();
    QWidget::resizeEvent(event);
}

bool CaptionedList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ChooseSelected();
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            emit BackedOut();
            return true;
        default:
            // Other keys go on to the list, which keeps its own arrow-key navigation.
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace zem
