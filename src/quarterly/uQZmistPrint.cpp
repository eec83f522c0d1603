// The printout of a quarterly report: the title page, the contents page and every ticked section
// under one RTF head, written into the program's temporary folder and opened.

#include "quarterly/uQZmist.h"

#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/RtfText.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Shell.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/uQPW.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// A list's text as the layouts join it: every line ended by CR LF.
QString textOf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    return text;
}

} // namespace

QStringList TfQZmist::PrintFile72()
{
    QStringList layout;
    LayoutQZmistTable(layout, ZvitGod);
    QVariantList values;
    for (int i = 1; i <= QuarterLastSlot; ++i) {
        if (i == 4 || i == 8 || i == 24)
            continue; // headings carry no mark
        values << (isTicked(i) ? u"X"_s : QString());
    }
    values << TextToRtf(notePrim());
    QStringList list{fmt::Format(layout.join(u"\r\n"_s), values)};
    if (isTicked(1) || isTicked(2) || isTicked(3) || isTicked(5))
        list << u"\\sect "_s;
    return list;
}

QString TfQZmist::WritePrintout()
{
    const QString title = QuarterForms[0] ? textOf(QuarterForms[0]->PrintFile()) : QString();
    QString body = textOf(PrintFile72());
    for (int i = 1; i <= lastIndex(); ++i)
        if (isTicked(i) && i < QuarterFormsCount && QuarterForms[i])
            body += textOf(QuarterForms[i]->PrintFile());
    const QString document = RtfQuarterlyHead + title + RtfQuarterlyMargins + body + u"}"_s;

    const QString name = u"%1_%2_%3.rtf"_s.arg(Edrpou).arg(ZvitKv).arg(ZvitGod);
    const QString folder = Folders::AppendSlash(Folders::GetProgramTempPath());
    const QString path = folder + name;
    const QString busy = u"Файл %1 відкритий іншою програмою. Закрийте його та повторіть спробу."_s.arg(path);
    if (!files::isPlainFileName(name)) {
        msg::warning(this, busy);
        return {};
    }
    // Written beside the old file and put in its place only when whole: a refused file stays as it was.
    const QFileInfo existing(path);
    QSaveFile file(path);
    if ((existing.exists() && (!existing.isFile() || !existing.isWritable())) || !file.open(QIODevice::WriteOnly)) {
        msg::warning(this, busy);
        return {};
    }
    const QByteArray bytes = codepage::toCp1251(document);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        msg::warning(this, busy);
        return {};
    }
    return path;
}

void TfQZmist::bShowReportClick()
{
    try {
        const QString path = WritePrintout();
        if (!path.isEmpty())
            shell::openFile(path);
    } catch (const std::exception& e) {
        msg::error(this, QString::fromStdString(e.what()));
    }
}

} // namespace vz
