// Any text: the conversion accepts exactly the texts the model reads, with the same value, and
// otherwise fails with the message that quotes the text whole.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "model/Model.h"
#include "platform/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = model::ParseInteger(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value) {
            std::cerr << "converted '" << text << "' to " << value << "\n";
            std::abort();
        }
    } catch (const EConvertError& e) {
        if (expected || e.Message() != "'" + text + "' is not a valid integer value") {
            std::cerr << "rejected '" << text << "' with " << e.Message() << "\n";
            std::abort();
        }
    }
    return 0;
}
