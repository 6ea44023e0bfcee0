// The words the desktop shows of Tonquill outside its window: the menu
// entry's generic name and comment, which is also the AppStream summary.
// They are translated with the program's own words (lupdate reads this
// file; nothing compiles it), and the build writes each language's into the
// desktop entry and the metainfo.
#pragma once

#include <QtGlobal>

inline const char* const TonquillPackageTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "WAV to MP3 Converter"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Turn batches of WAV recordings into MP3 files"),
};
