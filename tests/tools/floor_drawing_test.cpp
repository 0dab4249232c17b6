#include "data/floor_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zem {
namespace {

using ::testing::HasSubstr;

// A floor drawing with every side open and no marks, which a test then draws on.
class Sketch {
  public:
    Sketch() {
        for (int k = 0; k <= 20; ++k) {
            std::string sides = "+";
            for (int x = 0; x < 20; ++x)
                sides += "  +";
            lines_.push_back(sides);
            if (k < 20)
                lines_.push_back(std::string(61, ' '));
        }
    }

    // The side north of square (x, k); k = 20 is south of row 19.
    Sketch& Horizontal(int x, int k, const char* side) {
        lines_[2 * k].replace(3 * x + 1, 2, side);
        return *this;
    }
    // The side west of square (i, y); i = 20 is east of column 19.
    Sketch& Vertical(int i, int y, char side) {
        lines_[2 * y + 1][3 * i] = side;
        return *this;
    }
    Sketch& Marks(int x, int y, const char* marks) {
        lines_[2 * y + 1].replace(3 * x + 1, 2, marks);
        return *this;
    }
    std::vector<std::string>& Lines() { return lines_; }

    std::string Text(const std::string& header = "", const char* lineEnd = "\n") const {
        std::string text = header;
        for (const std::string& line : lines_)
            text += line + lineEnd;
        return text;
    }

