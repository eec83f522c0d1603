/*
 * Opens the report in the selected folder and hands it over to its contents window. The quarterly
 * and annual routines point their data module at the folder, refuse a Report.xml of another
 * scheme, rebuild a missing title table, check its first row, copy its values into the main window
 * and then build and run the contents. They share Selection for the folder and the key, so the
 * window's controls are set and UpdateSelection runs before the contents are built. A RebuildUndo
 * on the stack covers the rebuilt files until the building has succeeded. Auditor notices are
 * simply passed on.
 */
#include "app/uOpenCommands.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "annual/older/uAZmist.h"
#include "app/uAnnualContents.h"
#include "app/uCreateCommands.h"
#include "app/uMain.h"
#include "app/uQuarterContents.h"
#include "app/uReadFromXML.h"
#include "app/uReportList.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/contents/ReportSchemes.h"
#include "framework/files/Selection.h"
#include "framework/contents/uQTitlist.h"
#include "framework/widgets/uSetEmitent.h"
#include "notices/uIrregEm.h"
#include "notices/uIrregPie.h"
#include "notices/PieNoticeForm.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/uQZmist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace vz::app::open {

namespace {

QString workDir()
{
    return Selection::instance().WorkDir;
}

// The letter case is ignored, so a table laid as Titlist.dbf is found when asked for as
// titlist.dbf.
bool hasFile(const QString& name)
{
    return files::existsNoCase(files::toPath(workDir()), name);
}

// The files that rebuilding a folder from its Report.xml at the opening lays into it (the title,
// the contents, the sections' tables). When the opening does not get through (a refused rebuild,
// a refused title, an error), they are taken away again: the folder keeps its Report.xml alone,
// and the next opening rebuilds it once more instead of finding a half-made report.
class RebuildUndo final {
public:
    // The listing is taken here, so the guard has to be created before the first template is laid;
    // a file laid earlier would count as the folder's own and stay.
    explicit RebuildUndo(bool active) : active_(active)
    {
        if (active_)
            before_ = QDir(workDir()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    ~RebuildUndo()
    {
        if (!active_)
            return;
        // Only names that were absent at the start and that IsReportFile accepts are removed, so a
        // file the folder already held stays, even if the rebuild wrote over it. workDir() is
        // asked again here, so WorkDir must still name the same folder.
        QDir dir(workDir());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!before_.contains(name) && Folders::IsReportFile(name))
                dir.remove(name);
    }
    RebuildUndo(const RebuildUndo&) = delete;
    RebuildUndo& operator=(const RebuildUndo&) = delete;
    void release() { active_ = false; }

private:
    bool active_;
    QStringList before_;
};

QString templateFile(const QString& folder, const QString& file)
{
    return Folders::AppendSlash(Folders::GetTemplatesPath(folder)) + file;
}

// Lays a template file into the report folder under `target`, replacing what is there.
void layTemplate(const QString& folder, const QString& file, const QString& target)
{
    Folders::CopyFileDbf(templateFile(folder, file), Folders::AppendSlash(workDir()) + target, false);
}

void layTemplate(const QString& folder, const QString& file)
{
    layTemplate(folder, file, file);
}

// The key under which a rebuilt table is read: the selected issuer, the period of Report.xml.
struct XmlPeriod {
    int year = 0;
    int quarter = 0;
};

// The year is the first four characters of the STD attribute, so a value that starts with 2014
// gives 2014; toInt turns a missing or unreadable one into 0. Without Report.xml both members stay
// 0.
XmlPeriod periodOfReportXml()
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(workDir()), u"Report.xml"_s);
    if (!file)
        return {};
    const xml::Document doc = xml::Document::load(*file);
    const QString std_ = doc.documentElement().attributeValue(u"STD"_s);
    return {std_.left(4).toInt(), xmlreadnames::QuarterOfStd(std_)};
}

// A quarter of 0, as periodOfReportXml gives when it finds no file, is raised to 1, since 0 is the
// value readAnnualTable passes for a whole year.
bool readQuarterTable(const QString& table, const XmlPeriod& period)
{
    return ReadTableFromReportXml(table, workDir(), Selection::instance().edrpou, period.year,
                                  std::max(period.quarter, 1));
}

bool readAnnualTable(const QString& table, int year)
{
    return ReadTableFromReportXml(table, workDir(), Selection::instance().edrpou, year, 0);
}

