// The content sources: any text as one TOML source file of the content.
#include <toml++/toml.h>

#include "data/content_entries.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    const std::string file = "fuzz.toml";
    toml::table root;
    try {
        root = toml::parse(fuzz::AsText(data, size), std::string_view(file));
    } catch (const toml::parse_error&) {
        return 0;
    }
    ContentTables tables;
    ReadContentFile(root, file, tables);
    return 0;
}
