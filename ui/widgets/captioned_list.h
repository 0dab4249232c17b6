#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "game/ui.h"

class QListWidget;

namespace zem {

class CtlPanel;

// A framed list under a caption, for the sub-screens that ask the player to pick one line. Enter or
// a click chooses the selected line; Escape and Backspace ask to go back.
class CaptionedList final : public QWidget {
    Q_OBJECT

  public:
    CaptionedList(QWidget* parent, const QString& panelName, const QString& listName);

    QListWidget& List() { return *list_; }
    QString Caption() const;
    // Replaces the caption and the lines, and selects the first line.
    void Fill(const QString& caption, const std::vector<SelectionLine>& lines);
    // Shows the panel with the keyboard on its list.
    void Open();

  signals:
    // The value of the line chosen.
    void Chosen(int value);
    void BackedOut();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ChooseSelected();
    void PlaceList();

    CtlPanel* frame_;
    QListWidget* list_;
};

}  // namespace zem
