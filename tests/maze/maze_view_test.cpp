/*
 * Checks DrawMazeView by recording every canvas call it makes and comparing the calls with
 * hand-worked ones, for a party on floor 2 at (5, 5) facing north. The view is a 220-unit square
 * centred on 110. Going outwards from the party, the squares' edges are 220, 140, 80, 40 and 20
 * units wide. Each visible face is first covered by a black rectangle over its bounding box. It is
 * then outlined with a white hairline in wire-frame style, or filled with a grey in solid style.
 * Farther squares come first, so nearer faces paint over them.
 */
#include <gtest/gtest.h>

#include "maze/maze_view.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::CanvasCall;
using testing::FillRectCall;
using testing::PolygonCall;
using testing::RecordingCanvas;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TextCall;
using Calls = std::vector<CanvasCall>;
using Points = std::vector<PointF>;

constexpr int kFloor = 2;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
// A zero-width white pen, used for every outline and every solid face.
const Pen kHairline{kWhite, 0};
// Sets every side bit at once, giving a square walled all round.
constexpr std::int16_t kAllSides = 15;

// Every drawing begins by filling the whole 220 by 220 view with black.
const FillRectCall kBackground{{0, 0, 220, 220}, kBlack};

// The cover that blacks out a face's bounding box before the face is outlined or filled.
FillRectCall Black(double x, double y, double width, double height) {
    return {{x, y, width, height}, kBlack};
}
// A wire-frame face: the outline has no fill.
PolygonCall Outline(Points points) {
    return {std::move(points), std::nullopt, kHairline};
}
// A solid face, filled with the given colour.
PolygonCall Face(Points points, Rgb fill) {
    return {std::move(points), fill, kHairline};
}

// The faces of the square one ahead (walls at x 70..150 far, 40..180 near; floor and ceiling
// 70..150 far, 40..180 near), worked out by hand.
const FillRectCall kAheadFrontCover = Black(70, 70, 80, 80);
// One ahead, the front wall is the square's far edge, 70..150 both ways.
const Points kAheadFront{{70, 70}, {150, 70}, {150, 150}, {70, 150}};
// The right side runs from the far corner (150, 70) to the near corner (180, 40), so its cover
// spans x 150..180 and the full near height, y 40..180.
const FillRectCall kAheadRightCover = Black(150, 40, 30, 140);
const Points kAheadRight{{150, 70}, {180, 40}, {180, 180}, {150, 150}};
const FillRectCall kAheadLeftCover = Black(40, 40, 30, 140);
const Points kAheadLeft{{70, 70}, {40, 40}, {40, 180}, {70, 150}};

// Facing 0 is north, so the square one ahead of (5, 5) is (5, 4) and y falls away from the viewer.
class MazeViewTest : public ::testing::Test {
  protected:
    MazeViewTest() {
        game.maze.currentFloor = kFloor;
        game.maze.x = 5;
        game.maze.y = 5;
        game.maze.facing = 0;
    }

    // Sets a square's wall bits and door bits on the maze grid; doors default to none.
    void SetSquare(int x, int y, std::int16_t walls, std::int16_t doors = 0) {
        game.maze.floorWalls[x][y] = walls;
        game.maze.floorDoors[x][y] = doors;
    }
    // Marks one square of floor kFloor dark in the attribute plane; the index includes the floor,
    // so other floors keep their attributes.
    void MakeDark(int x, int y) {
        game.database.maze.attributes[MazePlanes::AttributeIndex(kFloor, x, y)] = MazePlanes::kDark;
    }
    // Draws into a fresh recording canvas on each call, so calls from an earlier drawing never
    // leak into the result.
    Calls Drawn(ViewStyle style = ViewStyle::kWireFrame) const {
        RecordingCanvas canvas;
        DrawMazeView(game, canvas, style);
        return canvas.Calls();
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

// With no walls anywhere, only the background is drawn, in either style.
TEST_F(MazeViewTest, AnOpenFloorIsAllBlack) {
    EXPECT_EQ(Drawn(), Calls{kBackground});
    EXPECT_EQ(Drawn(ViewStyle::kSolidFaces), Calls{kBackground});
}

struct WrapCase {
    int aheadY;
    Points front;
    friend void PrintTo(const WrapCase& c, std::ostream* out) { *out << "row " << c.aheadY; }
};

class MazeViewWrapTest : public MazeViewTest, public ::testing::WithParamInterface<WrapCase> {};

// From (0, 0) facing north the squares ahead are those of rows 19, 18 and 17.
TEST_P(MazeViewWrapTest, LooksAcrossTheNorthEdge) {
    game.maze.x = 0;
    game.maze.y = 0;
    // Only this square is walled, so the drawing is background, cover and outline. The front's
    // width shows how far away the code found the square: 80, 40 or 20 units for rows 19, 18 and
    // 17.
    SetSquare(0, GetParam().aheadY, MazePlanes::kNorth);

    const Calls calls = Drawn();

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], CanvasCall(Outline(GetParam().front)));
}

