// A long run of random real key presses, pastes, picks and clicks on the running program, each
// compared with the window model: the texts, selections and check state after every step, the
// dialogs as they appear, the colours on the screen at checkpoints; and the program's memory
// across the run.
//   ORV_BURST_SEED   seed of the actions (default: a fixed one); ORV_BURST_STEPS  their number
//   ORV_BURST_REPLAY a replay line printed by a failed run: plays exactly those actions
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Dialog.h"
#include "Player.h"
#include "RunningProgram.h"
#include "model/Actions.h"

namespace {

std::string Env(const char* name, const std::string& otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? v : otherwise;
}

// The program's memory: its private bytes, which are its own doing alone, and its working set,
// which the system trims and grows as other processes need memory (shown, not judged).
struct TMemory {
    SIZE_T WorkingSet = 0, Private = 0;
    const char* PrivateFrom = "";
};

TMemory MemoryOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS_EX c{};
    c.cb = sizeof c;
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&c), sizeof c)) return {};
    // Wine gives another process's counters without PrivateUsage; its PagefileUsage is the
    // process's private memory, in memory or swapped out.
    if (c.PrivateUsage) return {c.WorkingSetSize, c.PrivateUsage, "PrivateUsage"};
    return {c.WorkingSetSize, c.PagefileUsage, "PagefileUsage"};
}

struct Burst : RunningProgram {
    TPlayer player{program, calc};
    model::WindowModel expected;
    std::vector<model::Action> played;

    // Plays the actions, stopping at the first difference from the model (a test failure that
    // prints the replay line).
    bool Run(const std::vector<model::Action>& actions, std::size_t checkEvery) {
        for (const model::Action& a : actions) {
            played.push_back(a);
            const auto dialogs = expected.Apply(a);
            const model::Visible want = expected.Shown();
            const auto seen = player.Play(a, dialogs, want);
            const bool check = played.size() % checkEvery == 0;
            const model::Visible shown = check ? player.ShownWithColours(want) : player.Shown(want);
            if (seen != dialogs || shown != want) {
                ADD_FAILURE() << "step " << played.size() << ": " << model::Format({a})
                              << "\n  window: " << model::Describe(shown) << ", " << seen.size()
                              << " dialog(s)\n  model:  " << model::Describe(want) << ", " << dialogs.size()
                              << " dialog(s)"
                              << "\n  replay: ORV_BURST_REPLAY='" << model::Format(played) << "'";
                return false;
            }
            if (!program.Running() || program.Popups("#32770").size()) {
                ADD_FAILURE() << "step " << played.size() << ": "
                              << (program.Running() ? "a dialog stayed open: " + Describe(program.Popups("#32770"))
                                                    : std::string("the program ended"))
                              << "\n  replay: ORV_BURST_REPLAY='" << model::Format(played) << "'";
                return false;
            }
        }
        return true;
    }
};

std::vector<model::Action> Draw(model::ActionSource& source, std::size_t n) {
    std::vector<model::Action> actions;
    for (std::size_t i = 0; i < n; ++i) actions.push_back(source.Next());
    return actions;
}

TEST_F(Burst, RandomRealInputMatchesTheModelAndKeepsMemory) {
    const std::string replay = Env("ORV_BURST_REPLAY", "");
    if (!replay.empty()) {
        EXPECT_TRUE(Run(model::Parse(replay), 1));
        return;
    }
    const auto seed = std::stoull(Env("ORV_BURST_SEED", "20261216"));
    const auto steps = std::stoull(Env("ORV_BURST_STEPS", "2000"));
    std::printf("burst seed %llu, %llu steps (ORV_BURST_SEED, ORV_BURST_STEPS)\n", seed, steps);
    model::ActionSource source(seed);

    // The first actions warm the program up: its heaps, fonts, the dialogs' classes, the lists.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Run(Draw(source, 150), 50));
    const TMemory before = MemoryOf(program.Process());
    ASSERT_TRUE(Run(Draw(source, steps), 250));
    const TMemory after = MemoryOf(program.Process());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu steps matched the model in %.1f s\n", played.size(), seconds);
    SaveScreenshot(window, "burst-end-" + std::to_string(TestDpi()));

    ASSERT_GT(before.Private, 0u) << "no private bytes for the program's process";
    const auto kib = [](SIZE_T bytes) { return static_cast<unsigned long long>(bytes / 1024); };
    std::printf("private bytes (%s) %llu KiB -> %llu KiB (x%.4f); working set, not judged, %llu KiB -> %llu KiB\n",
                before.PrivateFrom, kib(before.Private), kib(after.Private),
                double(after.Private) / double(before.Private), kib(before.WorkingSet), kib(after.WorkingSet));
    // 3 % of growth, plus 512 KiB for the allocator keeping a freed block or a page of a long
    // pasted text. That slack spread over the steps is the smallest leak a step this run catches
    // (printed): a few hundred bytes over 2,000 steps; a longer run (ORV_BURST_STEPS) catches less.
    const auto bound = [](SIZE_T b) { return b + b * 3 / 100 + 512 * 1024; };
    std::printf("a leak of more than %llu bytes a step fails this run\n",
                static_cast<unsigned long long>((bound(before.Private) - before.Private) /
                                                std::max<unsigned long long>(1, steps)));
    EXPECT_LE(after.Private, bound(before.Private))
        << "the program's private bytes grew from " << kib(before.Private) << " KiB to " << kib(after.Private)
        << " KiB over " << steps << " steps";
}

}  // namespace
