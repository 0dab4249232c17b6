/*
 * Turns one floor of the maze planes into a text drawing and back. Reading splits the text into
 * lines, drops comments and surrounding blank lines, requires 41 of them, and parses side lines
 * and square lines into a Drawing, collecting each fault with its line number; only an error-free,
 * correctly wrapped drawing is written into the planes. Writing walks the same grid and derives
 * each side from the bits of both squares that share it. DrawnPlanes with DifferingSquares shows
 * which squares a write-then-read round trip changes.
 */
#include "data/floor_drawing.h"

#include <array>
#include <optional>

namespace zem {
namespace {

constexpr int kSide = MazePlanes::kSide;
// Each square takes three columns: its post or west side mark, then two side or square marks. The
// closing post or east side adds one column, so 20 squares give 61 columns and 41 lines.
constexpr int kCellWidth = 3;
constexpr std::size_t kLineWidth = kSide * kCellWidth + 1;
constexpr std::size_t kLineCount = 2 * kSide + 1;

enum class Side { kOpen, kWall, kDoor, kHiddenDoor };

// A door sets both the wall and the door bit, a hidden door only the door bit; SideOf maps the bit
// pair back to a Side.
std::int16_t WallBit(Side side, std::int16_t bit) {
    return side == Side::kWall || side == Side::kDoor ? bit : 0;
}
std::int16_t DoorBit(Side side, std::int16_t bit) {
    return side == Side::kDoor || side == Side::kHiddenDoor ? bit : 0;
}

// A side as drawn: blank open, `wall` ('-' between posts, '|' between squares), 'D' door,
// 'H' hidden door.
std::optional<Side> SideFromMark(char mark, char wall) {
    if (mark == wall)
        return Side::kWall;
    switch (mark) {
        case ' ':
            return Side::kOpen;
        case 'D':
            return Side::kDoor;
        case 'H':
            return Side::kHiddenDoor;
        default:
            return std::nullopt;
    }
}

// SquareLine ORs both marks of a square together, so "dt" gives dark and no teleport, while ' '
// and '.' add nothing.
std::optional<std::int16_t> SquareMark(char mark) {
    switch (mark) {
        case ' ':
        case '.':
            return std::int16_t{0};
        case 'd':
            return MazePlanes::kDark;
        case 't':
            return MazePlanes::kNoTeleport;
        default:
            return std::nullopt;
    }
}

struct DrawingLine {
    int number = 0;  // in the file, from 1
    std::string text;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string Shown(char c) {
    return static_cast<unsigned char>(c) < 0x80 ? "'" + std::string(1, c) + "'"
                                                : "a character that is not ASCII";
}

// The lines of the drawing without comments and without the blank lines around it.
std::vector<DrawingLine> DrawingLines(std::string_view drawing) {
    std::vector<DrawingLine> lines;
    int number = 0;
    while (!drawing.empty()) {
        const std::size_t end = drawing.find('\n');
        std::string_view text = drawing.substr(0, end);
        // The last line may lack a newline; find then gives npos, which keeps the whole rest and
        // empties the input.
        drawing = end == std::string_view::npos ? std::string_view{} : drawing.substr(end + 1);
        // Dropped lines are counted too, so errors name the line as it stands in the file.
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        // Comment lines may stand anywhere. Blank lines are dropped only before the first kept
        // line here and after the last one below, so a blank line inside the drawing still counts
        // as a line.
        if (!text.starts_with('#') && !(lines.empty() && IsBlank(text)))
            lines.push_back({number, std::string(text)});
    }
    while (!lines.empty() && IsBlank(lines.back().text))
        lines.pop_back();
    return lines;
}

// Both wrap edges are stored, side row 20 and side column 20 apart from row 0 and column 0, so
// that CheckWrappedSides can compare them.
struct Drawing {
    // horizontal[k][x]: the side north of square (x, k); k = 20 is south of row 19.
    std::array<std::array<Side, kSide>, kSide + 1> horizontal{};
    // vertical[y][i]: the side west of square (i, y); i = 20 is east of column 19.
    std::array<std::array<Side, kSide + 1>, kSide> vertical{};
    std::array<std::array<std::int16_t, kSide>, kSide> attributes{};
};

class DrawingReader {
  public:
    explicit DrawingReader(std::vector<DrawingError>& errors) : errors_(errors) {}

