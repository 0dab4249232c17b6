#pragma once

#include <QObject>
#include <vector>

#include "game/game.h"
#include "town/temple_patients.h"
#include "ui/play_observer.h"

class QLabel;
class QWidget;

namespace zem {

class MenuPanel;
class PartyPanel;

// The temple: the patient list fraTemple (lstTemple) picks who is to be cured, the party list who
// pays. It closes by itself when nobody is left to cure.
class TempleScreen final : public QObject {
    Q_OBJECT

  public:
    // The patient panel is a child of `window`; the party list and the guide label are the main
    // window's.
    TempleScreen(QWidget* window, Game& game, PartyPanel& party, QLabel& guide,
                 PlayObserver& observer);

    MenuPanel& Panel() { return *patientList_; }
    // Lists the patients; false, with the castle's notice, when there are none.
    bool Open();
    // The party list picked the member in roster slot `rosterSlot` to pay.
    void PayerChosen(int rosterSlot);
    // Escape or Backspace on the party list: back to the patients.
    void PayerCancelled();

  signals:
    // The temple closed; the castle is due.
    void Left();

  private:
    void PatientChosen(int row);
    // Lists the patients again; the temple closes when there are none.
    void ShowPatients();
    void Leave();

    Game& game_;
    PartyPanel& party_;
    QLabel& guide_;
    PlayObserver& observer_;
    MenuPanel* patientList_;
    std::vector<TemplePatient> patients_;
    int patientRow_ = 0;
};

}  // namespace zem
