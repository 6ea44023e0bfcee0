#pragma once

#include "sys/Desktop.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace tonquill::test {

// The user's answers, scripted; every question asked is recorded.
class ScriptedDesktop final : public Desktop {
public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons;
        MessageIcon icon;
        QString details;
    };

    MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon, const QString& details = {}) override;
    QString promptText(const QString& message, const QString& title, const QString& proposed) override;
    QString chooseOpenFiles(const OpenFileRequest& request) override;
    QString pickFolder(QWidget* owner, const QString& prompt) override;
    bool openForViewing(const QUrl& url) override;
    float secondsSinceMidnight() override { return seconds; }
    double drawUniform(float seed) override;

    struct Prompt {
        QString message;
        QString title;
        QString proposed;
    };

    QList<Message> messages;
    QStringList messageTexts() const;
    // Answers to Yes/No questions, in order; Yes once they run out.
    QList<MessageAnswer> questionAnswers;
    QList<Prompt> prompts;
    // Typed answers, in order ("" is Cancel); the proposal once they run out.
    QStringList promptAnswers;
    // Runs inside showMessage, e.g. to act while a box is open.
    std::function<void(const Message&)> onMessage;

    QStringList openFileAnswers;
    QList<OpenFileRequest> openFileRequests;
    QStringList folderAnswers;
    bool failFolderPick = false;
    QStringList folderPrompts;
    QList<QUrl> opened;
    float seconds = 0.0f;
    double draw = 0.5;
    QList<float> seeds;
};

} // namespace tonquill::test