    // All 21 posts are checked first, then each pair of side marks. The first fault ends the line
    // with one error and leaves its remaining sides unread, which is why the later steps run only
    // when there are no errors.
    void SideLine(const DrawingLine& line, std::array<Side, kSide>& sides) {
        const std::string text = Padded(line);
        for (int post = 0; post <= kSide; ++post) {
            if (text[post * kCellWidth] != '+')
                return Error(line, post * kCellWidth, "a \"+\" post belongs here");
        }
        for (int x = 0; x < kSide; ++x) {
            const char first = text[x * kCellWidth + 1];
            const char second = text[x * kCellWidth + 2];
            const auto side = SideFromMark(first, '-');
            // first != second rejects mixed pairs such as "-D"; because the wall mark here is '-',
            // a '|' on a side line is rejected as well.
            if (!side || first != second) {
                return Error(line, x * kCellWidth + 1,
                             "a side between posts is \"  \", \"--\", \"DD\" or \"HH\"");
            }
            sides[x] = *side;
        }
    }

    // Side marks sit at columns 0, 3, …, 60; the marks of square x sit at columns 3x + 1 and 3x +
    // 2.
    void SquareLine(const DrawingLine& line, std::array<Side, kSide + 1>& sides,
                    std::array<std::int16_t, kSide>& attributes) {
        const std::string text = Padded(line);
        for (int i = 0; i <= kSide; ++i) {
            const auto side = SideFromMark(text[i * kCellWidth], '|');
            if (!side) {
                return Error(line, i * kCellWidth,
                             Shown(text[i * kCellWidth]) +
                                 " is no side; a side is \" \", \"|\", \"D\" or \"H\"");
            }
            sides[i] = *side;
        }
        for (int x = 0; x < kSide; ++x) {
            for (int column = x * kCellWidth + 1; column <= x * kCellWidth + 2; ++column) {
                const auto mark = SquareMark(text[column]);
                if (!mark) {
                    return Error(line, column,
                                 Shown(text[column]) +
                                     " is no square mark; a mark is \" \", \".\", \"d\" (dark) or "
                                     "\"t\" (no teleport)");
                }
                attributes[x] |= *mark;
            }
        }
    }

    void Error(const DrawingLine& line, int column, const std::string& text) {
        errors_.push_back({line.number, "column " + std::to_string(column + 1) + ": " + text});
    }

  private:
    // An overlong line is reported but still read: the text is cut or padded with spaces to 61
    // columns, so every index used afterwards exists. Trailing blank columns are allowed.
    std::string Padded(const DrawingLine& line) {
        std::string text = line.text;
        if (text.size() > kLineWidth && !IsBlank(std::string_view(text).substr(kLineWidth))) {
            Error(line, static_cast<int>(kLineWidth),
                  "the line is longer than the " + std::to_string(kLineWidth) +
                      " columns of a floor");
        }
        text.resize(kLineWidth, ' ');
        return text;
    }

