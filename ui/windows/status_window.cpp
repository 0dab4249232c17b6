/*
 * Builds a grid of named labels for one character's sheet, plus a command list and an item list.
 * Every value label is registered in values_ under its object name, and ShowSheet finds each one
 * again by rebuilding the same name. Refresh reads the character from the roster, fills the sheet
 * and items, and rebuilds the commands while keeping the cursor position. Each command goes
 * through RunStatusCommand, and the dialog accepts only once the state is marked closed; otherwise
 * it refreshes. The close button also goes through the leave command.
 */
#include "ui/windows/status_window.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/qt_text.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

// ASCII codes, compared with the keyAscii value that ListEx's KeyPress signal passes.
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

// The figures, in the order they stand: caption and the label holding the value.
struct Figure {
    const char* caption;
    const char* name;
    // A pointer to the StatusSheet member shown, so ShowSheet can fill every figure from this
    // table.
    std::string StatusSheet::*text;
};
// Grid rows follow this order, beginning at row 1 under the name.
const Figure kFigures[] = {
    {"職業", "lblClass", &StatusSheet::className},
    {"種族", "lblRace", &StatusSheet::race},
    {"性別", "lblSex", &StatusSheet::sex},
    {"年齢", "lblAge", &StatusSheet::age},
    {"レベル", "lblLevel", &StatusSheet::level},
    {"経験値", "lblExp", &StatusSheet::experience},
    {"所持金", "lblGold", &StatusSheet::gold},
    {"ＨＰ", "lblHP", &StatusSheet::hp},
    {"ＡＣ", "lblAC", &StatusSheet::ac},
    {"状態", "lblCondition", &StatusSheet::condition},
    {"Ｍａｒｋｓ", "lblMarks", &StatusSheet::marks},
    {"Ｒｉｐ", "lblDeaths", &StatusSheet::deaths},
    {"Ｗａｌｋ", "lblWalked", &StatusSheet::walked},
};
constexpr int kStatRows = 6;
constexpr int kShownSpellLevels = 9;

// AddValue and ShowSheet must build identical names. Example: stat 2 gives "lblStat2" and its
// caption label "lblStat2Label", and SpellPointName(1, 3) gives "lblSP1_3".
QString StatName(int index) {
    return "lblStat" + QString::number(index);
}

QString SpellPointName(int school, int level) {
    return QString("lblSP%1_%2").arg(school).arg(level);
}

}  // namespace

void ShowStatusWindow(QWidget* owner, Game& game, int rosterSlot, int context) {
    StatusWindow window(owner, game, rosterSlot, context);
    window.exec();
}

StatusWindow::StatusWindow(QWidget* owner, Game& game, int rosterSlot, int context)
    : QDialog(owner),
      game_(game),
      state_{rosterSlot, context},
      lblName_(new ElidedLabel(this)),
      lstCommand_(new ListEx(this)),
      lstItem_(new ListEx(this)) {
    setObjectName("dfrmStatus");
    setWindowTitle("ステータス");
    auto* layout = new QGridLayout(this);

    lblName_->setObjectName("lblName");
    layout->addWidget(lblName_, 0, 1);
    // After the 13 figures row is 14, the row that later holds the two lists.
    int row = 1;
    for (const Figure& figure : kFigures) {
        layout->addWidget(new QLabel(figure.caption, this), row, 0);
        layout->addWidget(AddValue(figure.name), row, 1);
        ++row;
    }
    // Stats fill rows 0 to 5 in columns 2 and 3, beside the figures.
    for (int stat = 0; stat < kStatRows; ++stat) {
        layout->addWidget(AddValue(StatName(stat) + "Label"), stat, 2);
        layout->addWidget(AddValue(StatName(stat)), stat, 3);
    }
    for (int school = 0; school < 3; ++school) {
        // Schools take rows 7, 8 and 9, leaving row 6 empty below the stats.
        const int spellRow = kStatRows + 1 + school;
        layout->addWidget(AddValue(QString("lblSchool%1").arg(school)), spellRow, 2);
        auto* levels = new QHBoxLayout;
        for (int level = 1; level <= kShownSpellLevels; ++level)
            levels->addWidget(AddValue(SpellPointName(school, level)));
        layout->addLayout(levels, spellRow, 3);
    }

    lstCommand_->setObjectName("lstCommand");
    lstCommand_->SetAccessKeyEnter(true);
    lstCommand_->SetCursorLoop(true);
    lstItem_->setObjectName("lstItem");
    lstItem_->SetCaption("持ち物");
    // Keeps keyboard focus on the command list.
    lstItem_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(lstCommand_, row, 0, 1, 2);
    layout->addWidget(lstItem_, row, 2, 1, 2);
    layout->setRowStretch(row, 1);

    connect(lstCommand_, &ListEx::Enter, this, &StatusWindow::RunSelectedCommand);
    connect(lstCommand_, &ListEx::MouseUp, this, [this] { RunSelectedCommand(); });
    connect(lstCommand_, &ListEx::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            Run(StatusCommand::kLeave);
    });

    QFont nameFont = lblName_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    lblName_->setFont(nameFont);

    resize(640, 520);
    Refresh();
    lstCommand_->setFocus();
}

