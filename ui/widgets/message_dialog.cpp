/*
 * Builds a frameless modal dialog whose window is masked to a rounded outline, with fixed-pixel
 * areas for the message, an input line and yes/no labels. The message kind decides which of these
 * show and how keys are read. CarryOutKey handles keys pressed both on the dialog and in the line
 * edit, the latter through an event filter. The battle copy is moved below the top of its owner
 * and runs a music-loop timer only while it is shown.
 */
#include "ui/widgets/message_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "game/session.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/ct_panel.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

// All sizes and areas here are in pixels; the last four lie inside the frame.
const QSize kDialogSize(592, 225);
const QRect kOutline(QPoint(6, 6), QPoint(585, 218));
constexpr int kCornerDiameter = 56;

// Within the outline, so that the frame's own rounded border shows whole.
const QRect kFrameArea = kOutline.adjusted(2, 2, -2, -2);
// Within the frame.
const QRect kMessageArea(16, 32, 544, 112);
const QRect kTextArea(16, 150, 544, 28);
const QRect kYesArea(96, 160, 200, 28);
const QRect kNoArea(312, 160, 220, 28);

// Converted to pixels by integer division by kTwipsPerPixel.
constexpr int kBattleDialogTwipsBelowTop = 500;
constexpr int kMusicLoopCheckMs = 1000;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QRegion MessageDialogOutline() {
    // The outline is made of two crossing rectangles, each cut short by the 28-pixel radius at its
    // ends, plus four ellipses. The top-right ellipse starts at x 585 − 56 + 1 = 530 and spans
    // 530..585.
    const int radius = kCornerDiameter / 2;
    QRegion outline(kOutline.adjusted(radius, 0, -radius, 0));
    outline += QRegion(kOutline.adjusted(0, radius, 0, -radius));
    const QSize corner(kCornerDiameter, kCornerDiameter);
    for (const QPoint& cornerAt :
         {kOutline.topLeft(), QPoint(kOutline.right() - kCornerDiameter + 1, kOutline.top()),
          QPoint(kOutline.left(), kOutline.bottom() - kCornerDiameter + 1),
          kOutline.bottomRight() - QPoint(kCornerDiameter - 1, kCornerDiameter - 1)})
        outline += QRegion(QRect(cornerAt, corner), QRegion::Ellipse);
    return outline;
}

QPoint BattleDialogPosition(const QRect& mainWindowFrame, int dialogWidth) {
    // Main frame at x 100 and 800 wide with a 592-wide dialog gives x 100 + 104 = 204.
    return QPoint(mainWindowFrame.x() + (mainWindowFrame.width() - dialogWidth) / 2,
                  mainWindowFrame.y() + kBattleDialogTwipsBelowTop / kTwipsPerPixel);
}

