/*
 * Drives one battle on top of the maze by turning the rule functions' results into widgets and
 * paced text. Begin starts a battle, and Tell plays its texts through the pacer and then runs a
 * continuation. The continuations chain: opening, then a friendly answer or a free round, then
 * command input and rounds, ending in victory, flight, wipe-out or the next input. The optional
 * input_ exists only while commands are taken, and CommandPanels holds a pointer to it, so each
 * reset of input_ here comes after the panels are stopped. Host calls (Pop, Replace, PopThrough)
 * leave the scene, and observer calls report starts, rounds, rewards, texts and ends.
 */
#include "ui/battle/battle_scene.h"

#include <QKeyEvent>
#include <QLabel>
#include <iostream>

#include "battle/monster_list.h"
#include "battle/party_commands.h"
#include "battle/round.h"
#include "battle/running_away.h"
#include "game/session.h"
#include "items/status_sheet.h"
#include "ui/battle/command_panels.h"
#include "ui/battle/monster_panel.h"
#include "ui/battle/monster_portrait.h"
#include "ui/battle/text_pacer.h"
#include "ui/maze/party_order_panel.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/frame_inset.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

// Where things stand, in logical units: the monster list along the top, the picture below it,
// the message window above the party panel.
const QRectF kMonsterArea(4, 2, 212, 40);
const QRectF kPortraitArea(40, 44, 140, 56);
const QRectF kMessageArea(4, 100, 212, 48);
// The party-order panel overlaps the picture and the message window; only the reorder command
// opens it.
const QRectF kPartyOrderArea(55, 50, 110, 95);

// The groups as they came: each one's monster number and how many came, in group order.
std::vector<MonsterCount> GroupsMet(const Game& game, const BattleStart& start) {
    std::vector<MonsterCount> groups;
    std::size_t next = 0;
    // Group 0 is never read. A group whose template (member 0) is dead is passed over without
    // using a size, so the sizes pair with the living groups in order. For example, with group 2
    // dead, group 3 takes the second size. The loop stops when the sizes run out.
    for (int group = 1; group < kMonsterGroups && next < start.groupSizes.size(); ++group) {
        const Character& monsterTemplate = game.battle.monsterGroups[group][0];
        if ((monsterTemplate.conditions & Condition::kDead) != 0)
            continue;
        groups.push_back({monsterTemplate.slot, start.groupSizes[next++]});
    }
    return groups;
}

}  // namespace

// Members initialise in declaration order, so warnings_ (writing to std::cerr) exists before
// battle_ receives it. The widgets are parented to the window, or lblMessage_ to its frame, so Qt
// deletes them; pacer_ is owned here.
BattleScene::BattleScene(const SceneStage& stage)
    : Scene(stage),
      warnings_(std::cerr),
      battle_{stage.game, warnings_},
      monsters_(new MonsterPanel(&stage.window)),
      portrait_(new MonsterPortrait(&stage.window, stage.settings)),
      fraMessage_(new CtlPanel(&stage.window)),
      lblMessage_(new QLabel(fraMessage_)),
      commandPanels_(new CommandPanels(stage.window, *monsters_)),
      partyOrder_(new PartyOrderPanel(&stage.window, stage.game)),
      pacer_(std::make_unique<TextPacer>([this](const std::string& text) { ShowText(text); })) {
    portrait_->hide();
    fraMessage_->setObjectName("fraMessage");
    fraMessage_->SetBorderColor(stage.window.palette().windowText().color());
    fraMessage_->SetCaption({});
    fraMessage_->setFocusPolicy(Qt::StrongFocus);
    // The frame filters its own key presses, so any key while texts show reaches eventFilter
    // below.
    fraMessage_->installEventFilter(this);
    fraMessage_->hide();
    lblMessage_->setObjectName("lblBattleMessage");
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    // Every answer the panels produce comes back through CarryOut.
    connect(commandPanels_, &CommandPanels::Answered, this, &BattleScene::CarryOut);
    // When reordering closes, the party panel is refreshed and the input is told before the
    // current step is drawn again.
    connect(partyOrder_, &PartyOrderPanel::Closed, this, [this] {
        host().RefreshParty();
        input_->ReorderDone();
        DrawInput();
    });
}

BattleScene::~BattleScene() = default;

void BattleScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*monsters_, scale, kMonsterArea);
    PlaceInScene(*portrait_, scale, kPortraitArea);
    PlaceInScene(*fraMessage_, scale, kMessageArea);
    PlaceInScene(*partyOrder_, scale, kPartyOrderArea);
    // The label fills the frame's inner rectangle, and the text is refitted because its room
    // changed.
    lblMessage_->setGeometry(InsideFrame(*fraMessage_));
    FitMessage();
    commandPanels_->Layout(scale);
}

