/*
 * Tests a selection dialog built from a request that holds a prompt, lines that each carry a data
 * value, and, in the wide form, a preview for each line. Most tests show the box directly, drive
 * its list "lst" with QTest keys and mouse presses, and then check Answer() and whether the box is
 * still open. Answer() is the chosen line's data value, or -1 when nothing was chosen. The modal
 * tests register a callback with WhenTheDialogShows before calling RunSelectionBox, which returns
 * the answer. An application-wide event filter counts how many selection boxes were shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/selection_box.h"

namespace zem {
namespace {

using testing::WhenTheDialogShows;

// The three lines carry the data values 3, 5 and 9, which differ from their rows 0 to 2, so a test
// can tell the answered value from the row index. The wide request adds one preview per line, and
// the third preview has no lines.
SelectionRequest Request(bool wide) {
    SelectionRequest request;
    request.prompt = "アイテムを選んでください";
    request.lines = {{"1:剣", 3}, {"2:盾", 5}, {"3:兜", 9}};
    request.wide = wide;
    if (wide)
        request.previews = {{"ギルの\n持ち物", {"1:* 剣", "2:? 盾"}},
                            {"ミアの\n持ち物", {"1:- 呪いの兜"}},
                            {"ロイの\n持ち物", {}}};
    return request;
}

ListEx& ListOf(const SelectionBox& box) {
    auto* list = box.findChild<ListEx*>("lst");
    EXPECT_NE(list, nullptr);
    return *list;
}

// The middle of line `row`; the box's list has no caption, so rows count from its top.
QPoint OnRow(const ListEx& list, int row) {
    // The point is half a row pitch below the row's top. For example, with a pitch of 20 and row
    // 1, y is 20 × 1.5 = 30, the middle of the second line; x stays at 20 for every row.
    return QPoint(20, static_cast<int>(list.RowPitch() * (row + 0.5)));
}

// Keys are typed in order before the optional press, and expected holds a data value or -1.
struct AnswerCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int clickedRow;  // -1: no click
    int expected;
    bool open;  // still waiting for an answer
    // Lets gtest print only the case name instead of the whole struct.
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

class SelectionBoxAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Input goes to the list widget rather than the box, so the keys reach the list that holds the
// highlight.
TEST_P(SelectionBoxAnswerTest, AnswersTheChosenLineOrBacksOut) {
    const AnswerCase& c = GetParam();
    SelectionBox box(nullptr, Request(false));
    box.show();
    ListEx& list = ListOf(box);
    for (Qt::Key key : c.keys)
        QTest::keyClick(&list, key);
    if (c.clickedRow >= 0)
        QTest::mousePress(&list, Qt::LeftButton, {}, OnRow(list, c.clickedRow));
    EXPECT_EQ(box.Answer(), c.expected);
    EXPECT_EQ(box.isVisible(), c.open);
    box.hide();
}

// Enter answers the highlighted line's data value, not its row, so Down then Enter gives 5. Digit
// access keys only move the highlight, while Escape and Backspace close the box with -1. Row 5
// lies below the three lines, so a press there leaves the box waiting.
INSTANTIATE_TEST_SUITE_P(
    Answers, SelectionBoxAnswerTest,
    ::testing::Values(
        AnswerCase{"EnterTakesTheFirstLine", {Qt::Key_Return}, -1, 3, false},
        AnswerCase{"EnterTakesTheHighlightedLine", {Qt::Key_Down, Qt::Key_Return}, -1, 5, false},
        AnswerCase{"EndThenEnter", {Qt::Key_End, Qt::Key_Enter}, -1, 9, false},
        AnswerCase{"AccessKeyOnlyHighlights", {Qt::Key_2}, -1, -1, true},
        AnswerCase{"AccessKeyThenEnter", {Qt::Key_3, Qt::Key_Return}, -1, 9, false},
        AnswerCase{"Escape", {Qt::Key_Escape}, -1, -1, false},
        AnswerCase{"EscapeAfterMoving", {Qt::Key_Down, Qt::Key_Escape}, -1, -1, false},
        AnswerCase{"Backspace", {Qt::Key_Backspace}, -1, -1, false},
        AnswerCase{"OtherKeysWait", {Qt::Key_X, Qt::Key_Space}, -1, -1, true},
        AnswerCase{"PressOnALine", {}, 1, 5, false},
        AnswerCase{"PressOnTheLastLine", {}, 2, 9, false},
        AnswerCase{"PressBelowTheLinesWaits", {}, 5, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A right press moves the highlight to row 2 but neither answers nor closes the box.
TEST(SelectionBoxTest, ARightPressOnlyHighlights) {
    SelectionBox box(nullptr, Request(false));
    box.show();
    ListEx& list = ListOf(box);
    QTest::mousePress(&list, Qt::RightButton, {}, OnRow(list, 2));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Answer(), -1);
    box.hide();
}

TEST(SelectionBoxTest, ShowsThePromptWithTheFirstLineHighlightedAndTheListFocused) {
    SelectionBox box(nullptr, Request(false));
    box.show();
    ListEx& list = ListOf(box);
    auto* prompt = box.findChild<QLabel*>("lblMsg");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "アイテムを選んでください");
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(2), "3:兜");
    EXPECT_EQ(list.ItemData(2), 9);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(box.focusWidget(), &list);
    box.hide();
}

struct WidthCase {
    const char* name;
    bool wide;
    int expectedWidth;
    friend void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.name; }
};

class SelectionBoxWidthTest : public ::testing::TestWithParam<WidthCase> {};

// The narrow box must be 261 wide and the wide one 545, and "Frame1" must exist and be visible
// exactly when the request is wide.
TEST_P(SelectionBoxWidthTest, ShowsThePreviewOnlyInTheWideBox) {
    SelectionBox box(nullptr, Request(GetParam().wide));
    box.show();
    EXPECT_EQ(box.width(), GetParam().expectedWidth);
    auto* frame = box.findChild<QWidget*>("Frame1");
    EXPECT_EQ(frame != nullptr && frame->isVisible(), GetParam().wide);
    box.hide();
}

INSTANTIATE_TEST_SUITE_P(Widths, SelectionBoxWidthTest,
                         ::testing::Values(WidthCase{"Narrow", false, 261},
                                           WidthCase{"Wide", true, 545}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Preview {
    QString caption;
    QStringList lines;
};

// Reads back the caption label "lblmsgItem" and every row of "lstItem" in order.
Preview ShownPreview(const SelectionBox& box) {
    auto* caption = box.findChild<QLabel*>("lblmsgItem");
    auto* lines = box.findChild<QListWidget*>("lstItem");
    EXPECT_NE(caption, nullptr);
    EXPECT_NE(lines, nullptr);
    Preview shown{caption->text(), {}};
    for (int row = 0; row < lines->count(); ++row)
        shown.lines << lines->item(row)->text();
    return shown;
}

// The steps run in order on one box, and the preview is read after each action. Besides Down, Home
// and a right press, the last step calls SetListIndex directly, so the preview must follow
// highlight changes made from code as well as those made by input.
TEST(SelectionBoxTest, ThePreviewFollowsTheHighlight) {
    SelectionBox box(nullptr, Request(true));
    box.show();
    ListEx& list = ListOf(box);
    struct Step {
        std::function<void()> act;
        QString caption;
        QStringList lines;
    };
    const std::vector<Step> steps = {
        {[] {}, "ギルの\n持ち物", {"1:* 剣", "2:? 盾"}},
        {[&] { QTest::keyClick(&list, Qt::Key_Down); }, "ミアの\n持ち物", {"1:- 呪いの兜"}},
        {[&] { QTest::keyClick(&list, Qt::Key_Down); }, "ロイの\n持ち物", {}},
        {[&] { QTest::keyClick(&list, Qt::Key_Home); }, "ギルの\n持ち物", {"1:* 剣", "2:? 盾"}},
        {[&] { QTest::mousePress(&list, Qt::RightButton, {}, OnRow(list, 1)); },
         "ミアの\n持ち物",
         {"1:- 呪いの兜"}},
        {[&] { list.SetListIndex(2); }, "ロイの\n持ち物", {}}};
    // The streamed step number tells which action broke when an expectation fails.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        const Preview shown = ShownPreview(box);
        EXPECT_EQ(shown.caption, steps[i].caption) << "step " << i;
        EXPECT_EQ(shown.lines, steps[i].lines) << "step " << i;
    }
    box.hide();
}

// Resizing the previews to one leaves preview data only for the first line. End highlights the
// third line, which has none, so the frame must show an empty caption and no lines.
TEST(SelectionBoxTest, ALineWithoutAPreviewShowsAnEmptyFrame) {
    SelectionRequest request = Request(true);
    request.previews.resize(1);
    SelectionBox box(nullptr, request);
    box.show();
    QTest::keyClick(&ListOf(box), Qt::Key_End);
    const Preview shown = ShownPreview(box);
    EXPECT_EQ(shown.caption, "");
    EXPECT_TRUE(shown.lines.isEmpty());
    box.hide();
}

// --- The modal run ----------------------------------------------------------------------------

struct RunCase {
    const char* name;
    bool wide;
    std::vector<Qt::Key> keys;
    int expected;
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

class SelectionBoxRunTest : public ::testing::TestWithParam<RunCase> {};

// The callback is registered before the modal run starts and gets the dialog once it shows. It
// types the keys into the focused widget, so the expected answers hold only if the list has the
// focus.
TEST_P(SelectionBoxRunTest, AnswersThroughTheFocusedList) {
    const RunCase& c = GetParam();
    WhenTheDialogShows([&](QWidget&, QWidget& focused) {
        for (Qt::Key key : c.keys)
            QTest::keyClick(&focused, key);
    });
    EXPECT_EQ(RunSelectionBox(nullptr, Request(c.wide)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SelectionBoxRunTest,
    ::testing::Values(
        RunCase{"Enter", false, {Qt::Key_Return}, 3},
        RunCase{"DownEnter", false, {Qt::Key_Down, Qt::Key_Return}, 5},
        RunCase{"WideDownDownEnter", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 9},
        RunCase{"Escape", false, {Qt::Key_Down, Qt::Key_Escape}, -1},
        RunCase{"Backspace", true, {Qt::Key_Backspace}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The focused widget must be the ListEx for the press to land on a line. The ASSERT inside the
// lambda only leaves the lambda, and the press on row 2 answers 9.
TEST(SelectionBoxRunTest, APressOnALineAnswersIt) {
    WhenTheDialogShows([](QWidget&, QWidget& focused) {
        auto* list = qobject_cast<ListEx*>(&focused);
        ASSERT_NE(list, nullptr);
        QTest::mousePress(list, Qt::LeftButton, {}, OnRow(*list, 2));
    });
    EXPECT_EQ(RunSelectionBox(nullptr, Request(false)), 9);
}

// Counts the selection boxes shown while it lives.
class ShownBoxes : public QObject {
  public:
    // Filters events for every object in the application and removes itself on destruction, so
    // only boxes shown during its lifetime are counted.
    ShownBoxes() { qApp->installEventFilter(this); }
    ~ShownBoxes() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<SelectionBox*>(watched) != nullptr)
            ++count;
        // Returning false lets each event carry on to its target unchanged.
        return false;
    }
};

// With no lines, RunSelectionBox returns -1 and no Show event for a SelectionBox is seen.
TEST(SelectionBoxRunTest, AnEmptyRequestAnswersWithoutShowingABox) {
    ShownBoxes shown;
    SelectionRequest request = Request(true);
    request.lines.clear();
    EXPECT_EQ(RunSelectionBox(nullptr, request), -1);
    EXPECT_EQ(shown.count, 0);
}

// This is the counterpart of the empty-request test. The same filter counts exactly one box here,
// so the zero count above comes from the box not being shown, not from the filter missing events.
TEST(SelectionBoxRunTest, TheWatcherSeesABoxThatShows) {
    ShownBoxes shown;
    WhenTheDialogShows(
        [](QWidget&, QWidget& focused) { QTest::keyClick(&focused, Qt::Key_Escape); });
    RunSelectionBox(nullptr, Request(false));
    EXPECT_EQ(shown.count, 1);
}

}  // namespace
}  // namespace zem
