#pragma once

#include <QString>

class QWidget;

namespace tonquill {

// Tonquill's own small skin engine. A skin file holds a Qt style sheet; the
// engine loads it, and applies it to a window and everything the window owns
// (its controls and the dialogs it opens). Its operations come in a fixed
// order: load, the option flags, the two switches, apply to a window.
class SkinFramework {
public:
    enum Option { Enabled = 0x1 };

    // Loads and checks the skin; false when it cannot be read or is no usable
    // style sheet. The second argument names a variant inside the file, which
    // Tonquill's skins do not have: it must be empty.
    bool LoadSkin(const QString& path, const QString& variant);

    [[nodiscard]] int options() const { return m_options; }
    void setOptions(int options) { m_options = options; }

    // The window keeps the fonts it was designed with: the skin's font
    // declarations are left out, so captions still fit their buttons.
    void setKeepWindowFonts(bool keep) { m_keepFonts = keep; }
    // Polishes the window and its controls at once, so the skinned look is
    // there before the window is first drawn.
    void setPolishAtOnce(bool polish) { m_polish = polish; }

    // False when nothing was applied (no skin loaded, or not enabled).
    bool ApplyWindow(QWidget& window) const;

    [[nodiscard]] bool isLoaded() const { return !m_sheet.isEmpty(); }

private:
    QString m_sheet;
    int m_options = 0;
    bool m_keepFonts = false;
    bool m_polish = false;
};

} // namespace tonquill
