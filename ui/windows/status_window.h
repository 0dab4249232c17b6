#pragma once

#include <QDialog>
#include <map>
#include <vector>

#include "game/game.h"
#include "items/status_commands.h"
#include "items/status_sheet.h"

class QLabel;

namespace zem {

class ElidedLabel;
class ListEx;

// dfrmStatus, modal over `owner`: one character's figures and belongings, and the commands that act
// on them. `context` says where it was opened (town, maze, or only to look).
void ShowStatusWindow(QWidget* owner, Game& game, int rosterSlot, int context);

class StatusWindow final : public QDialog {
    Q_OBJECT

  public:
    StatusWindow(QWidget* owner, Game& game, int rosterSlot, int context);

    // Leaving by the window's own close button saves as "L)戻る" does.
    void reject() override;

  private:
    QLabel* AddValue(const QString& name);
    void Refresh();
    void ShowSheet(const StatusSheet& sheet);
    void RunSelectedCommand();
    void Run(StatusCommand command);

    Game& game_;
    StatusWindowState state_;
    std::vector<StatusCommandLine> commands_;
    // The name alone may be too long for its column.
    ElidedLabel* lblName_;
    std::map<QString, QLabel*> values_;
    ListEx* lstCommand_;
    ListEx* lstItem_;
};

}  // namespace zem
