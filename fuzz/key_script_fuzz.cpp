// The key script reader: any text is read or refused with a message naming the line, and every
// key read is spelt back as the same key.
#include "app/key_script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    std::string error;
    const auto keys = ParseKeyScript(fuzz::AsText(data, size), error);
    if (!keys) {
        if (error.empty())
            fuzz::Broken("a refused script says why");
        return 0;
    }
    for (const ScriptKey& key : *keys) {
        key.Described();
        if (key.TypesText())
            continue;
        const std::optional<QString> spelling = ScriptSpelling(key.key, key.text);
        if (!spelling)
            fuzz::Broken("a key read from a script can be written to one");
        const QByteArray written = spelling->toUtf8();
        const auto again = ParseKeyScript(written.toStdString(), error);
        if (!again || again->size() != 1 || again->front().key != key.key)
            fuzz::Broken("a key written to a script reads back as the same key");
    }
    return 0;
}
