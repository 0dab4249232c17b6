#pragma once

#include <QDialog>
#include <QTimer>

#include "game/game.h"
#include "game/roster_rules.h"

class QListWidget;

namespace zem {

class RosterPreviewPanel;

// frmCharacterList: the roster for one purpose (adding to the party, resuming, viewing, deleting,
// renaming, reordering...). Shows a notice instead when the purpose lists nobody. Returns the
// roster slot of the line chosen last, 0 for the way back.
int ShowRosterWindow(QWidget* owner, Game& game, int mode);

class RosterWindow final : public QDialog {
    Q_OBJECT

  public:
    RosterWindow(QWidget* owner, Game& game, int mode);

    // The roster slot of the highlighted line, 0 for the way back or none.
    int HighlightedSlot() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fill();
    void Choose();
    void Leave();
    void ShowPreview();

    Game& game_;
    RosterSession session_;
    QListWidget* lstCharacter_;
    RosterPreviewPanel* picPreview_;
    QTimer previewTimer_;
};

}  // namespace zem
