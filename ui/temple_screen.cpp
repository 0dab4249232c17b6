/*
 * Runs the temple as a two-step choice. The patient list picks whom to cure, then the party
 * panel's member pick chooses who pays, and the patients are listed again. patients_ holds the
 * entries that the list rows index. patientRow_ keeps the chosen row from PatientChosen until
 * PayerChosen or PayerCancelled. An empty patient list or backing out of the patient panel ends in
 * Leave, which hides the panels and emits Left.
 */
#include "ui/temple_screen.h"

#include <QLabel>
#include <QListWidget>

#include "town/castle.h"
#include "town/temple.h"
#include "ui/menu_panel.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"

namespace zem {
namespace {

const QString kTempleGuide =
    "アプスー寺院\n誰を助けますか？ 選んで下さい\n\nＥＳＣ or ＢＳでぬける";
const QString kPayerPrompt = "誰が助けますか？\n選んでください";

}  // namespace

TempleScreen::TempleScreen(QWidget* window, Game& game, PartyPanel& party, QLabel& guide,
                           PlayObserver& observer)
    : QObject(window),
      game_(game),
      party_(party),
      guide_(guide),
      observer_(observer),
      patientList_(new MenuPanel(window, "fraTemple", "lstTemple", {}, -1)) {
    connect(patientList_, &MenuPanel::LineChosen, this, &TempleScreen::PatientChosen);
    connect(patientList_, &MenuPanel::BackedOut, this, &TempleScreen::Leave);
}

bool TempleScreen::Open() {
    if (!EnterTemple(game_))
        return false;
    observer_.SceneShown("temple");
    guide_.show();
    ShowPatients();
    return true;
}

void TempleScreen::ShowPatients() {
    // Re-read from the game every time, so a cured patient drops out; list rows are added in the
    // same order, so row i is patients_[i].
    patients_ = TemplePatients(game_);
    if (patients_.empty()) {
        Leave();
        return;
    }
    QListWidget& list = patientList_->List();
    list.clear();
    for (const TemplePatient& patient : patients_)
        list.addItem(ToQString(patient.line));
    guide_.setText(kTempleGuide);
    patientList_->Open();
}

void TempleScreen::PatientChosen(int row) {
    // Rejects rows outside patients_, such as -1, so patientRow_ always indexes a listed patient
    // for PayerChosen.
    if (row < 0 || row >= static_cast<int>(patients_.size()))
        return;
    patientRow_ = row;
    guide_.setText(kPayerPrompt);
    // The patient list takes no input while the party list picks the payer.
    patientList_->setEnabled(false);
    party_.PickMember();
}

void TempleScreen::PayerChosen(int rosterSlot) {
    // Uses the row saved by PatientChosen, which indexes the same patients_ that was listed.
    TreatPatient(game_, patients_[static_cast<std::size_t>(patientRow_)], rosterSlot);
    party_.EndPick();
    party_.Refresh();
    ShowPatients();
}

void TempleScreen::PayerCancelled() {
    party_.EndPick();
    patientList_->Open();
    // Puts the highlight back on the patient chosen before the pick was cancelled.
    patientList_->List().setCurrentRow(patientRow_);
    guide_.setText(kTempleGuide);
}

void TempleScreen::Leave() {
    // Ends any member pick still running, so the party list is not left picking after the temple
    // closes.
    party_.EndPick();
    patientList_->hide();
    guide_.clear();
    guide_.hide();
    emit Left();
}

}  // namespace zem
