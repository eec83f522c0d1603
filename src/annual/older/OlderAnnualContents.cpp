#include "annual/older/OlderAnnualContents.h"

#include "annual/older/OlderSection.h"
#include "annual/older/uAZmist.h"
#include "framework/contents/ContentsForm.h"
#include "framework/contents/ContentsWindow.h"
#include "framework/contents/EarlierCopy.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/contents/uQTitlist.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/sql/SqlDatabase.h"
#include "platform/xml/XmlDocument.h"
#include "framework/data/DataModules.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/XmlTables.h"
#include "print/RtfDocument.h"

#include <QDir>
#include "print/sections/AnnualTitleLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::older {

namespace {

using contents::LineKind;

constexpr int LineCount = 55; // lines 0-54 of a_FormList
constexpr int FinLine = 50;
constexpr int FinAltLine = 51;
constexpr int LastLine = 53;

// The section classes of the securities issuer's lines; empty for the headings 7, 14, 21, 34 and
// for the statements lines 50 and 51, whose classes follow the statement type.
const QString& issuerClass(int line)
{
    // clang-format off: five lines to a row, as the contents counts them
    static const QString classes[LineCount] = {
        u"TfATitlist"_s,
        u"TfAUrosob1"_s,
        u"TfALicence"_s,
        u"TfAStv_uo"_s,
        u"TfAKorp_sec"_s,
        u"TfARa_info"_s,
        u"TfAZasn"_s,
        {},
        u"TfAPerson_p"_s,
        u"TfAOwner_po"_s,
        u"TfAOwner"_s,
        u"TfAZbory"_s,
        u"TfADyvidend65"_s,
        u"TfAObslug"_s,
        {},
        u"TfAPapery_a"_s,
        u"TfAOblig"_s,
        u"TfAPaper_dr"_s,
        u"TfAPohidcp"_s,
        u"TfAVykup"_s,
        u"TfABus_text"_s,
        {},
        u"TfAOsn_zasb"_s,
        u"TfAChaktivy"_s,
        u"TfAZobovyaz"_s,
        u"TfAObs_prod"_s,
        u"TfACvrp"_s,
        u"TfADeal_ba"_s,
        u"TfADeal_bc"_s,
        u"TfADeal_wi"_s,
        u"TfAGar_to"_s,
        u"TfAOsoblyva"_s,
        u"TfACorp65"_s,
        u"TfAOblig_ip"_s,
        {},
        u"TfARozm_ip"_s,
        u"TfAZob_ip"_s,
        u"TfAZminy_ia"_s,
        u"TfAStr_ip"_s,
        u"TfAPrava_ia"_s,
        u"TfABorg"_s,
        u"TfAVyp_is"_s,
        u"TfARstr_ia"_s,
        u"TfAFon"_s,
        u"TfASert_fon"_s,
        u"TfAO_fon"_s,
        u"TfACha_fon"_s,
        u"TfAPrav_Fon"_s,
        u"TfAAuditinfo"_s,
        u"TfAAudit"_s,
        {},
        {},
        u"TfAGarfin"_s,
        u"TfAZv_son"_s,
        {},
    };
    // clang-format on
    return classes[line];
}

// The flags of the two statements lines, which no section record of their own states: whichever
// window a statement type gives them, the earlier program marked them by these.
const QString FinFlag = u"INF_43"_s;
const QString FinAltFlag = u"INF_46"_s;

// The placement that enables a line: 0 none, else 1 mortgage bonds, 2 mortgage certificates,
// 3 FON certificates.
int placementOf(int line)
{
    if (line == 33 || (line >= 35 && line <= 40))
        return 1;
    if (line == 41 || line == 42)
        return 2;
    if (line >= 43 && line <= 47)
        return 3;
    return 0;
}

// The statements lines of a statement type; the last listed line. A flag of the statements that
// no statements line carries ticks nothing.
int setStatements(QList<contents::Line>& lines, int statementType)
{
    contents::Line& fin = lines[FinLine];
    contents::Line& alt = lines[FinAltLine];
    fin.kind = LineKind::Statements;
    fin.madeFirst = true;
    switch (statementType) {
    case 0:
        // Either line stands for the one statements window: the first ticked saves, writes,
        // checks and prints it.
        fin.className = u"TfQFinzvit73"_s;
        alt.className = fin.className;
        alt.kind = LineKind::AltStatements;
        return LastLine;
    case 1:
    case 2:
        fin.className = statementType == 1 ? u"TfFinzvitS48"_s : u"TfFinzvitSs48"_s;
        alt.enabled = false;
        alt.flag.clear();
        return LastLine;
    case 3:
    case 4:
        // The bank's statements: the second line alone, made with the contents as every type's
        // statements, so that their tables lie in the folder before a rebuild from Report.xml.
        fin.kind = LineKind::Section;
        fin.madeFirst = false;
        fin.enabled = false;
        fin.flag.clear();
        alt.kind = LineKind::Statements;
        alt.className = u"TfFinzvitISB"_s;
        alt.madeFirst = true;
        alt.writtenEmpty = true;
        return LastLine;
    default:
        // No statements of the type: the guarantor statements and the property report move up
        // one line, and the list ends a line earlier.
        alt.className = u"TfAGarfin"_s;
        alt.flag = lines[52].flag;
        lines[52].className = u"TfAZv_son"_s;
        lines[52].flag = lines[53].flag;
        return LastLine - 1;
    }
}


// The empty elements of a placement group Report.xml holds when the title page says none was made.
const QStringList MortgageBondElements{u"z:DTSOBLIG_IP"_s, u"z:DTSROZM_IP"_s,  u"z:DTSZOB_IP"_s, u"z:DTSZMINY_IA"_s,
                                       u"z:DTSSTR_IP"_s,   u"z:DTSPRAVA_IA"_s, u"z:DTSBORG"_s};
const QStringList MortgageCertificateElements{u"z:DTSVYP_IS"_s, u"z:DTSRSTR_IA"_s};
const QStringList FonElements{u"z:DTSFON"_s,        u"z:DTSSERT_FON"_s, u"z:DTSO_FON_UR"_s, u"z:DTSO_FON_FZ"_s,
                              u"z:DTSOFON_ALL"_s,   u"z:DTSCHA_FON"_s,  u"z:DTSPRAV_FON"_s};
const QString NoStatements = u"z:Fin-empty"_s;
const QString LocalBondsElement = u"z:DTSOBL_INF"_s;

// The elements of every table a local-loan-bond report does not have, empty, in the regulator's order.
const QStringList& localBondsEmptyElements()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char* t :
             {"ZV_SON",    "ZOBOVYAZ",  "ZOB_IP",   "ZMIST",    "ZMINY_IA", "ZBORY",    "ZASN_UR",  "ZASN_FZ",
              "ZASN_ALL",  "Z_POH",     "Z_OBLIG",  "Z_KREDIT", "Z_INVEST", "Z_ICP",    "Z_FON",    "VYP_IS",
              "VYKUP",     "UROSOB_O",  "STR_IP",   "SERT_FON", "RSTR_IA",  "ROZM_IP",  "RA_INFO",  "PRAVA_IA",
              "PRAV_FON",  "POHID_CP",  "PERSON_P", "PAPERY_A", "PAPER_DR", "OWPO_ALL", "OWNER_UR", "OWNER_PO",
              "OWNER_FZ",  "OWFZ_ALL",  "OSOBLYVA", "OSN_ZASB", "OFON_ALL", "OBSLUG",   "OBS_PROD", "OBLIG_TS",
              "OBLIG_PR",  "OBLIG_IP",  "OBLIG_DK", "O_FON_UR", "O_FON_FZ", "LICENCE",  "GAR_TO",   "FON",
              "DYVIDEND",  "CVRP",      "CORP_ZZA", "CORP_ZIV", "CORP_UPR", "CORP_OU3", "CORP_OU2", "CORP_OU1",
              "CHAKTIVY",  "CHA_FON",   "BUS_TEXT", "BORG",     "AUDIT",    "AUDITINFO", "KORP_SEC", "STV_UO",
              "DYVIDPAY",  "DEAL_BA",   "DEAL_BC",  "DEAL_WI",  "GARFIN"})
            n << u"z:DTS"_s + QString::fromLatin1(t);
        return n;
    }();
    return names;
}

