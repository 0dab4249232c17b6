#pragma once

#include <QFont>
#include <QListWidget>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace zem {

class CtlPanel;

// A town screen: a framed panel holding one menu list. Enter, a click or a line's access letter
// (the character before ")") carries the line out; Escape and Backspace carry out the way back,
// when the menu has one, and otherwise ask to go back.
class MenuPanel final : public QWidget {
    Q_OBJECT

  public:
    // `backRow` is the line Escape and Backspace stand for, -1 when they only signal BackedOut.
    MenuPanel(QWidget* parent, const QString& panelName, const QString& listName,
              const QStringList& lines, int backRow);

    QListWidget& List() { return *list_; }
    // Shows the panel with its first line selected and the keyboard on the list.
    void Open();

  signals:
    void LineChosen(int row);
    // Escape or Backspace on a menu without a way-back line.
    void BackedOut();
    // A digit key 1..9 that no line answers.
    void DigitTyped(int digit);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new font for the panel sizes the list's text again.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Choose(int row);
    // The list's font, as large as the window's but small enough to show every line whole. A
    // hidden menu is fitted when it opens, and a menu already fitted to the same lines, room and
    // font is left as it is: measuring the lines at several sizes is what opening a menu costs.
    void FitLines();
    QStringList Lines() const;

    CtlPanel* frame_;
    QListWidget* list_;
    int backRow_;
    // What the list's font was last fitted to.
    QStringList fittedLines_;
    QSize fittedRoom_;
    QFont fittedFont_;
};

// The letter before ")" that chooses a menu line from the keyboard, or a null character.
QChar AccessKey(const QString& line);

}  // namespace zem