QLabel* StatusWindow::AddValue(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    // A name used twice replaces the earlier label in the map.
    values_[name] = label;
    return label;
}

void StatusWindow::Refresh() {
    // The character is read again on every refresh, so the sheet shows any change a command made.
    Character& character = game_.roster()[state_.rosterSlot];
    ShowSheet(DescribeCharacter(game_, character));

    lstItem_->Clear();
    lstItem_->AddItems(ShowItemList(game_, character));

    // The cursor keeps its position, clamped to the new list. Example: index 5 with three commands
    // left gives 2; an empty list gives -1.
    const int selected = std::max(lstCommand_->ListIndex(), 0);
    commands_ = BuildCommandList(character, state_.context);
    lstCommand_->Clear();
    for (const StatusCommandLine& line : commands_)
        lstCommand_->AddItem(line.text);
    lstCommand_->SetListIndex(std::min(selected, lstCommand_->ListCount() - 1));
}

void StatusWindow::ShowSheet(const StatusSheet& sheet) {
    lblName_->SetText(ToQString(sheet.name));
    for (const Figure& figure : kFigures)
        values_[figure.name]->setText(ToQString(sheet.*figure.text));
    for (int stat = 0; stat < kStatRows; ++stat) {
        // sheet.stats needs at least six lines, and each byLevel needs at least nine entries.
        const StatusSheet::StatLine& line = sheet.stats[static_cast<std::size_t>(stat)];
        values_[StatName(stat) + "Label"]->setText(ToQString(line.label));
        values_[StatName(stat)]->setText(ToQString(line.value));
    }
    for (int school = 0; school < 3; ++school) {
        const StatusSheet::SpellPointRow& points =
            sheet.spellPoints[static_cast<std::size_t>(school)];
        values_[QString("lblSchool%1").arg(school)]->setText(ToQString(points.school));
        for (int level = 1; level <= kShownSpellLevels; ++level) {
            values_[SpellPointName(school, level)]->setText(
                ToQString(points.byLevel[static_cast<std::size_t>(level - 1)]));
        }
    }
}

void StatusWindow::RunSelectedCommand() {
    const int index = lstCommand_->ListIndex();
    // ListIndex can be -1 or past the end, and then nothing runs.
    if (index >= 0 && index < static_cast<int>(commands_.size()))
        Run(commands_[static_cast<std::size_t>(index)].command);
}

void StatusWindow::Run(StatusCommand command) {
    RunStatusCommand(game_, state_, command);
    if (state_.closed) {
        // QDialog::accept is called directly, so the dialog closes only when the command marks the
        // state closed.
        QDialog::accept();
        return;
    }
    Refresh();
    lstCommand_->setFocus();
}

void StatusWindow::reject() {
    // Once the state is closed, a further close request does not run the leave command again.
    if (!state_.closed)
        Run(StatusCommand::kLeave);
}

}  // namespace zem
