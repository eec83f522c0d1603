/*
 * Looks up a help text and shows it. OpenHelpTopic runs the query for a topic and leaves it open
 * on the row, from which a HelpWindow then copies its texts in the constructor, so the query must
 * not move between the two. A report kind's help goes another way, through one process-wide
 * handler installed with setReportHelpHandler.
 */
#include "framework/widgets/HelpWindow.h"

#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace vz {

namespace {
ReportHelpHandler& reportHelp()
{
    static ReportHelpHandler handler;
    return handler;
}
} // namespace

ReportHelpHandler setReportHelpHandler(ReportHelpHandler handler)
{
    return std::exchange(reportHelp(), std::move(handler));
}

void showReportHelp(int reportType, QWidget* from)
{
    if (reportHelp())
        reportHelp()(reportType, from);
}

bool OpenHelpTopic(data::DataSet& query, const QString& table, int topic, QWidget* from)
{
    // The section is named as its window is captioned: its contents line.
    const QString section = from ? from->windowTitle() : QString();
    bool hasText = false;
    try {
        query.close();
        // An SQL placeholder can't stand for a table name, so the table goes into the text and the
        // topic into a parameter.
        query.setCommandText(u"select * from %1 where kd=?"_s.arg(table));
        query.setParameters({topic});
        query.open();
        hasText = !query.isEmpty() && !query.value(u"help"_s).toString().trimmed().isEmpty();
    } catch (const PlatformError&) {
        msg::error(from, u"Не вдалося прочитати довідку з бази даних Reference.mdb."_s);
        return false;
    }
    if (!hasText)
        msg::information(from,
                         section.isEmpty() ? u"Довідка до цього розділу відсутня."_s
                                           : u"Довідка до розділу \"%1\" відсутня."_s.arg(section));
    return hasText;
}

HelpWindow::HelpWindow(data::DataSet& query, int extra, int maxHeight, QWidget* parent)
    : QWidget(parent, Qt::Window), extra_(extra), maxHeight_(maxHeight)
{
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a current row the window still opens, with an empty caption and empty texts.
    const bool hasRow = query.isActive() && query.recNo() > 0;
    auto text = [&](const char* field) {
        return hasRow ? query.value(QString::fromLatin1(field)).toString() : QString();
    };
    setWindowTitle(text("nu"));

    dbtPunkt = new QLineEdit(text("punkt"), this);
    dbtPunkt->setObjectName(u"dbtPunkt"_s);
    dbtPunkt->setReadOnly(true);
    dbtPunkt->setFrame(false);
    dbreHelp = new QTextEdit(this);
    dbreHelp->setObjectName(u"dbreHelp"_s);
    dbreHelp->setReadOnly(true);
    dbreHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dbreHelp->setPlainText(text("help"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbtPunkt);
    layout->addWidget(dbreHelp, 1);
    resize(600, 400);
}

void HelpWindow::showEvent(QShowEvent* e)
{
    // A block is a paragraph, so wrapped lines add no height. With an extra of 100 and a bound of
    // 600, 20 blocks give 380, while 40 would give 660 and are cut to 600.
    const int height = dbreHelp->document()->blockCount() * 14 + extra_;
    resize(width(), maxHeight_ > 0 ? qMin(height, maxHeight_) : height);
    QWidget::showEvent(e);
}

TfAHelp::TfAHelp(data::DataSet& query, QWidget* parent) : HelpWindow(query, 100, 600, parent)
{
    setObjectName(u"fAHelp"_s);
}

} // namespace vz
