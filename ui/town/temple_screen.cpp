/*
 * Runs the temple as a QObject that uses the shared party list and guide label from TownPlace.
 * Open first checks EnterTemple and returns false when it refuses. Otherwise the patient list is
 * filled from TemplePatients and rebuilt after each treatment. Choosing a patient disables the
 * list and has the party list pick the payer. Leave emits Left, both when backing out and when no
 * patients are left.
 */
#include "ui/town/temple_screen.h"

#include <QLabel>
#include <QListWidget>

#include "town/castle.h"
#include "town/temple.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

const QString kTempleGuide =
    "アプスー寺院\n誰を助けますか？ 選んで下さい\n\nＥＳＣ or ＢＳでぬける";
const QString kPayerPrompt = "誰が助けますか？\n選んでください";

}  // namespace

TempleScreen::TempleScreen(QWidget* window, const TownPlace& town)
    : QObject(window),
      town_(town),
      patientList_(new MenuPanel(window, "fraTemple", "lstTemple", {}, -1)) {
    connect(patientList_, &MenuPanel::LineChosen, this, &TempleScreen::PatientChosen);
    connect(patientList_, &MenuPanel::BackedOut, this, &TempleScreen::Leave);
}

bool TempleScreen::Open() {
    // When EnterTemple refuses, nothing is shown and false is returned.
    if (!EnterTemple(town_.game))
        return false;
    town_.observer.SceneShown("temple");
    town_.guide.show();
    ShowPatients();
    return true;
}

void TempleScreen::ShowPatients() {
    // Rebuilt after each treatment, since the treated patient may no longer be listed.
    patients_ = TemplePatients(town_.game);
    if (patients_.empty()) {
        // With no patients left the temple closes by itself.
        Leave();
        return;
    }
    QListWidget& list = patientList_->List();
    list.clear();
    for (const TemplePatient& patient : patients_)
        list.addItem(ToQString(patient.line));
    town_.guide.setText(kTempleGuide);
    patientList_->Open();
}

void TempleScreen::PatientChosen(int row) {
    // Ignores rows outside patients_.
    if (row < 0 || row >= static_cast<int>(patients_.size()))
        return;
    patientRow_ = row;
    town_.guide.setText(kPayerPrompt);
    // The list is disabled while the party list picks; PayerCancelled reopens it.
    patientList_->setEnabled(false);
    town_.party.PickMember();
}

void TempleScreen::PayerChosen(int rosterSlot) {
    // Uses the row saved by PatientChosen, because patients_ has not changed since then.
    TreatPatient(town_.game, patients_[static_cast<std::size_t>(patientRow_)], rosterSlot);
    town_.party.EndPick();
    town_.party.Refresh();
    ShowPatients();
}

void TempleScreen::PayerCancelled() {
    town_.party.EndPick();
    patientList_->Open();
    // Puts the cursor back on the patient that was being paid for.
    patientList_->List().setCurrentRow(patientRow_);
    town_.guide.setText(kTempleGuide);
}

void TempleScreen::Leave() {
    // Also ends any pick, because Leave can come from the list's back-out.
    town_.party.EndPick();
    patientList_->hide();
    town_.guide.clear();
    town_.guide.hide();
    emit Left();
}

}  // namespace zem
