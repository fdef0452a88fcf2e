// The handler's own time per keystroke: a digit offered to the key filter, the edited text
// reported, the recalculation and both result fields updated (with their colour rule). Its floor
// is the same keystroke into a field whose change handler only echoes the text into a second
// field: the component layer's own cost, with no calculation.
#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "support/Recorder.h"
#include "ui/Unit1.h"

namespace {

// Alternates the initial level between "5" and "6", so every keystroke changes both results.
void Keystroke(TEdit& edit, bool& flip) {
    TChar key = flip ? U'5' : U'6';
    flip = !flip;
    if (edit.UserKeyPress(key)) edit.UserEdited(std::string(1, static_cast<char>(key)));
}

void CalculatorKeystroke(benchmark::State& state) {
    TApplication app(std::make_unique<TRecordingBackend>());
    app.SetTitle(ApplicationTitle);
    TForm1* form = nullptr;
    app.CreateForm(form);
    bool flip = false;
    for (auto _ : state) Keystroke(*form->Edit1, flip);
    benchmark::DoNotOptimize(form->Edit3->Text());
}

void EchoFloorKeystroke(benchmark::State& state) {
    TApplication app(std::make_unique<TRecordingBackend>());
    TEdit input("Input"), echo("Echo");
    input.OnChange = [&](TObject*) { echo.SetText(input.Text()); };
    bool flip = false;
    for (auto _ : state) Keystroke(input, flip);
    benchmark::DoNotOptimize(echo.Text());
}

}  // namespace

BENCHMARK(EchoFloorKeystroke);
BENCHMARK(CalculatorKeystroke);
BENCHMARK_MAIN();
