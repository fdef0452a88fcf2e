// The window against its model, step by step, over random action lists.
//   ORV_MODEL_STEPS=N      steps for each seeded run (default: a few tens of thousands)
//   ORV_MODEL_SEED=S       the base seed of the time-seeded run, to repeat it
//   ORV_MODEL_REPLAY=LINE  replays one printed action list
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "Model.h"

namespace {

constexpr int ActionsPerWindow = 300;  // each list starts from a fresh window

long long Setting(const char* name, long long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoll(v) : fallback;
}

// Runs steps actions in lists of ActionsPerWindow; on a divergence, fails with the seed and the
// shortest replay line found.
void RunSeeded(std::uint64_t seed, long long steps) {
    for (long long list = 0; list * ActionsPerWindow < steps; ++list) {
        model::ActionSource source(seed + static_cast<std::uint64_t>(list));
        std::vector<model::Action> actions;
        for (int i = 0; i < ActionsPerWindow; ++i) actions.push_back(source.Next());
        if (auto why = model::FirstDivergence(actions)) {
            const auto shortest =
                model::Shrink(actions, [](const auto& fewer) { return model::FirstDivergence(fewer).has_value(); });
            FAIL() << "seed " << seed + static_cast<std::uint64_t>(list) << ": the window and the model differ " << *why
                   << "\nshortest list (" << shortest.size() << " actions): " << *model::FirstDivergence(shortest)
                   << "\nreplay: ORV_MODEL_REPLAY='" << model::Format(shortest) << "'";
        }
    }
    std::cout << "[ model    ] " << steps << " steps from seed " << seed << ": no divergence\n";
}

}  // namespace

TEST(Model, OwnFiguresHoldTheKnownCases) {
    EXPECT_EQ(model::Cost(0, 110, 0), 100922320);
    EXPECT_EQ(model::Cost(0, 110, 1), 13209866);
    EXPECT_EQ(model::Cost(0, 110, 2), 3361550);
    EXPECT_EQ(model::Cost(5, 110, 0), 100921329);
    EXPECT_EQ(model::Cost(111, 5, 0), 0);
    EXPECT_EQ(model::Cost(5, 5, 2), -1);
    EXPECT_EQ(model::ParseInteger(" -0x80000000"), INT32_MIN);
    EXPECT_EQ(model::ParseInteger("$80000000"), std::nullopt);
    EXPECT_EQ(model::ParseInteger("+x1F"), 31);
    EXPECT_EQ(model::ParseInteger("0X1f"), 31);
    EXPECT_EQ(model::ParseInteger(" - 5"), std::nullopt);
    EXPECT_EQ(model::ParseInteger("5 "), std::nullopt);
    EXPECT_EQ(model::ParseInteger("0x"), std::nullopt);
    // A long paste, as the random runs make: read within a Windows thread's stack.
    const std::string longText(300000, '7');
    EXPECT_EQ(model::ParseInteger(longText), std::nullopt);
    EXPECT_EQ(model::BigAmount::FromDecimal("-" + longText)->ToString().size(), longText.size() + 1);
    EXPECT_EQ(model::BigAmount(151383480).Times(7).Times(3).ToString(), "3179053080");
    const std::string replay = "T0@1000:53;R1@0:313130;M1;B;F6;D0@0";
    EXPECT_EQ(model::Format(model::Parse(replay)), replay);
}

TEST(Model, ShrinkKeepsOnlyWhatStillDiverges) {
    // A stand-in divergence: a pick of the skill mode followed, at any distance, by a factor of 7.
    const auto diverges = [](const std::vector<model::Action>& actions) {
        bool mode = false;
        for (const model::Action& a : actions) {
            if (a.Kind == model::ActionKind::Mode && a.Index == 1) mode = true;
            if (mode && a.Kind == model::ActionKind::Factor && a.Index == 6) return true;
        }
        return false;
    };
    model::ActionSource source(7);
    std::vector<model::Action> actions;
    for (int i = 0; i < 120; ++i) actions.push_back(source.Next());
    actions.insert(actions.begin() + 30, model::Parse("M1").front());
    actions.insert(actions.begin() + 90, model::Parse("F6").front());
    ASSERT_TRUE(diverges(actions));
    const auto shortest = model::Shrink(actions, diverges);
    // Nothing less still diverges: no action can go, whichever pick and factor were kept.
    EXPECT_EQ(model::Format(shortest), "M1;F6");
}

TEST(Model, AgreesWithTheWindowFromAFixedSeed) { RunSeeded(20261216, Setting("ORV_MODEL_STEPS", 30000)); }

TEST(Model, AgreesWithTheWindowFromATimeSeed) {
    const auto now = static_cast<long long>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto seed = static_cast<std::uint64_t>(Setting("ORV_MODEL_SEED", now));
    // Said before the run, so that even a run that ends the process names its seed.
    std::cout << "[ model    ] time seed " << seed << " (repeat with ORV_MODEL_SEED=" << seed << ")" << std::endl;
    RunSeeded(seed, Setting("ORV_MODEL_STEPS", 10000));
}

TEST(Model, Replay) {
    const char* line = std::getenv("ORV_MODEL_REPLAY");
    if (!line) GTEST_SKIP() << "set ORV_MODEL_REPLAY to replay a printed action list";
    const auto why = model::FirstDivergence(model::Parse(line));
    EXPECT_FALSE(why) << *why;
}
