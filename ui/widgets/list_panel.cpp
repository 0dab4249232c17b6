/*
 * Wraps a ListEx in a framed panel and turns the list's Enter, mouse-up and key-press events into
 * the Chosen and BackedOut signals. Fill loads text and value pairs into the list and keeps the
 * longest line. FitLines then shrinks the list's font until that line plus the indent fits the
 * panel's width minus the margins. Resizes and font changes refit, and the panel stays hidden
 * until Open.
 */
#include "ui/widgets/list_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "ui/qt_text.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr int kListMargin = 8;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

ListPanel::ListPanel(QWidget* parent, const QString& panelName, const QString& listName)
    : QWidget(parent), frame_(new CtlPanel(this)), list_(new ListEx(this)) {
    setObjectName(panelName);
    frame_->SetBorderColor(palette().windowText().color());
    list_->setObjectName(listName);
    list_->SetAccessKeyOn(false);
    list_->SetEnterOn(false);
    connect(list_, &ListEx::Enter, this, &ListPanel::ChooseSelected);
    connect(list_, &ListEx::MouseUp, this, [this] { ChooseSelected(); });
    // KeyPress carries ASCII codes: 27 is Escape and 8 is Backspace.
    connect(list_, &ListEx::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            emit BackedOut();
    });
    hide();
}

void ListPanel::Fill(const std::vector<SelectionLine>& lines) {
    // The row is read before Clear so the selection can be restored after refilling.
    const int row = list_->ListIndex();
    list_->Clear();
    widestLine_.clear();
    for (const SelectionLine& line : lines) {
        const QString text = ToQString(line.text);
        // The longest line by character count is kept as the one to fit. Of lines of equal length,
        // the first is kept.
        if (text.size() > widestLine_.size())
            widestLine_ = text;
        list_->AddItem(line.text);
        // Each line's value is stored on the index the list has just added.
        list_->SetItemData(list_->NewIndex(), line.value);
    }
    const int count = list_->ListCount();
    // Selection 7 refilled with 5 lines becomes row 4. An empty list gets −1, and an earlier −1
    // becomes row 0 once there are lines.
    list_->SetListIndex(count == 0 ? -1 : std::clamp(row, 0, count - 1));
    FitLines();
}

void ListPanel::FitLines() {
    // The room comes from the panel's own size: a hidden list learns its size only when shown.
    const int room = width() - 2 * kListMargin;
    // The fit test measures widestLine_ in the list's current font and adds the list's indent.
    ShrinkFontToFit(*list_, font(), [this, room] {
        return QFontMetrics(list_->font()).horizontalAdvance(widestLine_) + list_->Indent() <= room;
    });
}

void ListPanel::Open() {
    show();
    raise();
    list_->setFocus();
}

void ListPanel::ChooseSelected() {
    const int row = list_->ListIndex();
    // With no selection (−1), nothing is emitted.
    if (row >= 0)
        emit Chosen(list_->ItemData(row));
}

void ListPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        FitLines();
    QWidget::changeEvent(event);
}

void ListPanel::resizeEvent(QResizeEvent* event) {
    frame_->setGeometry(rect());
    // The list is inset 8 pixels on every side. FitLines runs after the geometry is set, so it
    // sees the new room.
    list_->setGeometry(rect().adjusted(kListMargin, kListMargin, -kListMargin, -kListMargin));
    FitLines();
    QWidget::resizeEvent(event);
}

}  // namespace zem
