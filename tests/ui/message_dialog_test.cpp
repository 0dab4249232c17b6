/*
 * Exercises the game's modal message dialog in its notice, confirm and input kinds, plus the free
 * functions that give its outline and its battle position. MessageDialogTest::Run builds the
 * dialog, registers a callback through WhenTheDialogShows and then blocks in exec(); the callback
 * plays the part of the player and must end the dialog by a key, a click or close(), after which
 * Run reads the result code and the dialog's text. Parameterised suites pair a message with a key,
 * click or typed text and the result they must give, where an empty result means the dialog stays
 * open.
 */
#include "ui/widgets/message_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "data/save_file.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/ct_panel.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

// What the player found and left when the dialog closed.
struct Outcome {
    // Starts at -1, which neither accepting nor rejecting gives.
    int result = -1;
    QString text;
};

class MessageDialogTest : public ::testing::Test {
  protected:
    // Runs the dialog modal, as the game does, with `play` as the player.
    Outcome Run(const Message& message,
                std::function<void(MessageDialog& dialog, QWidget& focus)> play,
                MessageCopy copy = MessageCopy::kOrdinary, QWidget* owner = nullptr) {
        // Built on the stack so it is destroyed when Run returns; the callback captures it by
        // reference and only runs inside exec().
        MessageDialog dialog(game, message, copy, owner);
        WhenTheDialogShows([&dialog, play](QWidget& shown, QWidget& focus) {
            // ASSERT here returns only from the callback, so the dialog would stay open; the check
            // guards against the callback driving some other shown window.
            ASSERT_EQ(&shown, &dialog);
            play(dialog, focus);
        });
        const int result = dialog.exec();
        // Text is read after exec() returns, so it reflects how the dialog was closed, such as
        // empty after Escape on an input.
        return {result, dialog.Text()};
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

// Whether the named control is showing; a missing control fails the test.
bool Shows(const QWidget& dialog, const char* name) {
    // EXPECT_NE records a failure but carries on, so one missing control does not hide checks on
    // the rest.
    const auto* control = dialog.findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control != nullptr && control->isVisible();
}

QString LabelText(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(name);
    // Returns a placeholder naming the label so a missing label fails the text comparison instead
    // of dereferencing null.
    return label != nullptr ? label->text() : QString("(no label %1)").arg(name);
}

// The text holds a newline and bold markup so the plain-text check below shows the markup is not
// interpreted.
const Message kNotice{MessageKind::kNotice, "宝箱", "罠はなかった\n<b>1000</b> G.P.", {}};
const Message kConfirm{MessageKind::kConfirm, "寺院", "寄付しますか？", {}};
const Message kInput{MessageKind::kInput, "名前", "名前を入れてください", "ななし"};

struct KindCase {
    const char* name;
    Message message;
    bool textShown;
    bool yesNoShown;
    bool focusOnText;
    // Lets gtest print a case by its name instead of its raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogKindTest : public MessageDialogTest,
                              public ::testing::WithParamInterface<KindCase> {};

TEST_P(MessageDialogKindTest, ShowsTheTitleMessageAndTheControlsOfItsKind) {
    const KindCase& c = GetParam();
    Run(c.message, [&c](MessageDialog& dialog, QWidget& focus) {
        EXPECT_EQ(dialog.objectName(), "dlgInpBox");
        const auto* frame = dialog.findChild<CtlPanel*>("fraInpBox");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Caption(), c.message.title);
        EXPECT_EQ(LabelText(dialog, "lblMsg"), c.message.text);
        EXPECT_TRUE(Shows(dialog, "lblMsg"));
        // Plain text format means message text with markup appears as written.
        EXPECT_EQ(dialog.findChild<QLabel*>("lblMsg")->textFormat(), Qt::PlainText);
        EXPECT_EQ(Shows(dialog, "txtMsg"), c.textShown);
        EXPECT_EQ(Shows(dialog, "lblYes"), c.yesNoShown);
        EXPECT_EQ(Shows(dialog, "lblNo"), c.yesNoShown);
        // Both answer labels carry their captions even in kinds that hide them.
        EXPECT_EQ(LabelText(dialog, "lblYes"), "&Y)ES [Enter]");
        EXPECT_EQ(LabelText(dialog, "lblNo"), "&N)O [ESC or BS]");
        // Only the input kind puts keyboard focus on its line edit; the others keep it on the
        // dialog itself.
        EXPECT_EQ(focus.objectName(), c.focusOnText ? "txtMsg" : "dlgInpBox");
        // The ordinary copy has no music timer; the battle copy test below expects one.
        EXPECT_EQ(dialog.findChild<QTimer*>("tmrMusic"), nullptr);
        dialog.close();
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageDialogKindTest,
                         ::testing::Values(KindCase{"Input", kInput, true, false, true},
                                           KindCase{"Notice", kNotice, false, false, false},
                                           KindCase{"Confirm", kConfirm, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    Message message;
    Qt::Key key;
    std::optional<int> result;  // none: the key is ignored and the dialog stays open
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogKeyTest : public MessageDialogTest,
                             public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageDialogKeyTest, AnswersOrIgnoresTheKey) {
    const KeyCase& c = GetParam();
    bool leftOpen = false;
    const Outcome outcome = Run(c.message, [&](MessageDialog& dialog, QWidget& focus) {
        // The key goes to whatever widget has focus, as a real key press would.
        QTest::keyClick(&focus, c.key);
        // Visibility is read before close(), since close() would end exec() in every case.
        leftOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_EQ(leftOpen, !c.result.has_value());
    if (c.result) {
        // The result is checked only for keys that close, because an ignored key leaves the
        // outcome set by close().
        EXPECT_EQ(outcome.result, *c.result);
    }
}

constexpr int kYes = QDialog::Accepted;
constexpr int kNo = QDialog::Rejected;

// A notice answers yes to every closing key, including Escape and Backspace; a confirm splits keys
// into yes and no and ignores Space; an input keeps Backspace and letters for editing the line.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageDialogKeyTest,
    ::testing::Values(KeyCase{"NoticeSpace", kNotice, Qt::Key_Space, kYes},
                      KeyCase{"NoticeReturn", kNotice, Qt::Key_Return, kYes},
                      KeyCase{"NoticeKeypadEnter", kNotice, Qt::Key_Enter, kYes},
                      KeyCase{"NoticeEscape", kNotice, Qt::Key_Escape, kYes},
                      KeyCase{"NoticeBackspace", kNotice, Qt::Key_Backspace, kYes},
                      KeyCase{"NoticeIgnoresALetter", kNotice, Qt::Key_A, std::nullopt},
                      KeyCase{"NoticeIgnoresY", kNotice, Qt::Key_Y, std::nullopt},
                      KeyCase{"NoticeIgnoresTab", kNotice, Qt::Key_Tab, std::nullopt},
                      KeyCase{"ConfirmY", kConfirm, Qt::Key_Y, kYes},
                      KeyCase{"ConfirmReturn", kConfirm, Qt::Key_Return, kYes},
                      KeyCase{"ConfirmKeypadEnter", kConfirm, Qt::Key_Enter, kYes},
                      KeyCase{"ConfirmN", kConfirm, Qt::Key_N, kNo},
                      KeyCase{"ConfirmEscape", kConfirm, Qt::Key_Escape, kNo},
                      KeyCase{"ConfirmBackspace", kConfirm, Qt::Key_Backspace, kNo},
                      KeyCase{"ConfirmIgnoresSpace", kConfirm, Qt::Key_Space, std::nullopt},
                      KeyCase{"ConfirmIgnoresALetter", kConfirm, Qt::Key_A, std::nullopt},
                      KeyCase{"InputReturn", kInput, Qt::Key_Return, kYes},
                      KeyCase{"InputEscape", kInput, Qt::Key_Escape, kNo},
                      KeyCase{"InputTypesALetter", kInput, Qt::Key_A, std::nullopt},
                      KeyCase{"InputEditsWithBackspace", kInput, Qt::Key_Backspace, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct InputCase {
    const char* name;
    const char* typed;  // typed over the offered text; nullptr types nothing
    Qt::Key closing;
    QString expected;
    friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogInputTest : public MessageDialogTest,
                               public ::testing::WithParamInterface<InputCase> {};

TEST_P(MessageDialogInputTest, OffersTheTextSelectedAndGivesTheLineTheKeyLeaves) {
    const InputCase& c = GetParam();
    QString offered;
    QString selected;
    // The focused widget must be the line edit, which holds the offered text fully selected.
    const Outcome outcome = Run(kInput, [&](MessageDialog&, QWidget& focus) {
        auto* line = qobject_cast<QLineEdit*>(&focus);
        ASSERT_NE(line, nullptr);
        offered = line->text();
        selected = line->selectedText();
        if (c.typed != nullptr)
            QTest::keyClicks(line, QString::fromUtf8(c.typed));
        QTest::keyClick(line, c.closing);
    });
    EXPECT_EQ(offered, "ななし");
    EXPECT_EQ(selected, "ななし");
    // Escape yields an empty text even when the offer was left untouched.
    EXPECT_EQ(outcome.text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MessageDialogInputTest,
    ::testing::Values(InputCase{"KeptWithEnter", nullptr, Qt::Key_Return, "ななし"},
                      InputCase{"TypedOverTheSelection", "Gilgamesh", Qt::Key_Return, "Gilgamesh"},
                      InputCase{"KeypadEnter", "Lilith", Qt::Key_Enter, "Lilith"},
                      InputCase{"EscapeGivesNothing", "Gilgamesh", Qt::Key_Escape, ""},
                      InputCase{"EscapeGivesNothingOfTheOffer", nullptr, Qt::Key_Escape, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct LengthCase {
    const char* name;
    const char* typed;
    int maxLength;
    QString expected;
    friend void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogLengthTest : public MessageDialogTest,
                                public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MessageDialogLengthTest, TheLineTakesNoMoreCharactersThanAllowed) {
    const LengthCase& c = GetParam();
    Message message = kInput;
    // Clearing the offered text means every typed character counts toward the limit.
    message.initial.clear();
    message.maxLength = c.maxLength;
    const Outcome outcome = Run(message, [&](MessageDialog&, QWidget& focus) {
        // One key a character, as an input method hands full-width text over.
        for (const QChar character : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, &focus, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    EXPECT_EQ(outcome.text, c.expected);
}

// With a limit of 8, "Gilgamesh" loses its last letter; a limit of 5 keeps five full-width
// characters, each counting as one.
INSTANTIATE_TEST_SUITE_P(
    Limits, MessageDialogLengthTest,
    ::testing::Values(LengthCase{"OneTooMany", "Gilgamesh", 8, "Gilgames"},
                      LengthCase{"JustEnough", "Gilgamesh", 9, "Gilgamesh"},
                      LengthCase{"FullWidthCountOnceEach", "ギルガメッシュ", 5, "ギルガメッ"},
                      LengthCase{"NoLimit", "Gilgamesh", kNoLengthLimit, "Gilgamesh"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    Message message;
    const char* clicked;
    std::optional<int> result;  // none: the click is ignored and the dialog stays open
    QString text;
    friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogClickTest : public MessageDialogTest,
                               public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MessageDialogClickTest, AnswersOrIgnoresTheClick) {
    const ClickCase& c = GetParam();
    bool leftOpen = false;
    const Outcome outcome = Run(c.message, [&](MessageDialog& dialog, QWidget&) {
        // Controls are found by object name, so renaming one in the dialog breaks these cases.
        auto* clicked = dialog.findChild<QWidget*>(c.clicked);
        ASSERT_NE(clicked, nullptr);
        QTest::mouseClick(clicked, Qt::LeftButton);
        // Read before close() for the same reason as in the key test.
        leftOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_EQ(leftOpen, !c.result.has_value());
    if (c.result) {
        EXPECT_EQ(outcome.result, *c.result);
        EXPECT_EQ(outcome.text, c.text);
    }
}

// A confirm answers only through its yes and no labels; a notice or input closes with yes when its
// frame or message is clicked, and the input keeps its offered text.
INSTANTIATE_TEST_SUITE_P(
    Clicks, MessageDialogClickTest,
    ::testing::Values(ClickCase{"ConfirmYes", kConfirm, "lblYes", kYes, ""},
                      ClickCase{"ConfirmNo", kConfirm, "lblNo", kNo, ""},
                      ClickCase{"ConfirmIgnoresTheFrame", kConfirm, "fraInpBox", std::nullopt, ""},
                      ClickCase{"ConfirmIgnoresTheMessage", kConfirm, "lblMsg", std::nullopt, ""},
                      ClickCase{"NoticeFrame", kNotice, "fraInpBox", kYes, ""},
                      ClickCase{"NoticeMessage", kNotice, "lblMsg", kYes, ""},
                      ClickCase{"InputFrameKeepsTheText", kInput, "fraInpBox", kYes, "ななし"}),
    [](const auto& info) { return std::string(info.param.name); });

// close() without any answer rejects, and even an input with offered text gives nothing.
TEST_F(MessageDialogTest, ClosingTheWindowAnswersNoAndGivesNoText) {
    for (const Message& message : {kConfirm, kInput}) {
        const Outcome outcome =
            Run(message, [](MessageDialog& dialog, QWidget&) { dialog.close(); });
        EXPECT_EQ(outcome.result, kNo);
        EXPECT_EQ(outcome.text, "");
    }
}

struct OutlinePoint {
    QPoint point;
    bool inside;
};

// The bounding rectangle runs from (6, 6) to (585, 218), yet its four exact corners and points six
// pixels in, such as (12, 12), fall outside, while (14, 14) and edge midpoints fall inside.
TEST(MessageDialogOutlineTest, IsTheRoundedRectangleWithItsCornersCut) {
    const QRegion outline = MessageDialogOutline();
    EXPECT_EQ(outline.boundingRect(), QRect(QPoint(6, 6), QPoint(585, 218)));
    const OutlinePoint points[] = {
        {{296, 112}, true}, {{6, 112}, true},    {{585, 112}, true}, {{296, 6}, true},
        {{296, 218}, true}, {{34, 6}, true},     {{6, 34}, true},    {{14, 14}, true},
        {{5, 112}, false},  {{586, 112}, false}, {{296, 5}, false},  {{296, 219}, false},
        {{6, 6}, false},    {{585, 6}, false},   {{6, 218}, false},  {{585, 218}, false},
        {{12, 12}, false},  {{579, 12}, false},  {{12, 212}, false}, {{579, 212}, false},
        {{0, 0}, false},    {{591, 224}, false},
    };
    for (const OutlinePoint& p : points)
        EXPECT_EQ(outline.contains(p.point), p.inside) << p.point.x() << ", " << p.point.y();
}

TEST_F(MessageDialogTest, TheWindowIsClippedToTheOutline) {
    for (const MessageCopy copy : {MessageCopy::kOrdinary, MessageCopy::kBattle}) {
        MessageDialog dialog(game, kNotice, copy, nullptr);
        // Both the ordinary and battle copies mask the window with the same outline, and the
        // window must be large enough to hold it.
        EXPECT_EQ(dialog.mask(), MessageDialogOutline());
        EXPECT_TRUE(dialog.rect().contains(MessageDialogOutline().boundingRect()));
    }
}

struct KindOnly {
    const char* name;
    Message message;
    friend void PrintTo(const KindOnly& c, std::ostream* out) { *out << c.name; }
};

class MessageDialogSaveTest : public MessageDialogTest,
                              public ::testing::WithParamInterface<KindOnly> {
  protected:
    // An empty string from Open is taken as success; the file does not exist yet, as the first
    // check in the test confirms.
    void SetUp() override { ASSERT_EQ(game.saveFile.Open(saveFile, game.save), ""); }

    TempFolder folder;
    // Each test gets its own temporary folder, so the save file never carries over between cases.
    std::filesystem::path saveFile = folder / "ZEM1.DAT";
};

TEST_P(MessageDialogSaveTest, ControlSavesAtOnceAndTheQuestionStaysOpen) {
    const Message& message = GetParam().message;
    const Outcome outcome = Run(message, [&](MessageDialog& dialog, QWidget& focus) {
        // Nothing is written before the first Control press.
        ASSERT_FALSE(std::filesystem::exists(saveFile));
        game.save.gameState[5] = 1234;
        // Control alone saves the current game state at once without answering the question.
        QTest::keyClick(&focus, Qt::Key_Control);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_TRUE(std::filesystem::exists(saveFile));
        SaveState saved;
        SaveFile reader;
        reader.Open(saveFile, saved);
        EXPECT_EQ(saved.gameState[5], 1234);

        // A second press overwrites the file with the newer value, so saving is not a one-time
        // event per dialog.
        game.save.gameState[5] = 4321;
        QTest::keyClick(&focus, Qt::Key_Control);
        EXPECT_TRUE(dialog.isVisible());
        reader.Open(saveFile, saved);
        EXPECT_EQ(saved.gameState[5], 4321);
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    EXPECT_EQ(outcome.result, kYes);
    // Notice and confirm offer an empty initial text, so the expected text is empty for them and
    // the offer for the input.
    EXPECT_EQ(outcome.text, message.initial);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageDialogSaveTest,
                         ::testing::Values(KindOnly{"Input", kInput}, KindOnly{"Notice", kNotice},
                                           KindOnly{"Confirm", kConfirm}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageDialogTest, HoldingControlDownSavesOnce) {
    TempFolder folder;
    ASSERT_EQ(game.saveFile.Open(folder / "ZEM1.DAT", game.save), "");
    Run(kNotice, [&](MessageDialog& dialog, QWidget& focus) {
        game.save.gameState[5] = 1;
        QTest::keyPress(&focus, Qt::Key_Control);
        game.save.gameState[5] = 2;
        // The last argument marks this press as an auto-repeat, as a held key sends.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
        QApplication::sendEvent(&focus, &repeat);
        QTest::keyRelease(&focus, Qt::Key_Control);
        EXPECT_TRUE(dialog.isVisible());
        SaveState saved;
        SaveFile reader;
        reader.Open(folder / "ZEM1.DAT", saved);
        // Still 1 means neither the repeat nor the release saved again; only the first press
        // wrote.
        EXPECT_EQ(saved.gameState[5], 1);
        dialog.close();
    });
}

struct BattlePlacement {
    QRect mainWindow;
    int dialogWidth;
    QPoint expected;
};

TEST(BattleDialogPositionTest, CentresAcrossTheMainWindowAndStands500TwipsBelowItsTop) {
    // X centres the dialog, e.g. 100 + (800 - 592) / 2 = 204; Y is the window top plus 33, e.g. 80
    // + 33 = 113. A window narrower than the dialog gives a negative offset: -50 + (300 - 592) / 2
    // = -196, and an odd spare width of 409 rounds down to 204, giving 537.
    const BattlePlacement placements[] = {
        {{100, 80, 800, 600}, 592, {204, 113}},
        {{0, 0, 592, 400}, 592, {0, 33}},
        {{-50, 10, 300, 300}, 592, {-196, 43}},
        {{333, 1000, 1001, 700}, 592, {537, 1033}},
    };
    for (const BattlePlacement& p : placements)
        EXPECT_EQ(BattleDialogPosition(p.mainWindow, p.dialogWidth), p.expected);
}

TEST_F(MessageDialogTest, TheBattleCopyStandsOnTheMainWindowAndChecksTheMusicLoopEverySecond) {
    QWidget mainWindow;
    mainWindow.move(100, 80);
    mainWindow.resize(800, 600);
    mainWindow.show();
    // The frame geometry is checked first so a window manager that moves the window fails here
    // instead of in the placement checks.
    const QRect mainFrame = mainWindow.frameGeometry();
    ASSERT_EQ(mainFrame.topLeft(), QPoint(100, 80));

    Run(
        kNotice,
        [&](MessageDialog& dialog, QWidget& focus) {
            EXPECT_EQ(dialog.objectName(), "dlgInpBox2");
            // The battle copy is parented to the given main window.
            EXPECT_EQ(dialog.parentWidget(), &mainWindow);
            EXPECT_EQ(dialog.frameGeometry().top(), 113);
            // Centres may differ by one pixel when the two widths differ by an odd amount.
            EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - mainFrame.center().x()), 1);
            auto* musicCheck = dialog.findChild<QTimer*>("tmrMusic");
            ASSERT_NE(musicCheck, nullptr);
            EXPECT_EQ(musicCheck->interval(), 1000);
            ASSERT_TRUE(musicCheck->isActive());
            for (int tick = 1; tick <= 2; ++tick) {
                // Sending the timer event directly fires the timer at once instead of waiting a
                // second per tick.
                QTimerEvent elapsed(musicCheck->timerId());
                QApplication::sendEvent(musicCheck, &elapsed);
                // Each tick checks the music loop once, so the count matches the tick number.
                EXPECT_EQ(music.loopChecks, tick);
            }
            QTest::keyClick(&focus, Qt::Key_Space);
            // Closing the dialog stops the timer, so loop checks end with the dialog.
            EXPECT_FALSE(musicCheck->isActive());
        },
        MessageCopy::kBattle, &mainWindow);
}

}  // namespace
}  // namespace zem
