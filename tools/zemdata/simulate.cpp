/*
 * Runs the `simulate` command. It first checks that the save and the database exist, then loads
 * both, treating any load problem only as a warning. It takes the party from the save's roster and
 * hands it to SimulateBattles with the row, count and seed. The returned summary is printed as
 * text or as one JSON object. A missing file, an empty party or a problem reported in the summary
 * gives exit status 1 and nothing on `out`.
 */
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/battle_simulation.h"
#include "data/save_file.h"
#include "tools/zemdata/commands.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// The characters of the roster that `belongs` picks, by their place in the party.
template <typename Belongs>
std::vector<Character> Members(const SaveState& save, Belongs belongs) {
    std::vector<Character> members;
    // Slot 0 is skipped, and a slot field of 0 marks an empty place on the roster.
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = save.roster[slot];
        if (character.slot != 0 && belongs(character))
            members.push_back(character);
    }
    // stable_sort keeps roster order among members with equal partyPosition; anything past
    // kMaxPartySize after sorting is dropped, so the highest positions go first.
    std::stable_sort(members.begin(), members.end(), [](const Character& a, const Character& b) {
        return a.partyPosition < b.partyPosition;
    });
    if (members.size() > kMaxPartySize)
        members.resize(kMaxPartySize);
    return members;
}

// The party in town, or else the party with the lowest number standing anywhere.
std::vector<Character> PartyOf(const SaveState& save) {
    // A floor of -1 is what counts as standing in town here.
    std::vector<Character> party = Members(save, [](const Character& c) { return c.floor == -1; });
    if (!party.empty())
        return party;
    // 0 means no party number seen yet, and numbers of 0 or below are ignored. Example: parties 3,
    // 2 and 5 on the roster give first = 2.
    int first = 0;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = save.roster[slot];
        if (character.slot != 0 && character.partyId > 0 &&
            (first == 0 || character.partyId < first))
            first = character.partyId;
    }
    // No character carries a positive party number, so there is no party; Simulate reports this as
    // an error.
    if (first == 0)
        return {};
    return Members(save, [first](const Character& c) { return c.partyId == first; });
}

// Two decimals, rounded by printf: 66.666 prints as 66.67.
std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void PrintText(const SimulationSummary& s, std::ostream& out) {
    // With no battles the rate is 0 instead of a division by zero.
    const double winRate = s.battles > 0 ? 100.0 * s.wins / s.battles : 0;
    out << "battles " << s.battles << '\n'
        << "wins " << s.wins << " (" << Fixed(winRate) << "%)\n"
        << "fled " << s.fled << '\n'
        << "wiped " << s.wiped << '\n'
        << "unfinished after 100 rounds " << s.unfinished << '\n'
        << "average rounds " << Fixed(s.averageRounds) << '\n'
        << "average damage taken " << Fixed(s.averageDamageTaken) << '\n'
        << "experience per battle " << Fixed(s.averageExperience) << '\n';
}

void PrintJson(const SimulationSummary& s, std::ostream& out) {
    // ordered_json keeps keys in insertion order, so the object's key order is fixed.
    nlohmann::ordered_json json;
    json["battles"] = s.battles;
    json["wins"] = s.wins;
    json["fled"] = s.fled;
    json["wiped"] = s.wiped;
    json["averageRounds"] = s.averageRounds;
    json["averageDamageTaken"] = s.averageDamageTaken;
    json["averageExperience"] = s.averageExperience;
    out << json.dump() << '\n';
}

}  // namespace

int Simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code failure;
    if (!fs::is_regular_file(options.save, failure)) {
        err << "zemdata: " << options.save.string() << " is not a file\n";
        return 1;
    }
    const fs::path databaseFile =
        options.database.empty() ? options.save.parent_path() / "ZEM2.DAT" : options.database;
    if (!fs::is_regular_file(databaseFile, failure)) {
        err << "zemdata: no game database at " << databaseFile.string()
            << "; put ZEM2.DAT beside the save or name it with --db\n";
        return 1;
    }
    SaveState save;
    SaveFile saveFile;
    // A save or database that loads with a problem is still used; only a file that is missing
    // altogether stops the command.
    if (const std::string problem = saveFile.Open(options.save, save); !problem.empty())
        err << "zemdata: warning: " << problem << '\n';
    auto database = std::make_unique<GameDatabase>();
    if (const std::string problem = LoadGameDatabase(databaseFile, *database); !problem.empty())
        err << "zemdata: warning: " << problem << '\n';

    const std::vector<Character> party = PartyOf(save);
    if (party.empty()) {
        err << "zemdata: " << options.save.string() << " holds no party\n";
        return 1;
    }
    // SimulateBattles is given err as well; a non-empty problem in its summary ends the run with
    // status 1 before anything is printed.
    const SimulationSummary summary =
        SimulateBattles(*database, party, options.row, options.count, options.seed, err);
    if (!summary.problem.empty()) {
        err << "zemdata: " << summary.problem << '\n';
        return 1;
    }
    if (options.json)
        PrintJson(summary, out);
    else
        PrintText(summary, out);
    return 0;
}

}  // namespace zem
