#pragma once

#include <QWidget>

#include "maze/square_events.h"
#include "ui/play_observer.h"

namespace zem {

// The square's events, asked only once the party's new square or facing is in view: the picture
// shows it and the observer has been told, so that whatever the square says or asks comes after
// the move, on the screen as in the transcript.
class SquareEventsInView final : public SquareEvents {
  public:
    SquareEventsInView(SquareEvents& events, QWidget& picture, PlayObserver& observer)
        : events_(events), picture_(picture), observer_(observer) {}

    StepCheck BeforeStep(Game& game) override { return events_.BeforeStep(game); }
    int OnSquare(Game& game) override {
        picture_.repaint();
        const MazeState& maze = game.maze;
        observer_.PartyMoved(maze.currentFloor, maze.x, maze.y, maze.facing);
        return events_.OnSquare(game);
    }
    int AfterBattle(Game& game) override { return events_.AfterBattle(game); }
    int SearchSquare(Game& game) override { return events_.SearchSquare(game); }
    int UseItemHere(Game& game, int item) override { return events_.UseItemHere(game, item); }
    std::optional<KeywordAnswer> AnswerKeyword(int inhabitant,
                                               std::string_view keyword) const override {
        return events_.AnswerKeyword(inhabitant, keyword);
    }

  private:
    SquareEvents& events_;
    QWidget& picture_;
    PlayObserver& observer_;
};

}  // namespace zem
