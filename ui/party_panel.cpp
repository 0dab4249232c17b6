/*
 * Shows the party as a name list with four label columns beside it, and lends the list to a scene
 * that needs a member picked. Refresh rebuilds the list and labels from PartyPanelRows and keeps
 * each whole name line. LayOut then sizes five columns, fits one font to every label, lines the
 * labels up with the list's rows and elides the names. PickMember enables and focuses the list;
 * Enter or a click emits the stored roster slot, Escape or Backspace cancels, and EndPick disables
 * the list again.
 */
#include "ui/party_panel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "game/party_panel_rows.h"
#include "ui/qt_text.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr int kMargin = 6;
// Shares of the panel's inner width: the names, then class, armour class, hit points, condition.
constexpr std::array<double, 5> kColumnShares = {0.34, 0.18, 0.1, 0.18, 0.2};

// Names a label by prefix and row, as lblHP2 for the third row.
QLabel* RowLabel(QWidget* parent, const QString& name, int row) {
    auto* label = new QLabel(parent);
    label->setObjectName(name + QString::number(row));
    return label;
}

}  // namespace

PartyPanel::PartyPanel(QWidget* parent, Game& game)
    : QWidget(parent), game_(game), frame_(new CtlPanel(this)), lstParty_(new ListEx(this)) {
    setObjectName("fraParty");
    frame_->SetBorderColor(palette().windowText().color());
    // Over the maze's picture the panel stands on its own ground.
    frame_->SetBackColor(palette().window().color());
    frame_->SetBackStyle(PanelBackStyle::kOpaque);
    lstParty_->setObjectName("lstParty");
    lstParty_->SetAccessKeyOn(false);
    lstParty_->SetEnterOn(false);
    // Labels exist for every possible slot from the start; Refresh only changes their text, so
    // empty slots keep blank labels.
    for (int row = 0; row < kMaxPartySize; ++row) {
        rows_[static_cast<std::size_t>(row)] = {
            RowLabel(this, "lblClass", row), RowLabel(this, "lblAC", row),
            RowLabel(this, "lblHP", row), RowLabel(this, "lblState", row)};
    }
    connect(lstParty_, &ListEx::Enter, this, &PartyPanel::ChooseSelected);
    connect(lstParty_, &ListEx::MouseUp, this, [this] { ChooseSelected(); });
    connect(lstParty_, &ListEx::KeyDown, this, [this](int key, Qt::KeyboardModifiers) {
        // Keys 1 to 6 select that member without choosing it, e.g. key 3 selects row 2, but only
        // if the party has that many.
        if (key >= Qt::Key_1 && key <= Qt::Key_6 && key - Qt::Key_1 < lstParty_->ListCount())
            lstParty_->SetListIndex(key - Qt::Key_1);
    });
    connect(lstParty_, &ListEx::KeyPress, this, [this](int keyAscii) {
        // 27 and 8 are the ASCII codes of Escape and Backspace.
        if (keyAscii == 27 || keyAscii == 8)
            emit PickCancelled();
    });
    // Starts with no selection and the list disabled, so nothing can be chosen until a scene calls
    // PickMember.
    EndPick();
}

void PartyPanel::Refresh() {
    lstParty_->Clear();
    memberLines_.clear();
    const std::vector<PartyPanelRow> members = PartyPanelRows(game_);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // Rows past the last member get empty texts, clearing anyone who has left.
        const PartyPanelRow* member = row < members.size() ? &members[row] : nullptr;
        if (member != nullptr) {
            memberLines_.push_back(ToQString(member->line));
            lstParty_->AddItem("");
            // Each row carries its member's roster slot, which MemberChosen and ShowHp use instead
            // of the position.
            lstParty_->SetItemData(lstParty_->NewIndex(), member->rosterSlot);
        }
        rows_[row].classText->setText(member ? ToQString(member->classText) : QString());
        rows_[row].ac->setText(member ? ToQString(member->acText) : QString());
        rows_[row].hp->setText(member ? ToQString(member->hpText) : QString());
        rows_[row].state->setText(member ? ToQString(member->stateText) : QString());
    }
    LayOut();
}

