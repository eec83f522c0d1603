/*
 * Collects the findings of checks in a text window and prints that list as an RTF file. A run
 * starts with beginCheck, lets the callers append their blocks through writeBlock, and ends with
 * endCheck, which brings the window up only if something failed. The text lives in the QTextEdit's
 * document, while lines_ records whether a first line exists, and the positions used for bolding
 * depend on the two agreeing. Printing reads the document back through lines and text, so it
 * reflects what the control holds at that moment.
 */
#include "framework/sections/uWrongs.h"

#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Not an owning pointer: the destructor of the window it points to resets it, so a later fWrongs()
// creates a new one instead of returning a dangling pointer.
TfWrongs* g_wrongs = nullptr;

// The weight is set explicitly so that a line added after a bold block does not take over its
// bold.
QTextCharFormat plainFormat()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Normal);
    return f;
}

} // namespace

TfWrongs* fWrongs()
{
    if (!g_wrongs)
        g_wrongs = new TfWrongs;
    return g_wrongs;
}

// Only the pointer changes hands; the window set before is not deleted here, and its later
// destruction leaves the new pointer alone.
void setFWrongs(TfWrongs* wrongs)
{
    g_wrongs = wrongs;
}

TfWrongs::TfWrongs(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"fWrongs"_s);
    setWindowTitle(u"Перелік помилок"_s);
    setMinimumSize(700, 429);

    mMyWrongs = new QTextEdit(this);
    mMyWrongs->setObjectName(u"mMyWrongs"_s);
    mMyWrongs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mMyWrongs->setAcceptRichText(false);

    bShowReport = new QPushButton(u"Надрукувати"_s, this);
    bShowReport->setObjectName(u"bShowReport"_s);
    connect(bShowReport, &QPushButton::clicked, this, &TfWrongs::bShowReportClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bShowReport);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mMyWrongs, 1);
    layout->addLayout(buttons);
}

TfWrongs::~TfWrongs()
{
    if (g_wrongs == this)
        g_wrongs = nullptr;
}

void TfWrongs::addLine(const QString& line)
{
    QTextDocument* doc = mMyWrongs->document();
    // Two or more lines leave at least one paragraph break, so an empty document contradicts a
    // count above 1. A count of 1 proves nothing, since that line may itself be empty.
    if (lines_ > 1 && doc->isEmpty())
        lines_ = 0; // the control was cleared directly
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    if (lines_ > 0)
        c.insertBlock(QTextBlockFormat(), plainFormat());
    c.insertText(line, plainFormat());
    ++lines_;
}

int TfWrongs::textLength() const
{
    // Qt counts the closing paragraph separator too: after the single line "abc" the result is 4,
    // exactly where the next block will start. An empty document still counts 1, hence the
    // separate 0.
    return lines_ > 0 ? mMyWrongs->document()->characterCount() : 0;
}

void TfWrongs::boldFrom(int start)
{
    QTextDocument* doc = mMyWrongs->document();
    // The last valid cursor position is one less than the character count; a start beyond it is
    // clamped and nothing turns bold.
    const int end = doc->characterCount() - 1;
    QTextCursor c(doc);
    c.setPosition(qBound(0, start, end));
    c.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
}

bool TfWrongs::writeBlock(const QString& header, const QStringList& findings, bool leadingEmptyLine)
{
    return writeBlock(header, findings, findings.isEmpty(), leadingEmptyLine);
}

bool TfWrongs::writeBlock(const QString& header, const QStringList& lines, bool passed, bool leadingEmptyLine)
{
    if (leadingEmptyLine)
        addLine(QString());
    // Taken after the empty line, so that line stays plain: in a freshly cleared list the header
    // starts at 1, not 0.
    const int start = textLength();
    addLine(header);
    for (const QString& line : lines)
        addLine(line);
    if (passed) {
        addLine(u"   Не містить критичних помилок"_s);
        return true;
    }
    boldFrom(start);
    return false;
}

void TfWrongs::beginCheck()
{
    mMyWrongs->setReadOnly(false);
    mMyWrongs->clear();
    lines_ = 0;
    mMyWrongs->setCurrentCharFormat(plainFormat());
}

void TfWrongs::endCheck(bool allPassed)
{
    if (allPassed)
        return; // the contents window reports the success itself
    mMyWrongs->moveCursor(QTextCursor::Start);
    mMyWrongs->setReadOnly(true);
    show();
    raise();
}

QStringList TfWrongs::lines() const
{
    QStringList result;
    // A QTextDocument has one block even when cleared, which would otherwise come back as an empty
    // line.
    if (lines_ == 0)
        return result;
    for (QTextBlock b = mMyWrongs->document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

QString TfWrongs::text() const
{
    QString s;
    for (const QString& line : lines())
        s += line + u"\r\n"_s;
    return s;
}

QString TfWrongs::periodText()
{
    const Selection& sel = Selection::instance();
    switch (sel.reportType) {
    case rtQuarter:
        return u"Квартальна інформація за "_s + sel.qZvitKv + u" квартал "_s + sel.qZvitGod + u" року"_s;
    case rtAnnual:
        return u"Річна інформація за "_s + sel.aZvitGod + u" рік"_s;
    default:
        return QString();
    }
}

bool TfWrongs::writeReport(QString* writtenPath)
{
    const QString code = Selection::instance().edrpou;
    const QString name = code + u"_wrongs.rtf"_s;
    QString folder;
    try {
        folder = Folders::AppendSlash(Folders::GetProgramTempPath());
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
        return false;
    }
    const QString path = folder + name;
    const QString heldOpen =
        u"Файл "_s + folder + name + u" відкритий іншою програмою. Закрийте його та повторіть спробу."_s;

    // The issuer code names the file; it must not lead out of the temporary folder.
    if (!files::isPlainFileName(name)) {
        msg::warning(this, u"Файл "_s + folder + name + u" не може бути створений: код емітента \""_s + code
                               + u"\" не є іменем файлу."_s);
        return false;
    }

    QStringList layout;
    LayoutWrongsPage(layout);
    QString body = text();
    // Only the CR of the CR LF pair becomes a paragraph mark; the LF left behind is ignored by RTF
    // readers.
    body.replace(QChar(13), u"\\par "_s);
    const QString document = QString(RtfHead)
                             + layout::fill(layout, {periodText(), code, body})
                             + u"}"_s;

    // A file that may not be written stands for one another program holds open. The new text
    // goes to a temporary file first, so a failed write leaves the old printout as it was.
    if (!WritePrintoutFile(path, codepage::toCp1251(document))) {
        msg::warning(this, heldOpen, msg::Buttons::Ok);
        return false;
    }
    if (writtenPath)
        *writtenPath = path;
    return true;
}

void TfWrongs::bShowReportClick()
{
    QString path;
    if (writeReport(&path))
        shell::openFile(path);
}

} // namespace vz
