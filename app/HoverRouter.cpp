/*
 * Routes mouse moves from watched widgets, and optionally from their descendants, to one handler
 * per widget. A handler runs only when its widget has no child under the pointer, so the widget
 * directly under it decides. Handlers run through SkipOnFailure, and events always pass on
 * unconsumed.
 */
#include "app/HoverRouter.h"

#include "app/SkipOnFailure.h"

#include <QMouseEvent>
#include <QWidget>

namespace tonquill {

void HoverRouter::watch(QWidget* control, std::function<void()> handler, Parts parts)
{
    QList<QWidget*> watched{control};
    // Included adds every descendant that exists now; children created later are not watched.
    if (parts == Parts::Included)
        watched += control->findChildren<QWidget*>();
    for (QWidget* part : watched) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
        m_handlers.insert(part, handler);
    }
}

bool HoverRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    // Only the widget that is really under the pointer counts.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        return false;
    if (const auto handler = m_handlers.find(watched); handler != m_handlers.end())
        SkipOnFailure("the hover pointer", *handler);
    return false;
}

} // namespace tonquill
