/*
 * Declares the Desktop that carries messages, prompts, file and folder choices, URL opening, the
 * clock and random draws to Qt dialogs and calls.
 */
#pragma once

#include "sys/Desktop.h"

namespace tonquill {

// The real dialogs and shell calls; deliberately thin.
class QtDesktop final : public Desktop {
public:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon) override;
    QString promptText(const QString& message, const QString& title, const QString& proposed) override;
    // Returns one native path, or the folder followed by names separated by NUL; it is empty when
    // cancelled.
    QString chooseOpenFiles(const OpenFileRequest& request) override;
    // A null owner falls back to the desktop's own window.
    QString pickFolder(QWidget* owner, const QString& prompt) override;
    bool openForViewing(const QUrl& url) override;
    float secondsSinceMidnight() override;
    // The same seed always gives the same value.
    double drawUniform(float seed) override;
};

} // namespace tonquill
