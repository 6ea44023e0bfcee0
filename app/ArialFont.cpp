#include "app/ArialFont.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace tonquill {

QFont ArialBold(double points)
{
    // Asked for by a name that is only an alias, fontconfig works out the
    // substitute and its fallbacks again for every font made from it, which
    // costs start-up more than the window's own drawing: where Arial itself
    // is not installed, its metric twin is asked for by its own name.
    static const QString family = QFontDatabase::hasFamily(u"Arial"_s) ? u"Arial"_s : u"Liberation Sans"_s;
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace tonquill