// Whether a statements entry wrote the statements: the first saved one that has a window does,
// and one that writes its element while not ticked.
bool statementsWritten(const ContentsForm& w)
{
    const contents::ContentsSpec* r = w.contentsSpec();
    for (int i = 0; r && i < w.contentsLines(); ++i)
        if (r->isStatements(i) && (w.lineSaved(i) || r->lines[i].writtenEmpty) && w.lineForm(i))
            return true;
    return false;
}

// A field of the title page's row as its window shows it; empty without the title table.
QString titleField(const ContentsForm& w, const QString& field)
{
    auto* title = qobject_cast<Section*>(w.lineForm(0));
    if (!title)
        return {};
    data::DataSet* ds = title->TableDataSet(u"Titlist"_s);
    return ds ? FieldText(*ds, field).trimmed() : QString();
}

void appendEmpty(xml::Element root, const QStringList& names)
{
    for (const QString& name : names)
        root.appendChild(name);
}

// What follows the sections in a securities issuer's Report.xml: the statements' place, the
// placement groups the title page says were not made, the local-loan bonds, the contents table.
void issuerTail(ContentsForm& w, xml::Element root)
{
    if (!statementsWritten(w))
        root.appendChild(NoStatements);
    if (titleField(w, u"ROZM_IO"_s) == u"2")
        appendEmpty(root, MortgageBondElements);
    if (titleField(w, u"ROZM_IS"_s) == u"2")
        appendEmpty(root, MortgageCertificateElements);
    if (titleField(w, u"ROZM_FON"_s) == u"2")
        appendEmpty(root, FonElements);
    root.appendChild(LocalBondsElement);
    data::DataSet& zm = *dmAnnual().adodsZmist;
    if (!zm.isActive())
        zm.open();
    DataSetToXML(w, zm, root, true);
}

