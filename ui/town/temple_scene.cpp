/*
 * Runs the temple as a scene that the host pushes and pops. The patient list is rebuilt from
 * TemplePatients each time it is shown, and the scene pops itself when the list is empty. Choosing
 * a patient disables the list and has the host's party panel pick the payer. Paying treats the
 * patient and lists the patients again, while cancelling the pick restores the patient's row.
 */
#include "ui/town/temple_scene.h"

#include <QLabel>
#include <QListWidget>

#include "town/temple.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

const QString kTempleGuide =
    "アプスー寺院\n誰を助けますか？ 選んで下さい\n\nＥＳＣ or ＢＳでぬける";
const QString kPayerPrompt = "誰が助けますか？\n選んでください";

}  // namespace

TempleScene::TempleScene(const SceneStage& stage)
    : Scene(stage), patientList_(new MenuPanel(&stage.window, "fraTemple", "lstTemple", {}, -1)) {
    connect(patientList_, &MenuPanel::LineChosen, this, &TempleScene::PatientChosen);
    connect(patientList_, &MenuPanel::BackedOut, this, &TempleScene::Exit);
}

void TempleScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*patientList_, scale, kTownPanelArea);
    PlaceInScene(Stage().guide, scale, kGuideArea);
}

void TempleScene::Enter() {
    Stage().guide.show();
    ShowPatients();
}

void TempleScene::ShowPatients() {
    // Rebuilt each time, because a treatment may remove or change patients.
    patients_ = TemplePatients(game());
    if (patients_.empty()) {
        Exit();
        return;
    }
    QListWidget& list = patientList_->List();
    // Cleared first so lines from an earlier listing do not stay.
    list.clear();
    for (const TemplePatient& patient : patients_)
        list.addItem(ToQString(patient.line));
    Stage().guide.setText(kTempleGuide);
    patientList_->Open();
}

void TempleScene::PatientChosen(int row) {
    // Rows outside the current patients are ignored.
    if (row < 0 || row >= static_cast<int>(patients_.size()))
        return;
    patientRow_ = row;
    Stage().guide.setText(kPayerPrompt);
    patientList_->setEnabled(false);
    host().PickMember();
}

void TempleScene::MemberChosen(int rosterSlot) {
    // patientRow_ still indexes the same list, because patients_ is only rebuilt afterwards.
    TreatPatient(game(), patients_[static_cast<std::size_t>(patientRow_)], rosterSlot);
    host().EndPick();
    host().RefreshParty();
    ShowPatients();
}

void TempleScene::PickCancelled() {
    host().EndPick();
    patientList_->Open();
    patientList_->List().setCurrentRow(patientRow_);
    Stage().guide.setText(kTempleGuide);
}

void TempleScene::Exit() {
    host().Pop();
}

void TempleScene::Leave() {
    host().EndPick();
    patientList_->hide();
    // Clears the text so it does not show on another screen that uses the guide.
    Stage().guide.clear();
    Stage().guide.hide();
}

}  // namespace zem
