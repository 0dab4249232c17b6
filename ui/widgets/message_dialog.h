#pragma once

#include <QDialog>
#include <QRegion>
#include <QString>

#include "game/game.h"
#include "game/ui.h"

class QLineEdit;
class QTimer;

namespace zem {

// What the message dialog asks of the player.
enum class MessageKind {
    kInput = 1,    // a line of text, offered with `initial` selected
    kNotice = 2,   // read and dismissed
    kConfirm = 3,  // yes or no
};

// The two copies of the dialog: dlgInpBox, and dlgInpBox2 while a battle is on screen.
enum class MessageCopy { kOrdinary, kBattle };

struct Message {
    MessageKind kind = MessageKind::kNotice;
    QString title;
    QString text;
    QString initial;
    int maxLength = kNoLengthLimit;  // of an input, in characters
};

// The window's outline: the rounded rectangle (6, 6)–(586, 219) with 56 × 56 corner ellipses.
QRegion MessageDialogOutline();

// Where the battle copy stands: centred across the main window, 500 twips below its top edge.
QPoint BattleDialogPosition(const QRect& mainWindowFrame, int dialogWidth);

// dlgInpBox: asks the player one thing in the frame fraInpBox. exec() gives Accepted for yes and
// for a notice or input closed as answered, Rejected for no and for an input backed out of. The
// Control key saves the game at once and leaves the question open.
class MessageDialog final : public QDialog {
    Q_OBJECT

  public:
    // The dialog stands modal over `owner`, or on its own without one; the battle copy stands at
    // BattleDialogPosition on it and keeps the music looping while it is open.
    MessageDialog(Game& game, const Message& message, MessageCopy copy, QWidget* owner);

    // The line of an input: as typed when answered, "" when backed out.
    QString Text() const;

  public slots:
    void reject() override;

  signals:
    // The player saved with the Control key.
    void SavedByPlayer();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Carries out `key` as the kind asks; false when the key means nothing here.
    bool CarryOutKey(const QKeyEvent& key);

    Game& game_;
    MessageKind kind_;
    QLineEdit* txtMsg_ = nullptr;
    QTimer* musicLoopCheck_ = nullptr;
};

}  // namespace zem