// Marks the folder's tables with their code page, then opens a title dataset; a provider error
// (also that of a file that is no table) is shown as the warning of the open routines and answers
// false.
bool openTitle(QWidget* parent, data::DataSet& title)
{
    try {
        Folders::RepairDbfCodepage(workDir());
        title.close();
        title.open();
        return true;
    } catch (const PlatformError& e) {
        msg::warning(parent, create::ProviderErrorText(workDir(), e.message()), msg::Buttons::Ok);
        return false;
    }
}

// A field the table lacks and a null both read as 0, so a title table without a given column
// simply counts as not ticked.
int intValue(data::DataSet& ds, const QString& field)
{
    const std::optional<data::Field> f = ds.findField(field);
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

QString textValue(data::DataSet& ds, const QString& field)
{
    const std::optional<data::Field> f = ds.findField(field);
    return f ? f->asString().trimmed() : QString();
}

bool ticked(data::DataSet& ds, const QString& field)
{
    return intValue(ds, field) == 1;
}

void setYear(QComboBox* box, int year)
{
    box->setCurrentText(QString::number(year));
}

void listAccepts()
{
    if (TfReportList* list = fReportList())
        list->SetModalResult(QDialog::Accepted);
}

// The statement code of the folder: what its Report.xml shows, else the stored e_ozn.
int statementCode(data::DataSet& title)
{
    // Only -1 from GetEOznFromXML falls back to the title table; a 0 from the XML is a real code
    // and wins. The title must be open at this point, with its row current.
    const int fromXml = GetEOznFromXML(workDir());
    return fromXml != -1 ? fromXml : intValue(title, u"e_ozn"_s);
}

// Points the quarterly connections at the folder, refuses a Report.xml of another schema and a
// folder with neither a title table nor Report.xml, and makes the title query ready. Whether the
// title table must be rebuilt from Report.xml; nothing after a refusal.
std::optional<bool> prepareQuarterFolder(TfMain& main, int scheme, const QString& refusal)
{
    OpenReportFolders(dmQuarter(), workDir(), false);
    if (hasFile(u"Report.xml"_s) && !CheckXMLScheme(scheme, workDir())) {
        msg::information(&main, refusal, msg::Buttons::Yes);
        return std::nullopt;
    }
    // The query is only closed and given its text here; the caller opens it once the table exists,
    // which after an answer of true means after the rebuild.
    data::DataSet& title = *dmQuarter().adodsTryTable;
    title.close();
    title.setCommandText(u"select * from titlist"_s);
    if (hasFile(u"titlist.dbf"_s))
        return false;
    if (!hasFile(u"Report.xml"_s)) {
        msg::warning(&main, NoTitlistText, msg::Buttons::Yes);
        return std::nullopt;
    }
    return true;
}

// The checks that every quarterly title table passes; false after the message of a refusal.
bool quarterTitleFits(TfMain& main, data::DataSet& title)
{
    // Emptiness is tested first, because the issuer code below is read from the first row. The
    // presence of the zvit_kv field, not its value, tells a quarterly title table from an annual
    // one; OpenAnnualZvit makes the opposite test.
    if (title.isEmpty()) {
        msg::information(&main, NoTitleRowsText, msg::Buttons::Ok);
        return false;
    }
    title.first();
    const QString stored = textValue(title, u"e_edrpou"_s);
    if (stored != main.GetEdrpouSelected()) {
        msg::information(&main, OtherQuarterIssuerText(stored), msg::Buttons::Ok);
        return false;
    }
    if (!title.findField(u"zvit_kv"_s)) {
        msg::information(&main, AnnualAsQuarterText, msg::Buttons::Yes);
        return false;
    }
    return true;
}

// The title table, the older contents table or the local-loan-bond table of an annual folder
// that holds only its Report.xml.
void rebuildAnnualTitle()
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(workDir()), u"Report.xml"_s);
    // OpenAnnualZvit comes here only after it has found Report.xml, and the lookup is dereferenced
    // on that condition; a new caller must make the same check.
    const xml::Document doc = xml::Document::load(*file);
    const xml::Element root = doc.documentElement();
    const QString std_ = root.attributeValue(u"STD"_s);
    const int year = std_.left(4).toInt();
    const xml::Element titleRows = root.firstChild(u"z:DTSTITLIST"_s);
    const xml::Element firstRow = titleRows ? titleRows.firstChild(u"z:row"_s) : xml::Element();
    // ROZM_OMP of the first title row picks the set of tables: 1 brings the title and Obl_inf from
    // the omp templates, anything else, also a document without title rows, brings the title and
    // Zmist.
    if (firstRow && firstRow.attributeValue(u"ROZM_OMP"_s) == u"1") {
        for (const QString& f : {u"Titlist.dbf"_s, u"Obl_inf.dbf"_s, u"Obl_inf.dbt"_s})
            layTemplate(u"Annual/omp"_s, f);
        readAnnualTable(u"Titlist"_s, year);
        readAnnualTable(u"Obl_inf"_s, year);
        return;
    }
    // Each template goes in before the read that fills it. Only the title depends on the edition;
    // Zmist comes from the cp folder for every year, though OpenAnnualZvit demands it only before
    // NewEditionYear.
    layTemplate(year < NewEditionYear ? u"Annual/cp"_s : u"Annual/854"_s, u"Titlist.dbf"_s);
    layTemplate(u"Annual/cp"_s, u"Zmist.dbf"_s);
    layTemplate(u"Annual/cp"_s, u"Zmist.dbt"_s);
    readAnnualTable(u"Titlist"_s, year);
    readAnnualTable(u"Zmist"_s, year);
}

} // namespace

