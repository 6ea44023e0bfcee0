// The baselines: the smallest Qt Widgets program that shows a window, and the
// same with one line of text ("label" argument), which also loads the fonts.
// Like Tonquill, it ends as soon as its window has been painted.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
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
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint window;
    window.resize(536, 333);
    if (argc > 1 && QByteArray(argv[1]) == "label")
        (new QLabel(QStringLiteral("Tonquill"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