// The expected fronts are all centred on 110, and their width halves with each square farther.
INSTANTIATE_TEST_SUITE_P(
    Rows, MazeViewWrapTest,
    ::testing::Values(WrapCase{19, kAheadFront},
                      WrapCase{18, {{90, 90}, {130, 90}, {130, 130}, {90, 130}}},
                      WrapCase{17, {{100, 100}, {120, 100}, {120, 120}, {100, 120}}}));

TEST_F(MazeViewTest, FacingEastNorthAndSouthWallsAreTheCorridorsSides) {
    // Facing 1 is east, so the square ahead is (6, 5). Its north wall is on the party's left and
    // its south wall on the right.
    game.maze.facing = 1;
    SetSquare(6, 5, MazePlanes::kNorth | MazePlanes::kSouth);

    // Right wall before left wall.
    EXPECT_EQ(Drawn(), (Calls{kBackground, kAheadRightCover, Outline(kAheadRight), kAheadLeftCover,
                              Outline(kAheadLeft)}));
}

TEST_F(MazeViewTest, ASquareWalledAllRoundShowsItsFrontAndBothSides) {
    // The square's south side faces the party and is left out, so three faces are drawn: front,
    // then right, then left.
    SetSquare(5, 4, kAllSides);

    EXPECT_EQ(Drawn(), (Calls{kBackground, kAheadFrontCover, Outline(kAheadFront), kAheadRightCover,
                              Outline(kAheadRight), kAheadLeftCover, Outline(kAheadLeft)}));
}

TEST_F(MazeViewTest, NearerWallsPaintOverFartherOnes) {
    // A corridor walled on both sides, and a wall across it two squares ahead.
    for (int y = 2; y <= 5; ++y)
        SetSquare(5, y, MazePlanes::kEast | MazePlanes::kWest);
    // Square (5, 3) also gets a north wall, which is the wall across the corridor two squares
    // ahead.
    SetSquare(5, 3, MazePlanes::kNorth | MazePlanes::kEast | MazePlanes::kWest);

    std::vector<FillRectCall> covers;
    for (const CanvasCall& call : Drawn()) {
        if (const auto* fill = std::get_if<FillRectCall>(&call))
            covers.push_back(*fill);
    }

    // Three ahead, a side wall runs from the far edge 100..120 to the near edge 90..130. So the
    // right cover spans x 120..130 and y 90..130. The party's own side walls reach the view's
    // edges, 0..220 high.
    EXPECT_EQ(covers, (std::vector<FillRectCall>{kBackground,
                                                 // three ahead: right, left
                                                 Black(120, 90, 10, 40), Black(90, 90, 10, 40),
                                                 // two ahead: front, right, left
                                                 Black(90, 90, 40, 40), Black(130, 70, 20, 80),
                                                 Black(70, 70, 20, 80),
                                                 // one ahead
                                                 kAheadRightCover, kAheadLeftCover,
                                                 // the party's own square
                                                 Black(180, 0, 40, 220), Black(0, 0, 40, 220)}));
}

TEST_F(MazeViewTest, OfAFiveSquareRowTheSideWallsNearestTheMiddleComeLast) {
    // Every square of the row two ahead walled on both sides.
    for (int x = 3; x <= 7; ++x)
        SetSquare(x, 3, MazePlanes::kEast | MazePlanes::kWest);

    // Cell k of the row two ahead, with k from -2 to 2, has its near face at x 70+80k..150+80k and
    // its far face at 90+40k..130+40k. A side cover starts at the smaller of the matching edges.
    // For example, the right wall of k = 2 starts at min(210, 310) = 210, and the left wall of k =
    // -2 at min(10, -90) = -90. The leading 0 is the background.
    std::vector<double> coverLefts;
    for (const CanvasCall& call : Drawn()) {
        if (const auto* fill = std::get_if<FillRectCall>(&call))
            coverLefts.push_back(fill->rect.x);
    }

    // Right walls of the cells at far right, right and middle, then left walls of the cells at
    // far left, left and middle; the other walls of the outer cells are not drawn.
    EXPECT_EQ(coverLefts, (std::vector<double>{0, 210, 170, 130, -90, -10, 70}));
}

struct DoorCase {
    int ahead;  // squares ahead of the party
    Points door;
    friend void PrintTo(const DoorCase& c, std::ostream* out) { *out << c.ahead << " ahead"; }
};

class MazeViewDoorTest : public MazeViewTest, public ::testing::WithParamInterface<DoorCase> {
  protected:
    // The row of the square whose north wall holds the door; 0 ahead means the party's own square.
    int SquareY() const { return game.maze.y - GetParam().ahead; }
};

