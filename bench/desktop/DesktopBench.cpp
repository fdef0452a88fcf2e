// Start-up, keystroke and memory of the calculator beside its toolkit's floors, on the X server
// of $DISPLAY. Each figure is measured for the calculator and its floors in alternating runs (the
// calculator, then each floor, round after round) in this one run and printed as a table row,
// tab-separated:
//   section  figure  calculator  floor  ratio  target
// Times are medians with their interquartile range; the ratio is the median of the per-pair
// ratios. The targets: start-up and memory against the controls floor (the window's own controls
// without the program), the key's time to the result against the controls floor that echoes the
// initial level into the result (--controls-echo), or where a toolkit has none, the echo floor
// (the least that shows a typed key's effect in a second field).
//
//   desktop_bench --toolkit NAME --calculator PROG --empty PROG --echo PROG --controls PROG
//                 [--controls-echo PROG] [--launcher PROG] [--before-each SHELL-COMMAND]
//                 [--measure startup,keys,memory] [--pairs N] [--warmup N] [--keys N]
//                 [--memory-keys N] [--memory-runs N] [--label TEXT]
// --launcher runs each program (the Wine starter for Windows programs); --before-each runs before
// every started program and is not timed (stopping the Wine server for cold starts).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "XProbe.h"
#include "support/LayoutPlaces.h"
#include "ui/Unit1.h"

extern char** environ;

