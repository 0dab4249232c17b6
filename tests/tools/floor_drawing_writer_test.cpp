#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/floor_drawing.h"

namespace zem {
namespace {

constexpr int kFloor = 6;

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The drawing as the writer draws it: no comments, no trailing spaces.
std::string WithoutCommentsAndTrailingSpaces(const std::string& drawing) {
    std::istringstream lines(drawing);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#'))
            continue;
        line.erase(line.find_last_not_of(' ') + 1);
        result += line + "\n";
    }
    return result;
}

void SetWalls(MazePlanes& planes, int x, int y, int walls, int doors = 0) {
    planes.walls[MazePlanes::WallIndex(kFloor, x, y)] = static_cast<std::int16_t>(walls);
    planes.doors[MazePlanes::WallIndex(kFloor, x, y)] = static_cast<std::int16_t>(doors);
}

TEST(FloorDrawingWriter, ADrawnFloorIsDrawnAgainAsItWasDrawn) {
    const std::string drawing = FileText(std::string(ZEM_CONTENT_DIR) + "/floors/floor01.txt");
    MazePlanes planes;
    ASSERT_TRUE(ReadFloorDrawing(drawing, 1, planes).empty());

    EXPECT_EQ(WriteFloorDrawing(planes, 1), WithoutCommentsAndTrailingSpaces(drawing));
    EXPECT_TRUE(DifferingSquares(planes, DrawnPlanes(planes, 1), 1).empty());
}

TEST(FloorDrawingWriter, EverySideKindAndMarkComesBackFromTheDrawing) {
    MazePlanes planes;
    // Square (3, 7): a wall north, a door east, a hidden door south; dark and out of teleport
    // reach. Each neighbour holds the shared side as well.
    SetWalls(planes, 3, 7, MazePlanes::kNorth | MazePlanes::kEast,
             MazePlanes::kEast | MazePlanes::kSouth);
    SetWalls(planes, 3, 6, MazePlanes::kSouth);
    SetWalls(planes, 4, 7, MazePlanes::kWest, MazePlanes::kWest);
    SetWalls(planes, 3, 8, 0, MazePlanes::kNorth);
    planes.attributes[MazePlanes::AttributeIndex(kFloor, 3, 7)] = 3;
    planes.attributes[MazePlanes::AttributeIndex(kFloor, 5, 7)] = MazePlanes::kNoTeleport;
    // The wrapped corner: the west side of x 0 is the east side of x 19.
    SetWalls(planes, 0, 19, MazePlanes::kWest | MazePlanes::kSouth);
    SetWalls(planes, 19, 19, MazePlanes::kEast);
    SetWalls(planes, 0, 0, MazePlanes::kNorth);

    const std::string drawing = WriteFloorDrawing(planes, kFloor);
    MazePlanes read;
    ASSERT_TRUE(ReadFloorDrawing(drawing, kFloor, read).empty()) << drawing;
    EXPECT_TRUE(DifferingSquares(planes, read, kFloor).empty()) << drawing;
    EXPECT_NE(drawing.find(" dtD   tt"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("+HH+"), std::string::npos) << drawing;
}

TEST(FloorDrawingWriter, WhatNoDrawingShowsIsToldSquareBySquare) {
    struct Case {
        const char* name;
        int walls;
        int doors;
        int attributes;
        std::vector<SquarePosition> undrawn;
    };
    // Square (10, 10) alone holds these values; its neighbours hold nothing.
    const Case cases[] = {
        // The wall is drawn, so the neighbour east of it, which has no wall there, differs.
        {"wall seen from one side", MazePlanes::kEast, 0, 0, {{11, 10}}},
        {"bits beyond the sides", 16, 0, 0, {{10, 10}}},
        {"door bits beyond the sides", 0, 32, 0, {{10, 10}}},
        {"attribute beyond dark and no teleport", 0, 0, 4, {{10, 10}}},
        {"plain dark square", 0, 0, MazePlanes::kDark, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MazePlanes planes;
        SetWalls(planes, 10, 10, c.walls, c.doors);
        planes.attributes[MazePlanes::AttributeIndex(kFloor, 10, 10)] =
            static_cast<std::int16_t>(c.attributes);
        EXPECT_EQ(DifferingSquares(planes, DrawnPlanes(planes, kFloor), kFloor), c.undrawn);
    }
}

}  // namespace
}  // namespace zem
