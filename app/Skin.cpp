#include "app/Skin.h"

#include "app/Background.h"
#include "app/SkinFramework.h"
#include "sys/DirectoryListing.h"
#include "sys/PathHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tonquill {

QString FindSkinFile(const QString& applicationDir)
{
    const QString folder = BesideProgram(applicationDir, u"x"_s);
    // Looked up as an ordinary, visible file: a folder of that name does not count.
    const QStringList found =
        ListDirectory(folder, u"o.cjs"_s, EntryKind::Files, HiddenEntries::Exclude).names;
    return found.isEmpty() ? QString() : BesideProgram(folder, found.first());
}

void ApplySkin(QWidget& window, const QString& applicationDir)
{
    const QString skinPath = FindSkinFile(applicationDir);
    if (skinPath.isEmpty())
        return;
    // The button face and the text drawn on buttons come from one palette,
    // so they stay apart under light, dark and high-contrast themes alike.
    const QPalette theme = QApplication::palette();
    const QColor buttonFace = theme.color(QPalette::Button);
    const QColor buttonText = theme.color(QPalette::ButtonText);
    FillBackground(window, buttonFace, buttonText);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QGroupBox*>(control) || qobject_cast<QLabel*>(control))
            FillBackground(*control, buttonFace, buttonText);
    }
    SkinFramework SkinFramework1;
    const bool loaded = SkinFramework1.LoadSkin(skinPath, QString());
    SkinFramework1.setOptions(SkinFramework1.options() | SkinFramework::Enabled);
    SkinFramework1.setKeepWindowFonts(true);
    SkinFramework1.setPolishAtOnce(true);
    if (!SkinFramework1.ApplyWindow(window) || !loaded)
        qWarning("Tonquill: the skin %s is no usable style sheet; the window stays unskinned",
                 qUtf8Printable(skinPath));
}

} // namespace tonquill