void BattleScene::Enter() {
    host().Party().show();
    // The delay is read on each entry, so a changed option applies to the next battle.
    pacer_->SetDelay(std::chrono::milliseconds(game().options.battleTextDelayMs));
    // A battle begins only when the game's main mode is kNoBattle.
    if (game().mainMode == MainMode::kNoBattle)
        Begin(game().battle.pendingEventCode);
}

void BattleScene::Leave() {
    // The pacer and the panels are stopped before input_ is dropped; then every widget is hidden
    // and the member pick is ended.
    pacer_->Stop();
    commandPanels_->Stop();
    input_.reset();
    monsters_->hide();
    portrait_->Clear();
    portrait_->hide();
    fraMessage_->hide();
    partyOrder_->hide();
    host().EndPick();
}

bool BattleScene::MovingOn() const {
    return pacer_->RunningOnTheClock();
}

void BattleScene::PlayMusic(int scene) {
    game().music.PlayScene(scene);
}

void BattleScene::Begin(int row) {
    commandPanels_->Stop();
    input_.reset();
    // StartBattle is given the row; `started` false means there was nothing to fight.
    BattleStart start = StartBattle(battle_, row);
    if (!start.started) {
        // Nothing to fight: the party is back where it stood.
        host().Pop();
        return;
    }
    Stage().observer.BattleStarted(start.row, GroupsMet(game(), start));
    PlayMusic(start.appearMusic);
    ShowMonsters();
    monsters_->show();
    portrait_->show();
    // The texts are taken into a local before `start` is moved into the lambda, because the order
    // in which Tell's two arguments are evaluated is unspecified. The lambda is mutable since
    // AfterOpening takes a non-const reference.
    std::vector<std::string> texts = std::move(start.texts);
    Tell(std::move(texts), [this, start = std::move(start)]() mutable { AfterOpening(start); });
}

void BattleScene::AfterOpening(BattleStart& start) {
    // A friendly meeting skips the battle music and any free round; the player's answer decides
    // what follows.
    if (start.opening == Opening::kFriendly) {
        AnswerFriendly(start.friendlyQuestion);
        return;
    }
    PlayMusic(start.battleMusic);
    if (start.freeRound) {
        // The monsters' free round of a first strike or a back attack.
        ShowRound(std::move(*start.freeRound));
        return;
    }
    StartInput();
}

void BattleScene::AnswerFriendly(const std::string& question) {
    const bool fight = game().ui.Confirm("", question);
    FriendlyAnswer answer = AnswerFriendlyMonsters(battle_, fight);
    host().RefreshParty();
    // The answer is copied into the continuation, which runs only after its texts have played.
    Tell(std::move(answer.texts), [this, answer] {
        if (answer.fight) {
            PlayMusic(answer.music);
            StartInput();
        } else {
            End(BattleEnd::kFriendly);
        }
    });
}

void BattleScene::StartInput() {
    host().RefreshParty();
    ShowMonsters();
    fraMessage_->hide();
    // A fresh CommandInput is built before each round, and the panels point at it before they
    // draw.
    input_.emplace(game());
    commandPanels_->Begin(*input_);
    DrawInput();
}

void BattleScene::DrawInput() {
    // The command and help panels stand over the picture; it shows again with the texts.
    portrait_->hide();
    // Positions run from 1 to party.count, each taking its state label from this input.
    for (int position = 1; position <= game().party.count; ++position)
        host().Party().ShowState(position, ToQString(input_->StateLabel(position)));
    commandPanels_->Draw();
    // For a member target the pick goes to the party panel, and the result arrives through
    // MemberChosen or PickCancelled.
    if (input_->Step() == InputStep::kMemberTarget)
        host().PickMember();
    else
        host().EndPick();
}

void BattleScene::CarryOut(const InputAnswer& answer) {
    switch (answer.next) {
        case InputNext::kStay:
            DrawInput();
            break;
        case InputNext::kNotice:
            game().ui.Notice("", answer.notice);
            DrawInput();
            break;
        case InputNext::kStartRound:
            // The member pick ends before the round replaces the input.
            host().EndPick();
            ShowRound(FightRound(battle_));
            break;
        case InputNext::kRun:
            // A run attempt goes through the same round path as a fought round.
            ShowRound(TryToRun(battle_));
            break;
        case InputNext::kOpenStatus: {
            const std::span<const std::int16_t> members = game().party.Members();
            // Positions are 1-based; a position outside the party opens nothing, and the input is
            // redrawn.
            if (answer.position >= 1 && answer.position <= static_cast<int>(members.size())) {
                ShowStatusWindow(&Stage().window, game(),
                                 members[static_cast<std::size_t>(answer.position - 1)],
                                 StatusContext::kView);
            }
            DrawInput();
            break;
        }
        case InputNext::kOpenReorder:
            // The panels are hidden but not stopped, so the input survives the reorder and is
            // redrawn when the panel closes.
            commandPanels_->Hide();
            partyOrder_->Open();
            break;
    }
}

