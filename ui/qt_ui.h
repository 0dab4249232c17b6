#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "game/ui.h"
#include "ui/play_observer.h"
#include "ui/widgets/message_dialog.h"

namespace zem {

// The windows the player's dialogs stand over, and whether a battle is on screen (the main
// window's monster picture is showing). Any of them may be missing; without the battle test the
// ordinary dialog is used.
struct DialogOwners {
    QPointer<QWidget> main;
    QPointer<QWidget> status;
    std::function<bool()> battleShown;
};

// The ordinary dialogs stand modal over the status window when it is showing, else over the main
// window when it is showing, else on their own (nullptr).
QWidget* OrdinaryOwner(const DialogOwners& owners);

// The player's side of the rules' questions: the message dialog and the selection box. The game
// is made with its Ui, so it is attached afterwards, before the first question, together with the
// observer told of saves made inside a dialog; the windows are given once they exist.
class QtUi final : public Ui {
  public:
    void Attach(Game& game, PlayObserver& observer) {
        game_ = &game;
        observer_ = &observer;
    }
    void SetOwners(DialogOwners owners) { owners_ = std::move(owners); }

    void Notice(std::string_view title, std::string_view text) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    // An input backed out of gives "".
    std::string Input(std::string_view title, std::string_view text, std::string_view initial,
                      int maxLength) override;
    int Select(const SelectionRequest& request) override;
    void ChooseSkills(Character& character) override;

  private:
    struct Answer {
        bool yes;  // also a notice or input closed as answered
        QString text;
    };
    // Shows `message` in the copy and over the window the screen calls for.
    Answer ShowMessage(const Message& message);

    Game* game_ = nullptr;
    PlayObserver* observer_ = nullptr;
    DialogOwners owners_;
};

}  // namespace zem
