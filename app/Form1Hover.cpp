// The main window's hover pointer: a hand over the push buttons, the ordinary
// pointer over the rest; the hourglass is never replaced. The progress bar
// has no handler, so over it the pointer keeps the shape it had.
#include "app/Form1.h"

#include "app/FileListView.h"
#include "app/HoverRouter.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace tonquill {

void Form1::watchMouseMoves()
{
    auto* router = new HoverRouter(this);
    const auto watch = [&](QWidget* control, void (Form1::*handler)(),
                           HoverRouter::Parts parts = HoverRouter::Parts::Included) {
        router->watch(
            control, [this, handler] { (this->*handler)(); }, parts);
    };
    watch(PushButton1, &Form1::PushButton1_MouseMove);
    watch(PushButton2, &Form1::PushButton2_MouseMove);
    watch(PushButton3, &Form1::PushButton3_MouseMove);
    watch(PushButton4, &Form1::PushButton4_MouseMove);
    watch(PushButton8, &Form1::PushButton8_MouseMove);
    watch(PushButton9, &Form1::PushButton9_MouseMove);
    watch(ListView1, &Form1::ListView1_MouseMove);
    watch(Text1, &Form1::Text1_MouseMove);
    // The frame's own area excludes the controls inside it; so does the window's.
    watch(Frame1, &Form1::Frame1_MouseMove, HoverRouter::Parts::Excluded);
    watch(this, &Form1::Form_MouseMove, HoverRouter::Parts::Excluded);
}

void Form1::applyHoverRule(PointerShape wanted)
{
    if (m_pointerShape == PointerShape::Hourglass)
        return;
    if (m_pointerShape != wanted)
        setPointerShape(wanted);
}

void Form1::PushButton1_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::PushButton2_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::PushButton3_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::PushButton4_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::PushButton8_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::PushButton9_MouseMove()
{
    applyHoverRule(PointerShape::Custom);
}
void Form1::Form_MouseMove()
{
    applyHoverRule(PointerShape::Default);
}
void Form1::ListView1_MouseMove()
{
    applyHoverRule(PointerShape::Default);
}
void Form1::Frame1_MouseMove()
{
    applyHoverRule(PointerShape::Default);
}
void Form1::Text1_MouseMove()
{
    applyHoverRule(PointerShape::Default);
}

} // namespace tonquill
