#include "annual/older/OlderAnnualContents.h"

#include "framework/DataModules.h"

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
        fin.className = u"TfQFinzvit73"_s;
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
        // The bank's statements: the second line alone, made when first opened.
        fin.kind = LineKind::Section;
        fin.madeFirst = false;
        fin.enabled = false;
        fin.flag.clear();
        alt.kind = LineKind::Statements;
        alt.className = u"TfFinzvitISB"_s;
        return LastLine;
    default:
        // No statements of the type: the guarantor statements and the property report move up
        // one line, and the list ends a line earlier.
        alt.className = u"TfAGarfin"_s;
        alt.flag.clear();
        lines[52].className = u"TfAZv_son"_s;
        return LastLine - 1;
    }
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
            .flag = q.value(u"zmist_field"_s).toString().trimmed().toUpper(),
        });
    }
    q.close();
    return rows;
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
        l.flag = r.flag;
        l.optionalForPrivate = r.notPrivate;
        l.enabled = r.enabled;
    }
    int last = 1;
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
        last = setStatements(lines, statementType);
    }
    lines.resize(last + 1);
    return contents::ContentsSpec{
        .templateFolder = TemplatesFolder(kind),
        .contentsTable = kind == KindLocalBonds ? QString() : u"Zmist"_s,
        .noteField = kind == KindLocalBonds ? QString() : u"PRIM"_s,
        .lines = lines,
        .madeOnOpening = true,
        .xmlSchema = u"YearEmEs"_s,
    };
}

} // namespace vz::older
