// Tonquill's start-up, as main does it, up to the window's first paint. The
// process then ends at once, as Tonquill does when its window is closed: the
// teardown is no part of start-up.
#include "BenchSupport.h"
#include "app/EndProgram.h"
#include "app/Form1.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QTimer>

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The whole window is painted before a zero timer's turn comes.
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { tonquill::EndProgramNow(); });
        return false;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tonquill::bench::QuietDesktop desktop;
    tonquill::SettingsStore settings(qEnvironmentVariable("BENCH_CONFIG"), desktop);
    settings.WriteSetting(tonquill::TonquillAppKey, tonquill::TonquillSection, QStringLiteral("ShowAgain"),
                          QStringLiteral("1"));
    tonquill::Form1 window(
        {desktop, settings, QStringLiteral(TONQUILL_PROGRAM_DIR), QString(), QUrl(), [] {}});
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.Form_Load();
    window.show();
    return app.exec();
}