namespace bench {
namespace {

using namespace std::chrono_literals;

// A field of the calculator's window where its layout places it, in the client area at 96 dpi:
// the benchmark types into the initial level ("Edit1") and watches the experience result
// ("Edit3"). The floors have theirs at the same places.
Rect Field(const char* name) {
    const TPlace p = PlaceInWindow(Form1Layout, name);
    return {p.Left, p.Top, p.Width, p.Height};
}

constexpr unsigned KeyFive = '5', KeyBackSpace = 0xff08, KeyEnd = 0xff57;

struct Options {
    std::string Toolkit, Label, Calculator, Empty, Echo, Controls, ControlsEcho, Launcher, BeforeEach;
    std::string Measure = "startup,keys,memory";
    int Pairs = 15, Warmup = 2, Keys = 40, MemoryKeys = 1000, MemoryRuns = 3;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Summary {
    double Median, Q1, Q3;
};

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

Summary Summarise(const std::vector<double>& v) { return {Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75)}; }

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string Text(const Summary& s, const char* unit, int digits) {
    return Fixed(s.Median, digits) + " " + unit + " (IQR " + Fixed(s.Q1, digits) + "–" + Fixed(s.Q3, digits) + ")";
}

void Row(const Options& o, const std::string& figure, const std::string& calculator, const std::string& floor,
         double ratio, const std::string& target) {
    std::cout << o.Toolkit << (o.Label.empty() ? "" : ", " + o.Label) << '\t' << figure << '\t' << calculator << '\t'
              << floor << '\t' << Fixed(ratio, 2) << '\t' << target << std::endl;
}

// A program started for one measurement, and ended with it.
class Program {
public:
    Program(const Options& o, const std::string& path) {
        if (!o.BeforeEach.empty() && std::system(o.BeforeEach.c_str()) != 0)
            throw std::runtime_error("failed: " + o.BeforeEach);
        std::vector<std::string> args;
        if (!o.Launcher.empty()) args.push_back(o.Launcher);
        args.push_back(path);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The program's output is not the benchmark's; nor are the pipes of whatever started it
        // to be held open by the servers the program starts (Wine's) after it ends.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
        StartedAt = Clock::now();
        const int failed = posix_spawnp(&FPid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) throw std::runtime_error("cannot start " + path);
    }
    ~Program() { End(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The process that runs the program: every starter on the way replaces itself with it.
    pid_t Pid() const { return FPid; }

    void End() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(FPid, nullptr, WNOHANG) == FPid) {
                FPid = 0;
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
        FPid = 0;
    }

    Clock::time_point StartedAt;

private:
    pid_t FPid = 0;
};

// The program's window on the screen, mapped and completely drawn.
struct OnScreenWindow {
    MappedWindow Window;
    Clock::time_point DrawnAt;
    // A rectangle of the client area (96-dpi units) on the screen: the toolkit may draw a frame
    // around the client area, with the caption above it.
    Rect OnScreen(const Rect& r) const {
        const int side = (Window.Frame.Width - Form1Layout.ClientWidth) / 2;
        const int top = Window.Frame.Height - Form1Layout.ClientHeight - side;
        return {Window.Frame.X + side + r.X, Window.Frame.Y + top + r.Y, r.Width, r.Height};
    }
};

OnScreenWindow AwaitShown(XProbe& x, const std::string& path) {
    auto window = x.AwaitMap(Form1Layout.ClientWidth, Form1Layout.ClientHeight, 60s);
    if (!window) throw std::runtime_error(path + ": no window within 60 s");
    auto drawn = x.AwaitDrawn(window->Frame, 200ms, 60s);
    if (!drawn) throw std::runtime_error(path + ": the window was never drawn");
    return {*window, *drawn};
}

void EndAndForget(XProbe& x, Program& p, const OnScreenWindow& s) {
    p.End();
    x.AwaitGone(s.Window.Id, 5s);
    // The screen behind it is drawn again: not the next program's drawing.
    x.AwaitQuiet(s.Window.Frame, 50ms, 2s);
    x.Drain();
}

struct Memory {
    double PeakRssMiB = 0, PssMiB = 0;
};

double KiBField(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1));
    throw std::runtime_error("no " + name + " in " + file);
}

Memory MemoryOf(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    return {KiBField(proc + "/status", "VmHWM") / 1024, KiBField(proc + "/smaps_rollup", "Pss") / 1024};
}

// Clicks into the input field and puts the caret at the end of its text.
void FocusInput(XProbe& x, const OnScreenWindow& s) {
    const Rect input = s.OnScreen(Field("Edit1"));
    x.FocusAndClick(s.Window.Id, input.X + input.Width / 2, input.Y + input.Height / 2);
    x.AwaitQuiet(s.Window.Frame, 100ms, 2s);
    x.Tap(KeyEnd);
    x.AwaitQuiet(s.Window.Frame, 100ms, 2s);
}

struct StartupTimes {
    double MappedMs, DrawnMs;
};

StartupTimes StartupOf(XProbe& x, const Options& o, const std::string& path) {
    x.Drain();
    Program p(o, path);
    const OnScreenWindow s = AwaitShown(x, path);
    const StartupTimes t{Ms(s.Window.MappedAt - p.StartedAt), Ms(s.DrawnAt - p.StartedAt)};
    EndAndForget(x, p, s);
    return t;
}

// The median time from a key sent to the server to the result field drawn anew, over the run.
// Keys alternate between typing "5" after the text and erasing it, so every key changes it.
double KeystrokeMs(XProbe& x, const Options& o, const std::string& path) {
    x.Drain();
    Program p(o, path);
    const OnScreenWindow s = AwaitShown(x, path);
    FocusInput(x, s);
    const Rect result = s.OnScreen(Field("Edit3"));
    std::vector<double> times;
    for (int k = 0; k < o.Keys; ++k) {
        const auto sent = x.Tap(k % 2 == 0 ? KeyFive : KeyBackSpace);
        const auto drawn = x.AwaitDrawing(result, 60s);
        if (!drawn) throw std::runtime_error(path + ": key " + std::to_string(k) + " changed nothing in the result");
        times.push_back(Ms(*drawn - sent));
        x.AwaitQuiet(result, 30ms, 2s);
    }
    EndAndForget(x, p, s);
    return Quantile(times, 0.5);
}

struct MemoryRun {
    Memory AfterStart, AfterKeys;
};

MemoryRun MemoryRunOf(XProbe& x, const Options& o, const std::string& path, bool typeKeys) {
    x.Drain();
    Program p(o, path);
    const OnScreenWindow s = AwaitShown(x, path);
    x.AwaitQuiet(s.Window.Frame, 300ms, 5s);
    MemoryRun run{MemoryOf(p.Pid()), {}};
    if (typeKeys) {
        FocusInput(x, s);
        for (int k = 0; k < o.MemoryKeys; ++k) {
            x.Tap(k % 2 == 0 ? KeyFive : KeyBackSpace);
            std::this_thread::sleep_for(2ms);
        }
        x.AwaitQuiet(s.Window.Frame, 500ms, 60s);
        run.AfterKeys = MemoryOf(p.Pid());
    }
    EndAndForget(x, p, s);
    return run;
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < a.size(); ++i) r.push_back(a[i] / b[i]);
    return r;
}

