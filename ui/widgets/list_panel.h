#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "game/ui.h"

namespace zem {

class CtlPanel;
class ListEx;

// A framed menu list whose lines each carry a value: the item lists of the town's shops. Enter or a
// click chooses the selected line; Escape and Backspace ask to go back.
class ListPanel final : public QWidget {
    Q_OBJECT

  public:
    ListPanel(QWidget* parent, const QString& panelName, const QString& listName);

    ListEx& List() { return *list_; }
    // Replaces the lines; the selection stays on the same row, or the last one if the list got
    // shorter.
    void Fill(const std::vector<SelectionLine>& lines);
    // Shows the panel with the keyboard on its list.
    void Open();

  signals:
    // The value of the line chosen.
    void Chosen(int value);
    void BackedOut();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new font for the panel sizes the list's text again.
    void changeEvent(QEvent* event) override;

  private:
    void ChooseSelected();
    // The list's font, as large as the window's but small enough to show the widest line whole
    // (the lines are all of one width, in full-width characters).
    void FitLines();

    CtlPanel* frame_;
    ListEx* list_;
    QString widestLine_;
};

}  // namespace zem
