/*
 * Wraps the rules' Ui, the Music player and the play observer so that each call also writes one
 * line to a TranscriptFile. TranscribingUi and TranscribingMusic pass each call on to the wrapped
 * object, writing before or after it. TranscribingPlayObserver only writes. Titles and texts go
 * through OneLine, so a line break inside a text never splits a transcript line.
 */
#include "ui/transcript.h"

#include "core/character.h"

namespace zem {
namespace {

// A text on one line of the transcript.
std::string OneLine(std::string_view text) {
    // Each '\n' becomes the two characters backslash and n, so "a", newline, "b" is written as
    // a\nb; every other character, '\r' included, is copied unchanged.
    std::string line;
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

// For example, Question("CONFIRM", "T", "x") gives "CONFIRM T|x".
std::string Question(const char* kind, std::string_view title, std::string_view text) {
    return std::string(kind) + " " + OneLine(title) + "|" + OneLine(text);
}

}  // namespace

TranscribingUi::TranscribingUi(Ui& player, TranscriptFile& transcript)
    : player_(player), transcript_(transcript) {}

void TranscribingUi::Notice(std::string_view title, std::string_view text) {
    // Written first: whatever the player does while reading it (a save) comes after it.
    transcript_.WriteLine(Question("NOTICE", title, text));
    player_.Notice(title, text);
}

// The player answers first and the line is written afterwards, so it can carry the answer.
bool TranscribingUi::Confirm(std::string_view title, std::string_view text) {
    const bool yes = player_.Confirm(title, text);
    transcript_.WriteLine(Question("CONFIRM", title, text) + (yes ? " -> yes" : " -> no"));
    return yes;
}

std::string TranscribingUi::Input(std::string_view title, std::string_view text,
                                  std::string_view initial, int maxLength) {
    std::string answer = player_.Input(title, text, initial, maxLength);
    transcript_.WriteLine(Question("INPUT", title, text) + " -> " + OneLine(answer));
    return answer;
}

// The choices are written in request order, followed by the value Select returned, for example
// "SELECT Who?|A|B -> 1".
int TranscribingUi::Select(const SelectionRequest& request) {
    const int value = player_.Select(request);
    std::string line = "SELECT " + OneLine(request.prompt);
    for (const SelectionLine& choice : request.lines)
        line += "|" + OneLine(choice.text);
    transcript_.WriteLine(line + " -> " + std::to_string(value));
    return value;
}

// Written after the skill window returns, using the character's name as it is at that moment.
void TranscribingUi::ChooseSkills(Character& character) {
    player_.ChooseSkills(character);
    transcript_.WriteLine("SKILLS " + character.name);
}

TranscribingMusic::TranscribingMusic(Music& music, TranscriptFile& transcript)
    : music_(music), transcript_(transcript) {}

// The line is written before the music starts.
void TranscribingMusic::PlayScene(int scene) {
    transcript_.WriteLine("BGM " + std::to_string(scene));
    music_.PlayScene(scene);
}

// This call and the two below pass straight through and write nothing.
void TranscribingMusic::CheckLoop() {
    music_.CheckLoop();
}

const MusicFiles& TranscribingMusic::Files() const {
    return music_.Files();
}

void TranscribingMusic::SetFiles(const MusicFiles& files) {
    music_.SetFiles(files);
}

TranscribingPlayObserver::TranscribingPlayObserver(TranscriptFile& transcript)
    : transcript_(transcript) {}

void TranscribingPlayObserver::SceneShown(std::string_view scene) {
    transcript_.WriteLine("SCENE " + std::string(scene));
}

void TranscribingPlayObserver::SavedByPlayer() {
    transcript_.WriteLine("SAVE");
}

// An empty caption gives a bare "RECORDS". The record lines are written as given, without OneLine.
void TranscribingPlayObserver::RecordsShown(std::string_view caption,
                                            const std::vector<std::string>& lines) {
    transcript_.WriteLine(caption.empty() ? "RECORDS" : "RECORDS " + std::string(caption));
    for (const std::string& line : lines)
        transcript_.WriteLine("RECORD " + line);
}

void TranscribingPlayObserver::PartyMoved(int floor, int x, int y, int facing) {
    transcript_.WriteLine("POS " + std::to_string(floor) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " " + std::to_string(facing));
}

void TranscribingPlayObserver::EventFired(int floor, int x, int y, int facing,
                                          std::string_view handler) {
    transcript_.WriteLine("EVENT " + std::to_string(floor) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " " + std::to_string(facing) + " " +
                          std::string(handler));
}

void TranscribingPlayObserver::Bumped() {
    transcript_.WriteLine("BUMP");
}

void TranscribingPlayObserver::EncounterMet() {
    transcript_.WriteLine("ENCOUNTER");
}

// Groups are joined by commas: {12, 3} and {40, 1} give "12x3,40x1". With no groups, the line ends
// in "groups ".
void TranscribingPlayObserver::BattleStarted(int row, const std::vector<MonsterCount>& groups) {
    std::string line = "BATTLE start row " + std::to_string(row) + " groups ";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        line += (i == 0 ? "" : ",") + std::to_string(groups[i].monster) + "x" +
                std::to_string(groups[i].count);
    }
    transcript_.WriteLine(line);
}

void TranscribingPlayObserver::RoundStarted(int round) {
    transcript_.WriteLine("ROUND " + std::to_string(round));
}

void TranscribingPlayObserver::BattleTextShown(std::string_view text) {
    // Battle text can hold line breaks, so it goes through OneLine.
    transcript_.WriteLine("TEXT " + OneLine(text));
}

void TranscribingPlayObserver::RewardShared(int experience, int gold) {
    transcript_.WriteLine("REWARD exp " + std::to_string(experience) + " gold " +
                          std::to_string(gold));
}

void TranscribingPlayObserver::BattleEnded(BattleEnd end) {
    // BattleEndWord supplies the last word of the line.
    transcript_.WriteLine("BATTLE end " + std::string(BattleEndWord(end)));
}

}  // namespace zem