// Each run's figure, picked from what the runs measured.
template <class TRun, class TPick>
std::vector<double> Each(const std::vector<TRun>& runs, TPick pick) {
    std::vector<double> v;
    for (const TRun& r : runs) v.push_back(pick(r));
    return v;
}

void Startup(XProbe& x, const Options& o) {
    // Rounds of four: the calculator, the empty window, the echo floor, the controls floor.
    std::vector<StartupTimes> calc, empty, echo, controls;
    for (int i = 0; i < o.Warmup + o.Pairs; ++i) {
        const StartupTimes c = StartupOf(x, o, o.Calculator), e = StartupOf(x, o, o.Empty), h = StartupOf(x, o, o.Echo),
                           k = StartupOf(x, o, o.Controls);
        if (i < o.Warmup) continue;
        calc.push_back(c);
        empty.push_back(e);
        echo.push_back(h);
        controls.push_back(k);
    }
    const auto drawn = [](const StartupTimes& t) { return t.DrawnMs; };
    const auto mapped = [](const StartupTimes& t) { return t.MappedMs; };
    const auto row = [&](const std::string& figure, const std::vector<double>& a, const std::vector<double>& b,
                         const std::string& floor, const std::string& target) {
        Row(o, figure, Text(Summarise(a), "ms", 1), Text(Summarise(b), "ms", 1) + " " + floor,
            Quantile(Ratios(a, b), 0.5), target);
    };
    row("start-up to window drawn (" + std::to_string(calc.size()) + " rounds)", Each(calc, drawn),
        Each(controls, drawn), "controls", "≤ 1.05");
    row("  of which to window mapped", Each(calc, mapped), Each(controls, mapped), "controls", "");
    row("  the same runs beside the empty window", Each(calc, drawn), Each(empty, drawn), "empty window", "");
    row("  the same runs beside the echo floor", Each(calc, drawn), Each(echo, drawn), "echo", "");
}

// Against the controls floor that echoes the key where the calculator shows its result, when the
// toolkit has one; else against the echo floor alone.
void Keystrokes(XProbe& x, const Options& o) {
    std::vector<double> calc, echo, controlsEcho;
    for (int i = 0; i < o.Warmup + o.Pairs; ++i) {
        const double c = KeystrokeMs(x, o, o.Calculator), e = KeystrokeMs(x, o, o.Echo);
        const double k = o.ControlsEcho.empty() ? 0 : KeystrokeMs(x, o, o.ControlsEcho);
        if (i < o.Warmup) continue;
        calc.push_back(c);
        echo.push_back(e);
        controlsEcho.push_back(k);
    }
    const std::string figure =
        "key sent to result drawn (" + std::to_string(calc.size()) + " pairs × " + std::to_string(o.Keys) + " keys)";
    const auto row = [&](const std::string& name, const std::vector<double>& floor, const std::string& floorName,
                         const std::string& target) {
        Row(o, name, Text(Summarise(calc), "ms", 2), Text(Summarise(floor), "ms", 2) + " " + floorName,
            Quantile(Ratios(calc, floor), 0.5), target);
    };
    if (o.ControlsEcho.empty()) {
        row(figure, echo, "echo", "≤ 1.1");
        return;
    }
    row(figure, controlsEcho, "controls and echo", "≤ 1.1");
    row("  the same runs beside the echo floor", echo, "echo", "");
}