void BattleScene::MemberChosen(int rosterSlot) {
    // Picks outside a member-target step are ignored, and the roster slot is turned into a party
    // position first.
    if (input_ && input_->Step() == InputStep::kMemberTarget)
        CarryOut(input_->ChooseMember(game().party.PositionOf(rosterSlot)));
}

void BattleScene::PickCancelled() {
    if (input_ && input_->Step() == InputStep::kMemberTarget)
        CarryOut(input_->Back());
}

void BattleScene::ShowRound(RoundResult round) {
    commandPanels_->Stop();
    input_.reset();
    // Only a positive round number is reported to the observer.
    if (round.round > 0)
        Stage().observer.RoundStarted(round.round);
    std::vector<std::string> texts = std::move(round.texts);
    Tell(std::move(texts), [this, round = std::move(round)] { AfterRound(round); });
}

void BattleScene::AfterRound(const RoundResult& round) {
    switch (round.outcome) {
        case RoundOutcome::kNextInput:
            StartInput();
            break;
        case RoundOutcome::kVictory:
            // On kVictory the round must carry a victory result, since it is dereferenced without
            // a check.
            Win(*round.victory);
            break;
        case RoundOutcome::kFled:
            End(BattleEnd::kFled);
            break;
        case RoundOutcome::kWiped:
            WipedOut();
            break;
    }
}

void BattleScene::Win(const VictoryResult& victory) {
    PlayMusic(victory.music);
    portrait_->Clear();
    monsters_->hide();
    host().RefreshParty();
    // The reward is reported before its texts play.
    Stage().observer.RewardShared(victory.experience, victory.gold);
    Tell(victory.texts, [this, victory] {
        // Without a chest, the floor event may go on to its next battle. With a chest, the chest
        // scene replaces this one, so BattleEnded is reported just before it.
        if (!victory.chest) {
            AfterVictory(victory.eventMayContinue);
            return;
        }
        // The chest screen takes over; it runs the floor event's next battle itself.
        Stage().observer.BattleEnded(BattleEnd::kVictory);
        host().Replace(SceneId::kChest);
    });
}

void BattleScene::AfterVictory(bool eventMayContinue) {
    Stage().observer.BattleEnded(BattleEnd::kVictory);
    if (eventMayContinue) {
        // A positive code from the square's events becomes the pending event code and begins the
        // next battle in this same scene; 0 or less returns to the maze.
        if (const int next = Stage().squareEvents.AfterBattle(game()); next > 0) {
            game().battle.pendingEventCode = static_cast<std::int16_t>(next);
            Begin(next);
            return;
        }
    }
    host().Pop();
}

void BattleScene::WipedOut() {
    Stage().observer.BattleEnded(BattleEnd::kWiped);
    fraMessage_->hide();
    // PartyWipedOut changes the game before the host unwinds the scenes through the maze.
    PartyWipedOut(game());
    host().PopThrough(SceneId::kMaze);
}

void BattleScene::End(BattleEnd end) {
    Stage().observer.BattleEnded(end);
    // The commands shown beside the members go with the battle.
    host().RefreshParty();
    host().Pop();
}

void BattleScene::ShowMonsters() {
    monsters_->ShowLines(MonsterListLines(game()));
    const int first = FirstListedGroup(game());
    // 0 means no group is listed, so the picture is cleared.
    if (first == 0) {
        portrait_->Clear();
        return;
    }
    const std::string problem =
        portrait_->Show(game().battle.monsterGroups[static_cast<std::size_t>(first)][1].name);
    if (!problem.empty())
        warnings_.Report(problem);
}

void BattleScene::Tell(std::vector<std::string> texts, std::function<void()> then) {
    // With no texts the window is left as it stands, and the continuation still goes to the pacer.
    if (!texts.empty()) {
        portrait_->show();
        fraMessage_->show();
        fraMessage_->raise();
        fraMessage_->setFocus();
    }
    pacer_->Play(std::move(texts), std::move(then));
}

void BattleScene::ShowText(const std::string& text) {
    // Each text is refitted as it shows and then reported.
    lblMessage_->setText(ToQString(text));
    FitMessage();
    Stage().observer.BattleTextShown(text);
}

void BattleScene::FitMessage() {
    // A long text (an attack that kills, a spell over a group) still shows whole.
    ShrinkFontToFit(*lblMessage_, fraMessage_->font(), [this] {
        const QRect room = lblMessage_->contentsRect();
        // The wrapped text's bounding rectangle must fit the label's contents in both height and
        // width.
        const QRect needed = lblMessage_->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, lblMessage_->text());
        return needed.height() <= room.height() && needed.width() <= room.width();
    });
}

bool BattleScene::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the message frame are handled here; everything else goes to the Scene's
    // filter.
    if (watched != fraMessage_ || event->type() != QEvent::KeyPress)
        return Scene::eventFilter(watched, event);
    // Ctrl saves, wherever the party is; every other key moves the texts on.
    if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Control)
        return false;
    pacer_->Advance();
    return true;
}

}  // namespace zem
