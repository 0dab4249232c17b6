#pragma once

#include <QObject>
#include <vector>

#include "town/temple_patients.h"
#include "ui/town/town_place.h"

class QWidget;

namespace zem {

class MenuPanel;

// The temple: the patient list fraTemple (lstTemple) picks who is to be cured, the party list who
// pays. It closes by itself when nobody is left to cure.
class TempleScreen final : public QObject {
    Q_OBJECT

  public:
    // The panels are children of `window`.
    TempleScreen(QWidget* window, const TownPlace& town);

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

    TownPlace town_;
    MenuPanel* patientList_;
    std::vector<TemplePatient> patients_;
    int patientRow_ = 0;
};

}  // namespace zem
