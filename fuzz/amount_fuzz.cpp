// A factor byte, then a text: the exact product and the size reading agree with the model's own
// big numbers; an integer's decimal text converts back to the same integer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

#include "model/Model.h"
#include "platform/Amount.h"
#include "platform/IntegerText.h"

namespace {

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::cerr << what << "\n";
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int factor = data[0] % 10;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (size >= 5) {
        std::int32_t value;
        std::memcpy(&value, data + 1, sizeof value);
        Check(StrToInt(IntToStr(value)) == value, "round trip of " + std::to_string(value));
    }

    std::optional<model::BigAmount> expected;
    if (auto small = model::ParseInteger(text)) expected = model::BigAmount(*small);
    else expected = model::BigAmount::FromDecimal(text);
    try {
        const std::string product = MultiplyAmount(text, factor);
        Check(expected && product == expected->Times(factor).ToString(),
              "'" + text + "' x" + std::to_string(factor) + " = " + product);
        const std::int64_t read = StrToAmount(text);
        // The saturated reading compares with every 64-bit bound as the exact value does.
        for (std::int64_t bound :
             {std::int64_t{-1}, std::int64_t{0}, std::int64_t{99999}, std::int64_t{100000}, std::int64_t{999999},
              std::int64_t{1000000}, std::numeric_limits<std::int64_t>::max()})
            Check((read < bound) == (expected->Compare(bound) < 0), "'" + text + "' read as " + std::to_string(read));
    } catch (const EConvertError& e) {
        Check(!expected, "'" + text + "' rejected: " + e.Message());
        Check(e.Message() == "'" + text + "' is not a valid integer value", "message " + e.Message());
    }
    return 0;
}
