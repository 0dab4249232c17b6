/*
 * Steps a new character through race, alignment, sex, bonus points, class and a final yes or no.
 * The choices are kept in creation_ until MakeCharacter receives them. fraMaking asks one question
 * at a time, and StepChosen sends each answer on according to step_. After sex, the bonus panel
 * and class list take over, and every change of the values refills the class list with the classes
 * those values allow. The class list is guarded twice: its focus goes back to the bonus list while
 * points remain or no class is offered, and a choice on it is ignored until the pool is empty.
 */
#include "ui/town/character_maker.h"

#include <QEvent>
#include <QListWidget>

#include "core/character_rules.h"
#include "core/code_tables.h"
#include "ui/town/bonus_panel.h"
#include "ui/widgets/captioned_list.h"

namespace zem {
namespace {

// Race codes that RaceChosen checks to skip the alignment question.
constexpr std::int32_t kDemon = 128;
constexpr std::int32_t kAngel = 256;

namespace Alignment {
// Alignment values, stored in creation_.alignment and carried as the values of the alignment
// lines.
inline constexpr std::int16_t kLaw = 1;
inline constexpr std::int16_t kNeutral = 2;
inline constexpr std::int16_t kChaos = 4;
}  // namespace Alignment

// Line values of the final question; StepChosen keeps the character only for kYes.
constexpr int kYes = 1;
constexpr int kNo = 0;

// In logical units: the bonus panel's top-left corner and the size of it and of the class panel.
constexpr QPointF kBonusCorner(22, 44);
constexpr QSizeF kBonusSize(80, 100);
constexpr double kClassOffset = 1.05;  // the class panel's left, in bonus panel widths

std::vector<SelectionLine> RaceLines() {
    std::vector<SelectionLine> lines;
    // Each line's value is the race code itself, which StepChosen hands to RaceChosen.
    for (const std::int32_t race : CreationRaces())
        lines.push_back({std::string(RaceName(race)), race});
    return lines;
}

std::vector<SelectionLine> AlignmentLines() {
    std::vector<SelectionLine> lines;
    for (const std::int16_t alignment : {Alignment::kLaw, Alignment::kNeutral, Alignment::kChaos})
        lines.push_back({std::string(AlignmentName(alignment)), alignment});
    return lines;
}

StatValues Limits(std::int32_t race, std::int16_t sex) {
    StatValues limits{};
    // One limit for each stat index, for this race and sex, so BonusPanel::Raise stops there.
    for (std::size_t stat = 0; stat < limits.size(); ++stat)
        limits[stat] = StatLimit(race, static_cast<int>(stat), false, sex);
    return limits;
}

}  // namespace

CharacterMaker::CharacterMaker(QWidget* window, Game& game)
    : QObject(window),
      game_(game),
      fraMaking_(new CaptionedList(window, "fraMaking", "lstMaking")),
      fraBounas_(new BonusPanel(window)),
      fraClass_(new CaptionedList(window, "fraClass", "lstClass")) {
    connect(fraMaking_, &CaptionedList::Chosen, this, &CharacterMaker::StepChosen);
    connect(fraBounas_, &BonusPanel::ValuesChanged, this, &CharacterMaker::RefreshClasses);
    // The focus change sets off eventFilter's FocusIn check, which selects the first class or
    // sends the focus back.
    connect(fraBounas_, &BonusPanel::SharedOut, this, [this] { fraClass_->List().setFocus(); });
    connect(fraClass_, &CaptionedList::Chosen, this, &CharacterMaker::ClassChosen);
    // The filter watches the class list for focus.
    fraClass_->List().installEventFilter(this);
}

void CharacterMaker::Start(const std::string& name) {
    // Cleared first, so nothing from the previous character carries over.
    creation_ = Creation{};
    creation_.name = name;
    ShowStep(Step::kRace);
}

void CharacterMaker::Layout(const LogicalScale& scale, const QRectF& menuArea) {
    fraMaking_->setGeometry(scale.ToPixels(menuArea));
    const QRectF bonus(kBonusCorner, kBonusSize);
    fraBounas_->setGeometry(scale.ToPixels(bonus));
    // The class panel is moved right by 1.05 bonus widths: 80 × 1.05 = 84, so for the bonus area
    // (22, 44, 80, 100) it sits at (106, 44, 80, 100).
    fraClass_->setGeometry(scale.ToPixels(bonus.translated(bonus.width() * kClassOffset, 0)));
}

void CharacterMaker::ShowStep(Step step) {
    step_ = step;
    switch (step) {
        case Step::kRace:
            fraMaking_->Fill("種族を選んでください", RaceLines());
            break;
        case Step::kAlignment:
            fraMaking_->Fill("属性を選んでください", AlignmentLines());
            break;
        case Step::kSex:
            // Male is 1 and female 2 in creation_.sex.
            fraMaking_->Fill("性別を選んでください", {{"男", 1}, {"女", 2}});
            break;
        case Step::kConfirm:
            fraMaking_->Fill("このキャラクターを使いますか？", {{"はい", kYes}, {"いいえ", kNo}});
            break;
    }
    // Opened after every Fill, so each question shows its new lines.
    fraMaking_->Open();
}

void CharacterMaker::StepChosen(int value) {
    switch (step_) {
        case Step::kRace:
            RaceChosen(value);
            break;
        case Step::kAlignment:
            creation_.alignment = static_cast<std::int16_t>(value);
            ShowStep(Step::kSex);
            break;
        case Step::kSex:
            creation_.sex = static_cast<std::int16_t>(value);
            StartBonus();
            break;
        case Step::kConfirm:
            Finish(value == kYes);
            break;
    }
}

void CharacterMaker::RaceChosen(std::int32_t race) {
    creation_.race = race;
    // Demons are always chaotic and angels always lawful: they are not asked.
    if (race == kDemon) {
        creation_.alignment = Alignment::kChaos;
        ShowStep(Step::kSex);
    } else if (race == kAngel) {
        creation_.alignment = Alignment::kLaw;
        ShowStep(Step::kSex);
    } else {
        ShowStep(Step::kAlignment);
    }
}

void CharacterMaker::StartBonus() {
    fraMaking_->hide();
    // The rolled points and honours go into creation_; the panel shares out the same points.
    const BonusRoll roll = RollBonusPoints(game_.random);
    creation_.bonus = roll.points;
    creation_.honours = roll.honours;
    // Start emits ValuesChanged, so RefreshClasses fills the class list before it is shown.
    fraBounas_->Start(StartingValues(creation_.race, creation_.sex),
                      Limits(creation_.race, creation_.sex), roll.points);
    fraClass_->show();
    // Open puts the keyboard on the bonus list, not on the class list that was just shown.
    fraBounas_->Open();
}

void CharacterMaker::RefreshClasses() {
    std::vector<SelectionLine> lines;
    // Only the classes these values, alignment and sex allow; each line carries its class bit as
    // its value.
    for (const std::int32_t classBit :
         CreationClasses(fraBounas_->Values(), creation_.alignment, creation_.sex))
        lines.push_back({std::string(ClassName(classBit)), classBit});
    fraClass_->Fill({}, lines);
}

void CharacterMaker::ClassChosen(std::int32_t classBit) {
    // A click reaches the list even while points are left to share out.
    if (fraBounas_->BonusLeft() != 0)
        return;
    creation_.classBit = classBit;
    // The values are copied at the moment of choice; later changes to the panel do not reach
    // creation_.
    creation_.values = fraBounas_->Values();
    fraClass_->hide();
    fraBounas_->hide();
    ShowStep(Step::kConfirm);
}

void CharacterMaker::Finish(bool keep) {
    // When the answer is no, nothing is written to the game.
    if (keep)
        MakeCharacter(game_, creation_);
    fraMaking_->hide();
    fraClass_->hide();
    fraBounas_->hide();
    emit Finished();
}

bool CharacterMaker::eventFilter(QObject* watched, QEvent* event) {
    // The class list takes the keyboard only once the points are shared out and it offers a class.
    if (watched == &fraClass_->List() && event->type() == QEvent::FocusIn) {
        // For example, with 2 points still unspent the bonus list takes the keyboard back.
        if (fraBounas_->BonusLeft() != 0 || fraClass_->List().count() == 0)
            fraBounas_->List().setFocus();
        else
            fraClass_->List().setCurrentRow(0);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zem
