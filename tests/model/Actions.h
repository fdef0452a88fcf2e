// Random player actions, applied to the real window (the portable form on a recording
// application) and to the model side by side, compared after every step; and the shrinking that
// turns a divergence into the shortest action list that still shows it, printed as one line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "WindowModel.h"

namespace model {

// Draws actions the way a restless player makes them: mostly digits and small edits, now and
// then letters, signs, blanks, control and non-ASCII characters, pastes of odd texts (hex forms,
// values around the 32-bit limits, very long texts), mode, bonus and factor changes.
class ActionSource {
public:
    explicit ActionSource(std::uint64_t seed) : FRandom(seed) {}
    Action Next();

private:
    std::string PasteText();
    std::mt19937_64 FRandom;
};

// A burst's plan as a program prints it from its arguments, SEED STEPS: the actions drawn from
// the seed and the model that predicts the window after each. Empty, the usage printed, when the
// arguments are not those.
struct Plan {
    ActionSource Source;
    WindowModel Expected;
    long Steps = 0;
};
std::optional<Plan> ReadPlan(int argc, char** argv);

// The actions read from bytes, for the fuzzer: every byte string is some action list.
std::vector<Action> ActionsFromBytes(const std::uint8_t* data, std::size_t size);

// One line per list, and back; a replay line reproduces a run exactly.
std::string Format(const std::vector<Action>& actions);
std::vector<Action> Parse(const std::string& line);

// Runs the actions on a fresh window and a fresh model; the first difference, described, or
// nothing when the window showed what the model predicts after every step.
std::optional<std::string> FirstDivergence(const std::vector<Action>& actions);

// The shortest sublist of actions (greedy removal of chunks, then of single actions, order kept)
// that still diverges: diverges runs each trial on a window of its own, whichever window that is.
// diverges(actions) must hold.
std::vector<Action> Shrink(std::vector<Action> actions,
                           const std::function<bool(const std::vector<Action>&)>& diverges);

}  // namespace model
