// The baselines: the smallest Qt Widgets program that shows a window; the
// same with one line of text ("label" argument), which also loads the fonts;
// and the ten controls of Tonquill's window with its fonts and sizes, laid out
// in plain Qt code ("controls" argument): no skin, settings, cursor or splash.
// Like Tonquill, it ends as soon as its window has been painted.
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <cstdlib>

namespace {
class QuitOnFirstPaint : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QWidget::event(e);
    }
};
QFont boldFont(double points)
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Positions in twips, at 15 twips a pixel, as the window lays them out.
QRect pixels(int x, int y, int width, int height)
{
    return {x / 15, y / 15, width / 15, height / 15};
}

void addControls(QWidget& window)
{
    window.setFont(boldFont(9));
    auto* list = new QTreeWidget(&window);
    list->setHeaderLabels({QStringLiteral(" WAV File(s)")});
    list->setRootIsDecorated(false);
    list->setGeometry(pixels(120, 120, 7800, 1815));
    auto* progress = new QProgressBar(&window);
    progress->setTextVisible(false);
    progress->setGeometry(pixels(120, 4470, 7800, 405));
    auto* frame = new QGroupBox(QStringLiteral("Save Results To This Folder"), &window);
    frame->setGeometry(pixels(120, 3000, 7800, 810));
    (new QLineEdit(QStringLiteral("/home/user/Desktop/"), frame))->setGeometry(pixels(240, 300, 6630, 345));
    const QFont buttonFont = boldFont(11.25);
    const auto button = [&](QWidget* parent, const char* caption, QRect at) {
        auto* b = new QPushButton(QString::fromLatin1(caption), parent);
        b->setFont(buttonFont);
        b->setGeometry(at);
    };
    button(frame, "...", pixels(6960, 300, 600, 345));
    button(&window, "Add WAV File(s)", pixels(120, 2040, 3840, 405));
    button(&window, "Add All WAV File(s) In Folder", pixels(4080, 2040, 3840, 405));
    button(&window, "Start Converting", pixels(120, 3930, 7800, 405));
    button(&window, "Clear List", pixels(120, 2550, 3840, 405));
    button(&window, "Load Sample/Example Files", pixels(4080, 2550, 3840, 405));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint window;
    window.resize(536, 333);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (kind == "label")
        (new QLabel(QStringLiteral("Tonquill"), &window))->move(20, 20);
    else if (kind == "controls")
        addControls(window);
    window.show();
    return app.exec();
}
