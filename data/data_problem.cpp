/*
 * Turns data problems into one line of text, with table, entry and field, and for content errors
 * the file and line, each shown only when present.
 */
#include "data/data_problem.h"

namespace zem {

std::string Describe(const DataProblem& problem) {
    std::string subject = problem.table;
    if (problem.entry) {
        subject += (subject.empty() ? "" : " ") + std::to_string(*problem.entry);
    }
    if (!problem.field.empty())
        subject += (subject.empty() ? "" : ", ") + problem.field;
    // With no table, entry or field set, only the bare text remains.
    return subject.empty() ? problem.text : subject + ": " + problem.text;
}

std::string Describe(const ContentError& error) {
    std::string place = error.file.string();
    if (error.line > 0)
        place += ":" + std::to_string(error.line);
    return place.empty() ? Describe(error.problem) : place + ": " + Describe(error.problem);
}

}  // namespace zem
