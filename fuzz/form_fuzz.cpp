// The fuzzer's bytes as a list of player actions on the real window: after every action the
// window shows what the model predicts (texts, colours, selections, dialogs).
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "model/Actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto actions = model::ActionsFromBytes(data, size);
    if (actions.size() > 400) actions.resize(400);
    if (auto why = model::FirstDivergence(actions)) {
        const auto shortest =
            model::Shrink(actions, [](const auto& fewer) { return model::FirstDivergence(fewer).has_value(); });
        std::cerr << "the window and the model differ " << *why << "\nreplay: ORV_MODEL_REPLAY='"
                  << model::Format(shortest) << "'\n";
        std::abort();
    }
    return 0;
}