  private:
    std::vector<std::string> lines_;
};

// The square (3, 7) of floor 5 has a wall to the north, a door to the east, a hidden door to the
// south, an open west side, and is dark and out of teleport reach. Its transposed twin (7, 3) is
// blank, so reading a plane in the wrong index order finds 0 instead of the expected bits.
Sketch AsymmetricSquare() {
    Sketch sketch;
    sketch.Horizontal(3, 7, "--").Vertical(4, 7, 'D').Horizontal(3, 8, "HH").Marks(3, 7, "dt");
    return sketch;
}

constexpr int kFloor = 5;
int WallAt(int x, int y) {
    return kFloor + 22 * y + 440 * x;
}
int AttributeAt(int x, int y) {
    return kFloor + 22 * x + 440 * y;
}

TEST(FloorDrawing, SidesAndMarksLandInThePlanesAtTheirIndexes) {
    MazePlanes planes;
    ASSERT_TRUE(ReadFloorDrawing(AsymmetricSquare().Text(), kFloor, planes).empty());

    struct Expected {
        int x, y;
        int walls, doors;
    };
    const Expected squares[] = {
        {3, 7, 1 | 2, 2 | 4},  // north wall, east door (wall and door), south hidden door
        {3, 6, 4, 0},          // its northern neighbour sees the wall to its south
        {4, 7, 8, 8},          // its eastern neighbour sees the door to its west
        {3, 8, 0, 1},          // its southern neighbour sees the hidden door to its north
        {2, 7, 0, 0},          // the open west side
        {7, 3, 0, 0},          // the transposed twin
    };
    for (const Expected& square : squares) {
        SCOPED_TRACE("square (" + std::to_string(square.x) + ", " + std::to_string(square.y) + ")");
        EXPECT_EQ(planes.walls[WallAt(square.x, square.y)], square.walls);
        EXPECT_EQ(planes.doors[WallAt(square.x, square.y)], square.doors);
    }
    EXPECT_EQ(planes.attributes[AttributeAt(3, 7)], MazePlanes::kDark | MazePlanes::kNoTeleport);
    EXPECT_EQ(planes.attributes[AttributeAt(7, 3)], 0);
}

TEST(FloorDrawing, MarksAreReadOneByOne) {
    struct Case {
        const char* marks;
        std::int16_t attributes;
    };
    const Case cases[] = {{"d ", MazePlanes::kDark},
                          {" t", MazePlanes::kNoTeleport},
                          {"td", MazePlanes::kDark | MazePlanes::kNoTeleport},
                          {"..", 0}};
    for (const Case& c : cases) {
        Sketch sketch;
        sketch.Marks(11, 2, c.marks);
        MazePlanes planes;
        ASSERT_TRUE(ReadFloorDrawing(sketch.Text(), 1, planes).empty()) << c.marks;
        EXPECT_EQ(planes.Attribute(1, 11, 2), c.attributes) << c.marks;
    }
}

TEST(FloorDrawing, TheEdgesWrapAroundOntoOneSide) {
    Sketch sketch;
    sketch.Horizontal(2, 0, "--").Horizontal(2, 20, "--").Vertical(0, 4, 'D').Vertical(20, 4, 'D');
    MazePlanes planes;
    ASSERT_TRUE(ReadFloorDrawing(sketch.Text(), kFloor, planes).empty());
    EXPECT_EQ(planes.walls[WallAt(2, 0)], MazePlanes::kNorth);
    EXPECT_EQ(planes.walls[WallAt(2, 19)], MazePlanes::kSouth);
    EXPECT_EQ(planes.doors[WallAt(0, 4)], MazePlanes::kWest);
    EXPECT_EQ(planes.doors[WallAt(19, 4)], MazePlanes::kEast);
}

TEST(FloorDrawing, CommentsLineEndsAndTrailingSpacesDoNotMatter) {
    MazePlanes plain;
    ASSERT_TRUE(ReadFloorDrawing(AsymmetricSquare().Text(), kFloor, plain).empty());

    Sketch trimmed = AsymmetricSquare();
    for (std::string& line : trimmed.Lines())
        line.erase(line.find_last_not_of(' ') + 1);
    MazePlanes planes;
    const auto errors =
        ReadFloorDrawing(trimmed.Text("\n# floor five\n\n", "\r\n"), kFloor, planes);
    ASSERT_TRUE(errors.empty()) << errors.front().text;
    EXPECT_EQ(planes.walls, plain.walls);
    EXPECT_EQ(planes.doors, plain.doors);
    EXPECT_EQ(planes.attributes, plain.attributes);
}

TEST(FloorDrawing, FaultsAreReportedWithTheirLineAndNothingIsWritten) {
    struct Case {
        const char* name;
        void (*spoil)(Sketch&);
        int line;  // in a file with a two-line comment header
        const char* text;
    };
    const Case cases[] = {
        {"missing post", [](Sketch& s) { s.Lines()[4][9] = '-'; }, 7, "post"},
        {"mixed side", [](Sketch& s) { s.Horizontal(5, 3, "-D"); }, 9, "between posts"},
        {"unknown side", [](Sketch& s) { s.Vertical(6, 0, 'X'); }, 4, "is no side"},
        {"unknown mark", [](Sketch& s) { s.Marks(0, 19, "q "); }, 42, "is no square mark"},
        {"long line", [](Sketch& s) { s.Lines()[10] += "  ++"; }, 13, "longer"},
        {"top and bottom differ", [](Sketch& s) { s.Horizontal(8, 0, "--"); }, 43,
         "last side line"},
        {"left and right differ", [](Sketch& s) { s.Vertical(20, 3, 'H'); }, 10,
         "last side of the row"},
        {"missing line", [](Sketch& s) { s.Lines().erase(s.Lines().begin() + 10); }, 42,
         "has 40 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sketch sketch;
        c.spoil(sketch);
        MazePlanes planes;
        planes.walls.fill(99);
        const auto errors = ReadFloorDrawing(sketch.Text("# two lines\n# of comment\n"), 3, planes);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].line, c.line);
        EXPECT_THAT(errors[0].text, HasSubstr(c.text));
        EXPECT_EQ(planes.Wall(3, 0, 0), 99);
    }
}

TEST(FloorDrawing, RefusesFloorsOutsideTheMaze) {
    MazePlanes planes;
    for (const int floor : {-1, 22}) {
        const auto errors = ReadFloorDrawing(Sketch().Text(), floor, planes);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].text, HasSubstr("outside 0..21"));
    }
}

}  // namespace
}  // namespace zem
