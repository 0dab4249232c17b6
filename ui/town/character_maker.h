#pragma once

#include <QObject>
#include <QRectF>
#include <string>

#include "game/game.h"
#include "town/character_creation.h"
#include "ui/widgets/logical_scale.h"

class QWidget;

namespace zem {

class BonusPanel;
class CaptionedList;

// The making of a new character on panels of the main window: race, alignment and sex on fraMaking,
// the bonus points on fraBounas, the class on fraClass, and the last word on fraMaking again. No
// key leaves before that last word.
class CharacterMaker final : public QObject {
    Q_OBJECT

  public:
    // The panels are children of `window`.
    CharacterMaker(QWidget* window, Game& game);

    // Starts making a character called `name`, with the choice of its race.
    void Start(const std::string& name);
    // fraMaking at `menuArea`; fraBounas at 10 % of the width and 20 % of the height, fraClass to
    // its right.
    void Layout(const LogicalScale& scale, const QRectF& menuArea);

  signals:
    // The character was made or thrown away, and the panels are hidden.
    void Finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Step { kRace, kAlignment, kSex, kConfirm };

    void ShowStep(Step step);
    void StepChosen(int value);
    void RaceChosen(std::int32_t race);
    void StartBonus();
    void RefreshClasses();
    void ClassChosen(std::int32_t classBit);
    void Finish(bool keep);

    Game& game_;
    CaptionedList* fraMaking_;
    BonusPanel* fraBounas_;
    CaptionedList* fraClass_;
    Creation creation_;
    Step step_ = Step::kRace;
};

}  // namespace zem
