#include "sys/FolderPicker.h"

namespace tonquill {

QString BrowseForFolder(Desktop& desktop, QWidget* owner, const QString& prompt)
{
    const QString picked = desktop.pickFolder(owner, prompt);
    // Like the shell's buffer, the answer ends at its first NUL.
    return picked.left(picked.indexOf(QChar(u'\0')));
}

} // namespace tonquill
