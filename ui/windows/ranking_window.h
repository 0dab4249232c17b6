#pragma once

#include <QDialog>

#include "town/records.h"
#include "ui/play_observer.h"

class QLabel;

namespace zem {

class ListEx;

// fdlgRank: one record screen of the observatory, its caption over the read-only list lstRanking.
// Enter, Escape, Backspace or a click on the list closes it. Tells `observer` what it shows.
void ShowRankingWindow(QWidget* owner, const Records& records, PlayObserver& observer);

// The lines are columns of text whose last column, the count, is what the player looks for, so
// the list follows the window's size and takes the largest font, from the window's own down, at
// which its widest line shows whole.
class RankingWindow final : public QDialog {
    Q_OBJECT

  public:
    RankingWindow(QWidget* owner, const Records& records);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool WidestLineShowsWhole() const;

    QLabel* lblRank_;
    ListEx* lstRanking_;
};

}  // namespace zem