void localBondsTail(ContentsForm&, xml::Element root)
{
    appendEmpty(root, localBondsEmptyElements());
    root.appendChild(NoStatements);
}

// The text report after the contents page: every saved line from 1 on, the statements in a section
// of their own; the second statements entry prints the statements again.
QString printBody(ContentsForm& w, const std::function<QString(int)>& printOf)
{
    const contents::ContentsSpec* r = w.contentsSpec();
    QString body;
    const int statements = r->statementsLine();
    for (int i = 1; i < w.contentsLines(); ++i) {
        if (!w.lineSaved(i))
            continue;
        if (r->isStatements(i) && !body.right(11).contains(u"\\sect"_s))
            body += u"\\sect"_s;
        body += w.doneByStatements(i) ? printOf(statements) : printOf(i);
    }
    return body;
}


// ---- the previous period ----

const QString NoTitle =
    u"У вказаній директорії немає файлу TITLIST.DBF або Report.xml. Завантажити цей звіт неможливо."_s;

// The register's folder of the issuer's annual report of `year`; empty for none.
QString registeredFolder(const QString& edrpou, int year)
{
    const sql::QueryResult r = dmGeneral().ADOCommand1->query(
        u"select r_path from Report where r_type = ? and r_edrpou = ? and r_zvit_god = ?"_s, {int(rtAnnual), edrpou, year});
    return r.rows.isEmpty() || r.rows.first().isEmpty() ? QString() : r.rows.first().first().toString();
}

const QString CodeName = u"код за ЄДРПОУ"_s;

// The tables of an earlier Report.xml rebuilt in a private folder: the folder, or none when a check
// stopped it. The section templates of both editions go in first (the statements' lie only among
// the current edition's), the older edition's over them, so that every table the file holds has
// its table to fill.
std::optional<QString> rebuildEarlier(ContentsForm& w, const QString& chosen)
{
    const std::optional<LaidEarlierCopy> copy =
        LayEarlierCopy(&w, chosen, w.Edrpou, {u"Annual/854"_s, w.contentsSpec()->templateFolder}, CodeName);
    if (!copy)
        return std::nullopt;
    const QString& temp = copy->folder;
    if (!w.RebuildFromReportXml(temp, {}, copy->fileIssuer.trimmed(), copy->file))
        return std::nullopt;
    // The rebuild leaves the title page and the contents table to whoever opens the report;
    // the earlier report's checks read both.
    TfQTitlist reader;
    reader.SetKey(w.Edrpou, w.ZvitGod - 1, 0);
    for (const QString& table : {u"TITLIST"_s, u"ZMIST"_s})
        reader.ReadFromXMLTable(table, temp);
    DropUnfilledTables(temp);
    return temp;
}

