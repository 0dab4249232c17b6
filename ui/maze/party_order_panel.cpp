/*
 * Shows a panel for reordering the party. Open copies the party's roster slots into order_. Each
 * move asks zem::MoveUp or zem::MoveDown for a new order and selection, and Show rebuilds the list
 * from it. Nothing reaches the game until Apply calls ApplyPartyOrder. Escape or Backspace closes
 * without applying, and both ways emit Closed.
 */
#include "ui/maze/party_order_panel.h"

#include "game/party_order.h"
#include "ui/qt_text.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

// Pixels between the frame and its contents, and between the list and the labels.
constexpr int kMargin = 8;
// Character codes as KeyPress reports them.
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

PartyOrderPanel::PartyOrderPanel(QWidget* parent, Game& game)
    : QWidget(parent),
      game_(game),
      frame_(new CtlPanel(this)),
      lstReorder_(new ListEx(this)),
      lblUp_(new ClickableLabel("↑&F)前へ", this)),
      lblDown_(new ClickableLabel("↓&B)後ろへ", this)),
      lblOk_(new ClickableLabel("&O)決定", this)) {
    setObjectName("fraReorder");
    frame_->SetBorderColor(palette().windowText().color());
    lstReorder_->setObjectName("lstReorder");
    lstReorder_->SetAccessKeyOn(false);
    lblUp_->setObjectName("lblUp");
    lblDown_->setObjectName("lblDown");
    lblOk_->setObjectName("lblOk");

    connect(lblUp_, &ClickableLabel::Clicked, this, &PartyOrderPanel::MoveUp);
    connect(lblDown_, &ClickableLabel::Clicked, this, &PartyOrderPanel::MoveDown);
    connect(lblOk_, &ClickableLabel::Clicked, this, &PartyOrderPanel::Apply);
    connect(lstReorder_, &ListEx::Enter, this, &PartyOrderPanel::Apply);
    // F, B and O act as the labels' access keys while the list has focus.
    connect(lstReorder_, &ListEx::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F)
            MoveUp();
        else if (key == Qt::Key_B)
            MoveDown();
        else if (key == Qt::Key_O)
            Apply();
    });
    connect(lstReorder_, &ListEx::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            Close();
    });
    hide();
}

void PartyOrderPanel::Open() {
    const std::span<const std::int16_t> members = game_.party.Members();
    // The party's 16-bit roster slots are widened to int for the order rules, and the first member
    // is selected.
    Show(std::vector<int>(members.begin(), members.end()), 0);
    QWidget::show();
    raise();
    lstReorder_->setFocus();
}

void PartyOrderPanel::Show(const std::vector<int>& order, int selected) {
    order_ = order;
    lstReorder_->Clear();
    for (const int slot : order_) {
        lstReorder_->AddItem(game_.roster()[slot].name);
        // Each row carries its roster slot as item data.
        lstReorder_->SetItemData(lstReorder_->NewIndex(), slot);
    }
    // An empty order leaves no row selected.
    lstReorder_->SetListIndex(order_.empty() ? -1 : selected);
}

void PartyOrderPanel::MoveUp() {
    const PartyOrderMove moved = zem::MoveUp(order_, lstReorder_->ListIndex());
    // The list is rebuilt from the new order, and the selection follows the member that moved.
    Show(moved.order, moved.index);
}

void PartyOrderPanel::MoveDown() {
    const PartyOrderMove moved = zem::MoveDown(order_, lstReorder_->ListIndex());
    Show(moved.order, moved.index);
}

void PartyOrderPanel::Apply() {
    // The game's party is changed only here.
    ApplyPartyOrder(game_, order_);
    Close();
}

void PartyOrderPanel::Close() {
    hide();
    emit Closed();
}

void PartyOrderPanel::resizeEvent(QResizeEvent* event) {
    frame_->setGeometry(rect());
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int labelHeight = lblOk_->sizeHint().height();
    // The three labels share the inner width in thirds. For example, a 300-pixel panel has an
    // inner width of 284, so each label is 94 pixels wide.
    const int labelWidth = inner.width() / 3;
    // The list fills the inner area above the labels, less one margin between them.
    lstReorder_->setGeometry(inner.adjusted(0, 0, 0, -labelHeight - kMargin));
    int left = inner.left();
    for (ClickableLabel* label : {lblUp_, lblDown_, lblOk_}) {
        label->setGeometry(left, inner.bottom() - labelHeight, labelWidth, labelHeight);
        left += labelWidth;
    }
    QWidget::resizeEvent(event);
}

}  // namespace zem