void MemoryRows(XProbe& x, const Options& o) {
    // Rounds of three: the calculator and the controls floor take the same keys; the empty window
    // takes none.
    std::vector<MemoryRun> calc, empty, controls;
    for (int i = 0; i < o.MemoryRuns; ++i) {
        calc.push_back(MemoryRunOf(x, o, o.Calculator, true));
        empty.push_back(MemoryRunOf(x, o, o.Empty, false));
        controls.push_back(MemoryRunOf(x, o, o.Controls, true));
    }
    const auto row = [&](const std::string& figure, const std::vector<MemoryRun>& floorRuns, const std::string& floor,
                         auto pick, const std::string& target) {
        const std::vector<double> a = Each(calc, pick), b = Each(floorRuns, pick);
        Row(o, figure + " (" + std::to_string(o.MemoryRuns) + (o.MemoryRuns == 1 ? " run)" : " runs)"),
            Fixed(Quantile(a, 0.5), 1) + " MiB", Fixed(Quantile(b, 0.5), 1) + " MiB " + floor,
            Quantile(Ratios(a, b), 0.5), target);
    };
    const auto startRss = [](const MemoryRun& r) { return r.AfterStart.PeakRssMiB; };
    const auto startPss = [](const MemoryRun& r) { return r.AfterStart.PssMiB; };
    const auto keysRss = [](const MemoryRun& r) { return r.AfterKeys.PeakRssMiB; };
    const auto keysPss = [](const MemoryRun& r) { return r.AfterKeys.PssMiB; };
    row("peak RSS after start", controls, "controls", startRss, "≤ 1.05");
    row("PSS after start", controls, "controls", startPss, "≤ 1.05");
    const std::string keys = " after " + std::to_string(o.MemoryKeys) + " keys";
    row("peak RSS" + keys, controls, "controls", keysRss, "≤ 1.05");
    row("PSS" + keys, controls, "controls", keysPss, "≤ 1.05");
    row("peak RSS after start", empty, "empty window", startRss, "");
    row("PSS after start", empty, "empty window", startPss, "");
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) throw std::runtime_error("no value for " + a);
        const std::string v = argv[++i];
        if (a == "--toolkit") o.Toolkit = v;
        else if (a == "--label") o.Label = v;
        else if (a == "--calculator") o.Calculator = v;
        else if (a == "--empty") o.Empty = v;
        else if (a == "--echo") o.Echo = v;
        else if (a == "--controls") o.Controls = v;
        else if (a == "--controls-echo") o.ControlsEcho = v;
        else if (a == "--launcher") o.Launcher = v;
        else if (a == "--before-each") o.BeforeEach = v;
        else if (a == "--measure") o.Measure = v;
        else if (a == "--pairs") o.Pairs = std::stoi(v);
        else if (a == "--warmup") o.Warmup = std::stoi(v);
        else if (a == "--keys") o.Keys = std::stoi(v);
        else if (a == "--memory-keys") o.MemoryKeys = std::stoi(v);
        else if (a == "--memory-runs") o.MemoryRuns = std::max(1, std::stoi(v));
        else throw std::runtime_error("unknown option " + a);
    }
    if (o.Toolkit.empty() || o.Calculator.empty() || o.Empty.empty() || o.Echo.empty() || o.Controls.empty())
        throw std::runtime_error("needs --toolkit, --calculator, --empty, --echo and --controls");
    return o;
}

bool Wants(const Options& o, const std::string& what) {
    std::stringstream list(o.Measure);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == what) return true;
    return false;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    try {
        const Options o = Parse(argc, argv);
        XProbe x;
        if (Wants(o, "startup")) Startup(x, o);
        if (Wants(o, "keys")) Keystrokes(x, o);
        if (Wants(o, "memory")) MemoryRows(x, o);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "desktop_bench: " << e.what() << '\n';
        return 1;
    }
}
