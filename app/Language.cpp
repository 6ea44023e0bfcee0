#include "app/Language.h"

#include "sys/DirectoryListing.h"
#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

const QString OwnPrefix = u"tonquill_"_s;

// The languages of the .qm files beside the program: "de", "pt_BR" ...
QStringList availableLanguages(const QString& folder)
{
    QStringList languages;
    for (const QString& name :
         ListDirectory(folder, OwnPrefix + u"*.qm"_s, EntryKind::Files, HiddenEntries::Exclude).names)
        languages += name.mid(OwnPrefix.size()).chopped(3);
    return languages;
}

bool load(QCoreApplication& application, const QString& file)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString PickLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        const QString language = wanted.section(u'_', 0, 0);
        if (language.compare(u"en"_s, Qt::CaseInsensitive) == 0 || language == u"C"_s)
            return {};
        for (const QString& candidate : {wanted, language}) {
            for (const QString& have : available) {
                if (have.compare(candidate, Qt::CaseInsensitive) == 0)
                    return have;
            }
        }
        // "pt-PT" finds no "pt", yet Brazilian Portuguese reads well there;
        // the same for other variants of a language with one translation,
        // but for Chinese, whose variants are written in other characters.
        for (const QString& have : available) {
            if (language.compare(u"zh"_s, Qt::CaseInsensitive) != 0 &&
                have.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
                return have;
        }
    }
    return {};
}

QString InstallTranslations(QCoreApplication& application, const QString& applicationDir)
{
    const QString folder = BesideProgram(applicationDir, u"translations"_s);
    const QString language = PickLanguage(QLocale::system().uiLanguages(), availableLanguages(folder));
    if (language.isEmpty())
        return {};
    if (!load(application, BesideProgram(folder, OwnPrefix + language + u".qm"_s)))
        return {};
    // Qt's words for its own dialogs: beside the program where Qt came with
    // it (Windows), else where the system keeps Qt's.
    const QString qtWords = u"qtbase_"_s + language + u".qm"_s;
    if (!load(application, BesideProgram(folder, qtWords)))
        (void)load(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + qtWords);
    return language;
}

} // namespace tonquill
