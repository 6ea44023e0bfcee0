#pragma once

#include "app/Form1.h"
#include "sys/Desktop.h"
#include "sys/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <QList>
#include <QString>

namespace tonquill::bench {

// Answers nothing and never opens a browser, so a start-up can be timed.
class QuietDesktop final : public Desktop {
public:
    MessageAnswer showMessage(const QString& text, const QString&, MessageButtons, MessageIcon,
                              const QString&) override
    {
        ++messages;
        lastText = text;
        return MessageAnswer::Ok;
    }
    QString promptText(const QString&, const QString&, const QString&) override { return promptAnswer; }
    QString chooseOpenFiles(const OpenFileRequest&) override { return {}; }
    QString pickFolder(QWidget*, const QString&) override { return folderAnswer; }
    bool openForViewing(const QUrl&) override { return false; }
    float secondsSinceMidnight() override { return 0.0f; }
    double drawUniform(float) override { return 0.5; }
    int messages = 0;
    QString lastText;
    QString promptAnswer;
    QString folderAnswer;
};

// Tonquill's main window, loaded and shown, with a settings store of its own.
struct ShownWindow {
    ShownWindow();
    QTemporaryDir config;
    QuietDesktop desktop;
    SettingsStore settings{config.path(), desktop};
    Form1 window{{desktop, settings, QCoreApplication::applicationDirPath(), QString(), QUrl(), [] {}}};
};

[[nodiscard]] double median(QList<double> values);
[[nodiscard]] long peakMemoryKiB();
void useOffscreenUnlessChosen();
void printFigure(const QString& name, double value, const QString& unit);
void printRatio(const QString& name, double measured, double baseline, double target);

} // namespace tonquill::bench
