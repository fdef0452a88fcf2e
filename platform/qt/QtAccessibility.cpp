/*
 * Supplies Qt with accessible interfaces whose role depends on the object's dynamic type.
 */
#include "QtAccessibility.h"

#include <QAccessibleWidget>

#include "QtAnnouncer.h"
#include "QtErrorBox.h"
#include "QtForm.h"

namespace {

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TQtWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* box = dynamic_cast<TQtErrorBox*>(object)) return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto* announcer = dynamic_cast<TQtAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // Null declines the object, leaving Qt to find its usual interface.
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // The static's initializer runs only once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Interface);
        return true;
    }();
    (void)installed;
}
