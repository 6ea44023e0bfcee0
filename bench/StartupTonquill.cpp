// Tonquill's start-up, as main does it, ending at the window's first paint.
#include "BenchSupport.h"
#include "app/Form1.h"
#include "sys/SettingsStore.h"

#include <QApplication>

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QCoreApplication::exit(0);
        return false;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tonquill::bench::QuietDesktop desktop;
    tonquill::SettingsStore settings(qEnvironmentVariable("BENCH_CONFIG"), desktop);
    settings.WriteSetting(QStringLiteral("Marlowick"), QStringLiteral("Tonquill"),
                          QStringLiteral("ShowAgain"), QStringLiteral("1"));
    tonquill::Form1 window(
        {desktop, settings, QStringLiteral(TONQUILL_PROGRAM_DIR), QString(), QUrl(), [] {}});
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.Form_Load();
    window.show();
    return app.exec();
}