QString OtherQuarterIssuerText(const QString& storedCode)
{
    return u"У вказаній директорії знаходиться звіт іншого підприємства (ідентифікаційний код "_s + storedCode +
           u")."_s;
}

QString OtherAnnualIssuerText(const QString& storedCode)
{
    return u"У вказаній директорії знаходиться звіт іншого підприємства (код за ЄДРПОУ "_s + storedCode + u")."_s;
}

// Codes 1 and 2 both give 1, and a value outside the list comes back as it is, for example 7 as 7
// and -1 as -1, so a caller that needs a valid index has to bound the result, as OpenAnnualZvit
// does.
int StatementIndexOfCode(int code)
{
    switch (code) {
    case 0:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    }
    return code;
}

void bOpenZvitClick(TfMain& main)
{
    main.UpdateSelection();
    const Selection& sel = Selection::instance();
    dmGeneral().ADOCommand1->exec(u"update LastOpened set em_edrpou = ?, r_type = ?"_s,
                                  {sel.edrpou, sel.reportType});
    dmAnnual().pointReference();
    PointReportReferences(dmQuarter());
    if (TfReportList* list = fReportList())
        list->exec();
}

void OpenQuarterZvit(TfMain& main)
{
    if (CheckQuarterConsZvit(workDir())) {
        OpenQuarterConsZvit(main);
        return;
    }
    const std::optional<bool> rebuild = prepareQuarterFolder(main, skQuarter, QuarterSchemeText);
    if (!rebuild)
        return;
    const bool rebuilt = *rebuild;
    // Declared after the checks and before the first template, so each return below, and an
    // exception too, undoes the rebuild until release() is reached.
    RebuildUndo undo(rebuilt);
    data::DataSet& title = *dmQuarter().adodsTryTable;
    if (rebuilt) {
        // The title is filled twice. The first pass serves only to learn zvit_god, which then
        // picks the templates of the edition; the second lays a fresh title and fills it under the
        // corrected year. If STD gave 2013 and the row says 2012, period.year becomes 2012.
        XmlPeriod period = periodOfReportXml();
        layTemplate(u"Quarter/854"_s, u"Titlist.dbf"_s);
        readQuarterTable(u"Titlist"_s, period);
        title.open();
        title.first();
        const int year = title.isEmpty() ? 0 : intValue(title, u"zvit_god"_s);
        title.close();
        if (year > 0)
            period.year = year;
        if (year >= NewEditionYear2) {
            layTemplate(u"Quarter/854"_s, u"Titlist.dbf"_s);
            readQuarterTable(u"Titlist"_s, period);
            layTemplate(u"Quarter"_s, u"Zmist.dbf"_s);
            layTemplate(u"Quarter"_s, u"Zmist.dbt"_s);
        } else {
            // The older templates carry 786 in their file names but are laid under the plain ones,
            // so the checks and reads below need not know the edition.
            layTemplate(u"Quarter"_s, u"Titlist786.dbf"_s, u"Titlist.dbf"_s);
            readQuarterTable(u"Titlist"_s, period);
            layTemplate(u"Quarter"_s, u"Zmist786.dbf"_s, u"Zmist.dbf"_s);
            layTemplate(u"Quarter"_s, u"Zmist786.dbt"_s, u"Zmist.dbt"_s);
        }
        readQuarterTable(u"Zmist"_s, period);
    }
    if (!hasFile(u"zmist.dbf"_s)) {
        msg::warning(&main, NoZmistDbfText, msg::Buttons::Yes);
        return;
    }
    if (!hasFile(u"zmist.dbt"_s)) {
        msg::warning(&main, NoZmistDbtText, msg::Buttons::Yes);
        return;
    }
    if (!openTitle(&main, title))
        return;
    dmQuarter().adodsZmist->close();
    dmQuarter().adodsZmist->open();
    if (!quarterTitleFits(main, title))
        return;

    const int year = intValue(title, u"zvit_god"_s);
    setYear(main.cbQZvit_god, year);
    main.cbQZvit_godChange();
    main.chkCons->setChecked(false);
    main.chkConsClick();
    main.cbQZvit_kv->setCurrentText(QString::number(intValue(title, u"zvit_kv"_s)));
    const int index = StatementIndexOfCode(statementCode(title));
    main.rgQE_OZN->setItemIndex(index);
    main.cbQE_atdch->setChecked(ticked(title, u"e_atdch"_s));
    main.cbQE_DAT->setChecked(ticked(title, u"e_dat"_s));
    main.cbQE_HKDCH->setChecked(ticked(title, u"e_hkdch"_s));
    main.cbQE_PIDPR->setChecked(ticked(title, u"e_pidpr"_s));
    main.chkE_PSI->setChecked(true);
    main.chkE_PSI->setEnabled(true);
    main.cbQRozm_op->setChecked(ticked(title, u"Rozm_op"_s));
    main.cbQRozm_io->setChecked(ticked(title, u"Rozm_io"_s));
    main.cbQRozm_is->setChecked(ticked(title, u"Rozm_is"_s));
    main.cbQRozm_fon->setChecked(ticked(title, u"Rozm_fon"_s));
    const int rozmOp = intValue(title, u"Rozm_op"_s);
    const int rozmIo = intValue(title, u"Rozm_io"_s);
    const int rozmIs = intValue(title, u"Rozm_is"_s);
    const int rozmFon = intValue(title, u"Rozm_fon"_s);
    const int quarter = intValue(title, u"zvit_kv"_s);
    title.close();
    // CreateQuarterZmist takes its issuer, year and quarter from Selection, not from arguments, so
    // the window's new state has to reach it first.
    main.UpdateSelection();

    listAccepts();
    TfQZmist* built = nullptr;
    // When rebuilt is true, the building refills the folder's tables from Report.xml and throws
    // RebuildRefused if that fails. The half-built window is deleted while the exception unwinds,
    // and the return leaves the guard active, so the laid files go as well.
    try {
        built = &CreateQuarterZmist(rozmOp, rozmIo, rozmIs, rozmFon, index, rebuilt);
    } catch (const RebuildRefused&) {
        return;
    }
    undo.release();
    TfQZmist& zmist = *built;
    zmist.SetKey(main.GetEdrpouSelected(), year, quarter);
    CheckQuarterZmist();
    zmist.exec();
}

