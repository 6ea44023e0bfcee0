#pragma once

#include "filelist/FileListModel.h"

#include <QStringList>

namespace tonquill::test {

// Every item's text, in list order.
inline QStringList ListTexts(const FileListModel& model)
{
    QStringList out;
    for (int i = 1; i <= model.count(); ++i)
        out += model.itemText(i);
    return out;
}

} // namespace tonquill::test