// The door's outline is appended after everything the same square draws as a plain wall. One
// ahead, the 80-wide wall 70..150 gets a door a quarter of its width in from each side, x 90..130,
// running from a quarter down to the floor, y 90..150. Two and three ahead scale the same way.
TEST_P(MazeViewDoorTest, AVisibleDoorIsFramedInsideItsWall) {
    SetSquare(5, SquareY(), MazePlanes::kNorth);
    Calls expected = Drawn();
    expected.push_back(Outline(GetParam().door));

    SetSquare(5, SquareY(), MazePlanes::kNorth, MazePlanes::kNorth);

    EXPECT_EQ(Drawn(), expected);
}

TEST_P(MazeViewDoorTest, AHiddenDoorLooksExactlyLikeAWall) {
    for (ViewStyle style : {ViewStyle::kWireFrame, ViewStyle::kSolidFaces}) {
        SetSquare(5, SquareY(), MazePlanes::kNorth);
        const Calls wall = Drawn(style);

        // The wall bit is cleared and the door bit left set. The drawing must match the walled
        // square's exactly, in both styles, so no door is outlined.
        SetSquare(5, SquareY(), 0, MazePlanes::kNorth);

        EXPECT_EQ(Drawn(style), wall);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Insets, MazeViewDoorTest,
    ::testing::Values(DoorCase{3, {{105, 105}, {115, 105}, {115, 120}, {105, 120}}},
                      DoorCase{2, {{100, 100}, {120, 100}, {120, 130}, {100, 130}}},
                      DoorCase{1, {{90, 90}, {130, 90}, {130, 150}, {90, 150}}},
                      DoorCase{0, {{72, 72}, {148, 72}, {148, 180}, {72, 180}}}));

// The doors' sides lie a quarter of the wall's 30-unit width inside it: x 157.5 and 172.5 on the
// right, 62.5 and 47.5 on the left. Their lower corners sit on the wall's bottom edge, where y is
// x on the right and 220 - x on the left.
TEST_F(MazeViewTest, ADoorInASideWallStandsOnTheFloor) {
    SetSquare(5, 4, MazePlanes::kEast | MazePlanes::kWest, MazePlanes::kEast | MazePlanes::kWest);

    EXPECT_EQ(Drawn(), (Calls{kBackground, kAheadRightCover, Outline(kAheadRight),
                              Outline({{157.5, 90}, {172.5, 75}, {172.5, 172.5}, {157.5, 157.5}}),
                              kAheadLeftCover, Outline(kAheadLeft),
                              Outline({{62.5, 90}, {47.5, 75}, {47.5, 172.5}, {62.5, 157.5}})}));
}

TEST_F(MazeViewTest, TheSideOfASquareTowardsTheViewerIsNeverDrawn) {
    // The south side of (5, 4) is the boundary the party looks through, so neither its wall nor
    // its door is drawn.
    SetSquare(5, 4, MazePlanes::kSouth, MazePlanes::kSouth);

    EXPECT_EQ(Drawn(), Calls{kBackground});
}

TEST_F(MazeViewTest, ADarkSquareHidesTheCorridorBehindItWithoutAWhiteLine) {
    SetSquare(5, 2, MazePlanes::kNorth);
    SetSquare(5, 3, kAllSides, kAllSides);
    MakeDark(5, 3);
    const FillRectCall darkFront = Black(90, 90, 40, 40);
    const Points beyond{{100, 100}, {120, 100}, {120, 120}, {100, 120}};

    // The dark square (5, 3) is drawn after the wall at (5, 2) behind it, and only as black
    // covers, with no outlines and no doors. The loop below checks that every corner of the
    // farther outline lies inside the dark front's cover, so the black fill hides the whole line.
    EXPECT_EQ(Drawn(), (Calls{kBackground, Black(100, 100, 20, 20), Outline(beyond), darkFront,
                              Black(130, 70, 20, 80), Black(70, 70, 20, 80)}));
    for (PointF corner : beyond) {
        EXPECT_GE(corner.x, darkFront.rect.x);
        EXPECT_LE(corner.x, darkFront.rect.x + darkFront.rect.width);
        EXPECT_GE(corner.y, darkFront.rect.y);
        EXPECT_LE(corner.y, darkFront.rect.y + darkFront.rect.height);
    }
}

class MazeViewStyleTest : public MazeViewTest, public ::testing::WithParamInterface<ViewStyle> {};

TEST_P(MazeViewStyleTest, ADarkSquaresWallsAreOnlyBlackedOut) {
    SetSquare(5, 3, kAllSides, kAllSides);
    MakeDark(5, 3);

    // In both styles a dark square draws its front, right and left covers and nothing else, even
    // though it has doors on every side.
    EXPECT_EQ(Drawn(GetParam()), (Calls{kBackground, Black(90, 90, 40, 40), Black(130, 70, 20, 80),
                                        Black(70, 70, 20, 80)}));
}

TEST_P(MazeViewStyleTest, StandingInTheDarkShowsOnlyTheMessage) {
    SetSquare(5, 5, MazePlanes::kEast | MazePlanes::kWest);
    SetSquare(5, 4, kAllSides);
    // The party's own square is dark, so its side walls and the wall one ahead are all skipped;
    // only the background and one line of text remain.
    MakeDark(5, 5);

    const Calls calls = Drawn(GetParam());

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], CanvasCall(kBackground));
    const auto* text = std::get_if<TextCall>(&calls[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "≪まっくらやみだ≫");
    EXPECT_EQ(text->colour, kWhite);
    // The recording canvas makes each character, and the line, as large as the point size.
    const double size = text->font.pointSize;
    EXPECT_GT(size, 0);
    // Nine characters, each size wide and centred on x 110, start at 110 - 9 * size / 2. The top
    // of the text sits 2 * size above the view's centre.
    EXPECT_EQ(text->topLeft, (PointF{110 - 9 * size / 2, 110 - 2 * size}));
}

