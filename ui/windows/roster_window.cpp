/*
 * Runs the roster as a modal dialog and reports the slot highlighted when it closes. Each list
 * line carries its roster slot in Qt::UserRole, with 0 for lines that are not a character. A
 * single-shot timer shows the preview 500 ms after the highlight settles. Any key press on the
 * list hides the preview and stops the timer, and a release that is not auto-repeat starts it
 * again. Enter passes the highlighted slot to ChooseRosterLine, which either closes the window or
 * leaves it open to be refilled. Escape, Backspace and R leave the window.
 */
#include "ui/windows/roster_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/widgets/game_look.h"
#include "ui/windows/roster_preview_panel.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

constexpr int kPreviewDelayMs = 500;
constexpr QSize kPreviewSize(330, 185);

}  // namespace

int ShowRosterWindow(QWidget* owner, Game& game, int mode) {
    // When the listing is empty but the notice text is also empty, the window still opens.
    if (RosterListing(game, mode).empty()) {
        const std::string notice = EmptyRosterNotice(mode);
        if (!notice.empty()) {
            game.ui.Notice("", notice);
            return 0;
        }
    }
    RosterWindow window(owner, game, mode);
    window.exec();
    // The keyboard goes back to the window the roster stood over. A question the roster asked
    // (a new name) stood over that window too, and closing it may have left the keyboard nowhere.
    if (owner != nullptr)
        owner->window()->activateWindow();
    // Read after exec whether the window was accepted or rejected; after Leave it is the slot held
    // by the last line.
    return window.HighlightedSlot();
}

RosterWindow::RosterWindow(QWidget* owner, Game& game, int mode)
    : QDialog(owner),
      game_(game),
      lstCharacter_(new QListWidget(this)),
      picPreview_(new RosterPreviewPanel(this)) {
    setObjectName("frmCharacterList");
    setWindowTitle(kGameTitle);
    session_.mode = mode;
    resize(640, 480);
    lstCharacter_->setObjectName("lstCharacter");
    lstCharacter_->setGeometry(10, 10, 620, 270);
    // The filter lets the dialog see the list's keys before the list acts on them.
    lstCharacter_->installEventFilter(this);
    picPreview_->resize(kPreviewSize);
    picPreview_->setVisible(false);
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(kPreviewDelayMs);
    connect(&previewTimer_, &QTimer::timeout, this, &RosterWindow::ShowPreview);
    // A click shows the preview at once, without the delay, before the choice runs.
    connect(lstCharacter_, &QListWidget::itemClicked, this, [this] {
        ShowPreview();
        Choose();
    });
    Fill();
    lstCharacter_->setFocus();
}

int RosterWindow::HighlightedSlot() const {
    const QListWidgetItem* item = lstCharacter_->currentItem();
    return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
}

void RosterWindow::Fill() {
    // currentRow is -1 before the first fill, so it is raised to 0.
    const int row = std::max(lstCharacter_->currentRow(), 0);
    lstCharacter_->clear();
    for (const RosterLine& line : RosterLines(game_, session_.mode)) {
        auto* item = new QListWidgetItem(ToQString(line.text), lstCharacter_);
        item->setData(Qt::UserRole, line.slot);
    }
    // The highlight stays on a character while any is listed, so that the next Enter never closes
    // the window by surprise after the last line above the way back was taken.
    int kept = std::min(row, lstCharacter_->count() - 1);
    // Steps up past lines with slot 0 and stops at row 0. Example: the highlight was on row 4 and
    // three lines remain, so kept starts at 2. With no lines kept is -1, the loop is skipped and
    // the highlight is cleared.
    while (kept > 0 && lstCharacter_->item(kept)->data(Qt::UserRole).toInt() == 0)
        --kept;
    lstCharacter_->setCurrentRow(kept);
    // The preview follows the new highlight after the usual delay.
    previewTimer_.start();
}

void RosterWindow::Choose() {
    const int slot = HighlightedSlot();
    const RosterOutcome outcome = ChooseRosterLine(game_, session_, slot);
    if (outcome == RosterOutcome::kClose) {
        accept();
        return;
    }
    // In view mode a character line opens its status window; Fill then runs so the lines reflect
    // any change made there.
    if (session_.mode == RosterMode::kView && slot != 0)
        ShowStatusWindow(this, game_, slot, StatusContext::kView);
    Fill();
}

void RosterWindow::Leave() {
    session_.movingSlot = 0;
    // The last line is highlighted so that the slot ShowRosterWindow returns comes from it.
    lstCharacter_->setCurrentRow(lstCharacter_->count() - 1);
    reject();
}

void RosterWindow::ShowPreview() {
    // A click calls this directly, so a timeout already pending must not show the preview a second
    // time.
    previewTimer_.stop();
    const int slot = HighlightedSlot();
    if (slot == 0) {
        picPreview_->setVisible(false);
        return;
    }
    picPreview_->Show(RosterPreview(game_, game_.roster()[slot]));
}

bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lstCharacter_)
        return QDialog::eventFilter(watched, event);
    // Auto-repeat releases are ignored, so holding a key keeps the preview waiting; returning
    // false lets the list see the release too.
    if (event->type() == QEvent::KeyRelease) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            previewTimer_.start();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    // While a key is held the preview waits, so scrolling through the roster stays quick.
    picPreview_->setVisible(false);
    previewTimer_.stop();
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose();
            // Consumed so the list does not also act on the key.
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
        case Qt::Key_R:
            Leave();
            return true;
        default:
            // Other keys, such as the arrows, reach the list and move the highlight.
            return false;
    }
}

void RosterWindow::resizeEvent(QResizeEvent* event) {
    // Keeps the preview pinned to the bottom-right corner at any dialog size.
    picPreview_->move(width() - picPreview_->width(), height() - picPreview_->height());
    QDialog::resizeEvent(event);
}

}  // namespace zem
