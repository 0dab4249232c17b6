/*
 * Shows one record screen in a read-only list under its caption. Enter, any mouse press on the
 * list, Escape and Backspace all accept, as there is nothing to answer. On every resize
 * ShrinkFontToFit is given the window's font to start from and WidestLineShowsWhole as its test,
 * which measures every line in the list's present font against the room a row has for text.
 * ShowRankingWindow tells the observer what is shown before the modal loop starts.
 */
#include "ui/windows/ranking_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr QSize kWindowSize(760, 520);
constexpr int kMargin = 10;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

void ShowRankingWindow(QWidget* owner, const Records& records, PlayObserver& observer) {
    RankingWindow window(owner, records);
    // The observer hears of the records before exec blocks, while the window is built but not yet
    // shown.
    observer.RecordsShown(records.caption, records.lines);
    window.exec();
}

RankingWindow::RankingWindow(QWidget* owner, const Records& records)
    : QDialog(owner), lblRank_(new QLabel(ToQString(records.caption))), lstRanking_(new ListEx) {
    setObjectName("fdlgRank");
    setWindowTitle(kGameTitle);
    lblRank_->setObjectName("lblRank");
    lstRanking_->setObjectName("lstRanking");
    lstRanking_->SetAccessKeyOn(false);
    lstRanking_->SetEnterOn(false);
    // Filled before it is drawn, in one go.
    lstRanking_->SetRedraw(false);
    lstRanking_->AddItems(records.lines);
    lstRanking_->SetRedraw(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(lblRank_);
    layout->addWidget(lstRanking_, 1);
    resize(kWindowSize);

    connect(lstRanking_, &ListEx::Enter, this, &QDialog::accept);
    // Any button closes the window; the press's arguments are dropped.
    connect(lstRanking_, &ListEx::MouseDown, this, &QDialog::accept);
    connect(lstRanking_, &ListEx::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            accept();
    });
    lstRanking_->setFocus();
}

bool RankingWindow::WidestLineShowsWhole() const {
    // Measured in the font the list has at the time of the call, so the test follows the font last
    // set on the list.
    const QFontMetricsF metrics(lstRanking_->font());
    const double room = lstRanking_->RowTextRoom();
    for (int row = 0; row < lstRanking_->ListCount(); ++row) {
        // One line wider than the room fails the test; an empty list passes.
        if (metrics.horizontalAdvance(ToQString(lstRanking_->List(row))) > room)
            return false;
    }
    return true;
}

void RankingWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The layout has already given the list its new size.
    ShrinkFontToFit(*lstRanking_, font(), [this] { return WidestLineShowsWhole(); });
}

}  // namespace zem
