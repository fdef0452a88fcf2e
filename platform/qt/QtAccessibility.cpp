#include "QtAccessibility.h"

#include <QAccessibleWidget>

#include "QtForm.h"

namespace {

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TQtWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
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
