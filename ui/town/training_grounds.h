#pragma once

#include <QObject>
#include <QRectF>
#include <cstdint>

#include "game/game.h"
#include "ui/play_observer.h"
#include "ui/widgets/logical_scale.h"

class QWidget;

namespace zem {

class CaptionedList;
class CharacterMaker;
class MenuPanel;

// The training grounds: panels of the main window where characters are made, looked at, deleted,
// put in order, renamed and retrained. The menu fraProvingGrounds leads to the roster window and
// to the panels of character making (CharacterMaker) and of retraining (fraClassChange).
class TrainingGrounds final : public QObject {
    Q_OBJECT

  public:
    // The panels are children of `window`, which also owns the windows they open.
    TrainingGrounds(QWidget* window, Game& game, PlayObserver& observer);

    // Shows the menu with its first line selected (the caller has already dissolved the party and
    // played the music) and tells the observer.
    void Open();
    // Lays the panels out in the main window's logical units: the menu, and the panels that take
    // its place, at `menuArea`; the bonus panel at 10 % of the width and 20 % of the height, the
    // class panel beside it.
    void Layout(const LogicalScale& scale, const QRectF& menuArea);

  signals:
    // "L)町 外 れ", Escape or Backspace on the menu: the menu is hidden, the castle is due.
    void Left();

  private:
    void CarryOutLine(int row);
    void Create();
    void View();
    void PutInOrder();
    void StartClassChange();
    void OfferClasses(int rosterSlot);
    void ClassChangeChosen(std::int32_t classBit);
    void EndClassChange();
    void ReturnToMenu();
    void Leave();

    QWidget* window_;
    Game& game_;
    PlayObserver& observer_;
    MenuPanel* menu_;
    CharacterMaker* maker_;
    CaptionedList* fraClassChange_;
    int retrainingSlot_ = 0;
};

}  // namespace zem
