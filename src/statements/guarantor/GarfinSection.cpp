#include "statements/guarantor/GarfinSection.h"

#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/SectionRegistry.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "statements/guarantor/GarfinPrint.h"
#include "statements/guarantor/GarfinWrapper.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>

#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

using form::Kind;

const QString Element = u"z:DTSGARFIN"_s;
const QString CodeField = u"G_EDRPOU"_s;
const QString PathField = u"G_PATH"_s;
const QString ReportXml = u"Report.xml"_s;

const QString NoPath = u"...: не зазначено шлях до файлу з фінансовою звітністю!"_s;
const QString NoFile = u"...: не знайдено файл з фінансовою звітністю!"_s;
const QString NotSaved = u" Фінансову звітність поручителя (страховика/гаранта) не буде збережено в report.xml!"_s;

// The first and last day of each quarter, as the header of a report file gives them.
constexpr const char* QuarterStart[] = {"01-01", "04-01", "07-01", "10-01"};
constexpr const char* QuarterEnd[] = {"03-31", "06-30", "09-30", "12-31"};

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

GarfinSection::FileChooser& fileChooser()
{
    static GarfinSection::FileChooser chooser;
    return chooser;
}

QString chooseFile(QWidget* parent, const QString& folder)
{
    if (fileChooser())
        return fileChooser()(parent, folder);
    QFileDialog dialog(parent, u"Оберить файл, що містить фінансову звітність"_s, folder);
    dialog.setObjectName(u"OpenDialog1"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The program's own dialog, so that it looks the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({u"Файл, що містить фінансову звітність (*.xml)"_s});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool IsGuarantorFolderCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QList<form::Control> GarfinControls(const QStringList& note, const QString& codeCaption)
{
    QList<form::Control> controls;
    for (qsizetype i = 0; i < note.size(); ++i)
        controls << form::Control{.kind = Kind::Label, .label = note[i], .name = u"Label%1"_s.arg(i + 1)};
    controls << form::Control{
        .kind = Kind::Grid,
        .readOnly = true,
        .columns = {{.field = CodeField, .caption = codeCaption, .width = 220},
                    {.field = PathField, .caption = u"Шлях до файлу з фінансовою звітністю"_s, .width = 480}},
        .navigator = DbNavigator::nbFirst | DbNavigator::nbPrior | DbNavigator::nbNext | DbNavigator::nbLast
            | DbNavigator::nbDelete};
    controls << form::Control{.kind = Kind::Button, .label = u"Додати"_s, .name = u"AddBtn"_s};
    return controls;
}

section::CheckSpec GarfinCheck()
{
    return {.emptyTable = true, .rules = {{CodeField, u"Код за ЄДРПОУ"_s}}};
}

const QStringList& GarfinXmlSkip()
{
    // The path is the user's own: Report.xml holds a copy of the statements instead.
    static const QStringList skip{PathField};
    return skip;
}

GarfinSection::GarfinSection(const section::SectionSpec& spec, const GarfinTexts& texts, QWidget* parent)
    : Section(spec, parent), texts_(texts)
{
}

GarfinSection::~GarfinSection() = default;

GarfinSection::FileChooser GarfinSection::setFileChooser(FileChooser chooser)
{
    return std::exchange(fileChooser(), std::move(chooser));
}

// ---- the table and its files ----

bool GarfinSection::ReadFromTable()
{
    Section::ReadFromTable();
    // The folder the open-file dialog starts in: the report's, as the window was made.
    if (startFolder_.isEmpty())
        startFolder_ = TargetDir;
    extractMissing(TargetDir);
    data::DataSet& ds = dataSet();
    if (ds.isActive() && !ds.isEmpty())
        ds.first();
    return true;
}

// A folder's Report.xml, read by the first extraction that needs it: a report with many
// guarantors whose files are gone is read once, not once for each of them.
class ReportOnce {
public:
    explicit ReportOnce(const QString& folder) : folder_(folder) {}

    // Null when the folder holds no Report.xml; throws, each time asked, why it could not be read.
    const xml::Document* get()
    {
        if (!read_) {
            read_ = true;
            try {
                const auto source = files::findEntry(files::toPath(folder_), ReportXml);
                if (source && QFileInfo(files::fromPath(*source)).isFile())
                    doc_ = xml::Document::load(*source);
            } catch (const PlatformError& e) {
                fault_ = e.message();
            }
        }
        if (!fault_.isEmpty())
            throw PlatformError(fault_);
        return doc_ ? &*doc_ : nullptr;
    }

private:
    QString folder_;
    bool read_ = false;
    std::optional<xml::Document> doc_;
    QString fault_;
};

void GarfinSection::extractMissing(const QString& folder)
{
    data::DataSet& ds = dataSet();
    if (folder.isEmpty() || !ds.isActive() || ds.isEmpty())
        return;
    ReportOnce report(folder);
    eachRow(ds, [&] {
        if (fileExists(FieldText(ds, PathField)))
            return;
        const QString extracted = extract(FieldText(ds, CodeField).trimmed(), folder, report);
        if (!fileExists(extracted))
            return;
        ds.edit();
        ds.setValue(PathField, QDir::toNativeSeparators(extracted));
        ds.post();
    });
}

// The program's generic reader refills the codes (the paths have no place in Report.xml).
std::unique_ptr<tBaseForm> GarfinSection::codeReader() const
{
    std::unique_ptr<tBaseForm> reader(createSection(u"TfQTitlist"_s, nullptr));
    reader->SetKey(Edrpou, ZvitGod, ZvitKv);
    return reader;
}

bool GarfinSection::ReadFromXMLTable(const QString& TableName, const QString& Folder)
{
    return codeReader()->ReadFromXMLTable(TableName, Folder);
}

bool GarfinSection::ReadFromXMLTable(const xml::Document& Doc, const QString& TableName, const QString& Folder)
{
    return codeReader()->ReadFromXMLTable(Doc, TableName, Folder);
}

QString GarfinSection::GetGuarantorName(const QString& Code)
{
    data::DataSet* security = context().dataSet(u"adodsGar_to"_s);
    if (!security)
        return {};
    if (!security->isActive())
        security->open();
    QString name;
    eachRow(*security, [&] {
        if (FieldText(*security, CodeField).trimmed() == Code)
            name = FieldText(*security, u"G_NAME"_s).trimmed();
    });
    return name;
}

QString GarfinSection::ExtractGuarantorReport(const QString& Code, const QString& Folder)
{
    ReportOnce report(Folder);
    return extract(Code, Folder, report);
}

QString GarfinSection::extract(const QString& Code, const QString& Folder, ReportOnce& report)
{
    // The code names the folder: anything but digits could lead out of the report folder.
    if (!IsGuarantorFolderCode(Code))
        return {};
    try {
        const xml::Document* source = report.get();
        if (!source)
            return {};
        const xml::Element root = source->documentElement();

        QList<xml::Element> statements;
        bool listed = false;
        for (const xml::Element& list : root.children(Element))
            for (const xml::Element& row : list.children(u"z:row"_s))
                if (row.attributeValue(CodeField) == Code) {
                    listed = true;
                    if (!row.children().isEmpty())
                        statements << row.children().constFirst();
                }
        // A guarantor the report does not list has no file; one saved without its statements
        // gets a file of the title alone, so that its row is whole again.
        if (!listed)
            return {};

        xml::Document doc = xml::Document::create(u"z:root"_s);
        xml::Element top = doc.documentElement();
        // An annual report (quarter 0) spans its whole year.
        const QString year = QString::number(ZvitGod);
        const QString from = ZvitKv == 0 ? u"01-01"_s : QLatin1String(QuarterStart[std::clamp(ZvitKv, 1, 4) - 1]);
        const QString to = ZvitKv == 0 ? u"12-31"_s : QLatin1String(QuarterEnd[std::clamp(ZvitKv, 1, 4) - 1]);
        top.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
        top.setAttribute(u"D_EDRPOU"_s, Code);
        top.setAttribute(u"D_NAME"_s, GetGuarantorName(Code));
        top.setAttribute(u"STD"_s, year + u'-' + from + u"T00:00:00"_s);
        top.setAttribute(u"FID"_s, year + u'-' + to + u"T00:00:00"_s);
        top.setAttribute(u"NREG"_s, u"False"_s);
        top.setAttribute(u"TTYPE"_s, u"010"_s);
        const xml::Element title = root.firstChild(u"z:DTSTITLIST"_s);
        if (title)
            top.appendCopy(title);
        else
            top.appendChild(u"z:DTSTITLIST"_s);
        const auto declare = [&top](const QString& ns) {
            const QString annual = settings::schemaNamespace(u"YearEmEs"_s);
            top.setAttribute(u"xmlns:z"_s, ns);
            top.setAttribute(u"xsi:schemaLocation"_s,
                             ns == annual ? annual + u" YearEmEs.xsd"_s
                                          : settings::schemaNamespace(u"QwartEmEs"_s) + u" QwartEmEs.xsd"_s);
        };
        // A file of the title alone is in the report's own namespace.
        if (statements.isEmpty())
            declare(title ? title.namespaceUri() : root.namespaceUri());
        for (const xml::Element& fin : statements) {
            declare(fin.namespaceUri());
            top.appendCopy(fin);
        }

        const QString target = QDir(Folder).filePath(Code);
        if (!QDir().mkpath(target))
            throw PlatformError(faults::fileFault(u"Не вдалося створити папку"_s, target, faults::folderReason(Folder)));
        const QString file = QDir(target).filePath(ReportXml);
        doc.save(files::toPath(file));
        return file;
    } catch (const PlatformError& e) {
        errors().report(spec().caption, e.message());
        return {};
    }
}

// ---- Report.xml ----

xml::Element GarfinSection::WriteToXML(xml::Element Node, bool WithRows)
{
    data::DataSet& ds = dataSet();
    DataSetToXML(*this, ds, Node, WithRows);
    const QList<xml::Element> lists = Node.children(Element);
    xml::Element list = lists.isEmpty() ? Node.appendChild(Element) : lists.constLast();
    if (!WithRows)
        return Node;
    const QList<xml::Element> rows = list.children(u"z:row"_s);
    const TGarfinWrapper wrapper;
    qsizetype at = 0;
    eachRow(ds, [&] {
        if (at >= rows.size())
            return;
        const xml::Element row = rows[at++];
        const QString path = FieldText(ds, PathField).trimmed();
        // Not a fault: the report is saved without this guarantor's statements, and the user is
        // told once the operation is over, of each guarantor by its row.
        const QString code = FieldText(ds, CodeField).trimmed();
        const QString which = code.isEmpty() ? u" (рядок %1)"_s.arg(at) : u" (рядок %1, код за ЄДРПОУ %2)"_s.arg(at).arg(code);
        if (path.isEmpty())
            errors().note(texts_.statements + NoPath + NotSaved + which);
        else if (!fileExists(path))
            errors().note(texts_.statements + NoFile + NotSaved + which);
        else if (wrapper.AppendFinNode(row, path); !wrapper.leftOutText().isEmpty())
            errors().note(texts_.statements + which
                          + u": із файлу \"%1\" у report.xml не збережено: %2"_s.arg(path, wrapper.leftOutText()));
    });
    return Node;
}

// ---- the printout ----

QStringList GarfinSection::PrintFile()
{
    data::DataSet& ds = dataSet();
    if (!ds.isActive() || ds.isEmpty())
        return {};
    TGarfinPrint print;
    print.Year = ZvitGod;
    print.Quarter = ZvitKv;
    print.Edrpou = Edrpou;
    // The heading is the caption without its number.
    const QString& caption = spec().caption;
    QStringList list{texts_.printStart + u"\\qc\\b\\fs28 "_s + caption.mid(caption.indexOf(u' ') + 1) + u"\\par\\par"_s};
    eachRow(ds, [&] {
        const QString path = FieldText(ds, PathField).trimmed();
        const xml::Document doc = print.wrapper().LoadXML(path);
        const xml::Element fin = print.wrapper().GetFinNode(doc);
        const QString kind = print.wrapper().GetFinType(doc);
        if (kind == u"Fin-general")
            list += print.PrintFinGeneral(fin);
        else if (kind == u"Fin-small")
            list += print.PrintFinSmall(fin);
        else if (kind == u"Fin-smallsimple")
            list += print.PrintFinSmallSimple(fin);
        else if (kind == u"Fin-bank")
            list += print.PrintFinBank(fin);
        list << u"\\pard\\par\\sectd"_s;
        // Values the print could not read are told once per file when the printout is done; they
        // printed empty.
        if (const QString unread = print.wrapper().unreadableValuesMessage(path); !unread.isEmpty())
            errors().note(unread);
        print.wrapper().clearUnreadableValues();
    });
    return list;
}

// ---- the check ----

void GarfinSection::checkRow(data::DataSet& ds, QStringList& findings)
{
    const QString code = FieldText(ds, CodeField).trimmed();
    if (!code.isEmpty() && !IsGuarantorFolderCode(code))
        findings << u"   Значення поля \"Код за ЄДРПОУ\" має невірний формат"_s;
    const QString path = FieldText(ds, PathField).trimmed();
    if (path.isEmpty()) {
        findings << u"   "_s + texts_.statements + NoPath;
        return;
    }
    if (!fileExists(path)) {
        findings << u"   "_s + texts_.statements + NoFile;
        return;
    }
    // A file that holds no statements stands for none: the guarantor is named.
    try {
        const TGarfinWrapper wrapper;
        if (wrapper.GetFinType(wrapper.LoadXML(path)).isEmpty())
            findings << u"   %1 %2: файл \"%3\" не містить фінансової звітності!"_s.arg(texts_.statements, code, path);
    } catch (const PlatformError& e) {
        findings << u"   "_s + e.message();
    }
}

// ---- the window ----

void GarfinSection::FormShow()
{
    if (!view())
        return;
    if (auto* grid = view()->widgetAs<QTableView>(u"DBGrid1"_s))
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    view()->on(u"AddBtn"_s, [this] { AddBtnClick(); });
}

void GarfinSection::AddBtnClick()
{
    const QString file = chooseFile(this, startFolder_.isEmpty() ? TargetDir : startFolder_);
    if (file.isEmpty())
        return;
    // A file that cannot be read, holds no statements or a code the table cannot hold is refused
    // with its name; the table stays. One without a code adds a row without one, which the check
    // names. What its statements lose in Report.xml is told once the row is added.
    const TGarfinWrapper wrapper;
    QString code;
    try {
        code = wrapper.TakeFile(file, codeWidth());
    } catch (const std::exception& e) {
        msg::error(this, msg::errorText(e));
        return;
    }
    data::DataSet& ds = dataSet();
    ds.append();
    ds.setValue(CodeField, code.trimmed());
    ds.setValue(PathField, QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    ds.post();
    if (const QString left = wrapper.leftOutText(); !left.isEmpty())
        msg::warning(this, u"Із файлу \"%1\" у report.xml не буде збережено: %2"_s.arg(file, left));
}

int GarfinSection::codeWidth()
{
    data::DataSet& ds = dataSet();
    const auto f = ds.isActive() ? ds.findField(CodeField) : std::nullopt;
    // A table without the field takes no code at all: its row is refused as it is added.
    return f && f->info().size > 0 ? f->info().size : std::numeric_limits<int>::max();
}

} // namespace vz::garfin
