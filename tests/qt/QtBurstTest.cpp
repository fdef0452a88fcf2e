// A burst of random player actions on the real window: key presses, pastes, list picks and
// clicks delivered as Qt input events, boxes answered as they appear, and after every step the
// widgets must show what the independent model predicts, every box it predicts and no other, and
// each action must reach its component exactly once. A divergence prints the seed and the
// shortest action list that still shows it on a fresh window, as one replay line.
//   ORV_BURST_SEED=n ORV_BURST_STEPS=n   another run (default: a fixed seed, 2000 steps)
//   ORV_BURST_REPLAY='<line>'            replays a printed line
#include <QElapsedTimer>
#include <QTest>

#include "QtPlayer.h"
#include "model/Actions.h"

namespace {

const std::uint64_t CiSeed = 20261216;
const int CiSteps = 2000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : v.toULongLong();
}

// Counts how often a component's event runs, keeping what it did.
template <class TEvent>
void Count(TEvent& event, int& counter) {
    event = [&counter, inner = event](auto*... args) {
        ++counter;
        if (inner) inner(args...);
    };
}

struct TCounts {
    int Edit[2] = {0, 0}, Mode = 0, Factor = 0, Bonus = 0;
    bool operator==(const TCounts& o) const {
        return Edit[0] == o.Edit[0] && Edit[1] == o.Edit[1] && Mode == o.Mode && Factor == o.Factor && Bonus == o.Bonus;
    }
};

QString Describe(const TCounts& c) {
    return QStringLiteral("edits %1/%2 mode %3 factor %4 bonus %5")
        .arg(c.Edit[0])
        .arg(c.Edit[1])
        .arg(c.Mode)
        .arg(c.Factor)
        .arg(c.Bonus);
}

// What one action must raise: one change of a field whose text it changes, one pick, one click.
TCounts Expected(const model::Action& a, const model::Visible& before, const model::Visible& after) {
    TCounts c;
    switch (a.Kind) {
        case model::ActionKind::Mode: c.Mode = 1; break;
        case model::ActionKind::Factor: c.Factor = 1; break;
        case model::ActionKind::Bonus: c.Bonus = 1; break;
        default:
            c.Edit[a.Field] = (a.Field == 0 ? before.Initial != after.Initial : before.Target != after.Target) ? 1 : 0;
    }
    return c;
}

QString DescribeBoxes(const std::vector<model::Dialog>& boxes) {
    QString s;
    for (const model::Dialog& d : boxes)
        s += QStringLiteral("\n    %1 '%2' | %3")
                 .arg(d.Error ? "error" : "message", QString::fromStdString(d.Caption),
                      QString::fromStdString(d.Text).left(80));
    return s;
}

// The actions on a fresh window beside a fresh model; the first difference, or an empty string.
QString Divergence(const std::vector<model::Action>& actions, int* boxCount = nullptr) {
    TShownForm1 w;
    TBoxCloser closer;
    TQtPlayer player(w);
    model::WindowModel expected;
    TForm1& f = w.Form();
    TCounts seen;
    Count(f.Edit1->OnChange, seen.Edit[0]);
    Count(f.Edit2->OnChange, seen.Edit[1]);
    Count(f.ComboBox1->OnChange, seen.Mode);
    Count(f.ComboBox2->OnChange, seen.Factor);
    Count(f.CheckBox1->OnClick, seen.Bonus);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const model::Action& a = actions[i];
        const std::size_t boxesBefore = closer.Seen.size();
        seen = {};
        const model::Visible before = expected.Shown();
        player.Apply(a);
        const std::vector<model::Dialog> want = expected.Apply(a);
        std::vector<model::Dialog> got;
        for (std::size_t b = boxesBefore; b < closer.Seen.size(); ++b) {
            const TSeenBox& box = closer.Seen[b];
            got.push_back({box.Icon == QMessageBox::Critical, box.Title.toStdString(), box.Text.toStdString()});
        }
        const model::Visible shown = player.Shown(), predicted = expected.Shown();
        const TCounts counts = Expected(a, before, predicted);
        // The drawn colours, now and then: reading them back from a rendering is slow.
        const bool drawn = i % 97 == 0 || i + 1 == actions.size();
        const bool drawnWrong =
            drawn && (ColourOf(TextColourOf(*w.Widget<QLineEdit>("Edit3"))) != predicted.ExperienceColour ||
                      ColourOf(TextColourOf(*w.Widget<QLineEdit>("Edit4"))) != predicted.ReputationColour);
        const QString mismatch = player.Mismatch();
        if (shown != predicted || got != want || !(seen == counts) || drawnWrong || !mismatch.isEmpty())
            return QStringLiteral(
                       "after step %1 (%2):\n  window %3\n  model  %4\n  boxes shown:%5\n  boxes predicted:%6\n"
                       "  events %7, predicted %8%9%10")
                .arg(i + 1)
                .arg(QString::fromStdString(model::Format({a})).left(120))
                .arg(QString::fromStdString(model::Describe(shown)).left(300),
                     QString::fromStdString(model::Describe(predicted)).left(300))
                .arg(DescribeBoxes(got), DescribeBoxes(want), Describe(seen), Describe(counts))
                .arg(drawnWrong ? QStringLiteral("\n  drawn colours differ") : QString(), mismatch);
    }
    if (boxCount) *boxCount = int(closer.Seen.size());
    return {};
}

// The offscreen platform warns at every list it opens; those lines would drown the report.
QtMessageHandler Previous = nullptr;
void Quieter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
    Previous(type, context, message);
}

}  // namespace

class QtBurstTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Previous = qInstallMessageHandler(Quieter); }

    void burstAgainstTheModel() {
        std::vector<model::Action> actions;
        const QByteArray replay = qgetenv("ORV_BURST_REPLAY");
        const std::uint64_t seed = FromEnvironment("ORV_BURST_SEED", CiSeed);
        if (!replay.isEmpty()) {
            actions = model::Parse(replay.toStdString());
            qInfo("replaying %zu actions", actions.size());
        } else {
            const auto steps = FromEnvironment("ORV_BURST_STEPS", CiSteps);
            model::ActionSource source(seed);
            for (std::uint64_t i = 0; i < steps; ++i) actions.push_back(source.Next());
            qInfo("seed %llu, %zu steps (ORV_BURST_SEED, ORV_BURST_STEPS)", static_cast<unsigned long long>(seed),
                  actions.size());
        }
        QElapsedTimer clock;
        clock.start();
        int boxes = 0;
        const QString why = Divergence(actions, &boxes);
        if (why.isEmpty()) {
            qInfo("%zu steps matched the model after every step, %d boxes answered, in %.1f s", actions.size(), boxes,
                  double(clock.elapsed()) / 1000);
            return;
        }
        qWarning("seed %llu diverged %s", static_cast<unsigned long long>(seed), qPrintable(why));
        // Each trial on a fresh window.
        const std::vector<model::Action> shortest =
            model::Shrink(actions, [](const auto& fewer) { return !Divergence(fewer).isEmpty(); });
        qWarning("shortest: %zu actions, replay with ORV_BURST_REPLAY='%s'\n%s", shortest.size(),
                 model::Format(shortest).c_str(), qPrintable(Divergence(shortest)));
        QFAIL("the window diverged from the model");
    }
};

QTEST_MAIN(QtBurstTest)
#include "QtBurstTest.moc"