// The earlier report chosen checked and its connection opened: its folder (a rebuilt copy of one
// kept only as its Report.xml), or none when a check stopped it.
std::optional<QString> openEarlier(ContentsForm& w, const QString& chosen, bool issuer)
{
    QString oldDir = chosen;
    // The question of another issuer's report is asked once, of the file where it is rebuilt.
    bool issuerAsked = false;
    if (!EarlierFolderHolds(oldDir, u"titlist.dbf"_s)) {
        if (!EarlierFolderHolds(oldDir, u"Report.xml"_s)) {
            msg::information(&w, NoTitle, msg::Buttons::Yes);
            return std::nullopt;
        }
        const std::optional<QString> rebuilt = rebuildEarlier(w, chosen);
        if (!rebuilt)
            return std::nullopt;
        oldDir = *rebuilt;
        issuerAsked = true;
        Selection::instance().OldWorkDir = oldDir;
    }
    Folders::RepairDbfCodepage(oldDir);
    TdmAnnual& dm = dmAnnual();
    dm.openOldReportFolder(files::toPath(oldDir));
    const std::optional<QString> code = EarlierTitleIssuer(&w, *dm.adodsOldTitlist);
    if (!code)
        return std::nullopt;
    if (*code != w.Edrpou.trimmed() && !issuerAsked && !OtherIssuerTaken(&w, *code, CodeName))
        return std::nullopt;
    // An earlier securities issuer's report keeps its ticks and notes in its contents table.
    if (issuer && !EarlierFolderHolds(oldDir, u"obl_inf.dbf"_s))
        for (const char* file : {"ZMIST.DBF", "ZMIST.DBT"})
            if (!EarlierFolderHolds(oldDir, QString::fromLatin1(file))) {
                msg::information(&w,
                                 u"У вказаній директорії немає файлу %1. Завантажити цей звіт неможливо."_s.arg(
                                     QString::fromLatin1(file)));
                return std::nullopt;
            }
    return oldDir;
}

// Every enabled line's window made for the carry-over.
void makeLines(ContentsForm& w)
{
    if (auto* window = qobject_cast<ContentsWindow*>(&w))
        for (int i = 0; i < window->lineCount(); ++i)
            window->makeLine(i);
}

// The title page's line carried first, ticked, and the earlier notes taken into the contents row.
void beforeCarrying(ContentsForm& w, const QString& oldDir)
{
    auto* window = qobject_cast<ContentsWindow*>(&w);
    if (!window)
        return;
    if (tBaseForm* title = window->lineForm(0)) {
        // Named as the contents list names the title page, as every other line's refusal is.
        try {
            title->LoadOldTable(oldDir, Selection::instance().WorkDir);
        } catch (const std::exception& e) {
            throw PlatformError(SectionFault{w.listedCaption(0), {}, 0, msg::errorText(e)}.text());
        }
    }
    window->setTicked(0, true);
    // An earlier local-loan-bond report ticks the title page and the basic data whatever they
    // bring: the carry-over keeps the ticks of the lines that bring nothing.
    if (EarlierFolderHolds(oldDir, u"obl_inf.dbf"_s) && window->isLineEnabled(1))
        window->setTicked(1, true);
    if (!EarlierFolderHolds(oldDir, u"zmist.dbf"_s) || w.contentsSpec()->contentsTable.isEmpty())
        return;
    TdmAnnual& dm = dmAnnual();
    data::DataSet& old = *dm.adodsOldZmist;
    old.close();
    old.open();
    data::DataSet& zm = *dm.adodsZmist;
    if (!zm.isActive())
        zm.open();
    if (old.isEmpty() || !old.findField(u"PRIM"_s))
        return;
    old.first();
    if (zm.isEmpty())
        zm.append();
    else
        zm.edit();
    zm.setValue(u"PRIM"_s, old.value(u"PRIM"_s));
    zm.post();
    if (auto* z = qobject_cast<TfAZmist*>(&w))
        z->ShowNote();
}

contents::EarlierReport earlierReport(bool issuer)
{
    return {
        .question =
            u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені. Завантажити дані?"_s,
        .proposedFolder = [](const ContentsForm& w) { return registeredFolder(w.Edrpou, w.ZvitGod - 1); },
        .prepare = [issuer](ContentsForm& w, const QString& chosen) { return openEarlier(w, chosen, issuer); },
        .makeLines = makeLines,
        // An earlier local-loan-bond report brings its title page and its bonds, and nothing else.
        .carriesLine = [](const ContentsForm&, const QString& oldDir, int line) {
            return line <= 1 || !EarlierFolderHolds(oldDir, u"obl_inf.dbf"_s);
        },
        .before = beforeCarrying,
        .keepsTicks = true,
        .progressCaption = u"Виконується завантаження даних"_s,
    };
}

} // namespace

