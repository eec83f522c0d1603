#include "quarterly/uQKer_ip.h"

#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/RowWriters.h"
#include "framework/RtfText.h"
#include "framework/XmlTables.h"
#include "framework/uWrongs.h"
#include "platform/Format.h"
#include "quarterly/uQPW.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const QString Table = u"Ker_ip"_s;
const QString DataSetName = u"adodsKer_ip"_s;
const QString MemoField = u"OPYS"_s;
const QStringList TableFiles = {u"Ker_ip.dbf"_s, u"Ker_ip.dbt"_s};

data::DataSet& Ker_ip()
{
    data::DataSet* ds = dmQuarter().ds(DataSetName);
    Q_ASSERT(ds);
    return *ds;
}

// The memo of the one row; a missing row or a null memo is the empty text.
QString memoText()
{
    data::DataSet& ds = Ker_ip();
    if (!ds.isActive() || ds.recNo() <= 0)
        return {};
    const auto f = ds.findField(MemoField);
    return f ? f->asString() : QString();
}

void copyFiles(const QString& from, const QString& to)
{
    for (const QString& name : TableFiles)
        Folders::CopyFileDbf(Folders::AppendSlash(from) + name, Folders::AppendSlash(to) + name, false);
}

} // namespace

TfQKer_ip::TfQKer_ip(QWidget* parent) : tBaseForm(parent)
{
    // The caption is the section's contents line, read before the window is ever shown.
    setWindowTitle(spec().caption);
}

TfQKer_ip::~TfQKer_ip() = default;

const form::FormSpec& TfQKer_ip::spec()
{
    static const form::FormSpec s{
        .caption = u"14. Інформація про керуючого іпотекою"_s,
        .heading = u"Інформація про керуючого іпотекою"_s,
        .dataSet = DataSetName,
        .controls = {{.kind = form::Kind::Memo, .field = MemoField}},
        .helpTopic = HelpTopic,
        .minimumSize = QSize(690, 540),
    };
    return s;
}

void TfQKer_ip::buildWindow()
{
    form::FormBuilder builder(*this, form::FormSources::of(dmQuarter()));
    view_ = &builder.build(spec(), {.ok = [this] { Button1Click(); }, .help = [this] { sbHelpClick(); }});
}

void TfQKer_ip::Button1Click()
{
    accept();
}

void TfQKer_ip::sbHelpClick()
{
    form::showSectionHelp(HelpTopic, this);
}

bool TfQKer_ip::ReadFromTable()
{
    Ker_ip().open();
    return true;
}

int TfQKer_ip::WriteToTable(const QString& ReportDir, const QString& TargetDir)
{
    // The save has put Zmist into edit state; a row merely browsed is put there here.
    data::DataSet& zmist = *dmQuarter().adodsZmist;
    if (zmist.state() == data::DataSet::State::Browse && !zmist.isEmpty())
        zmist.edit();
    zmist.setValue(u"inf_20"_s, 1);
    WriteDataSetToTableQ(*this, *dmQuarter().ADOCommand1, Ker_ip());
    Folders::CopyReportFiles(TableFiles, ReportDir, TargetDir);
    return 1;
}

bool TfQKer_ip::CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir)
{
    for (const QString& name : TableFiles)
        Folders::myCopyFile(name, TemplatesDir, ReportDir, true);
    return true;
}

int TfQKer_ip::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    // The earlier report's files replace the table; a folder without them leaves it as it is.
    data::DataSet& ds = Ker_ip();
    ds.close();
    copyFiles(OldDir, ReportDir);
    ds.open();
    return ds.recordCount() > 0 ? 1 : 0;
}

xml::Element TfQKer_ip::WriteToXML(xml::Element Node, bool WithRows)
{
    DataSetToXML(*this, Ker_ip(), Node, WithRows);
    return Node;
}

QStringList TfQKer_ip::PrintFile()
{
    QStringList list;
    LayoutQKer_ipText(list);
    const QString text = fmt::Format(list.join(u"\r\n"_s), {TextToRtf(memoText())});
    return text.split(QRegularExpression(u"\r\n|\r|\n"_s));
}

bool TfQKer_ip::Check()
{
    QStringList findings;
    // Blanks are information too: only an empty memo is reported.
    if (memoText().isEmpty())
        findings << u"   Заповніть інформацію"_s;
    return fWrongs()->writeBlock(spec().caption, findings);
}

} // namespace vz
