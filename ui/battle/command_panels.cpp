/*
 * Draws the battle command widgets for one CommandInput at a time. Each line choice, typed letter,
 * spell name, monster click or back-out becomes a call on that input, and its InputAnswer is
 * emitted as Answered. Begin attaches the input and Stop detaches it; while none is attached, Act
 * does nothing and the key filter lets keys pass. Draw hides everything, then shows only what the
 * input's current step needs. Layout stores the scene font that later draws fit their text to.
 */
#include "ui/battle/command_panels.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/battle/monster_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_layout.h"
#include "ui/widgets/captioned_list.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/frame_inset.h"

namespace zem {
namespace {

// Where the panels stand, in logical units: the commands on the left above the party, the help
// beside them, the spell box and the items over the commands.
const QRectF kCommandArea(4, 44, 110, 104);
const QRectF kHelpArea(116, 44, 100, 104);
const QRectF kSpellArea(20, 80, 180, 40);
// The item list takes the same place as the command list; Draw never shows both, because it hides
// every panel first.
const QRectF kItemArea(4, 44, 110, 104);

// Each frame starts hidden and without a caption, with a border in the window's text colour.
CtlPanel* NewFrame(QWidget& window, const char* name) {
    auto* frame = new CtlPanel(&window);
    frame->setObjectName(name);
    frame->SetBorderColor(window.palette().windowText().color());
    frame->SetCaption({});
    frame->hide();
    return frame;
}

// Every line of `list` whole in the list's room: the largest font up to the panel's that fits.
void FitListLines(QListWidget& list, const QFont& base) {
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With scroll bars off, the viewport gives the full room the lines must fit in.
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShrinkFontToFit(list, base, [&list] {
        const QSize room = list.viewport()->size();
        // An empty list always fits. Otherwise every row is counted as tall as the first; for
        // example, 6 rows of 14 pixels need 84.
        return list.count() == 0 || (list.sizeHintForColumn(0) <= room.width() &&
                                     list.sizeHintForRow(0) * list.count() <= room.height());
    });
}

}  // namespace

// This object is parented to the window, so Qt deletes it with the window, and the panels are the
// window's children too.
CommandPanels::CommandPanels(QWidget& window, MonsterPanel& monsters)
    : QObject(&window),
      monsters_(monsters),
      commands_(new CaptionedList(&window, "fraBattleCommand", "lstBattleCommand")),
      fraHelp_(NewFrame(window, "fraHelp")),
      lblHelp_(new QLabel(fraHelp_)),
      fraSpell_(NewFrame(window, "fraSpell")),
      lblmsg2_(new QLabel(fraSpell_)),
      txtSpell_(new QLineEdit(fraSpell_)),
      items_(new CaptionedList(&window, "fraUseItem", "lstUseItem")) {
    lblHelp_->setObjectName("lblHelp");
    lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblmsg2_->setObjectName("lblmsg2");
    txtSpell_->setObjectName("txtSpell");
    // Key filters on the command list and the spell box route letters, Enter and Escape through
    // eventFilter.
    commands_->List().installEventFilter(this);
    txtSpell_->installEventFilter(this);
    // One back action serves every back-out signal.
    const auto back = [](CommandInput& input) { return input.Back(); };
    connect(commands_, &CaptionedList::Chosen, this, [this](int line) {
        Act([line](CommandInput& input) { return input.ChooseLine(line); });
    });
    connect(commands_, &CaptionedList::BackedOut, this, [this, back] { Act(back); });
    connect(items_, &CaptionedList::Chosen, this, [this](int line) {
        Act([line](CommandInput& input) { return input.ChooseItem(line); });
    });
    connect(items_, &CaptionedList::BackedOut, this, [this, back] { Act(back); });
    connect(&monsters_, &MonsterPanel::CursorMoved, this, [this](CursorMove move) {
        // Cursor moves change the input and re-aim the monster panel directly, with nothing
        // emitted.
        if (input_ == nullptr)
            return;
        input_->MoveMonsterCursor(move);
        monsters_.Aim(input_->MonsterCursor());
    });
    connect(&monsters_, &MonsterPanel::Chosen, this,
            [this] { Act([](CommandInput& input) { return input.ChooseMonster(); }); });
    connect(&monsters_, &MonsterPanel::Clicked, this, [this](int line) {
        Act([line](CommandInput& input) { return input.ClickMonster(line); });
    });
    connect(&monsters_, &MonsterPanel::BackedOut, this, [this, back] { Act(back); });
}

void CommandPanels::Begin(CommandInput& input) {
    // Only stores the pointer; the input must stay alive until Stop, which the battle scene calls
    // before resetting its input.
    input_ = &input;
}

void CommandPanels::Act(const std::function<InputAnswer(CommandInput&)>& act) {
    // With no input attached the action is dropped and nothing is emitted.
    if (input_ != nullptr)
        emit Answered(act(*input_));
}

void CommandPanels::Stop() {
    Hide();
    input_ = nullptr;
}

void CommandPanels::Layout(const LogicalScale& scale) {
    sceneFont_ = SceneFont(scale);
    PlaceInScene(*commands_, scale, kCommandArea);
    PlaceInScene(*fraHelp_, scale, kHelpArea);
    PlaceInScene(*fraSpell_, scale, kSpellArea);
    PlaceInScene(*items_, scale, kItemArea);
    lblHelp_->setGeometry(InsideFrame(*fraHelp_));
    const QRect spell = InsideFrame(*fraSpell_);
    // The spell box splits into halves, prompt above and text box below; for example, a height of
    // 41 gives two rows of 20.
    lblmsg2_->setGeometry(spell.x(), spell.y(), spell.width(), spell.height() / 2);
    txtSpell_->setGeometry(spell.x(), spell.y() + spell.height() / 2, spell.width(),
                           spell.height() / 2);
    // Redraws only with an input attached, so a layout while texts show opens no panels.
    if (input_ != nullptr)
        Draw();
}

void CommandPanels::Hide() {
    commands_->hide();
    fraHelp_->hide();
    fraSpell_->hide();
    items_->hide();
    // Hiding also stops the aim on the monster list.
    monsters_.StopAiming();
}

void CommandPanels::Draw() {
    Hide();
    if (input_ == nullptr)
        return;
    switch (input_->Step()) {
        case InputStep::kCommandList:
            DrawCommands();
            commands_->Open();
            break;
        case InputStep::kMonsterTarget:
            // The commands stay visible but disabled while the cursor aims at a monster.
            DrawCommands();
            commands_->setEnabled(false);
            monsters_.Aim(input_->MonsterCursor());
            break;
        case InputStep::kSpellName:
            DrawSpellEntry();
            break;
        case InputStep::kItemList:
            DrawItems();
            break;
        case InputStep::kMemberTarget:
            DrawCommands();
            commands_->setEnabled(false);
            break;
        // Nothing is drawn for these steps; the scene's party-order panel covers the reorder.
        case InputStep::kReorder:
        case InputStep::kFinished:
            break;
    }
}

void CommandPanels::DrawCommands() {
    std::vector<SelectionLine> lines;
    // Each line's value is its index in the input's list.
    for (const CommandLine& line : input_->Lines())
        lines.push_back({line.text, static_cast<int>(lines.size())});
    const QString caption = ToQString(input_->Caption());
    commands_->setEnabled(true);
    commands_->show();
    commands_->raise();
    // A long name still leaves its question whole above the commands.
    ShrinkFontToFit(*commands_, sceneFont_, [this, &caption] {
        return commands_->fontMetrics().horizontalAdvance(caption) <=
               commands_->width() - 2 * commands_->fontMetrics().averageCharWidth();
    });
    commands_->Fill(caption, lines);
    FitListLines(commands_->List(), sceneFont_);
    // The highlighted row comes back from the input's cursor.
    commands_->List().setCurrentRow(input_->CommandCursor());
    DrawHelp();
}

void CommandPanels::DrawHelp() {
    const HelpPanel help = input_->Help();
    // Empty help leaves the help frame hidden, as Draw already hid it.
    if (help.caption.empty() && help.lines.empty())
        return;
    fraHelp_->SetCaption(ToQString(help.caption));
    QStringList lines;
    for (const std::string& line : help.lines)
        lines << ToQString(line);
    lblHelp_->setText(lines.join('\n'));
    // The label starts one line height below the frame's inner top, leaving room for the caption.
    const QRect room = InsideFrame(*fraHelp_).adjusted(0, fraHelp_->fontMetrics().height(), 0, 0);
    lblHelp_->setGeometry(room);
    ShrinkFontToFit(*lblHelp_, fraHelp_->font(), [this, room] {
        const QSize needed = lblHelp_->sizeHint();
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    fraHelp_->show();
    fraHelp_->raise();
}

void CommandPanels::DrawSpellEntry() {
    lblmsg2_->setText(ToQString(kSpellPrompt));
    fraSpell_->show();
    fraSpell_->raise();
    // The earlier name is selected, so typing replaces it.
    txtSpell_->selectAll();
    txtSpell_->setFocus();
}

void CommandPanels::DrawItems() {
    std::vector<SelectionLine> lines;
    for (const ItemLine& line : input_->Items())
        lines.push_back({line.text, static_cast<int>(lines.size())});
    items_->Fill({}, lines);
    items_->Open();
    FitListLines(items_->List(), sceneFont_);
}

bool CommandPanels::eventFilter(QObject* watched, QEvent* event) {
    // With no input attached, keys pass on unhandled.
    if (event->type() != QEvent::KeyPress || input_ == nullptr)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtSpell_) {
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The text is captured at the moment of the key press.
                Act([typed = txtSpell_->text().toStdString()](CommandInput& input) {
                    return input.EnterSpellName(typed);
                });
                return true;
            case Qt::Key_Escape:
                Act([](CommandInput& input) { return input.Back(); });
                return true;
            default:
                // Other keys reach the text box for typing.
                return false;
        }
    }
    // A command letter picks its line and carries it out at once.
    const QString typed = key->text().toUpper();
    // Only a single letter from A to Z after upper-casing counts, and only on the command list;
    // for example, 'f' is taken as 'F'.
    if (watched == &commands_->List() && typed.size() == 1 && typed[0] >= 'A' && typed[0] <= 'Z') {
        const char letter = static_cast<char>(typed[0].unicode());
        Act([letter](CommandInput& input) { return input.PressLetter(letter); });
        return true;
    }
    // Other keys on the command list, arrows included, go on to the list itself.
    return false;
}

}  // namespace zem
