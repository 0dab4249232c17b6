// The message file: any text reads, and the table read survives being written and read again.
#include "data/message_table.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    std::string problems;
    const MessageTable table = MessageTable::Parse(fuzz::AsText(data, size), problems);

    std::string rereadProblems;
    const MessageTable reread = MessageTable::Parse(table.Serialize(), rereadProblems);
    if (!rereadProblems.empty())
        fuzz::Broken("a written message file reads without problems");
    if (reread.All() != table.All())
        fuzz::Broken("a written message file reads back the same texts");
    return 0;
}
