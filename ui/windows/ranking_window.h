#pragma once

#include "town/records.h"
#include "ui/play_observer.h"

class QWidget;

namespace zem {

// fdlgRank: one record screen of the observatory, its caption over the read-only list lstRanking.
// Enter, Escape, Backspace or a click on the list closes it. Tells `observer` what it shows.
void ShowRankingWindow(QWidget* owner, const Records& records, PlayObserver& observer);

}  // namespace zem
