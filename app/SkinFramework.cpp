/*
 * Loads a skin as a Qt style sheet and applies it to a window. LoadSkin reads a UTF-8 file of at
 * most 1 MiB, checks its shape and keeps it. ApplyWindow then sets the sheet only when it is
 * loaded and enabled, optionally stripping font declarations and polishing every descendant at
 * once. A failed load leaves no sheet behind, so a later ApplyWindow returns false.
 */
#include "app/SkinFramework.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

constexpr qint64 LargestSkin = 1 << 20;

// Qt takes any text as a style sheet and only complains on the terminal, so
// the engine checks the shape itself: text, balanced braces, at least one rule.
bool isStyleSheet(const QString& sheet)
{
    int depth = 0;
    bool rule = false;
    for (const QChar c : sheet) {
        if (c == u'{') {
            ++depth;
            rule = true;
        } else if (c == u'}' && --depth < 0) {
            return false;
        } else if (c.category() == QChar::Other_Control && !c.isSpace()) {
            return false;
        }
    }
    return depth == 0 && rule;
}

} // namespace

bool SkinFramework::LoadSkin(const QString& path, const QString& variant)
{
    m_sheet.clear();
    QFile file(path);
    if (!variant.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > LargestSkin)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString sheet = decoder(file.readAll());
    if (decoder.hasError() || !isStyleSheet(sheet))
        return false;
    m_sheet = sheet;
    return true;
}

bool SkinFramework::ApplyWindow(QWidget& window) const
{
    if (!isLoaded() || !(m_options & Enabled))
        return false;
    QString sheet = m_sheet;
    // Removes font and font-* declarations such as "font-size: 9pt;", so the widgets keep their
    // own fonts.
    if (m_keepFonts)
        sheet.remove(QRegularExpression(u"\\bfont(-[a-z]+)?\\s*:[^;}]*;?"_s));
    window.setStyleSheet(sheet);
    if (m_polish) {
        window.ensurePolished();
        for (QWidget* control : window.findChildren<QWidget*>())
            control->ensurePolished();
    }
    return true;
}

} // namespace tonquill