QList<FormListRow> ReadFormList(int kind)
{
    QList<FormListRow> rows;
    data::DataSet& q = *dmAnnual().adoqReference;
    q.close();
    q.setCommandText(u"select * from a_FormList where e_type=? order by form_num"_s);
    q.setParameters({kind});
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QVariant num = q.value(u"form_num"_s);
        bool isNumber = false;
        const int line = num.toInt(&isNumber);
        if (num.isNull() || !isNumber || line < 0 || line >= LineCount)
            continue;
        rows.append(FormListRow{
            .number = line,
            .caption = q.value(u"form_caption"_s).toString(),
            .notPrivate = q.value(u"form_notprivat"_s).toString().trimmed() == u"1"_s,
            .enabled = q.value(u"form_disabled"_s).toString().trimmed() == u"0"_s,
        });
    }
    q.close();
    return rows;
}

QString IssuerFlag(int line)
{
    if (line == FinLine)
        return FinFlag;
    if (line == FinAltLine)
        return FinAltFlag;
    if (line < 0 || line >= LineCount)
        return {};
    const section::SectionSpec* spec = sectionSpec(issuerClass(line));
    return spec ? spec->flag : QString();
}

QString TemplatesFolder(int kind)
{
    return kind == KindLocalBonds ? u"Annual/omp"_s : u"Annual/cp"_s;
}

contents::ContentsSpec Record(int kind, int statementType, Placements placements, const QList<FormListRow>& rows)
{
    QList<contents::Line> lines(LineCount, contents::Line{.enabled = false});
    for (const FormListRow& r : rows) {
        contents::Line& l = lines[r.number];
        l.caption = r.caption;
        l.optionalForPrivate = r.notPrivate;
        l.enabled = r.enabled;
    }
    int last = 1;
    lines[0].alwaysSaved = true;
    if (kind == KindLocalBonds) {
        lines[0].className = u"TfAOmpTitlist"_s;
        lines[1].className = u"TfAOmpObl_inf"_s;
    } else {
        const int flags[] = {0, placements.mortgageBonds, placements.mortgageCertificates, placements.fon};
        for (int line = 0; line < FinLine; ++line) {
            lines[line].className = issuerClass(line);
            if (const int flag = placementOf(line))
                lines[line].enabled = flags[flag] == 1;
        }
        for (int line : {52, 53})
            lines[line].className = issuerClass(line);
        for (int line = 0; line < LineCount; ++line)
            lines[line].flag = IssuerFlag(line);
        last = setStatements(lines, statementType);
    }
    lines.resize(last + 1);
    using contents::XmlPart;
    const bool bonds = kind == KindLocalBonds;
    contents::ContentsSpec spec{
        .templateFolder = TemplatesFolder(kind),
        .contentsTable = bonds ? QString() : u"Zmist"_s,
        .contentsCaption = u"Зміст"_s,
        .noteField = bonds ? QString() : u"PRIM"_s,
        .lines = lines,
        .madeOnOpening = true,
        .xmlSchema = u"YearEmEs"_s,
        .xml = bonds ? QList<XmlPart>{{XmlPart::Kind::Lines, 0, 1}, {.kind = XmlPart::Kind::Contents}}
                     : QList<XmlPart>{{XmlPart::Kind::Lines, 0, FinLine - 1},
                                      {.kind = XmlPart::Kind::Statements},
                                      {XmlPart::Kind::Lines, FinLine + 1, last},
                                      {.kind = XmlPart::Kind::Contents}},
        .printFileName = u"%1_%3.rtf"_s,
        .printHead = print::documentHead(print::QuarterlyMargins),
        .saveQuestion = u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s,
        .closeQuestion = u"Зберегти річну інформацію?"_s,
        .checkProgress = u"Виконується перевірка даних"_s,
        .contentsElement = bonds ? localBondsTail : issuerTail,
        .printBody = printBody,
        .xmlInWorkFolder = true,
        .registerType = 2,
    };
    if (!bonds)
        spec.contentsPage = ContentsPage;
    spec.earlier = earlierReport(!bonds);
    return spec;
}

QStringList ContentsPage(const contents::PageMarks& marks)
{
    QVariantList values;
    for (int line = 1; line <= LastLine; ++line) {
        if (line == 7 || line == 14 || line == 21 || line == 34)
            continue;
        values << (line < marks.ticked.size() && marks.ticked[line] ? u"X"_s : QString());
    }
    values << TextToRtf(marks.note);
    QStringList page;
    LayoutAZmistTable(page);
    return {layout::fill(page, values)};
}

} // namespace vz::older
