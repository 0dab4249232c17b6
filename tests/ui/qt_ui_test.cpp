#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/qt_ui.h"

namespace zem {
namespace {

// Plays the player's part once the next modal dialog is showing. A dialog the answer leaves open
// fails the test and is closed, so that a broken answer cannot hang the run.
void WhenTheDialogShows(std::function<void(QWidget&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->close();
        }
    });
}

TEST(QtUiTest, ANoticeShowsItsTitleAndTextUntilDismissed) {
    QString title;
    QString text;
    WhenTheDialogShows([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtUi().Notice("セーブ", "セーブできませんでした");
    EXPECT_EQ(title, "セーブ");
    EXPECT_EQ(text, "セーブできませんでした");
}

struct ConfirmCase {
    const char* name;
    QMessageBox::StandardButton button;
    bool expected;
    friend void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }
};

class QtUiConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(QtUiConfirmTest, AnswersWithTheButtonPressed) {
    QString text;
    WhenTheDialogShows([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(GetParam().button)->click();
    });
    EXPECT_EQ(QtUi().Confirm("", "よろしいですか？"), GetParam().expected);
    EXPECT_EQ(text, "よろしいですか？");
}

INSTANTIATE_TEST_SUITE_P(Buttons, QtUiConfirmTest,
                         ::testing::Values(ConfirmCase{"Yes", QMessageBox::Yes, true},
                                           ConfirmCase{"No", QMessageBox::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InputCase {
    const char* name;
    const char* typed;  // replaces the offered text; nullptr keeps it
    bool accept;
    std::string expected;
    friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

class QtUiInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(QtUiInputTest, GivesTheLineThePlayerAccepted) {
    const InputCase& c = GetParam();
    QString offered;
    WhenTheDialogShows([&](QWidget& dialog) {
        auto* line = dialog.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        offered = line->text();
        if (c.typed != nullptr) {
            line->selectAll();
            QTest::keyClicks(line, QString::fromUtf8(c.typed));
        }
        QTest::keyClick(line, c.accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    EXPECT_EQ(QtUi().Input("名前", "名前を入れてください", "ななし"), c.expected);
    EXPECT_EQ(offered, "ななし");
}

INSTANTIATE_TEST_SUITE_P(Answers, QtUiInputTest,
                         ::testing::Values(InputCase{"Typed", "Gilgamesh", true, "Gilgamesh"},
                                           InputCase{"Kept", nullptr, true, "ななし"},
                                           InputCase{"Cancelled", "Gilgamesh", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem
