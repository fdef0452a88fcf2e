/*
 * Works out a climb's cost as the difference of two running totals, reads level texts into 32-bit
 * integers, and keeps signed amounts of unlimited size as limbs of nine decimal digits. Both text
 * readers go through OnlyDigitsFrom before they convert anything, so the conversions meet nothing
 * but digits, and at least one of them. BigAmount keeps a single form for each value, with no zero
 * limb at the top and no sign on zero; comparison, equality and printing rely on it, so whatever
 * builds or changes limbs must end in that form. The tables are constant and no state is shared
 * between calls.
 */
#include "Model.h"

#include <algorithm>
#include <charconv>

namespace model {
namespace {

// Climb from level 0 to level L, for L = 0..110.
// clang-format off
const std::int64_t CharacterClimb[111] = {
    0, 41, 181, 396, 669, 991, 1361, 1786,
    2281, 2868, 3578, 4448, 5524, 6860, 8517, 10564,
    13078, 16144, 19855, 24311, 29621, 35900, 43272, 51869,
    61830, 73302, 86440, 101407, 118374, 137519, 159029, 183097,
    209925, 239723, 272708, 309105, 349147, 393075, 441138, 493592,
    550702, 612739, 679983, 752722, 831251, 915873, 1006899, 1104648,
    1209447, 1321630, 1441540, 1573365, 1717970, 1876259, 2049179, 2237718,
    2442909, 2665828, 2907597, 3169385, 3452408, 3757929, 4087261, 4441768,
    4822863, 5232022, 5670745, 6140614, 6643257, 7180356, 7753652, 8364541,
    9015679, 9708582, 10445225, 11227645, 12057941, 12938275, 13870874, 14858029,
    15902098, 17005504, 18170740, 19400367, 20697015, 22063385, 23502251, 25016458,
    26608925, 28282645, 30040687, 31886195, 33822392, 35852577, 37980131, 40208512,
    42541261, 44982000, 47534434, 50202351, 53547081, 57109644, 60901009, 64932546,
    69216039, 73763696, 78588146, 83702471, 89120202, 94855330, 100922320,
};
const std::int64_t SkillExpClimb[111] = {
    0, 5, 25, 55, 94, 140, 192, 252,
    322, 405, 506, 630, 783, 973, 1209, 1501,
    1860, 2298, 2828, 3464, 4222, 5119, 6172, 7400,
    8823, 10461, 12337, 14475, 16898, 19633, 22705, 26143,
    29975, 34231, 38943, 44142, 49862, 56137, 63003, 70496,
    78654, 87516, 97122, 107513, 118731, 130819, 143822, 157786,
    172757, 188783, 205913, 224745, 245402, 268014, 292716, 319650,
    348963, 380808, 415346, 452744, 493175, 536820, 583867, 634510,
    688952, 747402, 810076, 877200, 949006, 1025734, 1107633, 1194960,
    1287979, 1386965, 1492199, 1603973, 1722586, 1848348, 1981576, 2122598,
    2271750, 2429379, 2595841, 2771502, 2956737, 3151932, 3357484, 3573799,
    3801294, 4040396, 4291544, 4555188, 4831787, 5121813, 5425749, 5744089,
    6077338, 6426015, 6790648, 7171779, 7569961, 7994075, 8445428, 8925372,
    9435311, 9976698, 10551037, 11159885, 11804853, 12487606, 13209866,
};
// Zero up to level 19, so a climb that ends there costs a genuine 0, the same number as the marker
// for a level above 110.
const std::int64_t SkillReputationClimb[111] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 442, 965, 1579, 2295,
    3125, 4081, 5175, 6422, 7835, 9430, 11222, 13227,
    15462, 17945, 20693, 23726, 27062, 30722, 34727, 39098,
    43857, 49026, 54629, 60690, 67234, 74285, 81870, 90015,
    98748, 108096, 118088, 128753, 140121, 152222, 165088, 178750,
    193240, 208592, 224839, 242016, 260158, 279300, 299479, 320732,
    343096, 366610, 391312, 417242, 444441, 472949, 502808, 534060,
    566747, 600913, 636603, 673861, 712732, 753263, 795500, 839490,
    885282, 932924, 982466, 1033957, 1087449, 1142992, 1200638, 1260440,
    1322451, 1386725, 1453317, 1522282, 1593675, 1667553, 1743973, 1822993,
    1904671, 1989067, 2076240, 2166250, 2259159, 2355028, 2453919, 2555896,
    2661022, 2769361, 2880978, 2995939, 3114310, 3236158, 3361550,
};
// clang-format on

const std::int64_t* const Climbs[3] = {CharacterClimb, SkillExpClimb, SkillReputationClimb};

// The largest power of ten that fits 32 bits: a limb is exactly nine decimal digits, and a limb
// times an int fits 64 bits.
constexpr std::uint32_t LimbBase = 1000000000u;

}  // namespace

std::int64_t Cost(std::int64_t initial, std::int64_t target, int column) {
    // Tested before the order of the levels, so 111 to 5 gives 0 and not -1. It also keeps both
    // table indices at 110 or less.
    if (initial > 110 || target > 110) return 0;
    // Compares the levels as given, before negative ones are raised to 0: -5 to -3 passes here and
    // then costs 0, while -3 to -5 gives -1.
    if (target <= initial) return -1;
    if (column < 0 || column > 2) return 0;
    // Below level 0 there is nothing to climb: a negative level counts as level 0.
    return Climbs[column][std::max<std::int64_t>(target, 0)] - Climbs[column][std::max<std::int64_t>(initial, 0)];
}