void OpenQuarterConsZvit(TfMain& main)
{
    const std::optional<bool> rebuild = prepareQuarterFolder(main, skQuarterCons, ConsSchemeText);
    if (!rebuild)
        return;
    const bool rebuilt = *rebuild;
    RebuildUndo undo(rebuilt);
    data::DataSet& title = *dmQuarter().adodsTryTable;
    if (rebuilt) {
        // One pass is enough here: a consolidated title uses the 854 template whatever the year,
        // so there is no edition to find first.
        layTemplate(u"Quarter/854"_s, u"Titlist.dbf"_s);
        readQuarterTable(u"Titlist"_s, periodOfReportXml());
    }
    if (!openTitle(&main, title))
        return;
    if (!quarterTitleFits(main, title))
        return;

    const int year = intValue(title, u"zvit_god"_s);
    const int quarter = intValue(title, u"zvit_kv"_s);
    setYear(main.cbQZvit_god, year);
    main.cbQZvit_godChange();
    main.cbQZvit_kv->setCurrentText(QString::number(quarter));
    const int code = statementCode(title);
    title.close();

    // This list runs without the gap of StatementIndexOfCode: a code above 0 gives the code less
    // one, so 1 gives 0 and 2 gives 1, while 0 and negative values pass unchanged.
    const int index = code > 0 ? code - 1 : code;
    main.rgQE_OZN->setItemIndex(index);
    main.chkCons->setChecked(true);
    main.chkConsClick();
    // The title's own ticks are not read for this kind: the boxes are cleared whatever the table
    // holds.
    for (QCheckBox* box : {main.cbQE_atdch, main.cbQE_DAT, main.cbQE_HKDCH, main.cbQE_PIDPR, main.chkE_CPINBR,
                           main.cbQRozm_op, main.cbQRozm_io, main.cbQRozm_is, main.cbQRozm_fon})
        box->setChecked(false);
    main.chkE_PSI->setChecked(true);
    main.UpdateSelection();

    listAccepts();
    tBaseForm* built = nullptr;
    try {
        built = &CreateQuarterConsZmist(index, rebuilt);
    } catch (const RebuildRefused&) {
        return;
    }
    undo.release();
    tBaseForm& cons = *built;
    cons.SetKey(main.GetEdrpouSelected(), year, quarter);
    cons.exec();
}

