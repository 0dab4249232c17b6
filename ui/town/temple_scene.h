#pragma once

#include <vector>

#include "town/temple_patients.h"
#include "ui/scene.h"

namespace zem {

class MenuPanel;

// The temple: the patient list fraTemple (lstTemple) picks who is to be cured, the party panel who
// pays. It closes by itself when nobody is left to cure.
class TempleScene final : public Scene {
  public:
    explicit TempleScene(const SceneStage& stage);

    std::string_view Name() const override { return "temple"; }
    std::optional<int> Music() const override { return MusicScene::kTemple; }
    // Lists the patients; the castle let the party in only when there are some.
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;
    // The party panel picked the payer.
    void MemberChosen(int rosterSlot) override;
    // Escape or Backspace while the payer is picked: back to the patients.
    void PickCancelled() override;

  private:
    void PatientChosen(int row);
    // Lists the patients again; the temple closes when there are none.
    void ShowPatients();
    void Exit();

    MenuPanel* patientList_;
    std::vector<TemplePatient> patients_;
    int patientRow_ = 0;
};

}  // namespace zem
