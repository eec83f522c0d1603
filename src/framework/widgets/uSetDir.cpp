#include "framework/widgets/uSetDir.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "platform/FileLookup.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vz {

TfSetDir::TfSetDir(QWidget* parent)
    : FolderTreeDialog(u"Вкажіть місце, в якому буде створена папка зі звітом"_s, u"OK"_s, parent)
{
    setObjectName(u"fSetDir"_s);
}

QString TfSetDir::ReportFolderName(const Selection& s)
{
    switch (s.reportType) {
    case rtQuarter:
        return s.edrpou + u'_' + s.qZvitKv + (s.cons ? u"c_"_s : u"_"_s) + s.qZvitGod;
    case rtAnnual:
        return s.edrpou + u'_' + s.aZvitGod;
    default:
        return {};
    }
}

void TfSetDir::bOkClick()
{
    Selection& sel = Selection::instance();
    const QString name = ReportFolderName(sel);
    const QString parent = selectedFolder();
    const QString path = parent.endsWith(u'/') ? parent + name : parent + u'/' + name;
    const QString cannot = u"Неможливо створити папку "_s;

    // The issuer code and the period are typed by the user: the name they make must stay a
    // single folder under the chosen one.
    if (!files::isPlainFileName(name)) {
        msg::plain(this, cannot + path);
        return;
    }
    sel.WorkDir = path;

    if (QFileInfo(path).isDir()) {
        // An earlier report in the folder goes to its backup subfolder before it is emptied;
        // without a backup the folder is left as it is.
        if (!Folders::BackupReport(path, path)) {
            msg::error(this, u"Не вдалося зберегти попередній звіт у папку %1. Папку звіту не змінено."_s.arg(
                                 QDir(path).filePath(u"backup"_s)));
            return;
        }
        Folders::RemoveAllFiles(path, false);
        if (QFileInfo(path).isDir() || QDir().mkdir(path)) {
            accept();
            return;
        }
        msg::warning(this, cannot + path, msg::Buttons::Yes);
        return;
    }
    if (QDir().mkdir(path)) {
        accept();
        return;
    }
    msg::plain(this, cannot + path);
}

} // namespace vz
