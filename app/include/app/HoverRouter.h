#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace tonquill {

// Calls a control's hover handler for every mouse move over it. A control
// counts with all its parts (a list's viewport, header and scroll bars); a
// frame counts only where no other control lies. A move that a child ignores
// travels on to its parents, and is not counted again there.
class HoverRouter final : public QObject {
public:
    enum class Parts { Included, Excluded };
    using QObject::QObject;

    void watch(QWidget* control, std::function<void()> handler, Parts parts = Parts::Included);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, std::function<void()>> m_handlers;
};

} // namespace tonquill
