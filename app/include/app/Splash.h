#pragma once

#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QCheckBox;

namespace tonquill {

class SettingsStore;

// The start-up picture: borderless, white, with "Hide this at next startup"
// below the picture and a thin frame line round its edge.
class Splash final : public QWidget {
    Q_OBJECT
public:
    // A window of its own: the main window's skin does not reach it.
    explicit Splash(SettingsStore& settings);

    // Lays the window out round the picture (steps 4 to 9 of showing it);
    // false when the file is no picture Qt can load.
    bool preparePicture(const QString& picturePath);
    // Processes events until the time is up, so the box can be clicked.
    static void WaitSeconds(double seconds);
    void Check1_Click();

    // Image1 is drawn on the window itself: a picture with no window of its own.
    QPixmap Image1;
    QRect Image1Geometry;
    QCheckBox* Check1;
    QLine Line1, Line2, Line3, Line4;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsStore& m_settings;
};

// Start-up's splash step: shows the first picture of Splash/ beside the
// program for 4 seconds (0.4 in a development run), unless the user asked
// not to see it again; returns at once when there is nothing to show.
void SplashShow(SettingsStore& settings, const QString& applicationDir);

// True for a program run from a development build (a marker file beside it).
[[nodiscard]] bool IsDevelopmentRun(const QString& applicationDir);

// "ShowAgain" as the number it holds; a text that is no number counts as 0.
[[nodiscard]] bool SplashWanted(const QString& showAgain);

} // namespace tonquill
