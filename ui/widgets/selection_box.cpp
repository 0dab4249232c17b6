/*
 * A modal list dialog that answers with a value. Each request line's value is stored with its list
 * item, so the answer is that value, not the row. Enter and a left press go through AnswerWith,
 * which checks the row and accepts; Escape, Backspace and closing the window go through reject,
 * which leaves the answer at -1. A wide request adds a frame that ShowPreview fills from the row's
 * entry in previews_ whenever the highlight moves. RunSelectionBox runs it modally and reads
 * Answer afterwards.
 */
#include "ui/widgets/selection_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cmath>

#include "ui/qt_text.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr int kMargin = 8;
// The column fills the narrow box less a margin on each side: 261 - 16 = 245 pixels.
constexpr int kColumnWidth = SelectionBox::kNarrowWidth - 2 * kMargin;
// Enough for every item slot of a character without scrolling.
constexpr int kVisibleLines = 12;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

SelectionBox::SelectionBox(QWidget* owner, const SelectionRequest& request)
    : QDialog(owner),
      previews_(request.previews),
      lblMsg_(new QLabel(ToQString(request.prompt))),
      lst_(new ListEx) {
    setObjectName("frmSelectBox");
    setWindowTitle(kGameTitle);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setWordWrap(true);
    lblMsg_->setFixedWidth(kColumnWidth);
    lst_->setObjectName("lst");
    for (const SelectionLine& line : request.lines) {
        lst_->AddItem(line.text);
        lst_->SetItemData(lst_->NewIndex(), line.value);
    }
    // The first line starts highlighted, so Enter answers it at once and the preview has something
    // to show.
    lst_->SetListIndex(0);
    // Twelve rows plus the border and 2 pixels, rounded up: with a row pitch of 18, 216 plus the
    // border plus 2.
    lst_->setFixedSize(kColumnWidth, static_cast<int>(std::ceil(lst_->RowPitch() * kVisibleLines +
                                                                lst_->BorderWidth() + 2)));

    auto* column = new QVBoxLayout;
    column->addWidget(lblMsg_);
    column->addWidget(lst_);
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addLayout(column);
    if (request.wide)
        layout->addWidget(BuildPreviewFrame());
    // Only the width is fixed in advance, 261 or 545; the height comes from the layout.
    setFixedSize(request.wide ? kWideWidth : kNarrowWidth, sizeHint().height());

    connect(lst_, &ListEx::Enter, this, [this] { AnswerWith(lst_->ListIndex()); });
    connect(lst_, &ListEx::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double y) {
                // The row under the press can lie below the last line; AnswerWith ignores such
                // rows.
                if (button == Qt::LeftButton)
                    AnswerWith(lst_->IndexAt(y));
            });
    connect(lst_, &ListEx::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            reject();
    });
    // ShowPreview uses lstItem_ and lblmsgItem_, which stay null unless BuildPreviewFrame ran, so
    // it is connected and called only in the wide box.
    if (request.wide) {
        connect(lst_, &ListEx::ListIndexChanged, this, &SelectionBox::ShowPreview);
        // The highlight was set before this connection existed, so the first line's preview is
        // shown by hand.
        ShowPreview(lst_->ListIndex());
    }
    lst_->setFocus();
}

void SelectionBox::reject() {
    // Whatever way the box is backed out, Answer then reports -1.
    answer_ = -1;
    QDialog::reject();
}

QWidget* SelectionBox::BuildPreviewFrame() {
    auto* frame = new QFrame;
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::StyledPanel);
    lblmsgItem_ = new QLabel;
    lblmsgItem_->setObjectName("lblmsgItem");
    lstItem_ = new QListWidget;
    lstItem_->setObjectName("lstItem");
    lstItem_->setFocusPolicy(Qt::NoFocus);
    lstItem_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(lblmsgItem_);
    layout->addWidget(lstItem_, 1);
    return frame;
}

// A press below the lines or a list without a selection answers nothing.
void SelectionBox::AnswerWith(int row) {
    if (row < 0 || row >= lst_->ListCount())
        return;
    // The line's stored value, not its row, becomes the answer.
    answer_ = lst_->ItemData(row);
    accept();
}

void SelectionBox::ShowPreview(int row) {
    lstItem_->clear();
    // previews_ may hold fewer entries than there are lines; a row without one clears both caption
    // and list.
    const bool known = row >= 0 && static_cast<std::size_t>(row) < previews_.size();
    if (!known) {
        lblmsgItem_->clear();
        return;
    }
    const BelongingsPreview& preview = previews_[static_cast<std::size_t>(row)];
    lblmsgItem_->setText(ToQString(preview.caption));
    for (const std::string& line : preview.lines)
        lstItem_->addItem(ToQString(line));
}

int RunSelectionBox(QWidget* owner, const SelectionRequest& request) {
    // With no lines there is nothing to choose, so no box is built.
    if (request.lines.empty())
        return -1;
    SelectionBox box(owner, request);
    box.exec();
    return box.Answer();
}

}  // namespace zem
