#include "app/ArialFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

bool isInstalled(const QString& family)
{
    // A family that several foundries make is listed as "Arial [Foundry]".
    const QStringList installed = QFontDatabase::families();
    return std::any_of(installed.cbegin(), installed.cend(), [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(family + u" ["_s, Qt::CaseInsensitive);
    });
}

} // namespace

QFont ArialBold(double points)
{
    // Asked for by a name that is only an alias, fontconfig works out the
    // substitute and its fallbacks again for every font made from it, which
    // costs start-up more than the window's own drawing: where Arial itself
    // is not installed, its metric twin is asked for by its own name. The
    // installed families are looked up plainly; hasFamily() would first have
    // fontconfig resolve "Arial" as an alias.
    // Where neither is installed (Wine has no Arial) the system's own sans
    // font stands in, not the serif that Qt's matching would fall back to.
    static const QString family = isInstalled(u"Arial"_s) ? u"Arial"_s
                                  : isInstalled(u"Liberation Sans"_s)
                                      ? u"Liberation Sans"_s
                                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void ReplaceMissingThemeFonts()
{
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!isInstalled(systemFamily))
        return;
    for (const char* widgetClass : {"QMessageBox", "QAbstractItemView", "QHeaderView", "QMenu", "QToolTip",
                                    "QLabel", "QGroupBox", "QPushButton", "QLineEdit", "QComboBox"}) {
        QFont font = QApplication::font(widgetClass);
        if (isInstalled(font.family()))
            continue;
        font.setFamilies({systemFamily});
        QApplication::setFont(font, widgetClass);
    }
}

} // namespace tonquill