namespace {

bool IsDigitOf(char c, int base) {
    return (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// Whether the text from `at` on is one digit of `base` or more, and nothing else. (Read by hand: a
// regular expression's matcher recurses once per character, which a long pasted text takes past
// a Windows thread's stack.)
bool OnlyDigitsFrom(const std::string& text, std::size_t at, int base) {
    // No digits at all is a failure, which is what rejects "", "-" and "0x".
    if (at >= text.size()) return false;
    for (std::size_t i = at; i < text.size(); ++i)
        if (!IsDigitOf(text[i], base)) return false;
    return true;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(const std::string& text) {
    // Spaces, a sign or none, then decimal digits; or after the sign "$", "0x" or "x" (either
    // case) and hexadecimal digits.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    const bool negative = text[at] == '-';
    // This may leave at equal to the text's size, as for "-"; the checks below therefore test the
    // bound before reading a character.
    if (text[at] == '+' || text[at] == '-') ++at;
    int base = 10;
    // Decimal is tried first, so "10" is 10 and only a prefix makes it hexadecimal: "$10" is 16.
    // Digits such as "1F" without a prefix fail.
    if (!OnlyDigitsFrom(text, at, 10)) {
        const auto is = [&](std::size_t i, char lower) {
            return i < text.size() && (text[i] == lower || text[i] == lower - 'a' + 'A');
        };
        if (at < text.size() && text[at] == '$') at += 1;
        else if (at < text.size() && text[at] == '0' && is(at + 1, 'x')) at += 2;
        else if (is(at, 'x')) at += 1;
        else return std::nullopt;
        if (!OnlyDigitsFrom(text, at, 16)) return std::nullopt;
        base = 16;
    }
    std::string digits = text.substr(at);
    // Strips leading zeros so that they don't count towards the length limit below. The last digit
    // always stays: for "000" the search finds nothing, the minimum is 2, and "0" is left.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // A 32-bit value needs at most 10 decimal or 8 hexadecimal digits, so nothing valid is lost,
    // and 12 digits of either base fit a long long, so the conversion cannot overflow.
    if (digits.size() > 12) return std::nullopt;
    long long magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    const long long value = negative ? -magnitude : magnitude;
    // The range is checked with the sign applied, since the negative side reaches one further:
    // "-0x80000000" is accepted, "$80000000" is not.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

BigAmount::BigAmount(std::int64_t value) {
    FNegative = value < 0;
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart in the
    // signed type.
    unsigned long long magnitude =
        FNegative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    while (magnitude) {
        FLimbs.push_back(static_cast<std::uint32_t>(magnitude % LimbBase));
        magnitude /= LimbBase;
    }
}

std::optional<BigAmount> BigAmount::FromDecimal(const std::string& text) {
    // A minus or none, then decimal digits.
    const std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (!OnlyDigitsFrom(text, at, 10)) return std::nullopt;
    BigAmount a;
    const std::string digits = text.substr(at);
    // Cuts groups of nine from the right, so only the top limb can be short: "1000000005" gives
    // the limbs 5 and 1.
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        a.FLimbs.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(begin, end - begin))));
        end = begin;
    }
    // The sign is set before trimming, which clears it again for "-0" or "-000".
    a.FNegative = at == 1;
    a.Trim();
    return a;
}

void BigAmount::Trim() {
    while (!FLimbs.empty() && FLimbs.back() == 0) FLimbs.pop_back();
    if (FLimbs.empty()) FNegative = false;
}

// Multiplies limb by limb from the least significant. The sign is carried over from this amount,
// so factor must lie between 0 and 10^9. 151383480 times 7 is 1059684360: the limb becomes
// 59684360 and 1 is carried.
BigAmount BigAmount::Times(int factor) const {
    BigAmount r = *this;
    unsigned long long carry = 0;
    for (auto& limb : r.FLimbs) {
        const unsigned long long x = static_cast<unsigned long long>(limb) * static_cast<unsigned>(factor) + carry;
        limb = static_cast<std::uint32_t>(x % LimbBase);
        carry = x / LimbBase;
    }
    // The carry is always less than factor, so one more limb holds it.
    if (carry) r.FLimbs.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves only zero limbs, which must go.
    r.Trim();
    return r;
}

std::string BigAmount::ToString() const {
    if (FLimbs.empty()) return "0";
    std::string s = FNegative ? "-" : "";
    s += std::to_string(FLimbs.back());
    for (std::size_t i = FLimbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(FLimbs[i]);
        // Lower limbs need their leading zeros back: limbs 5 and 1 print as "1000000005", not
        // "15".
        s += std::string(9 - limb.size(), '0') + limb;
    }
    return s;
}

int BigAmount::Compare(std::int64_t value) const {
    const BigAmount other(value);
    if (FNegative != other.FNegative) return FNegative ? -1 : 1;
    int magnitude = 0;  // compares |this| with |other|
    // With no zero limbs at the top, more limbs means a larger magnitude; at equal length the
    // highest differing limb decides.
    if (FLimbs.size() != other.FLimbs.size()) {
        magnitude = FLimbs.size() < other.FLimbs.size() ? -1 : 1;
    } else {
        for (std::size_t i = FLimbs.size(); i-- > 0 && magnitude == 0;)
            if (FLimbs[i] != other.FLimbs[i]) magnitude = FLimbs[i] < other.FLimbs[i] ? -1 : 1;
    }
    // Among negatives the larger magnitude is the smaller number: -5 against 3 is settled by sign
    // above, -5 against -3 gives 1 here, turned into -1.
    return FNegative ? -magnitude : magnitude;
}

}  // namespace model
