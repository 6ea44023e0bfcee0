#include "app/Splash.h"

#include "app/ArialFont.h"
#include "app/Background.h"
#include "app/CenterForm.h"
#include "app/Twips.h"
#include "sys/DirectoryListing.h"
#include "sys/PathHelpers.h"
#include "sys/SettingsStore.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The splash's layout, in twips.
constexpr int StripBelowPicture = 300;
constexpr int CheckLeft = 120;
constexpr int CheckWidth = 4215;
constexpr int CheckHeight = 375;
constexpr int CheckAboveBottom = 20;
constexpr int LastPixelOffset = 10;
constexpr int PastTheEdge = 10000;

// A picture that stores no resolution of its own counts as 96 DPI, as on the
// screens it was made for.
double storedDpi(int dotsPerMeter)
{
    static const int unset = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    if (dotsPerMeter <= 0 || dotsPerMeter == unset)
        return 96.0;
    return std::round(dotsPerMeter * 0.0254);
}

QString firstPicture(const QString& applicationDir)
{
    const QString folder = BesideProgram(applicationDir, u"Splash"_s);
    const QStringList names = ListDirectory(folder, u"*.*"_s, EntryKind::Files, HiddenEntries::Exclude).names;
    return names.isEmpty() ? QString() : BesideProgram(folder, names.first());
}

} // namespace

Splash::Splash(SettingsStore& settings)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_settings(settings)
{
    FillBackground(*this, Qt::white, Qt::black);

    Check1 = new QCheckBox(Splash::tr("Hide this at next startup"), this);
    Check1->setFont(ArialBold(9));
    // A check box fills with the button colour; the splash's box is white.
    Check1->setBackgroundRole(QPalette::Window);
    FillBackground(*Check1, Qt::white, Qt::black);
    Check1->setGeometry(TwipsToPixels(CheckLeft, *this), 0, TwipsToPixels(CheckWidth, *this),
                        TwipsToPixels(CheckHeight, *this));
    // Every change of the value is stored, also one made without a click
    // (a screen reader's Toggle action, the keyboard).
    connect(Check1, &QCheckBox::toggled, this, &Splash::Check1_Click);
}

bool Splash::preparePicture(const QString& picturePath)
{
    const auto px = [this](int twips) { return TwipsToPixels(twips, *this); };
    setWindowTitle(u"Tonquill"_s);
    QImage picture;
    if (!picture.load(picturePath))
        return false;
    // The picture's natural size follows the resolution stored in it, so one
    // drawn with more pixels than its size shows them on a HiDPI screen.
    const int w = PixelsToTwips(picture.width(), storedDpi(picture.dotsPerMeterX()));
    const int h = PixelsToTwips(picture.height(), storedDpi(picture.dotsPerMeterY()));
    Image1 = QPixmap::fromImage(picture);
    Image1.setDevicePixelRatio(double(picture.width()) / px(w));
    // The picture keeps its size at the top; the strip below shows white.
    Image1Geometry = QRect(0, 0, px(w), px(h + StripBelowPicture));
    setFixedSize(Image1Geometry.size());
    Check1->move(px(CheckLeft), px(h + StripBelowPicture - CheckHeight - CheckAboveBottom));
    Line1 = QLine(0, 0, 0, px(PastTheEdge));
    Line2 = QLine(0, 0, px(PastTheEdge), 0);
    Line3 = QLine(px(w - LastPixelOffset), 0, px(w - LastPixelOffset), px(PastTheEdge));
    Line4 = QLine(0, px(h + StripBelowPicture - LastPixelOffset), px(PastTheEdge),
                  px(h + StripBelowPicture - LastPixelOffset));
    return true;
}

void Splash::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // A picture with more pixels than the screen shows is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, Image1);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawLines(QList<QLine>{Line1, Line2, Line3, Line4});
}

void Splash::WaitSeconds(double seconds)
{
    // A monotonic timer: the wait ends on time also across midnight.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void Splash::Check1_Click()
{
    m_settings.WriteSetting(TonquillAppKey, TonquillSection, u"ShowAgain"_s,
                            Check1->isChecked() ? u"1"_s : u"0"_s);
}

bool SplashWanted(const QString& showAgain)
{
    bool isNumber = false;
    const double value = showAgain.toDouble(&isNumber);
    return !isNumber || value == 0.0;
}

bool IsDevelopmentRun(const QString& applicationDir)
{
    return FileExists(BesideProgram(applicationDir, u"development-run"_s));
}

void SplashShow(SettingsStore& settings, const QString& applicationDir)
{
    if (!SplashWanted(settings.ReadSetting(TonquillAppKey, TonquillSection, u"ShowAgain"_s, 0)))
        return;
    const QString picture = firstPicture(applicationDir);
    if (picture.isEmpty() || !FileExists(picture))
        return;
    Splash splash(settings);
    if (!splash.preparePicture(picture)) {
        qWarning("Tonquill: %s is no picture; start-up goes on without the splash", qUtf8Printable(picture));
        return;
    }
    splash.show();
    CenterForm(splash);
    Splash::WaitSeconds(IsDevelopmentRun(applicationDir) ? 0.4 : 4.0);
    splash.hide();
}

} // namespace tonquill
