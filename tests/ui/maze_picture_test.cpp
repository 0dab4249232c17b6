/*
 * Checks the maze view's drawn output by rendering the widget off screen and sampling single
 * pixels against fixed colours. The fixture stands the party on square (5, 5) of floor 1 facing
 * direction 0, with a wall one square ahead. Each test sets the view style or side walls, then
 * calls Shot to resize and grab the widget, then reads pixels through At.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"
#include "ui/maze/maze_picture.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kNearGrey = 0x777777;
constexpr QRgb kOneAheadGrey = 0x555555;

class MazePictureTest : public ::testing::Test {
  protected:
    MazePictureTest() {
        game.maze.currentFloor = 1;
        game.maze.x = 5;
        game.maze.y = 5;
        game.maze.facing = 0;
        // A wall across the corridor one square ahead.
        game.maze.floorWalls[5][4] = MazePlanes::kNorth;
    }

    // Adds east and west walls to the current square (y 5) and the square ahead (y 4); the |=
    // keeps the north wall set in the constructor.
    void WallTheCorridorsSides() {
        for (int y = 4; y <= 5; ++y)
            game.maze.floorWalls[5][y] |= MazePlanes::kEast | MazePlanes::kWest;
    }
    // Resizing first makes the grab render at the requested size, so each test can check how the
    // picture scales.
    QImage Shot(QSize size) {
        picture.resize(size);
        return picture.grab().toImage();
    }
    // Masks off the alpha byte so pixels compare equal to the plain RGB constants above.
    static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    MazePicture picture{game, nullptr};
};

TEST_F(MazePictureTest, TheSolidPictureFillsTheWidgetAtAnySize) {
    WallTheCorridorsSides();
    picture.SetStyle(ViewStyle::kSolidFaces);
    // Two sizes, one square and one wide, show the picture stretches to fill the widget rather
    // than keeping a fixed aspect.
    for (const QSize size : {QSize(220, 220), QSize(500, 330)}) {
        const QImage shot = Shot(size);
        const int w = size.width();
        const int h = size.height();
        // Centre is the wall ahead, the left and right edges are the side walls, and the top and
        // bottom edges stay black; streaming the width names the failing size.
        EXPECT_EQ(At(shot, w / 2, h / 2), kOneAheadGrey) << w;
        EXPECT_EQ(At(shot, 1, h / 2), kNearGrey) << w;
        EXPECT_EQ(At(shot, w - 2, h / 2), kNearGrey) << w;
        EXPECT_EQ(At(shot, w / 2, 1), kBlack) << w;
        EXPECT_EQ(At(shot, w / 2, h - 2), kBlack) << w;
    }
}

TEST_F(MazePictureTest, OutlinesStayOnePixelWideWhenTheWidgetGrows) {
    const QImage shot = Shot(QSize(440, 440));

    // Across the middle: the wall one ahead spans 140..300, outlined in white at both ends.
    const auto whiteBetween = [&](int from, int to) {
        // Counts white pixels along row 220, the vertical middle of the 440-pixel shot.
        int white = 0;
        for (int x = from; x < to; ++x)
            white += At(shot, x, 220) == kWhite;
        return white;
    };
    // Exactly one white pixel in each window around an end of the wall means the outline was not
    // scaled up with the widget.
    EXPECT_EQ(whiteBetween(100, 180), 1);
    EXPECT_EQ(whiteBetween(260, 340), 1);
    EXPECT_EQ(At(shot, 220, 220), kBlack);
}

}  // namespace
}  // namespace zem
