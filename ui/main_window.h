#pragma once

#include <QWidget>
#include <array>

#include "config/settings_store.h"
#include "game/game.h"
#include "ui/play_observer.h"
#include "ui/widgets/logical_scale.h"

class QLabel;

namespace zem {

class InnScreen;
class MenuPanel;
class PartyOrderPanel;
class PartyPanel;
class ShopScreen;
class TempleScreen;
class TrainingGrounds;

// frmMain: hosts every scene of the game: the town's menus and places, the party panel, and the
// maze. Exactly one town panel shows at a time. Its placement lives in the settings store under the
// caption it has at the time; closing it runs the game's close steps and closes the other windows.
// It tells `observer` the scene it shows and every save with the Ctrl key.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer);

    // The 220 × 220 logical units over the window's current size.
    LogicalScale Scale() const { return LogicalScale(size()); }

    // Why the save on closing failed; "" when it did not, or before the window has closed.
    const std::string& ShutDownProblem() const { return shutDownProblem_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the member list of the party panel is picking a member for.
    enum class MemberPick {
        kNone,
        kInn,
        kShop,
        kTemplePayer,
        kInspectInMaze,
        kInspectInTown,
        kRemove
    };

    std::array<MenuPanel*, 7> ScenePanels() const;
    // Hides every scene panel but `shown`, and the guide above them.
    void HidePanelsBut(MenuPanel* shown);
    MenuPanel* AddPanel(const QString& panelName, const QString& listName, const QStringList& lines,
                        int backRow);
    // Shows `panel` alone among the town panels, plays its music unless that was done, and tells
    // the observer.
    void ShowPanel(MenuPanel* panel, std::string_view scene, int musicScene);
    void ShowCastle();
    void ShowEdgeOfTown();
    void CarryOutCastleLine(int row);
    void CarryOutEdgeOfTownLine(int row);
    void EnterInn();
    void EnterShop();
    void EnterTemple();
    // The inn, the shop or the temple closed: back to the castle.
    void LeaveFacility();
    void CarryOutObservatoryLine(int row);
    void GoToTrainingGrounds();
    void ResumeExpedition();
    void EnterTower();
    void ShowMaze();
    void CarryOutTavernLine(int row);
    // Hands the keyboard to the party list to pick a member for `pick`, the tavern menu waiting.
    void PickFromTavern(MemberPick pick);
    void InspectInTown(int rosterSlot);
    void BackToTavernMenu();
    void CarryOutMazeLine(int row);
    void MemberChosen(int rosterSlot);
    void PickCancelled();
    void EndMemberPick();
    void RefreshParty();
    // The maze status line, centred near the top.
    void PlaceStatusLine();

    Game& game_;
    SettingsStore& settings_;
    PlayObserver& observer_;
    // The party panel and the guide come first: the town's places use them.
    PartyPanel* party_;
    QLabel* lblGuide_;
    MenuPanel* castle_;
    MenuPanel* edgeOfTown_;
    MenuPanel* tavern_;
    InnScreen* inn_;
    ShopScreen* shop_;
    TempleScreen* temple_;
    MenuPanel* observatory_;
    TrainingGrounds* trainingGrounds_;
    MenuPanel* maze_;
    PartyOrderPanel* partyOrder_;
    QLabel* lblMsg_;
    QLabel* lblPosition_;
    MemberPick pick_ = MemberPick::kNone;
    bool closed_ = false;
    std::string shutDownProblem_;
};

}  // namespace zem
