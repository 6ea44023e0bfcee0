#include "support/ScriptedDesktop.h"

#include "sys/Failure.h"

namespace tonquill::test {

MessageAnswer ScriptedDesktop::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                           MessageIcon icon)
{
    messages.append({text, title, buttons, icon});
    if (onMessage)
        onMessage(messages.last());
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

QStringList ScriptedDesktop::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts += message.text;
    return texts;
}

QString ScriptedDesktop::promptText(const QString&, const QString&, const QString& proposed)
{
    return proposed;
}

QString ScriptedDesktop::chooseOpenFiles(const OpenFileRequest& request)
{
    openFileRequests.append(request);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

QString ScriptedDesktop::pickFolder(QWidget*, const QString& prompt)
{
    folderPrompts.append(prompt);
    if (failFolderPick)
        throw Failure(errors::PathFileAccess, QStringLiteral("The folder picker failed"));
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

bool ScriptedDesktop::openForViewing(const QUrl& url)
{
    opened.append(url);
    return true;
}

double ScriptedDesktop::drawUniform(float seed)
{
    seeds.append(seed);
    return draw;
}

} // namespace tonquill::test
