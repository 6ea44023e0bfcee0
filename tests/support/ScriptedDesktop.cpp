/*
 * Stands in for the desktop in tests. Each dialog call records what was asked in a public list and
 * answers from a queue the test filled beforehand, falling back to a default once that queue is
 * empty. The test reads the lists afterwards to check what the user would have seen and answered.
 */
#include "support/ScriptedDesktop.h"

#include "sys/Failure.h"

namespace tonquill::test {

MessageAnswer ScriptedDesktop::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                           MessageIcon icon, const QString& details)
{
    // The message is stored before the hook runs, so onMessage gets the same entry that is now
    // last in messages.
    messages.append({text, title, buttons, icon, details});
    if (onMessage)
        onMessage(messages.last());
    // Only Yes/No boxes use questionAnswers. Every other button set reads as Ok and leaves the
    // queue untouched, so scripted answers are never used up by plain notices.
    if (buttons != MessageButtons::YesNo)
        return MessageAnswer::Ok;
    return questionAnswers.isEmpty() ? MessageAnswer::Yes : questionAnswers.takeFirst();
}

QStringList ScriptedDesktop::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts += message.text;
    return texts;
}

QString ScriptedDesktop::promptText(const QString& message, const QString& title, const QString& proposed)
{
    prompts.append({message, title, proposed});
    return promptAnswers.isEmpty() ? proposed : promptAnswers.takeFirst();
}

QString ScriptedDesktop::chooseOpenFiles(const OpenFileRequest& request)
{
    openFileRequests.append(request);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

QString ScriptedDesktop::pickFolder(QWidget*, const QString& prompt)
{
    folderPrompts.append(prompt);
    // Lets a test make the picker throw the way a failing system dialog would. The prompt is still
    // recorded first.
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