MessageDialog::MessageDialog(Game& game, const Message& message, MessageCopy copy, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), game_(game), kind_(message.kind) {
    const bool battle = copy == MessageCopy::kBattle;
    setObjectName(battle ? "dlgInpBox2" : "dlgInpBox");
    setWindowTitle(message.title);
    setFixedSize(kDialogSize);
    setMask(MessageDialogOutline());
    // Notices and questions take their keys on the dialog itself.
    setFocusPolicy(Qt::StrongFocus);

    auto* fraInpBox = new CtlPanel(this);
    fraInpBox->setObjectName("fraInpBox");
    fraInpBox->setGeometry(kFrameArea);
    fraInpBox->SetCaption(message.title);

    auto* lblMsg = new QLabel(message.text, fraInpBox);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(kMessageArea);
    // The rules' text is shown as it is, even when it looks like markup.
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setWordWrap(true);

    txtMsg_ = new QLineEdit(fraInpBox);
    txtMsg_->setObjectName("txtMsg");
    txtMsg_->setGeometry(kTextArea);
    // The filter lets Enter, Escape and Control typed in the line edit reach CarryOutKey.
    txtMsg_->installEventFilter(this);

    auto* lblYes = new ClickableLabel("&Y)ES [Enter]", fraInpBox);
    lblYes->setObjectName("lblYes");
    lblYes->setGeometry(kYesArea);
    auto* lblNo = new ClickableLabel("&N)O [ESC or BS]", fraInpBox);
    lblNo->setObjectName("lblNo");
    lblNo->setGeometry(kNoArea);

    const bool input = kind_ == MessageKind::kInput;
    const bool confirm = kind_ == MessageKind::kConfirm;
    txtMsg_->setVisible(input);
    lblYes->setVisible(confirm);
    lblNo->setVisible(confirm);
    if (input) {
        // A length is set only when the message has a limit.
        if (message.maxLength != kNoLengthLimit)
            txtMsg_->setMaxLength(message.maxLength);
        txtMsg_->setText(message.initial);
        // The initial text is selected, so the first key typed replaces it.
        txtMsg_->selectAll();
        txtMsg_->setFocus();
    } else {
        setFocus();
    }

    connect(lblYes, &ClickableLabel::Clicked, this, &QDialog::accept);
    connect(lblNo, &ClickableLabel::Clicked, this, &QDialog::reject);
    // A click on the frame dismisses a notice or an input. A question still needs yes or no.
    connect(fraInpBox, &CtlPanel::Click, this, [this, confirm] {
        if (!confirm)
            accept();
    });

    if (battle) {
        musicLoopCheck_ = new QTimer(this);
        musicLoopCheck_->setObjectName("tmrMusic");
        musicLoopCheck_->setInterval(kMusicLoopCheckMs);
        connect(musicLoopCheck_, &QTimer::timeout, this, [this] { game_.music.CheckLoop(); });
        // Without an owner, the battle copy keeps its default position.
        if (owner != nullptr)
            move(BattleDialogPosition(owner->frameGeometry(), width()));
    }
}

QString MessageDialog::Text() const {
    return txtMsg_->text();
}

void MessageDialog::reject() {
    // Clearing the line first means Text gives "" after backing out.
    txtMsg_->clear();
    QDialog::reject();
}

bool MessageDialog::CarryOutKey(const QKeyEvent& key) {
    // Control saves and leaves the dialog open. Auto-repeated presses are ignored, so holding the
    // key saves once.
    if (key.key() == Qt::Key_Control) {
        // Holding the key down saves once.
        if (!key.isAutoRepeat()) {
            SaveGame(game_);
            emit SavedByPlayer();
        }
        return true;
    }
    switch (kind_) {
        case MessageKind::kInput:
            // Backspace is not caught for an input, so it still edits the line. Keys that return
            // false go on to the line edit.
            if (IsEnter(key.key()))
                accept();
            else if (key.key() == Qt::Key_Escape)
                reject();
            else
                return false;
            return true;
        case MessageKind::kNotice:
            // A notice closes on Enter, Escape, Backspace or Space, each counted as answered.
            if (IsEnter(key.key()) || key.key() == Qt::Key_Escape ||
                key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Space) {
                accept();
                return true;
            }
            return false;
        case MessageKind::kConfirm:
            // Y and N answer like Enter and Escape.
            if (IsEnter(key.key()) || key.key() == Qt::Key_Y)
                accept();
            else if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Backspace ||
                     key.key() == Qt::Key_N)
                reject();
            else
                return false;
            return true;
    }
    return false;
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    // Keys that mean nothing here are swallowed, so that no default answers for the player.
    CarryOutKey(*event);
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only keys that CarryOutKey carries out are consumed; the rest reach the line edit.
    if (watched == txtMsg_ && event->type() == QEvent::KeyPress &&
        CarryOutKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void MessageDialog::showEvent(QShowEvent* event) {
    // The music check runs only while the dialog is on screen.
    if (musicLoopCheck_ != nullptr)
        musicLoopCheck_->start();
    QDialog::showEvent(event);
}

void MessageDialog::hideEvent(QHideEvent* event) {
    if (musicLoopCheck_ != nullptr)
        musicLoopCheck_->stop();
    QDialog::hideEvent(event);
}

}  // namespace zem
