#pragma once

#include "sys/Desktop.h"

namespace tonquill {

// The real dialogs and shell calls; deliberately thin. Every dialog belongs
// to the main window, so it opens over Tonquill even when the user is busy in
// another program while a long run ends.
class QtDesktop final : public Desktop {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }

    MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon, const QString& details = {}) override;
    QString promptText(const QString& message, const QString& title, const QString& proposed) override;
    QString chooseOpenFiles(const OpenFileRequest& request) override;
    QString pickFolder(QWidget* owner, const QString& prompt) override;
    bool openForViewing(const QUrl& url) override;
    float secondsSinceMidnight() override;
    double drawUniform(float seed) override;

private:
    QWidget* m_owner = nullptr;
};

} // namespace tonquill
