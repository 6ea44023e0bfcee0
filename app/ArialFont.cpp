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

// An installed sans face for text whose own family is missing: the system's
// own where it is installed, else the first of the faces Windows, Wine and
// Linux desktops carry.
QString installedSansFamily()
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (isInstalled(system) && !system.startsWith(u"MS Shell Dlg"_s, Qt::CaseInsensitive))
        return system;
    for (const QString& family :
         {u"Segoe UI"_s, u"Tahoma"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s}) {
        if (isInstalled(family))
            return family;
    }
    return system;
}

} // namespace

QFont ArialBold(double points)
{
    // Asked for by a name that is only an alias, fontconfig works out the
    // substitute and its fallbacks again for every font made from it, which
    // costs start-up more than the window's own drawing: where Arial itself
    // is not installed, its metric twin is asked for by its own name. The
    // installed families are looked up plainly; hasFamily() would first have
    // fontconfig resolve "Arial" as an alias. Where neither is installed (Wine
    // has no Arial) an installed sans face stands in, not the serif that Qt's
    // matching would fall back to.
    static const QString family = isInstalled(u"Arial"_s)             ? u"Arial"_s
                                  : isInstalled(u"Liberation Sans"_s) ? u"Liberation Sans"_s
                                                                      : installedSansFamily();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// "MS Shell Dlg" is no face but a name that Windows maps to one through the
// registry; Qt's font matching does not follow that mapping everywhere.
static bool isUsableFamily(const QString& family)
{
    return isInstalled(family) && !family.startsWith(u"MS Shell Dlg"_s, Qt::CaseInsensitive);
}

void ReplaceMissingThemeFonts()
{
    // fontconfig resolves a missing family to a face of its kind; Windows'
    // font matching does not.
    if (QGuiApplication::platformName() != u"windows"_s)
        return;
    QFont general = QApplication::font();
    if (isUsableFamily(general.family()))
        return;
    const QString sans = installedSansFamily();
    general.setFamilies({sans});
    QApplication::setFont(general);
    for (const char* widgetClass : {"QMessageBox", "QAbstractItemView", "QHeaderView", "QMenu", "QToolTip",
                                    "QLabel", "QGroupBox", "QPushButton", "QLineEdit", "QComboBox"}) {
        QFont font = QApplication::font(widgetClass);
        if (isUsableFamily(font.family()))
            continue;
        font.setFamilies({sans});
        QApplication::setFont(font, widgetClass);
    }
}

} // namespace tonquill