INSTANTIATE_TEST_SUITE_P(Styles, MazeViewStyleTest,
                         ::testing::Values(ViewStyle::kWireFrame, ViewStyle::kSolidFaces));

// Taken modulo 20, x 25 and y -15 both become 5, and facing 4 becomes north. So the wall at (5, 4)
// is the front one ahead.
TEST_F(MazeViewTest, BadPositionAndFloorAreReadAroundTheFloor) {
    game.maze.currentFloor = 99;
    game.maze.x = 25;
    game.maze.y = -15;
    game.maze.facing = 4;
    SetSquare(5, 4, MazePlanes::kNorth);

    EXPECT_EQ(Drawn(), (Calls{kBackground, kAheadFrontCover, Outline(kAheadFront)}));
}

TEST_F(MazeViewTest, SolidWallsAreLighterTheNearerTheyAre) {
    // Rows 2 to 5 walled on both sides give eight side faces, right before left at each depth,
    // from three ahead to the party's own square.
    for (int y = 2; y <= 5; ++y)
        SetSquare(5, y, MazePlanes::kEast | MazePlanes::kWest);

    const std::vector<PolygonCall> faces = [&] {
        RecordingCanvas canvas;
        DrawMazeView(game, canvas, ViewStyle::kSolidFaces);
        return canvas.CallsOf<PolygonCall>();
    }();

    // The grey rises by 0x222222 for each square nearer: 0x111111 three ahead up to 0x777777
    // beside the party.
    ASSERT_EQ(faces.size(), 8u);
    EXPECT_EQ(faces.front(), Face({{120, 100}, {130, 90}, {130, 130}, {120, 120}}, 0x111111));
    EXPECT_EQ(faces[2].fill, 0x333333);
    EXPECT_EQ(faces[4], Face(kAheadRight, 0x555555));
    EXPECT_EQ(faces[6], Face({{180, 40}, {220, 0}, {220, 220}, {180, 180}}, 0x777777));
    EXPECT_EQ(faces.back(), Face({{40, 40}, {0, 0}, {0, 220}, {40, 180}}, 0x777777));
}

TEST_F(MazeViewTest, ASolidDoorOneAheadIsBlackInsideAMiddleGreyWall) {
    SetSquare(5, 4, MazePlanes::kNorth, MazePlanes::kNorth);

    // In solid style the door is filled black over its wall instead of outlined, with the same
    // corners as the wire-frame door one ahead.
    EXPECT_EQ(Drawn(ViewStyle::kSolidFaces),
              (Calls{kBackground, kAheadFrontCover, Face(kAheadFront, 0x555555),
                     Face({{90, 90}, {130, 90}, {130, 150}, {90, 150}}, kBlack)}));
}

TEST_F(MazeViewTest, SolidFacesMeetOnWholeUnitsWithHalvesToEven) {
    SetSquare(5, 4, MazePlanes::kEast | MazePlanes::kWest, MazePlanes::kEast | MazePlanes::kWest);

    // The side doors' corners lie on half units: 157.5 and 47.5 go up, 172.5 and 62.5 down.
    EXPECT_EQ(Drawn(ViewStyle::kSolidFaces),
              (Calls{kBackground, kAheadRightCover, Face(kAheadRight, 0x555555),
                     Face({{158, 90}, {172, 75}, {172, 172}, {158, 158}}, kBlack), kAheadLeftCover,
                     Face(kAheadLeft, 0x555555),
                     Face({{62, 90}, {48, 75}, {48, 172}, {62, 158}}, kBlack)}));
}

}  // namespace
}  // namespace zem
