// The printout of a quarterly report: the title page, the contents page and every ticked section
// under one RTF head, written into the program's temporary folder and opened.

#include "quarterly/uQZmist.h"

#include "framework/Folders.h"
#include "framework/LayoutValues.h"
#include "framework/MessageBoxes.h"
#include "framework/RtfText.h"
#include "platform/FileLookup.h"
#include "platform/Shell.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSaveSteps.h"


using namespace Qt::StringLiterals;

namespace vz {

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
    QStringList list{layout::fill(layout, values)};
    if (isTicked(1) || isTicked(2) || isTicked(3) || isTicked(5))
        list << u"\\sect "_s;
    return list;
}

QString TfQZmist::WritePrintout()
{
    const QString title = QuarterForms[0] ? PrintText(QuarterForms[0]->PrintFile()) : QString();
    QString body = PrintText(PrintFile72());
    for (int i = 1; i <= lastIndex(); ++i)
        if (isTicked(i) && i < QuarterFormsCount && QuarterForms[i] && !statementsDoneByFirst(i))
            body += PrintText(QuarterForms[i]->PrintFile());
    return WriteQuarterPrintout(this, u"%1_%2_%3.rtf"_s.arg(Edrpou).arg(ZvitKv).arg(ZvitGod), title, body);
}

void TfQZmist::bShowReportClick()
{
    try {
        const QString path = WritePrintout();
        if (!path.isEmpty())
            shell::openFile(path);
    } catch (const std::exception& e) {
        msg::error(this, msg::errorText(e));
    }
}

} // namespace vz
