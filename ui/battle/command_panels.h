#pragma once

#include <QFont>
#include <QObject>
#include <functional>

#include "battle/command_input.h"
#include "ui/widgets/logical_scale.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zem {

class CaptionedList;
class CtlPanel;
class MonsterPanel;

// The panels of the party's command input, drawn from the session that holds it: the command list
// fraBattleCommand under the member's question, the help panel fraHelp beside it, the spell name
// box txtSpell under its prompt, the usable items fraUseItem, and the monster list's cursor while a
// group is aimed at. Every key and click goes to the session; what it answers is handed on.
class CommandPanels final : public QObject {
    Q_OBJECT

  public:
    CommandPanels(QWidget& window, MonsterPanel& monsters);

    // Draws `input`, which the panels use until the next Begin.
    void Begin(CommandInput& input);
    // Shows the panels the session's step asks for, with the keyboard on the one that takes it.
    void Draw();
    void Hide();
    // Hides the panels and lets the session go: the round is on or the battle is over.
    void Stop();
    void Layout(const LogicalScale& scale);

  signals:
    // The session answered an act of the player; the scene carries it out (and draws again).
    void Answered(const InputAnswer& answer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Hands the act to the session, when one is running, and its answer on.
    void Act(const std::function<InputAnswer(CommandInput&)>& act);
    void DrawCommands();
    void DrawHelp();
    void DrawSpellEntry();
    void DrawItems();
    void FitCommandLines();

    MonsterPanel& monsters_;
    CommandInput* input_ = nullptr;
    QFont sceneFont_;
    CaptionedList* commands_;
    CtlPanel* fraHelp_;
    QLabel* lblHelp_;
    CtlPanel* fraSpell_;
    QLabel* lblmsg2_;
    QLineEdit* txtSpell_;
    CaptionedList* items_;
};

}  // namespace zem