    std::vector<DrawingError>& errors_;
};

// The wrapped sides: the last side line and column repeat the first ones.
void CheckWrappedSides(const Drawing& drawing, const std::vector<DrawingLine>& lines,
                       std::vector<DrawingError>& errors) {
    if (drawing.horizontal[0] != drawing.horizontal[kSide]) {
        errors.push_back({lines.back().number,
                          "the last side line differs from the first; the maze wraps around, so "
                          "both are the sides north of row 0"});
    }
    for (int y = 0; y < kSide; ++y) {
        if (drawing.vertical[y][0] != drawing.vertical[y][kSide]) {
            // lines[2y + 1] is the square line of row y, whose first and last side marks are the
            // two sides being compared.
            errors.push_back({lines[2 * y + 1].number,
                              "the last side of the row differs from the first; the maze wraps "
                              "around, so both are the side west of x = 0"});
        }
    }
}

// Each side is written into both squares that share it. For example, "--" below row 3 at x = 5
// sets kSouth on (5, 3) and kNorth on (5, 4); the wrap edges, made equal by CheckWrappedSides,
// give row 19 and column 19 their south and east sides.
void WritePlanes(const Drawing& drawing, int floor, MazePlanes& planes) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Side north = drawing.horizontal[y][x];
            const Side south = drawing.horizontal[y + 1][x];
            const Side west = drawing.vertical[y][x];
            const Side east = drawing.vertical[y][x + 1];
            const int wallIndex = MazePlanes::WallIndex(floor, x, y);
            planes.walls[wallIndex] = static_cast<std::int16_t>(
                WallBit(north, MazePlanes::kNorth) | WallBit(east, MazePlanes::kEast) |
                WallBit(south, MazePlanes::kSouth) | WallBit(west, MazePlanes::kWest));
            planes.doors[wallIndex] = static_cast<std::int16_t>(
                DoorBit(north, MazePlanes::kNorth) | DoorBit(east, MazePlanes::kEast) |
                DoorBit(south, MazePlanes::kSouth) | DoorBit(west, MazePlanes::kWest));
            planes.attributes[MazePlanes::AttributeIndex(floor, x, y)] = drawing.attributes[y][x];
        }
    }
}

Side SideOf(std::int16_t walls, std::int16_t doors, std::int16_t bit) {
    const bool wall = (walls & bit) != 0;
    if ((doors & bit) != 0)
        return wall ? Side::kDoor : Side::kHiddenDoor;
    return wall ? Side::kWall : Side::kOpen;
}

// The side shared by two squares: the north or west one holds it as `first`, the other as `second`.
Side SharedSide(Side first, Side second) {
    // When the two squares disagree, the north or west one wins unless it is open. For example, a
    // wall seen from one side and open from the other draws as a wall; reading the drawing back
    // puts the wall on both squares, so DifferingSquares reports the square that was open.
    return first == Side::kOpen ? second : first;
}

char SideMark(Side side, char wall) {
    switch (side) {
        case Side::kWall:
            return wall;
        case Side::kDoor:
            return 'D';
        case Side::kHiddenDoor:
            return 'H';
        case Side::kOpen:
            break;
    }
    return ' ';
}

// Only the dark and no-teleport bits are drawn; any other attribute bit is absent from the drawing
// and lost when it is read back.
std::string SquareMarks(std::int16_t attributes) {
    const bool dark = (attributes & MazePlanes::kDark) != 0;
    const bool noTeleport = (attributes & MazePlanes::kNoTeleport) != 0;
    if (dark && noTeleport)
        return "dt";
    return dark ? "dd" : noTeleport ? "tt" : "  ";
}

class DrawingWriter {
  public:
    DrawingWriter(const MazePlanes& planes, int floor) : planes_(planes), floor_(floor) {}

    // The side north of row k (k = 20: south of row 19, the same side by wrapping around).
    Side Horizontal(int x, int k) const {
        // (k + 19) % 20 is the row above, wrapping around. k = 0 pairs row 19's south with row 0's
        // north, and k = 20 gives the same pair, so the last side line repeats the first.
        const int north = (k + kSide - 1) % kSide;
        return SharedSide(Of(x, north, MazePlanes::kSouth), Of(x, k % kSide, MazePlanes::kNorth));
    }
    // The side west of column i (i = 20: east of column 19).
    Side Vertical(int i, int y) const {
        const int west = (i + kSide - 1) % kSide;
        return SharedSide(Of(west, y, MazePlanes::kEast), Of(i % kSide, y, MazePlanes::kWest));
    }
    std::int16_t Attributes(int x, int y) const { return planes_.Attribute(floor_, x, y); }

