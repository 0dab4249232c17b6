#pragma once

#include <QWidget>
#include <array>

#include "town/character_creation.h"

class QLabel;
class QListWidget;

namespace zem {

class CtlPanel;

// fraBounas: a new character's six values and its bonus points. On lstStatus the Left arrow takes a
// point back from the selected value, never below its floor, and the Right arrow spends one on it,
// never above its limit; Enter says the points are shared out, once none is left.
class BonusPanel final : public QWidget {
    Q_OBJECT

  public:
    explicit BonusPanel(QWidget* parent);

    // Starts sharing `bonus` points out over `floors`, each value staying at or below its `limits`.
    void Start(const StatValues& floors, const StatValues& limits, int bonus);
    // Shows the panel with the first value selected and the keyboard on it.
    void Open();
    const StatValues& Values() const { return values_; }
    int BonusLeft() const { return bonus_; }
    QListWidget& List() { return *lstStatus_; }

  signals:
    void ValuesChanged();
    // Enter with every point spent.
    void SharedOut();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Lower(int stat);
    void Raise(int stat);
    void ShowValues();

    CtlPanel* frame_;
    QListWidget* lstStatus_;
    std::array<QLabel*, 6> lblPoint_;
    QLabel* bonusName_;
    QLabel* lblBounasPoint_;
    StatValues floors_{};
    StatValues limits_{};
    StatValues values_{};
    int bonus_ = 0;
};

}  // namespace zem