void PartyPanel::ShowHp(int rosterSlot, const QString& text) {
    // Matches by roster slot; a slot not in the party changes nothing.
    for (int row = 0; row < lstParty_->ListCount(); ++row) {
        if (lstParty_->ItemData(row) == rosterSlot)
            rows_[static_cast<std::size_t>(row)].hp->setText(text);
    }
}

void PartyPanel::ShowState(int position, const QString& text) {
    if (position >= 1 && position <= lstParty_->ListCount())
        rows_[static_cast<std::size_t>(position - 1)].state->setText(text);
}

void PartyPanel::FitNames() {
    // Measuring the room costs a text layout; with nobody in the party there is nothing to fit.
    if (memberLines_.empty())
        return;
    const QFontMetricsF metrics(lstParty_->font());
    const double room = lstParty_->RowTextRoom();
    // Elides from the saved whole line, not the list's current text, so widening the panel brings
    // cut names back.
    for (std::size_t row = 0; row < memberLines_.size(); ++row) {
        lstParty_->SetList(
            static_cast<int>(row),
            metrics.elidedText(memberLines_[row], Qt::ElideRight, room).toStdString());
    }
}

void PartyPanel::PickMember(int row) {
    lstParty_->setEnabled(true);
    const int count = lstParty_->ListCount();
    // Clamps the row into the list, e.g. row 7 with four members selects row 3; an empty party
    // gets no selection.
    lstParty_->SetListIndex(count > 0 ? std::clamp(row, 0, count - 1) : -1);
    lstParty_->setFocus();
}

void PartyPanel::EndPick() {
    lstParty_->SetListIndex(-1);
    lstParty_->setEnabled(false);
}

void PartyPanel::ChooseSelected() {
    const int row = lstParty_->ListIndex();
    // Emits nothing while no pick is open or no row is selected.
    if (lstParty_->isEnabled() && row >= 0)
        emit MemberChosen(lstParty_->ItemData(row));
}

void PartyPanel::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void PartyPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        LayOut();
    QWidget::changeEvent(event);
}

void PartyPanel::LayOut() {
    frame_->setGeometry(rect());
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    int left = inner.left();
    std::array<int, kColumnShares.size()> columnLeft{};
    std::array<int, kColumnShares.size()> columnWidth{};
    for (std::size_t column = 0; column < kColumnShares.size(); ++column) {
        columnLeft[column] = left;
        // Truncated shares of the inner width; e.g. 600 pixels give 204, 108, 60, 108 and 120.
        columnWidth[column] = static_cast<int>(inner.width() * kColumnShares[column]);
        left += columnWidth[column];
    }
    // The test checks all four labels of every row, blank ones too, against columns 1 to 4 (column
    // 0 holds the names), with one average character of slack.
    const QFont fitted = LargestFittingFont(font(), [this, &columnWidth](const QFont& font) {
        const QFontMetrics metrics(font);
        // A character's width apart, so that neighbouring columns never read as one.
        const int gap = metrics.averageCharWidth();
        for (const RowLabels& row : rows_) {
            const std::array<const QLabel*, 4> labels = {row.classText, row.ac, row.hp, row.state};
            for (std::size_t column = 0; column < labels.size(); ++column) {
                if (metrics.horizontalAdvance(labels[column]->text()) + gap >
                    columnWidth[column + 1])
                    return false;
            }
        }
        return true;
    });
    lstParty_->setFont(fitted);
    lstParty_->setGeometry(columnLeft[0], inner.top(), columnWidth[0], inner.height());
    // The labels follow the list's own rows, so each stands beside its member's name.
    const int rowHeight = static_cast<int>(lstParty_->RowPitch());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const int top = inner.top() + static_cast<int>(row) * rowHeight;
        const std::array<QLabel*, 4> labels = {rows_[row].classText, rows_[row].ac, rows_[row].hp,
                                               rows_[row].state};
        for (std::size_t column = 0; column < labels.size(); ++column) {
            labels[column]->setFont(fitted);
            labels[column]->setGeometry(columnLeft[column + 1], top, columnWidth[column + 1],
                                        rowHeight);
        }
    }
    // Names are elided last, once the list has its final font and width.
    FitNames();
}

}  // namespace zem