void OpenAnnualZvit(TfMain& main)
{
    Selection& sel = Selection::instance();
    OpenReportFolders(dmAnnual(), workDir(), true);
    if (hasFile(u"Report.xml"_s) && !CheckXMLScheme(skAnnual, workDir())) {
        msg::information(&main, AnnualSchemeText, msg::Buttons::Yes);
        return;
    }
    const bool rebuilt = !hasFile(u"titlist.dbf"_s);
    if (rebuilt && !hasFile(u"Report.xml"_s)) {
        msg::information(&main, NoAnnualTitlistText, msg::Buttons::Yes);
        return;
    }
    RebuildUndo undo(rebuilt);
    if (rebuilt)
        rebuildAnnualTitle();
    TdmAnnual& dm = dmAnnual();
    data::DataSet& title = *dm.adodsTryTitlist;
    if (!openTitle(&main, title))
        return;

    if (title.isEmpty()) {
        msg::information(&main, NoTitleRowsText, msg::Buttons::Ok);
        return;
    }
    title.first();
    // The kind is 1 when rozm_omp is set, 2 when ROZM_PRI is 1 and ROZM_PUB is 2, else 0; rozm_omp
    // wins if both hold.
    int kind = 0;
    if (ticked(title, u"rozm_omp"_s))
        kind = 1;
    else if (ticked(title, u"ROZM_PRI"_s) && intValue(title, u"ROZM_PUB"_s) == 2)
        kind = 2;
    const int year = intValue(title, u"zvit_god"_s);
    int issuerType = 0;
    if (year < NewEditionYear) {
        main.rgAE_type->setItemIndex(kind);
        // Kind 2 is shown in the window but handled as 0 from here on, so for older years
        // issuerType is 0 or 1, and 1 alone leads to the branch that uses adodsOmpTitlist.
        issuerType = kind == 2 ? 0 : kind;
    } else {
        main.cbAZvit_godChange();
        const QString stored = textValue(title, u"E_TYPE"_s);
        if (!stored.isEmpty()) {
            issuerType = stored.toInt();
            main.rgAE_type->setItemIndex(issuerType);
        } else {
            // A title without a stored E_TYPE cannot tell the issuer type, so the user is asked.
            // Cancelling ends the opening, and tables rebuilt for it are removed by the guard.
            TSetEmitentForm dialog(&main);
            if (dialog.exec() != QDialog::Accepted)
                return;
            issuerType = dialog.itemIndex();
            main.rgAE_type->setItemIndex(issuerType);
        }
    }

    int code = 0;
    int bonds = 0, certificates = 0, fon = 0;
    const QString selected = main.GetEdrpouSelected();
    if (year >= NewEditionYear || issuerType == 0) {
        dm.adodsTitlist->close();
        dm.adodsTitlist->open();
        if (year < NewEditionYear) {
            if (!hasFile(u"zmist.dbf"_s)) {
                msg::information(&main, NoZmistDbfText + u'.', msg::Buttons::Yes);
                return;
            }
            if (!hasFile(u"zmist.dbt"_s)) {
                msg::information(&main, NoZmistDbtText + u'.', msg::Buttons::Yes);
                return;
            }
            dm.adodsZmist->close();
            dm.adodsZmist->open();
        }
        const QString stored = textValue(title, u"e_edrpou"_s);
        if (stored != selected) {
            msg::information(&main, OtherAnnualIssuerText(stored), msg::Buttons::Yes);
            return;
        }
        if (title.findField(u"zvit_kv"_s)) {
            msg::information(&main, QuarterAsAnnualText, msg::Buttons::Yes);
            return;
        }
        setYear(main.cbAZvit_god, year);
        main.cbAZvit_godChange();
        // The year's own handler may put up the other list of issuer kinds and select its first:
        // the kind read from the title table (or chosen) stays shown.
        main.rgAE_type->setItemIndex(year < NewEditionYear ? kind : issuerType);
        code = StatementIndexOfCode(statementCode(title));
        // The radio group is given 0 to 4 only: a stored 5 becomes 4 and stays, while a 7 passes
        // through StatementIndexOfCode unchanged and falls back to 0.
        if (code < 0 || code > 4)
            code = 0;
        main.rgAE_OZN->setItemIndex(code);
        bonds = intValue(title, u"Rozm_io"_s);
        certificates = intValue(title, u"Rozm_is"_s);
        fon = intValue(title, u"Rozm_fon"_s);
        main.cbARozm_io->setChecked(bonds == 1);
        main.cbARozm_is->setChecked(certificates == 1);
        main.cbARozm_fon->setChecked(fon == 1);
    } else {
        data::DataSet& omp = *dm.adodsOmpTitlist;
        omp.close();
        omp.open();
        const QString stored = textValue(title, u"e_edrpou"_s);
        if (stored != selected) {
            msg::information(&main, OtherAnnualIssuerText(stored), msg::Buttons::Yes);
            return;
        }
        setYear(main.cbAZvit_god, year);
        main.cbAZvit_godChange();
        main.rgAE_type->setItemIndex(kind);
    }
    title.close();
    main.UpdateSelection();
    // A setting of this report alone.
    sel.ForceNewFormat = year == 2011;

    if (year < NewEditionYear) {
        listAccepts();
        TfAZmist& contents = AnnualContentsWindow();
        contents.SetAnnualKey(selected, year);
        try {
            CreateAnnualZmist(bonds, certificates, fon, code, issuerType, true);
        } catch (const RebuildRefused&) {
            return;
        }
        undo.release();
        CheckAnnualZmist();
        contents.exec();
        return;
    }
    listAccepts();
    TfAZmist854& contents = AnnualContents854Window();
    contents.SetAnnualKey(selected, year);
    contents.CopyEmptyTableRik(Folders::GetTemplatesPath(annual854::TemplatesFolder), workDir(), 0);
    try {
        // The three flags are turned into 1 for yes and 2 for no, so a stored 0, or a missing
        // field, is passed as 2; CreateAnnualZmist above gets the raw values instead.
        CreateAnnualZmist854(issuerType, code, bonds == 1 ? 1 : 2, certificates == 1 ? 1 : 2, fon == 1 ? 1 : 2, true);
    } catch (const RebuildRefused&) {
        return;
    }
    undo.release();
    contents.CheckZmist();
    contents.exec();
}

void OpenAuditorZvit(TfMain& main, int id)
{
    notices::OpenAuditorNotice(id, &main);
}

void InstallOpenRoutines(TfReportList& list)
{
    // The main window is looked up when a hook runs, not when it is installed, so the list can be
    // given its routines before the window exists, and a hook without one does nothing.
    auto withMain = [](auto routine) {
        return [routine] {
            if (TfMain* main = fMain())
                routine(*main);
        };
    };
    list.hooks.OpenQuarterZvit = withMain(&OpenQuarterZvit);
    list.hooks.OpenAnnualZvit = withMain(&OpenAnnualZvit);
    list.hooks.OpenAuditorZvit = [](int id) {
        if (TfMain* main = fMain())
            OpenAuditorZvit(*main, id);
    };
    list.hooks.ImportIrregEmReport = &notices::ImportIrregEmReport;
    list.hooks.ImportIrregPieReport = &notices::ImportIrregPieReport;
}

} // namespace vz::app::open