  private:
    Side Of(int x, int y, std::int16_t bit) const {
        return SideOf(planes_.Wall(floor_, x, y), planes_.Door(floor_, x, y), bit);
    }

    const MazePlanes& planes_;
    int floor_;
};

void AppendLine(std::string line, std::string& drawing) {
    // On a line of only spaces, find_last_not_of gives npos and npos + 1 wraps to 0, which empties
    // the line; the reader pads trimmed lines back to full width.
    line.erase(line.find_last_not_of(' ') + 1);
    drawing += line + '\n';
}

}  // namespace

std::string WriteFloorDrawing(const MazePlanes& planes, int floor) {
    const DrawingWriter writer(planes, floor);
    std::string drawing;
    // Side line k comes before square line k, and the loop stops after the 21st side line, which
    // gives 41 lines.
    for (int k = 0; k <= kSide; ++k) {
        std::string sides = "+";
        for (int x = 0; x < kSide; ++x)
            sides += std::string(2, SideMark(writer.Horizontal(x, k), '-')) + "+";
        AppendLine(sides, drawing);
        if (k == kSide)
            break;
        std::string squares;
        for (int x = 0; x < kSide; ++x)
            squares += SideMark(writer.Vertical(x, k), '|') + SquareMarks(writer.Attributes(x, k));
        squares += SideMark(writer.Vertical(kSide, k), '|');
        AppendLine(squares, drawing);
    }
    return drawing;
}

// These are the planes as the drawing of `floor` would restore them. Only that floor is filled;
// every other floor keeps what a default MazePlanes holds.
MazePlanes DrawnPlanes(const MazePlanes& planes, int floor) {
    MazePlanes drawn;
    ReadFloorDrawing(WriteFloorDrawing(planes, floor), floor, drawn);
    return drawn;
}

std::vector<SquarePosition> DifferingSquares(const MazePlanes& a, const MazePlanes& b, int floor) {
    std::vector<SquarePosition> squares;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (a.Wall(floor, x, y) != b.Wall(floor, x, y) ||
                a.Door(floor, x, y) != b.Door(floor, x, y) ||
                a.Attribute(floor, x, y) != b.Attribute(floor, x, y)) {
                squares.push_back({x, y});
            }
        }
    }
    return squares;
}

std::vector<DrawingError> ReadFloorDrawing(std::string_view text, int floor, MazePlanes& planes) {
    std::vector<DrawingError> errors;
    if (!MazePlanes::Contains(floor, 0, 0)) {
        errors.push_back({0, "floor " + std::to_string(floor) + " is outside 0..21"});
        return errors;
    }
    const std::vector<DrawingLine> lines = DrawingLines(text);
    if (lines.size() != kLineCount) {
        errors.push_back({lines.empty() ? 0 : lines.back().number,
                          "the drawing has " + std::to_string(lines.size()) +
                              " lines; a floor takes 41 (20 rows of squares between 21 side "
                              "lines)"});
        return errors;
    }
    Drawing drawing;
    DrawingReader reader(errors);
    // Every line is read even after a fault, so one pass reports the first error of each faulty
    // line.
    for (int k = 0; k <= kSide; ++k)
        reader.SideLine(lines[2 * k], drawing.horizontal[k]);
    for (int y = 0; y < kSide; ++y)
        reader.SquareLine(lines[2 * y + 1], drawing.vertical[y], drawing.attributes[y]);
    // The wrap check needs every side to have been read, and the planes change only when nothing
    // is wrong, so a faulty drawing leaves `planes` as it was.
    if (errors.empty())
        CheckWrappedSides(drawing, lines, errors);
    if (errors.empty())
        WritePlanes(drawing, floor, planes);
    return errors;
}

}  // namespace zem
