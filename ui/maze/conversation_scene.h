#pragma once

#include <QString>

#include "ui/scene.h"

namespace zem {

class ListPanel;
class MenuPanel;

// A conversation with a maze inhabitant: its title above, the menu fraNPC (lstNPC) to talk, give,
// buy, sell or leave, and the sale list fraNPCBuy (lstNPCBuy) while buying. Escape and Backspace
// leave (from the sale list, back to the menu). A word that starts a battle gives way to the
// battle; leaving, or a gift that sends the party away, uncovers the maze.
class ConversationScene final : public Scene {
  public:
    explicit ConversationScene(const SceneStage& stage);

    std::string_view Name() const override { return "conversation"; }
    // The floor's music plays on.
    std::optional<int> Music() const override { return std::nullopt; }
    // Opens the conversation with the inhabitant met: a new sale list, the menu on its first line.
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;

  private:
    void LineChosen(int row);
    void Talk();
    void Give();
    void StartBuying();
    void WareChosen(int item);
    void Sell();
    void BackToMenu();
    // The conversation is over: the maze comes back.
    void Close();
    void ShowGuide(const QString& hint);
    // While buying: the price of the highlighted ware.
    void ShowPrice();

    MenuPanel* menu_;
    ListPanel* wares_;
};

}  // namespace zem
