/*
 * Shows the desktop's open-files chooser with these properties; its answer replaces FileName.
 */
#include "filelist/CommonDialog.h"

namespace tonquill {

void CommonDialog::ShowOpen(Desktop& desktop)
{
    FileName = desktop.chooseOpenFiles({DialogTitle, Filter, Flags, MaxFileSize});
}

} // namespace tonquill
