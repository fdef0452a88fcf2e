#include "QtAccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include "QtWindow.h"

namespace {

// Qt's own interface for a combo box names it by its current entry on Linux, which would hide
// the name the window gives it; this one announces that name and offers the entry as the value.
class TNamedComboBox : public QAccessibleWidget {
public:
    explicit TNamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        auto* combo = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Value) return combo->currentText();
        if (t == QAccessible::Name && !combo->accessibleName().isEmpty()) return combo->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = static_cast<QComboBox*>(widget())->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
};

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TQtWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    // Only the combo boxes of our windows, which always carry a name.
    if (auto* combo = qobject_cast<QComboBox*>(object); combo && dynamic_cast<TQtWindow*>(combo->window()))
        return new TNamedComboBox(combo);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Interface);
        return true;
    }();
    (void)installed;
}
