/*
 * Tests the ListEx menu widget and the pure selection-move function MoveSelection. Key, mouse and
 * row tests feed events or calls to a list built by MakeList and read back ListIndex, the rows,
 * and the order of signals recorded by SignalLog. Paint tests call Paint on a RecordingCanvas and
 * compare the recorded drawing calls (fills, outlines, text, lines, gradients and images) with
 * exact coordinates derived from a 16-pixel row pitch. Property tests check defaults, clamping,
 * and the colours that follow the palette until one is set. One test grabs the real widget to
 * confirm the Qt canvas draws the same result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_canvas.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/list_ex_keys.h"

namespace zem {
namespace {

using testing::FillRectCall;
using testing::GradientCall;
using testing::ImageCall;
using testing::LineCall;
using testing::RecordingCanvas;
using testing::RectCall;
using testing::RoundedRectCall;
using testing::TextCall;

// 12 points make 16 pixel rows; without a caption the first row starts at 2 (BorderWidth + 1), so
// a list 82 pixels high shows five rows and its page keys move four.
constexpr double kPoints = 12;
constexpr double kRow = 16;
constexpr int kWidth = 200;
constexpr int kFiveRowsHigh = 82;

// Distinct colours, so each recorded call shows which role it was drawn in.
constexpr Rgb kBack = 0x101018;
constexpr Rgb kFore = 0xE0E0E0;
constexpr Rgb kSelectBack = 0x3050A0;
constexpr Rgb kSelectFore = 0xFFFFFF;
constexpr Rgb kSelectBorder = 0xC0C0C0;

const FontSpec kFont{"IPAGothic", kPoints, false};
const FontSpec kBoldFont{"IPAGothic", kPoints, true};

// Ten rows. Each row's first character is an access key, and "I" appears twice, in rows 0 and 9.
const std::vector<std::string> kMenu = {"I)調べる", "S)呪文", "U)使う", "D)捨てる", "T)渡す",
                                        "E)装備",   "R)戻る", "1)一",   "2)二",     "I)二番目"};

// Builds an unshown list with fixed fonts, colours and size, so that every paint coordinate in
// these tests can be derived from kRow and kWidth. The selection font is the same face in bold.
std::unique_ptr<ListEx> MakeList(const std::vector<std::string>& texts,
                                 int height = kFiveRowsHigh) {
    auto list = std::make_unique<ListEx>();
    QFont font("IPAGothic");
    font.setPointSizeF(kPoints);
    list->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    list->SetSelectionFont(bold);
    list->SetBackColor(kBack);
    list->SetForeColor(kFore);
    list->SetSelectBackColor(kSelectBack);
    list->SetSelectForeColor(kSelectFore);
    list->SetSelectBorderColor(kSelectBorder);
    list->resize(kWidth, height);
    list->AddItems(texts);
    return list;
}

// Sends the focus event directly, so the list counts as focused without a window ever being shown
// or activated.
void GiveFocus(ListEx& list, bool focused) {
    QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(&list, &event);
}

// Every signal of a list as a line, in the order raised.
class SignalLog {
  public:
    // Each connection uses the list as its context object, so the lambdas are disconnected when
    // the list is destroyed. The log must not outlive its use, because the lambdas hold this.
    explicit SignalLog(ListEx& list) {
        QObject::connect(&list, &ListEx::Enter, &list, [this] { lines.push_back("Enter"); });
        QObject::connect(&list, &ListEx::Click, &list, [this] { lines.push_back("Click"); });
        QObject::connect(&list, &ListEx::DblClick, &list, [this] { lines.push_back("DblClick"); });
        QObject::connect(&list, &ListEx::KeyDown, &list,
                         [this](int key, Qt::KeyboardModifiers) { lines.push_back(KeyDown(key)); });
        QObject::connect(&list, &ListEx::KeyPress, &list, [this](int ascii) {
            lines.push_back("KeyPress " + std::to_string(ascii));
        });
        QObject::connect(&list, &ListEx::KeyUp, &list,
                         [this](int key, Qt::KeyboardModifiers) { lines.push_back(KeyUp(key)); });
        QObject::connect(&list, &ListEx::MouseDown, &list,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double y) {
                             // Only the button and the integer y are logged. Qt::LeftButton is 1,
                             // so a left press at y 40 logs "MouseDown 1 40".
                             lines.push_back("MouseDown " + std::to_string(button) + " " +
                                             std::to_string(static_cast<int>(y)));
                         });
        QObject::connect(&list, &ListEx::MouseUp, &list,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
                             lines.push_back("MouseUp " + std::to_string(button));
                         });
        QObject::connect(&list, &ListEx::ListIndexChanged, &list,
                         [this](int index) { lines.push_back("Index " + std::to_string(index)); });
    }

    // Shared with the expected lines, so the key codes are written the same way on both sides.
    static std::string KeyDown(int key) { return "KeyDown " + std::to_string(key); }
    static std::string KeyUp(int key) { return "KeyUp " + std::to_string(key); }

    std::vector<std::string> lines;
};

// --- Keys -------------------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    std::vector<std::string> texts;
    int height;
    bool loop;
    int start;
    Qt::Key key;
    int expected;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class ListExKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Every navigation key, and every letter whether or not it matches, raises exactly one Click, and
// none of these keys raises Enter.
TEST_P(ListExKeyTest, MovesTheSelectionAndReportsAClick) {
    const KeyCase& c = GetParam();
    auto list = MakeList(c.texts, c.height);
    list->SetCursorLoop(c.loop);
    list->SetListIndex(c.start);
    SignalLog log(*list);
    QTest::keyClick(list.get(), c.key);
    EXPECT_EQ(list->ListIndex(), c.expected);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Click"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Enter"), 0);
}

// 2 + 3 × 16 = 50 pixels shows three rows, so a page is 3 − 1 = 2 rows.
constexpr int kThreeRowsHigh = 2 + 3 * 16;  // page keys move two
// With one visible row a page would be zero rows. The case below expects a move of 1 anyway.
constexpr int kOneRowHigh = 2 + 16;

INSTANTIATE_TEST_SUITE_P(
    Rules, ListExKeyTest,
    ::testing::Values(
        KeyCase{"UpMoves", kMenu, kFiveRowsHigh, false, 3, Qt::Key_Up, 2},
        KeyCase{"UpStopsAtTheTop", kMenu, kFiveRowsHigh, false, 0, Qt::Key_Up, 0},
        KeyCase{"UpWrapsToTheLast", kMenu, kFiveRowsHigh, true, 0, Qt::Key_Up, 9},
        KeyCase{"UpWithoutSelectionWrapsToTheLast", kMenu, kFiveRowsHigh, true, -1, Qt::Key_Up, 9},
        KeyCase{"DownMoves", kMenu, kFiveRowsHigh, false, 3, Qt::Key_Down, 4},
        KeyCase{"DownStopsAtTheBottom", kMenu, kFiveRowsHigh, false, 9, Qt::Key_Down, 9},
        KeyCase{"DownWrapsToTheFirst", kMenu, kFiveRowsHigh, true, 9, Qt::Key_Down, 0},
        KeyCase{"HomeGoesToTheFirst", kMenu, kFiveRowsHigh, false, 5, Qt::Key_Home, 0},
        KeyCase{"EndGoesToTheLast", kMenu, kFiveRowsHigh, false, 2, Qt::Key_End, 9},
        KeyCase{"PageUpMovesAScreenLessOne", kMenu, kFiveRowsHigh, false, 6, Qt::Key_PageUp, 2},
        KeyCase{"PageUpStopsAtTheFirst", kMenu, kFiveRowsHigh, false, 2, Qt::Key_PageUp, 0},
        KeyCase{"PageUpOnTheFirstStays", kMenu, kFiveRowsHigh, false, 0, Qt::Key_PageUp, 0},
        KeyCase{"PageUpOnTheFirstWraps", kMenu, kFiveRowsHigh, true, 0, Qt::Key_PageUp, 9},
        KeyCase{"PageDownMovesAScreenLessOne", kMenu, kFiveRowsHigh, false, 2, Qt::Key_PageDown, 6},
        KeyCase{"PageDownStopsAtTheLast", kMenu, kFiveRowsHigh, false, 7, Qt::Key_PageDown, 9},
        KeyCase{"PageDownOnTheLastStays", kMenu, kFiveRowsHigh, false, 9, Qt::Key_PageDown, 9},
        KeyCase{"PageDownOnTheLastWraps", kMenu, kFiveRowsHigh, true, 9, Qt::Key_PageDown, 0},
        KeyCase{"PageDownByThreeVisibleRows", kMenu, kThreeRowsHigh, false, 0, Qt::Key_PageDown, 2},
        KeyCase{"PageUpByThreeVisibleRows", kMenu, kThreeRowsHigh, false, 5, Qt::Key_PageUp, 3},
        KeyCase{"PageDownWithOneVisibleRowStillMoves", kMenu, kOneRowHigh, false, 0,
                Qt::Key_PageDown, 1},
        KeyCase{"PageDownInAShortListStopsAtTheLast",
                {"A", "B", "C"},
                kFiveRowsHigh,
                false,
                0,
                Qt::Key_PageDown,
                2},
        KeyCase{"AccessLetterSelects", kMenu, kFiveRowsHigh, false, 0, Qt::Key_S, 1},
        KeyCase{"AccessLetterTakesTheFirstMatch", kMenu, kFiveRowsHigh, false, 5, Qt::Key_I, 0},
        KeyCase{"AccessDigitSelects", kMenu, kFiveRowsHigh, false, 0, Qt::Key_2, 8},
        KeyCase{"UnmatchedLetterKeepsTheSelection", kMenu, kFiveRowsHigh, false, 3, Qt::Key_X, 3},
        KeyCase{"EmptyRowsHaveNoAccessKey", {"", "A)一"}, kFiveRowsHigh, false, -1, Qt::Key_A, 1},
        KeyCase{"FullWidthLettersAreNotAccessKeys",
                {"Ｒ）戻る", "R)戻る"},
                kFiveRowsHigh,
                false,
                1,
                Qt::Key_R,
                1},
        KeyCase{"DownInAnEmptyListSelectsNothing", {}, kFiveRowsHigh, true, -1, Qt::Key_Down, -1},
        KeyCase{"HomeInAnEmptyListSelectsNothing", {}, kFiveRowsHigh, false, -1, Qt::Key_Home, -1},
        KeyCase{"PageDownInAnEmptyListSelectsNothing",
                {},
                kFiveRowsHigh,
                true,
                -1,
                Qt::Key_PageDown,
                -1}),
    [](const auto& info) { return std::string(info.param.name); });

// MoveSelection is pure, so each move can be checked on a cursor value without a widget; all six
// moves return -1 for this cursor.
TEST(ListMoveTest, AnEmptyListKeepsNoSelectionWhateverTheMove) {
    for (ListMove move : {ListMove::kUp, ListMove::kDown, ListMove::kPageUp, ListMove::kPageDown,
                          ListMove::kHome, ListMove::kEnd}) {
        EXPECT_EQ(MoveSelection(move, ListCursor{-1, 0, 4, true}), -1)
            << "move " << static_cast<int>(move);
    }
}

// With access keys off, R leaves row 0 selected and raises no Index signal. The key still clicks
// and types 114, and Click comes before KeyPress.
TEST(ListExKeyTest, AccessLettersAreIgnoredWhenSwitchedOff) {
    auto list = MakeList(kMenu);
    list->SetAccessKeyOn(false);
    list->SetListIndex(0);
    SignalLog log(*list);
    QTest::keyClick(list.get(), Qt::Key_R);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{SignalLog::KeyDown(Qt::Key_R), "Click",
                                                   "KeyPress 114", SignalLog::KeyUp(Qt::Key_R)}));
}

// One signal case: two switches, a key, and the full log expected after pressing the key with row
// 0 selected.
struct SignalCase {
    const char* name;
    bool enterOn;
    bool accessKeyEnter;
    Qt::Key key;
    std::vector<std::string> expected;  // after pressing `key` with row 0 selected
    friend void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }
};

class ListExSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ListExSignalTest, RaisesTheEventsInOrder) {
    const SignalCase& c = GetParam();
    auto list = MakeList(kMenu);
    list->SetEnterOn(c.enterOn);
    list->SetAccessKeyEnter(c.accessKeyEnter);
    list->SetListIndex(0);
    SignalLog log(*list);
    QTest::keyClick(list.get(), c.key);
    EXPECT_EQ(log.lines, c.expected);
}

// Wraps the expected middle lines with the KeyDown and KeyUp lines that every press produces.
std::vector<std::string> Pressed(Qt::Key key, std::vector<std::string> between) {
    between.insert(between.begin(), SignalLog::KeyDown(key));
    between.push_back(SignalLog::KeyUp(key));
    return between;
}

// The order is always KeyDown, then any Index change, Enter and Click, then KeyPress, then KeyUp.
// Arrows type nothing, so they raise no KeyPress. Return and keypad Enter raise Enter and type 13,
// but Click only when EnterOn is set. With AccessKeyEnter, a matched letter also raises Enter even
// when its row is already selected; an unmatched X only clicks. Escape types 27 and Backspace
// types 8.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListExSignalTest,
    ::testing::Values(SignalCase{"DownMovesThenClicks", false, false, Qt::Key_Down,
                                 Pressed(Qt::Key_Down, {"Index 1", "Click"})},
                      SignalCase{"UpOnTheFirstRowStillClicks", false, false, Qt::Key_Up,
                                 Pressed(Qt::Key_Up, {"Click"})},
                      SignalCase{"EnterOnlyEnters", false, false, Qt::Key_Return,
                                 Pressed(Qt::Key_Return, {"Enter", "KeyPress 13"})},
                      SignalCase{"EnterOnAlsoClicks", true, false, Qt::Key_Return,
                                 Pressed(Qt::Key_Return, {"Enter", "Click", "KeyPress 13"})},
                      SignalCase{"KeypadEnterIsEnter", false, false, Qt::Key_Enter,
                                 Pressed(Qt::Key_Enter, {"Enter", "KeyPress 13"})},
                      SignalCase{"AccessKeySelectsAndClicks", false, false, Qt::Key_T,
                                 Pressed(Qt::Key_T, {"Index 4", "Click", "KeyPress 116"})},
                      SignalCase{"AccessKeyEnterConfirms", false, true, Qt::Key_T,
                                 Pressed(Qt::Key_T, {"Index 4", "Enter", "Click", "KeyPress 116"})},
                      SignalCase{"AccessKeyEnterOnTheSelectedRowConfirms", false, true, Qt::Key_I,
                                 Pressed(Qt::Key_I, {"Enter", "Click", "KeyPress 105"})},
                      SignalCase{"UnmatchedLetterOnlyClicks", false, true, Qt::Key_X,
                                 Pressed(Qt::Key_X, {"Click", "KeyPress 120"})},
                      SignalCase{"EscapeClicksAndTypesEscape", false, false, Qt::Key_Escape,
                                 Pressed(Qt::Key_Escape, {"Click", "KeyPress 27"})},
                      SignalCase{"BackspaceClicksAndTypesBackspace", false, false,
                                 Qt::Key_Backspace,
                                 Pressed(Qt::Key_Backspace, {"Click", "KeyPress 8"})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Rows -------------------------------------------------------------------------------------

TEST(ListExRowsTest, AddingRowsCountsThemWithZeroData) {
    // NewIndex is the index of the last row added, so after adding three rows it is 2. New rows
    // carry data 0, and adding rows selects nothing, which makes Text empty.
    auto list = MakeList({});
    list->AddItem("A)一");
    EXPECT_EQ(list->NewIndex(), 0);
    list->AddItems({"B)二", "C)三"});
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->NewIndex(), 2);
    EXPECT_EQ(list->List(1), "B)二");
    EXPECT_EQ(list->ItemData(2), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Text(), "");
    list->SetListIndex(2);
    EXPECT_EQ(list->Text(), "C)三");
}

// A removal case: the selection before and the row removed, then the selection, texts and data
// expected afterwards.
struct RemoveCase {
    const char* name;
    int selected;
    int removed;
    int expectedSelected;
    std::vector<std::string> expectedTexts;
    std::vector<int> expectedData;
    friend void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.name; }
};

class ListExRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

// Data 10 to 13 is tagged onto the rows so the test can see that each row's data moves with its
// text.
TEST_P(ListExRemoveTest, MovesLaterRowsUpWithTheirData) {
    const RemoveCase& c = GetParam();
    auto list = MakeList({"A", "B", "C", "D"});
    for (int row = 0; row < 4; ++row)
        list->SetItemData(row, 10 + row);
    list->SetListIndex(c.selected);
    list->RemoveItem(c.removed);
    EXPECT_EQ(list->ListIndex(), c.expectedSelected);
    std::vector<std::string> texts;
    std::vector<int> data;
    for (int row = 0; row < list->ListCount(); ++row) {
        texts.push_back(list->List(row));
        data.push_back(list->ItemData(row));
    }
    EXPECT_EQ(texts, c.expectedTexts);
    EXPECT_EQ(data, c.expectedData);
}

// The selection index is never shifted. Removing row 0 while 2 is selected leaves 2, which now
// points at D. When the old index no longer exists (3 in a list of three rows) the selection
// becomes -1. Indexes 4 and -1 are outside the rows and change nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListExRemoveTest,
    ::testing::Values(
        RemoveCase{"FirstWhileLastSelected", 3, 0, -1, {"B", "C", "D"}, {11, 12, 13}},
        RemoveCase{"LastWhileLastSelected", 3, 3, -1, {"A", "B", "C"}, {10, 11, 12}},
        RemoveCase{"EarlierRowKeepsTheIndex", 2, 0, 2, {"B", "C", "D"}, {11, 12, 13}},
        RemoveCase{"LaterRowKeepsTheIndex", 1, 3, 1, {"A", "B", "C"}, {10, 11, 12}},
        RemoveCase{"PastTheEndIsIgnored", 3, 4, 3, {"A", "B", "C", "D"}, {10, 11, 12, 13}},
        RemoveCase{"NegativeIsIgnored", 1, -1, 1, {"A", "B", "C", "D"}, {10, 11, 12, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

// Losing the selection through a removal raises exactly one ListIndexChanged, with -1.
TEST(ListExRowsTest, RemovingTheSelectedLastRowReportsNoSelection) {
    auto list = MakeList({"A", "B"});
    list->SetListIndex(1);
    SignalLog log(*list);
    list->RemoveItem(0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Index -1"});
}

// Writes and selections outside 0..ListCount − 1 change nothing: SetList(2) does not append, and
// SetListIndex(2) and SetListIndex(-2) keep row 1. Reads outside the rows return "" and 0.
TEST(ListExRowsTest, IndexesOutsideTheRowsAreIgnored) {
    auto list = MakeList({"A", "B"});
    list->SetListIndex(1);
    list->SetList(2, "X");
    list->SetList(-1, "X");
    list->SetItemData(5, 7);
    list->SetListIndex(2);
    list->SetListIndex(-2);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List(0), "A");
    EXPECT_EQ(list->List(1), "B");
    EXPECT_EQ(list->List(2), "");
    EXPECT_EQ(list->ItemData(-1), 0);
    EXPECT_EQ(list->ListIndex(), 1);
}

// Clear also drops the selection, and reports it with a single Index -1.
TEST(ListExRowsTest, ClearEmptiesTheListAndTheSelection) {
    auto list = MakeList({"A", "B"});
    list->SetListIndex(1);
    SignalLog log(*list);
    list->Clear();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Text(), "");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Index -1"});
}

// --- Properties -------------------------------------------------------------------------------

TEST(ListExPropertyTest, StartsFromTheDefaults) {
    // A plain ListEx shows the defaults without MakeList's settings. The selection font starts
    // equal to the widget font, and StrongFocus lets the list take focus from both Tab and clicks.
    ListEx list;
    EXPECT_EQ(list.SelectStyle(), 0);
    EXPECT_FALSE(list.CursorLoop());
    EXPECT_TRUE(list.AccessKeyOn());
    EXPECT_FALSE(list.AccessKeyEnter());
    EXPECT_FALSE(list.EnterOn());
    EXPECT_EQ(list.BorderStyle(), 0);
    EXPECT_EQ(list.BorderWidth(), 1);
    EXPECT_EQ(list.ListBorderWidth(), 1);
    EXPECT_EQ(list.ListHeight(), 0);
    EXPECT_EQ(list.Indent(), 2);
    EXPECT_EQ(list.Alignment(), 0);
    EXPECT_EQ(list.GradationColor(), 0u);
    EXPECT_EQ(list.GradationPoint(), 0);
    EXPECT_EQ(list.ShadowColor(), 0u);
    EXPECT_EQ(list.BackStyle(), 0);
    EXPECT_TRUE(list.Picture().isNull());
    EXPECT_FALSE(list.Tile());
    EXPECT_FALSE(list.Stretch());
    EXPECT_TRUE(list.Redraw());
    EXPECT_EQ(list.Caption(), "");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.SelectionFont(), list.font());
    EXPECT_EQ(list.focusPolicy(), Qt::StrongFocus);
}

// A colour case: pointers to one colour getter and setter, and the palette role that the colour
// follows.
struct PaletteCase {
    const char* name;
    Rgb (ListEx::*get)() const;
    void (ListEx::*set)(Rgb);
    QPalette::ColorRole role;
    friend void PrintTo(const PaletteCase& c, std::ostream* out) { *out << c.name; }
};

class ListExPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

// Until a colour is set, the getter reads the palette role, packed as 0xRRGGBB. Once set, the
// colour no longer follows palette changes. A value above 0xFFFFFF reads back as 0xFFFFFF.
TEST_P(ListExPaletteTest, FollowsThePaletteUntilAColourIsChosen) {
    const PaletteCase& c = GetParam();
    ListEx list;
    QPalette palette = list.palette();
    palette.setColor(c.role, QColor(0x12, 0x34, 0x56));
    list.setPalette(palette);
    EXPECT_EQ((list.*c.get)(), 0x123456u);
    (list.*c.set)(0xABCDEF);
    palette.setColor(c.role, QColor(0x65, 0x43, 0x21));
    list.setPalette(palette);
    EXPECT_EQ((list.*c.get)(), 0xABCDEFu);
    (list.*c.set)(0x80000005);
    EXPECT_EQ((list.*c.get)(), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ListExPaletteTest,
    ::testing::Values(
        PaletteCase{"BackColor", &ListEx::BackColor, &ListEx::SetBackColor, QPalette::Button},
        PaletteCase{"ForeColor", &ListEx::ForeColor, &ListEx::SetForeColor, QPalette::ButtonText},
        PaletteCase{"SelectBackColor", &ListEx::SelectBackColor, &ListEx::SetSelectBackColor,
                    QPalette::Highlight},
        PaletteCase{"SelectForeColor", &ListEx::SelectForeColor, &ListEx::SetSelectForeColor,
                    QPalette::HighlightedText},
        PaletteCase{"SelectBorderColor", &ListEx::SelectBorderColor, &ListEx::SetSelectBorderColor,
                    QPalette::WindowText}),
    [](const auto& info) { return std::string(info.param.name); });

// Captureless lambdas convert to these plain function pointers, so each case can name any setter
// and getter pair.
struct ClampCase {
    const char* name;
    void (*set)(ListEx&);
    int (*get)(const ListEx&);
    int expected;
    friend void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.name; }
};

class ListExClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ListExClampTest, KeepsPropertiesInRange) {
    ListEx list;
    GetParam().set(list);
    EXPECT_EQ(GetParam().get(list), GetParam().expected);
}

// Upper bounds shown here: SelectStyle 3, Alignment 2, BorderStyle 1, GradationPoint 100 and
// colours 0xFFFFFF. Widths and ListHeight stop at 0, and SelectStyle at 0 from below.
INSTANTIATE_TEST_SUITE_P(
    Properties, ListExClampTest,
    ::testing::Values(
        ClampCase{"SelectStyleHigh", [](ListEx& l) { l.SetSelectStyle(9); },
                  [](const ListEx& l) { return l.SelectStyle(); }, 3},
        ClampCase{"SelectStyleLow", [](ListEx& l) { l.SetSelectStyle(-4); },
                  [](const ListEx& l) { return l.SelectStyle(); }, 0},
        ClampCase{"AlignmentHigh", [](ListEx& l) { l.SetAlignment(5); },
                  [](const ListEx& l) { return l.Alignment(); }, 2},
        ClampCase{"BorderStyleHigh", [](ListEx& l) { l.SetBorderStyle(3); },
                  [](const ListEx& l) { return l.BorderStyle(); }, 1},
        ClampCase{"BorderWidthNegative", [](ListEx& l) { l.SetBorderWidth(-2); },
                  [](const ListEx& l) { return l.BorderWidth(); }, 0},
        ClampCase{"ListBorderWidthNegative", [](ListEx& l) { l.SetListBorderWidth(-1); },
                  [](const ListEx& l) { return l.ListBorderWidth(); }, 0},
        ClampCase{"GradationPointHigh", [](ListEx& l) { l.SetGradationPoint(150); },
                  [](const ListEx& l) { return l.GradationPoint(); }, 100},
        ClampCase{"ListHeightNegative", [](ListEx& l) { l.SetListHeight(-3.5); },
                  [](const ListEx& l) { return static_cast<int>(l.ListHeight()); }, 0},
        ClampCase{"GradationColorAboveWhite", [](ListEx& l) { l.SetGradationColor(0x8000000F); },
                  [](const ListEx& l) { return static_cast<int>(l.GradationColor()); }, 0xFFFFFF},
        ClampCase{"ShadowColorAboveWhite", [](ListEx& l) { l.SetShadowColor(0x1000000); },
                  [](const ListEx& l) { return static_cast<int>(l.ShadowColor()); }, 0xFFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Mouse ------------------------------------------------------------------------------------

struct MouseCase {
    const char* name;
    std::string caption;
    int selected;
    int y;
    int expected;
    friend void PrintTo(const MouseCase& c, std::ostream* out) { *out << c.name; }
};

class ListExMouseTest : public ::testing::TestWithParam<MouseCase> {};

// A press selects the row under the pointer before MouseDown is raised, so MouseDown is the last
// line logged.
TEST_P(ListExMouseTest, SelectsTheRowUnderThePointer) {
    const MouseCase& c = GetParam();
    auto list = MakeList(kMenu);
    list->SetCaption(c.caption);
    list->SetListIndex(c.selected);
    SignalLog log(*list);
    QTest::mousePress(list.get(), Qt::LeftButton, {}, QPoint(50, c.y));
    EXPECT_EQ(list->ListIndex(), c.expected);
    EXPECT_EQ(log.lines.back(), "MouseDown 1 " + std::to_string(c.y));
}

// Without a caption five rows fit (pitch 16); with one, four fit below the caption's pitch.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListExMouseTest,
    ::testing::Values(MouseCase{"TopRow", "", 3, 0, 0}, MouseCase{"EndOfTheTopRow", "", 3, 15, 0},
                      MouseCase{"SecondRow", "", 0, 16, 1}, MouseCase{"FifthRow", "", 0, 79, 4},
                      MouseCase{"BelowTheRows", "", 2, 80, 2},
                      MouseCase{"ScrolledTopRow", "", 7, 0, 3},
                      MouseCase{"ScrolledBottomRow", "", 7, 70, 7},
                      MouseCase{"OnTheCaption", "持ち物", 2, 10, 2},
                      MouseCase{"FirstRowUnderTheCaption", "持ち物", 2, 16, 0},
                      MouseCase{"SecondRowUnderTheCaption", "持ち物", 0, 35, 1},
                      MouseCase{"BelowTheRowsUnderTheCaption", "持ち物", 0, 80, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// y 40 is row 2. The selection changes on the press, ahead of MouseDown, and Click follows
// MouseUp.
TEST(ListExMouseTest, AClickRaisesDownUpAndClick) {
    auto list = MakeList(kMenu);
    list->SetListIndex(0);
    SignalLog log(*list);
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Index 2", "MouseDown 1 40", "MouseUp 1", "Click"}));
}

// A double-click event alone raises only DblClick and leaves the selection on row 0, although y 40
// is over row 2.
TEST(ListExMouseTest, TheSecondPressOfADoubleClickOnlyReportsIt) {
    auto list = MakeList(kMenu);
    list->SetListIndex(0);
    SignalLog log(*list);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(50, 40), QPointF(50, 40),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.get(), &doubleClick);
    EXPECT_EQ(log.lines, std::vector<std::string>{"DblClick"});
    EXPECT_EQ(list->ListIndex(), 0);
}

// --- Painting ---------------------------------------------------------------------------------

RecordingCanvas Painted(const ListEx& list) {
    // Paint is const and draws into the canvas given to it, so the recorded calls can be compared
    // without a window.
    RecordingCanvas canvas;
    list.Paint(canvas);
    return canvas;
}

// Keeps the text calls in drawing order: rows first, then any scroll marks or caption.
std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const TextCall& call : canvas.CallsOf<TextCall>())
        texts.push_back(call.text);
    return texts;
}

const Pen kSolidOutline{kSelectBorder, 1, PenStyle::kSolid};
const Pen kDottedOutline{kSelectBorder, 1, PenStyle::kDotted};

// The frame is inset by half its width of 2, giving {1, 1, 198, 80}, and it is drawn in the select
// border colour. The caption sits at y 3, which matches BorderWidth + 1, and a 1-pixel line at y
// 16 separates it from the rows.
TEST(ListExPaintTest, AnEmptyListPaintsOnlyBackgroundFrameAndCaption) {
    auto list = MakeList({});
    list->SetBorderStyle(1);
    list->SetBorderWidth(2);
    list->SetCaption("持ち物");
    const std::vector<testing::CanvasCall> expected = {
        FillRectCall{{0, 0, kWidth, kFiveRowsHigh}, kBack},
        RectCall{{1, 1, kWidth - 2, kFiveRowsHigh - 2}, Pen{kSelectBorder, 2, PenStyle::kSolid}},
        TextCall{{2, 3}, "持ち物", kFont, kFore},
        LineCall{{0, kRow}, {kWidth, kRow}, Pen{kSelectBorder, 1, PenStyle::kSolid}}};
    EXPECT_EQ(Painted(*list).Calls(), expected);
}

// The selection box spans x 2 to 198 at row 1's top, 2 + 16 = 18. For the selected row the order
// is fill, outline, then text in the bold font and select fore colour. Row text starts at x 7.
TEST(ListExPaintTest, PaintsTheRowsWithTheSelectionInItsOwnColours) {
    auto list = MakeList({"A)一", "B)二", "C)三"});
    list->SetListIndex(1);
    GiveFocus(*list, true);
    const RectF selection{2, 2 + kRow, kWidth - 4, kRow};
    const std::vector<testing::CanvasCall> expected = {
        FillRectCall{{0, 0, kWidth, kFiveRowsHigh}, kBack},
        TextCall{{7, 2}, "A)一", kFont, kFore},
        FillRectCall{selection, kSelectBack},
        RectCall{selection, kSolidOutline},
        TextCall{{7, 2 + kRow}, "B)二", kBoldFont, kSelectFore},
        TextCall{{7, 2 + 2 * kRow}, "C)三", kFont, kFore}};
    EXPECT_EQ(Painted(*list).Calls(), expected);
}

// With Redraw off, Paint records nothing at all, not even the background.
TEST(ListExPaintTest, NothingIsPaintedWhileRedrawIsOff) {
    auto list = MakeList(kMenu);
    list->SetListIndex(2);
    list->SetRedraw(false);
    EXPECT_TRUE(Painted(*list).Calls().empty());
}

struct ScrollCase {
    const char* name;
    int selected;
    std::vector<std::string> expectedTexts;  // rows, then the marks
    double selectionTop;
    friend void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }
};

class ListExScrollPaintTest : public ::testing::TestWithParam<ScrollCase> {};

// The selection is scrolled into view, and exactly one outline is drawn, around it. ▲ is added
// when rows are hidden above and ▼ when rows are hidden below, both after the row texts.
TEST_P(ListExScrollPaintTest, KeepsTheSelectionOnScreenAndMarksHiddenRows) {
    const ScrollCase& c = GetParam();
    auto list = MakeList(kMenu);
    list->SetListIndex(c.selected);
    const RecordingCanvas canvas = Painted(*list);
    EXPECT_EQ(TextsOf(canvas), c.expectedTexts);
    ASSERT_EQ(canvas.CallsOf<RectCall>().size(), 1u);
    EXPECT_EQ(canvas.CallsOf<RectCall>()[0].rect.y, c.selectionTop);
}

// With five visible rows, selecting row 4 needs no scroll, but selecting 7 shows rows 3 to 7 and
// selecting 9 shows rows 5 to 9. In each of these the selection sits in the bottom slot, at 2 + 4
// × 16 = 66.
INSTANTIATE_TEST_SUITE_P(
    Selections, ListExScrollPaintTest,
    ::testing::Values(
        ScrollCase{"Top", 0, {"I)調べる", "S)呪文", "U)使う", "D)捨てる", "T)渡す", "▼"}, 2},
        ScrollCase{"BottomOfTheFirstScreen",
                   4,
                   {"I)調べる", "S)呪文", "U)使う", "D)捨てる", "T)渡す", "▼"},
                   2 + 4 * kRow},
        ScrollCase{"Scrolled",
                   7,
                   {"D)捨てる", "T)渡す", "E)装備", "R)戻る", "1)一", "▲", "▼"},
                   2 + 4 * kRow},
        ScrollCase{"Last", 9, {"E)装備", "R)戻る", "1)一", "2)二", "I)二番目", "▲"}, 2 + 4 * kRow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListExPaintTest, ScrollMarksSitAgainstTheRightEdge) {
    auto list = MakeList(kMenu);
    list->SetListIndex(7);
    const std::vector<TextCall> texts = Painted(*list).CallsOf<TextCall>();
    ASSERT_EQ(texts.size(), 7u);
    // Both marks start kPoints from the right edge, at x 188. ▲ is level with the first row at y
    // 2, and ▼ is one row above the bottom, at 82 − 16 = 66.
    EXPECT_EQ(texts[5], (TextCall{{kWidth - kPoints, 2}, "▲", kFont, kFore}));
    EXPECT_EQ(texts[6], (TextCall{{kWidth - kPoints, kFiveRowsHigh - kRow}, "▼", kFont, kFore}));
}

struct FocusCase {
    const char* name;
    bool focused;
    Pen expected;
    friend void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }
};

class ListExFocusPaintTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(ListExFocusPaintTest, OutlinesTheSelectionSolidOnlyWithFocus) {
    auto list = MakeList(kMenu);
    list->SetListIndex(0);
    // Focus is given first, so the unfocused case actually passes through a FocusOut rather than
    // starting unfocused.
    GiveFocus(*list, true);
    GiveFocus(*list, GetParam().focused);
    const std::vector<RectCall> outlines = Painted(*list).CallsOf<RectCall>();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].pen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Focus, ListExFocusPaintTest,
                         ::testing::Values(FocusCase{"Focused", true, kSolidOutline},
                                           FocusCase{"Unfocused", false, kDottedOutline}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlignmentCase {
    const char* name;
    int alignment;
    int indent;
    double expectedX;
    friend void PrintTo(const AlignmentCase& c, std::ostream* out) { *out << c.name; }
};

class ListExAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

// "ABC" is 36 units wide on the recording canvas.
TEST_P(ListExAlignmentTest, PlacesTheText) {
    auto list = MakeList({"ABC"});
    list->SetAlignment(GetParam().alignment);
    list->SetIndent(GetParam().indent);
    const std::vector<TextCall> texts = Painted(*list).CallsOf<TextCall>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].topLeft.x, GetParam().expectedX);
}

// Left text starts at Indent + 5: 7 or 15. Right text ends Indent + 1 short of the edge: 200 − 3 −
// 36 = 161 and 200 − 11 − 36 = 153. Centred text is (200 − 36) / 2 = 82 whatever the indent.
INSTANTIATE_TEST_SUITE_P(
    Alignments, ListExAlignmentTest,
    ::testing::Values(AlignmentCase{"Left", 0, 2, 7}, AlignmentCase{"LeftIndented", 0, 10, 15},
                      AlignmentCase{"Right", 1, 2, kWidth - 2 - 1 - 36},
                      AlignmentCase{"RightIndented", 1, 10, kWidth - 11 - 36},
                      AlignmentCase{"Centred", 2, 2, (kWidth - 36) / 2.0},
                      AlignmentCase{"CentredIgnoresIndent", 2, 30, (kWidth - 36) / 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ListHeight 4 makes each row 16 + 4 = 20 pixels, and the text is centred in it with 2 pixels
// above. Row 0's text is at 2 + 2 and row 2's at 2 + 40 + 2, and the row 1 selection box is {2,
// 22, 196, 20}.
TEST(ListExPaintTest, ListHeightSpreadsTheRowsAndCentresTheText) {
    auto list = MakeList({"A", "B", "C"});
    list->SetListHeight(4);
    list->SetListIndex(1);
    const RecordingCanvas canvas = Painted(*list);
    const std::vector<TextCall> texts = canvas.CallsOf<TextCall>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].topLeft.y, 2 + 2);
    EXPECT_EQ(texts[2].topLeft.y, 2 + 2 * 20 + 2);
    EXPECT_EQ(canvas.CallsOf<RectCall>().at(0).rect, (RectF{2, 22, kWidth - 4, 20}));
}

// With a caption, rows start one pitch down, at 16 and 32 instead of 2 and 18. The caption text is
// drawn after the rows, at (2, 2).
TEST(ListExPaintTest, ACaptionPushesTheRowsDownAPitch) {
    auto list = MakeList({"A", "B"});
    list->SetCaption("一覧");
    const std::vector<TextCall> texts = Painted(*list).CallsOf<TextCall>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].topLeft, (PointF{7, kRow}));
    EXPECT_EQ(texts[1].topLeft, (PointF{7, 2 * kRow}));
    EXPECT_EQ(texts[2], (TextCall{{2, 2}, "一覧", kFont, kFore}));
}

struct SelectStyleCase {
    const char* name;
    int style;
    int listBorderWidth;
    std::vector<testing::CanvasCall> expected;  // what precedes the selected row's text
    friend void PrintTo(const SelectStyleCase& c, std::ostream* out) { *out << c.name; }
};

class ListExSelectStyleTest : public ::testing::TestWithParam<SelectStyleCase> {};

constexpr Rgb kGradation = 0x000080;
constexpr Rgb kShadow = 0x202020;
// The selection box of row 0 with the default border: inset 2 on each side and one pitch high.
const RectF kFirstRow{2, 2, kWidth - 4, kRow};

// BackStyle 6 paints no background, and the last call, the row text, is dropped, so only the
// highlight remains to compare.
TEST_P(ListExSelectStyleTest, DrawsTheHighlight) {
    const SelectStyleCase& c = GetParam();
    auto list = MakeList({"A"});
    list->SetBackStyle(6);
    list->SetSelectStyle(c.style);
    list->SetListBorderWidth(c.listBorderWidth);
    list->SetGradationColor(kGradation);
    list->SetGradationPoint(25);
    list->SetShadowColor(kShadow);
    list->SetListIndex(0);
    GiveFocus(*list, true);
    std::vector<testing::CanvasCall> calls = Painted(*list).Calls();
    ASSERT_FALSE(calls.empty());
    calls.pop_back();  // the text
    EXPECT_EQ(calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ListExSelectStyleTest,
    ::testing::Values(
        SelectStyleCase{"Box",
                        0,
                        1,
                        {FillRectCall{kFirstRow, kSelectBack}, RectCall{kFirstRow, kSolidOutline}}},
        SelectStyleCase{"ThickBox",
                        0,
                        3,
                        {FillRectCall{kFirstRow, kSelectBack},
                         RectCall{kFirstRow, Pen{kSelectBorder, 3, PenStyle::kSolid}}}},
        SelectStyleCase{
            "RoundedBox", 1, 1, {RoundedRectCall{kFirstRow, 5, kSelectBack, kSolidOutline}}},
        SelectStyleCase{
            "RoundedBoxWithoutOutlineWidth",
            1,
            0,
            {RoundedRectCall{kFirstRow, 5, kSelectBack, Pen{kSelectBack, 1, PenStyle::kSolid}}}},
        SelectStyleCase{
            "Gradation",
            2,
            1,
            {GradientCall{{2, 2, 49, kRow}, kSelectBack, kGradation},
             FillRectCall{{51, 2, 147, kRow}, kGradation}, RectCall{kFirstRow, kSolidOutline}}},
        SelectStyleCase{
            "ShadowedOutline",
            3,
            1,
            {RectCall{kFirstRow, kSolidOutline}, LineCall{{7, 2 + kRow + 1},
                                                          {kWidth - 2 + 5, 2 + kRow + 1},
                                                          Pen{kShadow, 1, PenStyle::kSolid}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// GradationPoint left at 0 draws no gradient; the whole row is one fill in the gradation colour.
TEST(ListExPaintTest, GradationWithoutExtentIsAllTheSecondColour) {
    auto list = MakeList({"A"});
    list->SetBackStyle(6);
    list->SetSelectStyle(2);
    list->SetGradationColor(kGradation);
    list->SetListIndex(0);
    const RecordingCanvas canvas = Painted(*list);
    EXPECT_TRUE(canvas.CallsOf<GradientCall>().empty());
    EXPECT_EQ(canvas.CallsOf<FillRectCall>(),
              std::vector<FillRectCall>{(FillRectCall{kFirstRow, kGradation})});
}

// One background case: a style, whether a 40 × 30 picture is set, and the Tile and Stretch flags,
// with the calls expected on a 100 × 82 surface.
struct BackStyleCase {
    const char* name;
    int backStyle;
    bool withPicture;
    bool tile;
    bool stretch;
    std::vector<testing::CanvasCall> expected;  // surface 100 × 82, picture 40 × 30
    friend void PrintTo(const BackStyleCase& c, std::ostream* out) { *out << c.name; }
};

class ListExBackStyleTest : public ::testing::TestWithParam<BackStyleCase> {};

TEST_P(ListExBackStyleTest, PaintsTheBackground) {
    const BackStyleCase& c = GetParam();
    auto list = MakeList({});
    list->resize(100, kFiveRowsHigh);
    list->SetBackStyle(c.backStyle);
    if (c.withPicture)
        list->SetPicture(QImage(40, 30, QImage::Format_RGB32));
    list->SetTile(c.tile);
    list->SetStretch(c.stretch);
    EXPECT_EQ(Painted(*list).Calls(), c.expected);
}

// Builds the expected image call for the picture: kPictureHandle with a 40 × 30 source, drawn into
// the given target rectangle.
ImageCall Picture(double x, double y, double width = 40, double height = 30) {
    return ImageCall{CanvasImage{ListEx::kPictureHandle, 40, 30}, {x, y, width, height}};
}

// Style 7 draws the picture once at its own size, and with Stretch it draws it once at 100 × 82
// even when Tile is also set. Tiling starts at 0 and steps 40 across and 30 down until the surface
// is covered, so the last column at 80 and the last row at 60 run past the edge. Without a
// picture, style 7 draws nothing. Style 3 fills every other 16-pixel band, starting at 0: bands at
// 0, 32 and 64.
INSTANTIATE_TEST_SUITE_P(
    Styles, ListExBackStyleTest,
    ::testing::Values(
        BackStyleCase{"Plain", 0, false, false, false, {FillRectCall{{0, 0, 100, 82}, kBack}}},
        BackStyleCase{"SeeThrough", 6, false, false, false, {}},
        BackStyleCase{"PictureOnce", 7, true, false, false, {Picture(0, 0)}},
        BackStyleCase{"PictureStretched", 7, true, true, true, {Picture(0, 0, 100, 82)}},
        BackStyleCase{
            "PictureTiled",
            7,
            true,
            true,
            false,
            {Picture(0, 0), Picture(40, 0), Picture(80, 0), Picture(0, 30), Picture(40, 30),
             Picture(80, 30), Picture(0, 60), Picture(40, 60), Picture(80, 60)}},
        BackStyleCase{"NoPicture", 7, false, true, false, {}},
        BackStyleCase{"Bands",
                      3,
                      false,
                      false,
                      false,
                      {FillRectCall{{0, 0, 100, 16}, kBack}, FillRectCall{{0, 32, 100, 16}, kBack},
                       FillRectCall{{0, 64, 100, 16}, kBack}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Qt canvas really paints what the list asks for.
TEST(ListExPaintTest, PaintsOnScreenThroughQPainter) {
    auto list = MakeList({"A", "B", "C"});
    list->SetListIndex(1);
    const QImage shot = list->grab().toImage();
    // x 180 is right of the text, so only the back or the selection colour is there.
    const int farRight = kWidth - 20;
    // Masking off the alpha byte leaves 0xRRGGBB, which compares directly with Rgb. y 58 lies in
    // the empty slot below the three rows, and y 26 lies inside the selected row 1.
    EXPECT_EQ(shot.pixel(farRight, 2 + 3 * kRow + 8) & 0xFFFFFF, kBack);
    EXPECT_EQ(shot.pixel(farRight, 2 + kRow + 8) & 0xFFFFFF, kSelectBack);
}

}  // namespace
}  // namespace zem
