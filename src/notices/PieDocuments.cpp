/*
 * Builds two separate outputs from one PieValues, an XML document and an RTF printout, each laid
 * out by v.kind. PieXml checks the notice's date, then writes attributes through RowWriter and
 * auditorRow. PieReportDocument wraps the lines of GetReportText, which hands a Body to one
 * function per kind; that function appends rows in print order. Body copies values in unchanged,
 * so text has to be made into RTF before it gets there. Both outputs read the fields through
 * PieRecord's text and date, and both use EntityTypes, whose order the printout depends on.
 */
#include "notices/PieDocuments.h"

#include "framework/sections/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/Settings.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace vz::notices {

// The comparison is on trimmed text, so a number 1 and the string " 1 " both give LegalPerson.
// Null, empty and any code other than 1 or 2 fall to Entity.
PieKind PieKindOf(const QVariant& pieType)
{
    const QString t = pieType.toString().trimmed();
    return t == u"1" ? PieKind::LegalPerson : t == u"2" ? PieKind::AssetManager : PieKind::Entity;
}

// Gives a field one text form whatever type it is stored in, so callers can compare flags with "1"
// and write attributes without looking at the type.
QString PieRecord::text(const QString& name) const
{
    const QVariant v = value(name);
    // Tested before the switch because a null value still carries its type: a null double would
    // otherwise go to XmlNumber as 0 and look like a filled field.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(u"yyyy-MM-dd"_s);
    // The time of day is dropped, so 2024-03-05 14:30 and the plain date 2024-03-05 both give
    // "2024-03-05".
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(u"yyyy-MM-dd"_s);
    case QMetaType::Double:
        return fmt::XmlNumber(v.toDouble());
    default:
        return v.toString();
    }
}

// Only values stored as a date or a date with time count. A date held as text gives an invalid
// QDate, which PieXml refuses for STD and xmlDate turns into an empty string.
QDate PieRecord::date(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return {};
}

// ---- the file ----

namespace {

// An invalid date becomes an empty attribute value. REGDATE relies on this, while STD has been
// checked before it gets here.
QString xmlDate(const QDate& d)
{
    return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
}

// The duration in the general format with at most five significant digits, a point between.
QString years(const PieRecord& r, const QChar separator)
{
    const QVariant v = r.value(u"AUD_YEARS"_s);
    // A null duration counts as 0, so the result is "0" and never empty. 1.5 gives "1.5" in the
    // XML and takes the locale's separator in the printout.
    const double d = v.isNull() ? 0.0 : v.toDouble();
    QString s = QString::number(d, 'g', 5);
    s.replace(u'.', separator);
    return s;
}

// Chains attribute writes onto one element from one record. The record is held by reference, so it
// must outlive the writer; the callers use the writer within the scope of the record.
class RowWriter {
public:
    explicit RowWriter(xml::Element row, const PieRecord& r) : row_(row), r_(r) {}
    // Writes the attribute even when the field is empty. Without a field name the attribute's own
    // name is the field, and with one the value is taken from a differently named column, as
    // UR_TITLE takes SUB_TITLE.
    RowWriter& always(const QString& attr, const QString& field = {})
    {
        row_.setAttribute(attr, r_.text(field.isEmpty() ? attr : field));
        return *this;
    }
    // Leaves the attribute out altogether when the field is empty, where always() would write it
    // with an empty value.
    RowWriter& filled(const QString& attr, const QString& field = {})
    {
        if (!r_.empty(field.isEmpty() ? attr : field))
            always(attr, field);
        return *this;
    }
    RowWriter& value(const QString& attr, const QString& v)
    {
        row_.setAttribute(attr, v);
        return *this;
    }

private:
    xml::Element row_;
    const PieRecord& r_;
};

// Reduces a field to exactly "1" or "0": null, empty and any text other than "1" give "0", so the
// attribute is present with a definite value.
QString flag(const PieRecord& r, const QString& field)
{
    return r.text(field) == u"1" ? u"1"_s : u"0"_s;
}

// The auditing subject's row of the notice (`withStatements`: the entity's own statement flags),
// or of the fund (`fund`: fewer attributes).
void auditorRow(xml::Element parent, const PieRecord& r, bool withStatements, bool fund)
{
    RowWriter w(parent.appendChild(u"z:row"_s), r);
    w.always(u"AUD_FORM"_s).always(u"AUD_NAME"_s).always(u"AUD_NUM"_s).always(u"AUD_EID"_s);
    w.filled(u"AUD_DAT"_s).filled(u"AUD_NUMS"_s);
    w.value(u"AUD_YEARS"_s, years(r, u'.'));
    // The fund's row leaves out AUD_DENY here, the decision fields further down and everything
    // after the reporting period, so withStatements has no effect when fund is set.
    if (!fund)
        w.always(u"AUD_DENY"_s);
    w.filled(u"PRIM"_s);
    // The name decides for the pair: without a partner name the partner's number is not written
    // even if filled, and with one the number is written even if empty. FIN_NAME and FIN_NUMP
    // follow the same rule.
    if (!r.empty(u"AUD_PARTNER"_s))
        w.always(u"AUD_PARTNER"_s).always(u"AUD_NUMP"_s);
    if (!r.empty(u"FIN_NAME"_s))
        w.always(u"FIN_NAME"_s).always(u"FIN_NUMP"_s);
    if (!fund)
        w.filled(u"DES_DATE"_s).always(u"DES_NUM"_s).filled(u"DESS_DATE"_s).filled(u"DESS_NUM"_s);
    w.filled(u"S_ZVIT"_s).filled(u"F_ZVIT"_s);
    if (fund)
        return;
    if (withStatements)
        w.value(u"OZN_FIN"_s, flag(r, u"OZN_FIN"_s)).value(u"O_FIN"_s, flag(r, u"O_FIN"_s)).value(u"K_FIN"_s, flag(r, u"K_FIN"_s));
    w.value(u"AUD_SPAUD"_s, flag(r, u"AUD_SPAUD"_s));
    w.filled(u"AUD_SPKL"_s);
}

// The order is tied to the printout: entityBody ticks index 0 on its own row and indexes 1 to 10
// in pairs, so moving, adding or removing an entry here puts ticks beside the wrong labels. PieXml
// uses the names only as attributes.
const QStringList EntityTypes{u"EM_TYPE"_s,  u"CL_TYPE"_s, u"DU_TYPE"_s,   u"KUA_TYPE"_s, u"KIF_TYPE"_s, u"SCD_TYPE"_s,
                              u"IC_TYPE"_s,  u"ANPF_TYPE"_s, u"FON_TYPE"_s, u"TB_TYPE"_s, u"ORG_TYPE"_s};

} // namespace

xml::Document PieXml(const PieValues& v)
{
    const PieRecord& n = v.notice;
    // Checked before anything is built, because the date goes into both STD and FID. The caller
    // gets an exception and no partial document.
    if (!n.date(u"STD"_s).isValid())
        throw PlatformError(u"Не заповнене поле \"Дата складання повідомлення\": файл повідомлення не записано."_s);
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    root.setAttribute(u"xmlns:z"_s, settings::schemaNamespace(u"IrregPIE_P"_s));
    root.setAttribute(u"D_EDRPOU"_s, n.text(u"D_EDRPOU"_s));
    root.setAttribute(u"D_NAME"_s, n.text(u"D_NAME"_s));
    root.setAttribute(u"STD"_s, xmlDate(n.date(u"STD"_s)));
    root.setAttribute(u"FID"_s, xmlDate(n.date(u"STD"_s)));
    root.setAttribute(u"NREG"_s, u"true"_s);
    root.setAttribute(u"TTYPE"_s, u"020"_s);
    root.setAttribute(u"REGNUM"_s, n.text(u"REGNUM"_s));
    root.setAttribute(u"REGDATE"_s, xmlDate(n.date(u"REGDATE"_s)));
    // F_EDRPOU is written only when the subject's code differs from D_EDRPOU; with the same code
    // in both fields the attribute is absent.
    if (n.text(u"SUB_LEID"_s) != n.text(u"D_EDRPOU"_s))
        root.setAttribute(u"F_EDRPOU"_s, n.text(u"SUB_LEID"_s));
    if (!n.empty(u"SUB_SEID"_s))
        root.setAttribute(u"F_EDRICI"_s, n.text(u"SUB_SEID"_s));
    root.setAttribute(u"AUD_ORDER"_s, n.text(u"AUD_ORDER"_s));

    // Each kind appends its sections in a fixed order: the subject, the list, then the auditor.
    // The list element is appended before its rows are known, so an empty v.list still leaves an
    // empty element.
    switch (v.kind) {
    case PieKind::Entity: {
        RowWriter w(root.appendChild(u"z:SUB_PSI_P"_s).appendChild(u"z:row"_s), n);
        w.always(u"SUB_TITLE"_s).filled(u"SUB_BRIEF"_s).always(u"SUB_LEID"_s).filled(u"SUB_SEID"_s);
        // Only ticked types become attributes; an unticked one is left out and not written as "0",
        // unlike the fields that go through flag().
        for (const QString& t : EntityTypes)
            if (n.text(t) == u"1")
                w.value(t, u"1"_s);
        xml::Element list = root.appendChild(u"z:SUB_PSI_DP"_s);
        for (const PieRecord& e : v.list)
            RowWriter(list.appendChild(u"z:row"_s), e).always(u"DP_ID"_s, u"dp_id"_s).always(u"DP_NAME"_s, u"dp_name"_s);
        auditorRow(root.appendChild(u"z:SUB_PSI_AUD"_s), n, true, false);
        break;
    }
    case PieKind::LegalPerson: {
        RowWriter w(root.appendChild(u"z:SUB_UR"_s).appendChild(u"z:row"_s), n);
        w.always(u"UR_TITLE"_s, u"SUB_TITLE"_s).filled(u"UR_BRIEF"_s, u"SUB_BRIEF"_s).always(u"UR_ID"_s, u"SUB_LEID"_s);
        for (const QString& t : {u"KUA_TYPE"_s, u"ANPF_TYPE"_s})
            if (n.text(t) == u"1")
                w.value(t, u"1"_s);
        xml::Element list = root.appendChild(u"z:SUB_UR_P"_s);
        // The list's columns are renamed here: dp_name and dp_id hold the listed enterprise's
        // title and code, and go out under the same attribute names the entity's own row uses.
        for (const PieRecord& e : v.list)
            RowWriter(list.appendChild(u"z:row"_s), e)
                .always(u"SUB_TITLE"_s, u"dp_name"_s)
                .always(u"SUB_BRIEF"_s)
                .always(u"SUB_LEID"_s, u"dp_id"_s)
                .always(u"SUB_SEID"_s)
                .always(u"OZN_FOND"_s);
        auditorRow(root.appendChild(u"z:SUB_UR_AUD"_s), n, false, false);
        break;
    }
    case PieKind::AssetManager: {
        RowWriter(root.appendChild(u"z:SUB_KUA_P"_s).appendChild(u"z:row"_s), n)
            .always(u"SUB_TITLE"_s)
            .filled(u"SUB_BRIEF"_s)
            .always(u"SUB_LEID"_s);
        xml::Element list = root.appendChild(u"z:SUB_KUA_PIF"_s);
        for (const PieRecord& e : v.list)
            RowWriter(list.appendChild(u"z:row"_s), e)
                .always(u"PIF_NAME"_s, u"dp_name"_s)
                .always(u"PIF_SNAME"_s, u"SUB_BRIEF"_s)
                .always(u"PIF_EDRICI"_s, u"SUB_SEID"_s);
        auditorRow(root.appendChild(u"z:SUB_KUA_AUD"_s), n, false, false);
        // The second auditor row reads v.fundAuditor and not the notice, with fund set, so it has
        // the shorter set of attributes.
        auditorRow(root.appendChild(u"z:SUB_KUA_AUD_P"_s), v.fundAuditor, false, true);
        break;
    }
    }
    return doc;
}

// ---- the printout ----

namespace {

// A value as it prints: braces and backslashes as typed, line breaks as paragraph breaks.
QString esc(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            s += u'\\';
        if (c == QChar(10)) {
            s += u"\\par "_s;
            continue;
        }
        if (c == QChar(13))
            continue;
        s += c;
    }
    return s;
}

// The text is escaped first and wrapped second; the other way round, the \par and \b that OutText
// adds would be escaped and print as text. An empty value stays empty, so a blank field adds no
// paragraph.
QString bold(const QString& text)
{
    return OutText(esc(text));
}

QString mark(bool holds)
{
    return holds ? u"X"_s : QString();
}

QString plainDate(const QDate& d)
{
    return fmt::DateToStr(d);
}

// One table cell: `right` is the position of its right edge, counted from the row's left and not a
// width, so the values must rise along a row. `borders` names the drawn sides by the letters L, T,
// R and B.
struct Cell {
    int right;
    const char* borders;
};

// The common two-column row: a number column up to 500 and a text column 10000 wide, from 500 to
// 10500.
const QList<Cell> Standard{{500, "LTRB"}, {10500, "LTRB"}};

// \trowd resets the row definition, so it has to come before the borders and cells of each row;
// without it, settings of the row before would carry over.
const QString RowStart = uR"(\trowd\trgaph108\trrh300)"_s;
const QString RowBorders = uR"(\trbrdrl\brdrs\trbrdrt\brdrs\trbrdrr\brdrs\trbrdrb\brdrs)"_s;

// Border codes apply to the next \cellx only, so they are written ahead of it. {500, "LR"} gives
// \clvertalc\clbrdrl\brdrs\clbrdrr\brdrs \cellx500: sides but no top or bottom, which lets rows
// look joined.
QString cellLine(const Cell& c)
{
    QString s = uR"(\clvertalc)"_s;
    for (const char* b = c.borders; *b; ++b) {
        switch (*b) {
        case 'L': s += uR"(\clbrdrl\brdrs)"_s; break;
        case 'T': s += uR"(\clbrdrt\brdrs)"_s; break;
        case 'R': s += uR"(\clbrdrr\brdrs)"_s; break;
        case 'B': s += uR"(\clbrdrb\brdrs)"_s; break;
        }
    }
    return s + uR"( \cellx)"_s + QString::number(c.right);
}

// The body, its placeholders filled as each line goes in: a value is never scanned again.
class Body {
public:
    // Goes through the text once, replacing each %s with the next value. A value that itself
    // contains %s is copied as it stands and takes no other value's place.
    void line(const QString& text, const QStringList& values = {})
    {
        QString out;
        int next = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Only % directly followed by s is a placeholder; a lone % or one at the very end of
            // the text is copied as it is.
            if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u's') {
                out += values.value(next++);
                ++i;
                continue;
            }
            out += text[i];
        }
        // The number of placeholders and values must agree. Where asserts are compiled out, a
        // missing value prints as nothing and a surplus one is dropped.
        Q_ASSERT(next == values.size());
        lines_.append(out);
    }
    // A table row: its cells, then its text in one or two parts (the values fill them in order).
    void row(const QList<Cell>& cells, const QStringList& texts, const QStringList& values = {})
    {
        lines_ << RowStart << RowBorders;
        for (const Cell& c : cells)
            lines_ << cellLine(c);
        // The parts are joined by a NUL character so that a single pass hands out values across
        // both; a row may have its only %s in the second part. The line is then taken back and
        // split at the same mark.
        const QString joined = texts.join(QChar(0));
        QString filled;
        line(joined, values);
        filled = lines_.takeLast();
        // The parts end up on separate lines, and RTF does not print a line break as a space, so a
        // part that ends between words must carry its own trailing space.
        lines_ << filled.split(QChar(0));
    }
    // \pard clears the in-table setting left by the rows before it, so the heading stands as a
    // normal paragraph after the table.
    void heading(const QString& text)
    {
        lines_ << uR"(\pard\par)"_s << text;
    }
    void append(const QStringList& lines) { lines_ << lines; }
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

// Puts the row number in before Body sees the pattern. arg() replaces %1 and leaves %s alone, so
// "%1 ... %s" with 7 becomes "7 ... %s", ready for its value.
QString numbered(const char16_t* pattern, int number)
{
    return QString::fromUtf16(pattern).arg(number);
}

const QString EntityHeading =
    uR"(\pard\b\qc\fs28 Інформація про підприємство, що становить суспільний інтерес\b0\par\par)"_s;
const QString AuditorHeading =
    uR"(\pard\b\qc\fs28 Інформація щодо суб'єкта аудиторської діяльності, який має право проводити обов'язковий аудит фінансової звітності підприємств, що становлять суспільний інтерес\b0\par\par)"_s;

void dateAndOrder(Body& b, const PieRecord& n)
{
    const QDate std = n.date(u"STD"_s);
    // Splits the date over three cells without leading zeros: 2024-03-05 gives 5, 3 and 2024. An
    // invalid date leaves all three blank.
    const auto part = [&std](int p) {
        return std.isValid() ? QString::number(p == 0 ? std.day() : p == 1 ? std.month() : std.year()) : QString();
    };
    b.row({{7000, "LTRB"}, {8000, "LTRB"}, {9000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\ql\fs24 Дата складання повідомлення:\cell\qc %s\cell %s\cell %s\cell\row)"_s},
          {part(0), part(1), part(2)});
    b.append({RowStart, RowBorders, uR"(\clvertalc\cellx7000\cellx8000\cellx9000\cellx10500)"_s,
              uR"(\pard\intbl\qc\fs20 \cell число\cell місяць\cell рік\cell\row)"_s});
    b.line(uR"(\pard)"_s);
    const QString order = n.text(u"AUD_ORDER"_s);
    // AUD_ORDER 1 ticks the first submission and 2 the amendment; any other value leaves both
    // boxes empty.
    b.row({{3500, "LTRB"}, {6500, "LTRB"}, {7000, "LTRB"}, {10000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\ql\fs24 Порядок подання:\cell первинне повідомлення\cell\qc %s\cell\ql зміни у повідомленні\cell\qc %s\cell\row)"_s},
          {mark(order == u"1"), mark(order == u"2")});
}

// These three row texts serve both the notice's own subject, in entity(), and the enterprises of
// v.list in the other bodies, so a change of wording shows in both places.
const QString Entity1 =
    uR"(\pard\intbl\qc\fs24 1\cell\ql Повне найменування (у значенні цього терміна, наведеного в Цивільному кодексі України): %s\cell\row)"_s;
const QString Entity2 =
    uR"(\pard\intbl\qc\fs24 2\cell\ql Скорочене найменування (у значенні цього терміна, наведеного в Цивільному кодексі України): %s\cell\row)"_s;
const QString Entity3 = uR"(\pard\intbl\qc\fs24 3\cell\ql Ідентифікаційний код юридичної особи: %s\cell\row)"_s;

void entity(Body& b, const PieRecord& n)
{
    b.row(Standard, {Entity1}, {bold(n.text(u"SUB_TITLE"_s))});
    b.row(Standard, {Entity2}, {bold(n.text(u"SUB_BRIEF"_s))});
    b.row(Standard, {Entity3}, {bold(n.text(u"SUB_LEID"_s))});
}

const QString RegisterNumber = uR"(\pard\intbl\qc\fs24 1)\cell\ql реєстровий номер у Реєстрі: %s\cell\row)"_s;

// Leading numbers of the auditing-subject rows: auditor head, firm head, partner, auditors,
// duration, period.
struct BlockNumbers {
    // Filled by position, so the order of these fields matters. With the joint rows taking 2 and 3
    // the callers pass 4 to 9; the fund's block has no joint rows and continues from 2 to 7.
    int auditors, firms, partner, names, duration, period;
};

// Prints the person's rows and the firm's rows whatever the status is, since the form has a fixed
// set of rows; AUD_FORM only decides which group gets values. With neither 1 nor 2 both groups
// stay blank.
void auditorBlock(Body& b, const PieRecord& r, bool joint, const BlockNumbers& no)
{
    const QString status = r.text(u"AUD_FORM"_s);
    const bool person = status == u"1";
    const bool firm = status == u"2";
    b.row({{500, "LTRB"}, {4500, "LTRB"}, {6500, "LTRB"}, {7000, "LTRB"}, {10000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\qc\fs24 1\cell\ql Статус суб'єкта аудиторської діяльності\cell Аудитор\cell %s\cell Аудиторська фірма\cell %s\cell\row)"_s},
          {mark(person), mark(firm)});
    if (joint) {
        // Anything but 1 ticks the "no" box, an empty field included, so one of the two boxes is
        // always marked.
        const bool together = r.text(u"AUD_SPAUD"_s) == u"1";
        b.row({{500, "LTRB"}, {7000, "LTRB"}, {8500, "LTRB"}, {9000, "LTRB"}, {10000, "LTRB"}, {10500, "LTRB"}},
              {uR"(\pard\intbl\qc\fs24 2\cell\ql Суб'єкт аудиторської діяльності призначений для спільного проведення обов'язкового аудиту фінансової звітності\cell Так\cell %s\cell Ні\cell %s\cell\row)"_s},
              {mark(together), mark(!together)});
        b.row({{500, "LTRB"}, {7000, "LTRB"}, {10500, "LTRB"}},
              {uR"(\pard\intbl\qc\fs24 3\cell\ql Кількість суб'єктів аудиторської діяльності призначених для спільного проведення обов'язкового аудиту фінансової звітності:\cell\qc %s\cell\row)"_s},
              {esc(r.text(u"AUD_SPKL"_s))});
    }
    // AUD_NAME, AUD_NUM and AUD_EID hold a person's or a firm's data in the same columns, so this
    // keeps a firm's name out of the person's rows and the reverse.
    const auto only = [&r](bool when, const QString& field) { return when ? r.text(field) : QString(); };
    b.row(Standard, {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Інформація щодо аудитора (аудиторів): \cell\row)", no.auditors)});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 1)\cell\ql Ім'я (у значенні цього терміна, наведеного в Цивільному кодексі України) аудитора: %s\cell\row)"_s},
          {bold(only(person, u"AUD_NAME"_s))});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 2)\cell\ql реєстраційний номер облікової картки платника податків або серія (за наявності) та номер паспорта (для фізичних осіб, які через свої релігійні переконання відмовляються від прийняття реєстраційного номера )"_s,
           uR"(облікової картки платника податків та повідомили про це відповідний контролюючий орган і мають відмітку у паспорті) для аудиторів, які одноосібно провадять аудиторську діяльність: %s\cell\row)"_s},
          {bold(only(person, u"AUD_EID"_s))});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 3)\cell\ql реєстровий номер у Реєстрі аудиторів та суб'єктів аудиторської діяльності (далі - Реєстр): %s\cell\row)"_s},
          {bold(only(person, u"AUD_NUM"_s))});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 4)\cell\ql номери реєстрації у публічних реєстрах аудиторів та інформація про членство в професійних організаціях аудиторів та/або )"_s,
           uR"(бухгалтерів інших країн (за наявності) із зазначенням країни та найменування органу реєстрації: %s\cell\row)"_s},
          {bold(only(person, u"AUD_NUMS"_s))});
    b.row(Standard, {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Інформація щодо аудиторської фірми (аудиторських фірм):\cell\row)", no.firms)});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 1)\cell\ql Найменування (у значенні цього терміна, наведеного в Цивільному кодексі України) аудиторської фірми: %s\cell\row)"_s},
          {bold(only(firm, u"AUD_NAME"_s))});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 2)\cell\ql Ідентифікаційний код юридичної особи у Єдиному державному реєстрі юридичних осіб, фізичних осіб - підприємців та громадських формувань аудиторської фірми: %s\cell\row)"_s},
          {bold(only(firm, u"AUD_EID"_s))});
    // The pattern carries its own \b around both values, so the number is only escaped and not
    // passed through bold(), which would start another paragraph before the comma.
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 3)\cell\ql реєстровий номер та дата внесення реєстрової інформації до розділу "Суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит фінансової звітності підприємств, що становлять суспільний інтерес" )"_s,
           uR"(Реєстру: \par\b %s\b0 ,\b %s\b0\cell\row)"_s},
          {esc(only(firm, u"AUD_NUM"_s)), firm ? plainDate(r.date(u"AUD_DAT"_s)) : QString()});
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Ім'я (у значенні цього терміна, наведеного в Цивільному кодексі України) ключового партнера (ключових партнерів) з аудиту: %s\cell\row)", no.partner)},
          {bold(r.text(u"AUD_PARTNER"_s))});
    b.row(Standard, {RegisterNumber}, {bold(r.text(u"AUD_NUMP"_s))});
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Ім'я (у значенні цього терміна, наведеного в Цивільному кодексі України) аудитора (аудиторів), який (які) буде (будуть) проводити обов'язковий аудит фінансової звітності : %s\cell\row)", no.names)},
          {bold(r.text(u"FIN_NAME"_s))});
    b.row(Standard, {RegisterNumber}, {bold(r.text(u"FIN_NUMP"_s))});
    // The duration is digits and a separator, so it needs no escaping, and it is never empty: an
    // unset one prints as 0.
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Тривалість виконання завдання з обов'язкового аудиту фінансової звітності (кількість років), що передбачається у договорі щодо аудиту фінансової звітності: %s\cell\row)", no.duration)},
          {OutText(years(r, fmt::DecimalSeparator))});
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Звітний період (періоди) за який (які) буде проведено аудит фінансової звітності підприємства, що становить суспільний інтерес: \par з\b  %s\b0  до\b  %s\b0\cell\row)", no.period)},
          {plainDate(r.date(u"S_ZVIT"_s)), plainDate(r.date(u"F_ZVIT"_s))});
}

// Joins the two fields into one value: a number of 12 adds ", №12" after the date, and an empty
// number leaves the date alone. bold() then escapes the whole, number included.
QString decision(const PieRecord& r, const QString& dateField, const QString& numberField)
{
    QString s = plainDate(r.date(dateField));
    if (!r.empty(numberField))
        s += u", №"_s + r.text(numberField);
    return bold(s);
}

void notes(Body& b, const PieRecord& r)
{
    b.row({{10500, "LTRB"}}, {uR"(\pard\intbl\ql\fs24\b Примітки\b0\par %s\cell\row)"_s},
          {ReplaceEnterToPar(r.text(u"PRIM"_s))});
}

// Decisions, restrictions and notes; `first` numbers the first decision row.
void closingRows(Body& b, const PieRecord& n, int first)
{
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Дата та номер рішення органу управління щодо призначення суб'єкта аудиторської діяльності для надання послуг з обов'язкового аудиту фінансової звітності підприємства, що становить суспільний інтерес: %s\cell\row)", first)},
          {decision(n, u"DES_DATE"_s, u"DES_NUM"_s)});
    b.row(Standard,
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Дата та номер рішення органу управління щодо призначення суб'єктів аудиторської діяльності для спільного проведення обов'язкового аудиту фінансової звітності підприємства, що становить суспільний інтерес: %s\cell\row)", first + 1)},
          {decision(n, u"DESS_DATE"_s, u"DESS_NUM"_s)});
    // This row's number cell has no bottom border and the next row's has no top, so the question
    // and its two tick boxes read as one numbered item.
    b.row({{500, "LTR"}, {10500, "LTRB"}},
          {numbered(uR"(\pard\intbl\qc\fs24 %1\cell\ql Інформація щодо відсутності обмежень надання аудиторських послуг суб'єктом аудиторської діяльності, який має право проводити обов'язковий аудит фінансової звітності підприємств, що становлять суспільний інтерес, визначених статтею 27 Закону України "Про аудит фінансової звітності та аудиторську діяльність": \cell\row)", first + 2)});
    const QString deny = n.text(u"AUD_DENY"_s);
    // Only an explicit 0 or 1 ticks a box; an empty AUD_DENY leaves both blank, so a missing
    // answer does not print as "no restrictions".
    b.row({{500, "LRB"}, {5000, "LTRB"}, {5500, "LTRB"}, {10000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\ql\fs24 \cell Обмеження відсутні\cell %s\cell Обмеження наявні\cell  %s\cell\row)"_s},
          {mark(deny == u"0"), mark(deny == u"1")});
    notes(b, n);
}

// `head` becomes part of the pattern and is scanned for %s, so it must be a fixed text; the
// signer's name goes in as a value.
void signature(Body& b, const PieRecord& n, const QString& head)
{
    b.line(uR"(\pard\par\par\par)"_s);
    // Five cells: post, gap, signature, gap, name. The gaps are 50 wide and have no border code
    // before their \cellx, which breaks the signing line into three.
    b.append({RowStart, RowBorders, uR"(\clvertalb\clbrdrb\brdrs \cellx4140\cellx4190)"_s,
              uR"(\clvertalb\clbrdrb\brdrs \cellx5710\cellx5760)"_s, uR"(\clvertalb\clbrdrb\brdrs \cellx10500)"_s});
    b.line(uR"(\pard\intbl\qc\fs24\b )"_s + head + uR"(\b0\cell\cell\cell\cell\qc %s\cell\row)"_s,
           {esc(n.text(u"podp_name"_s))});
    b.append({uR"(\trowd\trgaph108\trrh200)"_s, RowBorders, uR"(\cellx4140\cellx4190\cellx5710\cellx5760\cellx10500)"_s,
              uR"(\pard\intbl\qc\fs20 \cell\cell (підпис)\cell\cell (прізвище, ім'я, по батькові (за наявності))\cell\row)"_s});
}

// Rows of two labelled tick boxes. The label cells have no top line, so consecutive rows run
// together, and LastPairRow adds the bottom line that closes the group.
const QList<Cell> PairRow{{500, "LR"}, {4500, "LR"}, {5000, "LTR"}, {10000, "LR"}, {10500, "LTR"}};
const QList<Cell> LastPairRow{{500, "LRB"}, {4500, "LRB"}, {5000, "LTRB"}, {10000, "LRB"}, {10500, "LTRB"}};

// The list entries joined as the value of their own line; with no rows one entry of empty values.
template <class F>
QString entries(const QList<PieRecord>& list, F entry)
{
    QStringList lines;
    const QList<PieRecord> rows = list.isEmpty() ? QList<PieRecord>{PieRecord()} : list;
    for (const PieRecord& r : rows) {
        // Each entry fills a Body of its own, so its placeholders are resolved here. The caller
        // passes the joined result through a bare %s as a value, and text inside it is not scanned
        // a second time.
        Body b;
        entry(b, r);
        lines << b.lines();
    }
    return lines.join(u"\r\n"_s);
}

void entityBody(Body& b, const PieValues& v)
{
    const PieRecord& n = v.notice;
    b.line(uR"(\pard\b\qc\fs28 ПОВІДОМЛЕННЯ\par до Національної комісії з цінних паперів та фондового ринку підприємством, що становить суспільний інтерес, про суб'єкта аудиторської діяльності, який надаватиме послуги з аудиту фінансової звітності\b0\par\par)"_s);
    dateAndOrder(b, n);
    b.heading(EntityHeading);
    entity(b, n);
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 4\cell\ql Реєстраційний код за Єдиним державним реєстром інститутів спільного інвестування (заповнюється корпоративним інвестиційним фондом, який не уклав договір про управління): %s\cell\row)"_s},
          {bold(n.text(u"SUB_SEID"_s))});
    // Takes a position in EntityTypes, not a field name; the labels beside the ticks are written
    // out separately below and have to keep the same order.
    const auto ticked = [&n](int i) { return mark(n.text(EntityTypes[i]) == u"1"); };
    b.row({{500, "LTRB"}, {4500, "LTRB"}, {5000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\qc\fs24 5\cell\ql Емітент цінних паперів:\cell\qc %s\cell\cell\row)"_s}, {ticked(0)});
    b.row({{500, "LTR"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\qc\fs24 6\cell\ql Учасники ринків капіталу та організованих товарних ринків:\cell\row)"_s});
    // Each text has two ticks and takes two neighbouring entries of EntityTypes, so a new pair
    // here needs two new entries there at the matching place.
    const QStringList pairs{
        uR"(\pard\intbl\qc\fs24\cell\ql Особа, яка провадить клірингову діяльність\cell\qc %s\cell\ql Депозитарна установа\cell\qc %s\cell\row)"_s,
        uR"(\pard\intbl\qc\fs24\cell\ql Компанія з управління активами\cell\qc %s\cell\ql Корпоративний інвестиційний фонд\cell\qc %s\cell\row)"_s,
        uR"(\pard\intbl\qc\fs24\cell\ql ПАТ "Національний депозитарій України"\cell\qc %s\cell\ql Інвестиційна фірма\cell\qc %s\cell\row)"_s,
        uR"(\pard\intbl\qc\fs24\cell\ql Адміністратор недержавного пенсійного фонду\cell\qc %s\cell\ql Управитель ФОН та/або ФФБ\cell\qc %s\cell\row)"_s,
        uR"(\pard\intbl\qc\fs24\cell\ql Оператор організованого товарного ринку (товарна біржа)\cell\qc %s\cell\ql Оператор організованого ринку капіталу\cell\qc %s\cell\row)"_s};
    // Pair i takes types 2i+1 and 2i+2: the first row reads CL_TYPE and DU_TYPE, the fifth TB_TYPE
    // and ORG_TYPE. Index 0 is already on row 5 of the form.
    for (int i = 0; i < pairs.size(); ++i)
        b.row(i + 1 < pairs.size() ? PairRow : LastPairRow, {pairs[i]}, {ticked(2 * i + 1), ticked(2 * i + 2)});
    b.row(Standard,
          {uR"(\pard\intbl\qc\fs24 7\cell\ql Перелік дочірніх підприємств (у разі складання консолідованої звітності): \cell\row)"_s});
    b.line(u"%s"_s, {entries(v.list, [](Body& e, const PieRecord& r) {
               e.row(Standard,
                     {uR"(\pard\intbl\qc\fs24 1)\cell\ql повне найменування (у значенні цього терміна, наведеного в Цивільному кодексі України): %s\cell\row)"_s},
                     {bold(r.text(u"dp_name"_s))});
               e.row(Standard, {uR"(\pard\intbl\qc\fs24 2)\cell\ql Ідентифікаційний код юридичної особи: %s\cell\row)"_s},
                     {bold(r.text(u"dp_id"_s))});
           })});
    b.heading(AuditorHeading);
    auditorBlock(b, n, true, {4, 5, 6, 7, 8, 9});
    b.row({{500, "LTR"}, {4500, "LTRB"}, {5000, "LTRB"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\qc\fs24 10\cell\ql Фінансова звітність\cell\qc %s\cell\cell\row)"_s},
          {mark(n.text(u"OZN_FIN"_s) == u"1")});
    b.row(PairRow,
          {uR"(\pard\intbl\qc\fs24\cell\ql Окрема фінансова звітність\cell\qc %s\cell\ql Консолідована фінансова звітність\cell\qc %s\cell\row)"_s},
          {mark(n.text(u"O_FIN"_s) == u"1"), mark(n.text(u"K_FIN"_s) == u"1")});
    // The statements item above has taken number 10, which the other two bodies do not print, so
    // the closing rows begin one higher here.
    closingRows(b, n, 11);
    signature(b, n, u"Керівник підприємства, що становить суспільний інтерес"_s);
}

// Only the text after the row number: it is the fourth row for a legal person's enterprise and the
// third for an investment fund, so each caller puts its own number in front.
const QString FundCode =
    uR"(Реєстраційний код за Єдиним державним реєстром інститутів спільного інвестування (за наявності): %s\cell\row)"_s;

void legalPersonBody(Body& b, const PieValues& v)
{
    const PieRecord& n = v.notice;
    b.line(uR"(\pard\b\qc\fs28 ПОВІДОМЛЕННЯ\par що подається до Національної комісії з цінних паперів та фондового ринку юридичною особою за підприємство, що становить суспільний інтерес, про суб'єкта аудиторської діяльності, )"_s
           uR"(який надаватиме послуги з обов'язкового аудиту фінансової звітності\b0\par\par)"_s);
    dateAndOrder(b, n);
    b.heading(uR"(\pard\b\qc\fs28 Інформація про юридичну особу, що надає інформацію\b0\par\par)"_s);
    entity(b, n);
    b.row({{500, "LTR"}, {10500, "LTRB"}},
          {uR"(\pard\intbl\qc\fs24 4\cell\ql Учасники ринків капіталу та організованих товарних ринків:\cell\row)"_s});
    b.row(LastPairRow,
          {uR"(\pard\intbl\qc\fs24\cell\ql Компанія з управління активами\cell\qc %s\cell\ql Адміністратор недержавного пенсійного фонду\cell\qc %s\cell\row)"_s},
          {mark(n.text(u"KUA_TYPE"_s) == u"1"), mark(n.text(u"ANPF_TYPE"_s) == u"1")});
    b.heading(EntityHeading);
    b.line(u"%s"_s, {entries(v.list, [](Body& e, const PieRecord& r) {
               e.row(Standard, {Entity1}, {bold(r.text(u"dp_name"_s))});
               e.row(Standard, {Entity2}, {bold(r.text(u"SUB_BRIEF"_s))});
               e.row(Standard, {Entity3}, {bold(r.text(u"dp_id"_s))});
               e.row(Standard, {uR"(\pard\intbl\qc\fs24 4\cell\ql )"_s + FundCode}, {bold(r.text(u"SUB_SEID"_s))});
               // One of the two boxes is ticked in each entry: 1 means the corporate fund and any
               // other value the pension fund.
               const bool fund = r.text(u"OZN_FOND"_s) == u"1";
               e.row(LastPairRow,
                     {uR"(\pard\intbl\qc\fs24\cell\ql Корпоративний інвестиційний фонд\cell\qc %s\cell\ql Недержавний пенсійний фонд\cell\qc %s\cell\row)"_s},
                     {mark(fund), mark(!fund)});
           })});
    b.heading(AuditorHeading);
    auditorBlock(b, n, true, {4, 5, 6, 7, 8, 9});
    closingRows(b, n, 10);
    signature(b, n, u"Керівник"_s);
}

// Prints two auditor blocks: the manager's own from the notice, with decisions and restrictions,
// then the fund's from v.fundAuditor with notes only.
void assetManagerBody(Body& b, const PieValues& v)
{
    const PieRecord& n = v.notice;
    b.line(uR"(\pard\b\qc\fs28 ПОВІДОМЛЕННЯ\par що подається до Національної комісії з цінних паперів та фондового ринку підприємством, що становить суспільний інтерес - компанією з управління активами як емітента інвестиційних сертифікатів пайового )"_s
           uR"(інвестиційного фонду, про суб'єкта аудиторської діяльності, який надаватиме послуги з обов'язкового аудиту фінансової звітності\b0\par\par)"_s);
    dateAndOrder(b, n);
    b.heading(EntityHeading);
    entity(b, n);
    b.heading(uR"(\pard\b\qc\fs28 Інформація про пайовий інвестиційний фонд, інвестиційні сертифікати якого допущені до торгів на регульованому ринку капіталу\b0\par\par)"_s);
    b.line(u"%s"_s, {entries(v.list, [](Body& e, const PieRecord& r) {
               e.row(Standard, {Entity1}, {bold(r.text(u"dp_name"_s))});
               e.row(Standard, {Entity2}, {bold(r.text(u"SUB_BRIEF"_s))});
               e.row(Standard, {uR"(\pard\intbl\qc\fs24 3\cell\ql )"_s + FundCode}, {bold(r.text(u"SUB_SEID"_s))});
           })});
    b.heading(AuditorHeading);
    auditorBlock(b, n, true, {4, 5, 6, 7, 8, 9});
    closingRows(b, n, 10);
    b.heading(uR"(\pard\b\qc\fs28 Інформація щодо суб'єкта аудиторської діяльності, який буде проводити аудит фінансової звітності пайового інвестиційного фонду, інвестиційні сертифікати якого допущені до торгів на регульованому ринку капіталу\b0\par\par)"_s);
    // Passing false for joint drops rows 2 and 3 about joint audits, so the numbering goes on from
    // 2 directly after the status row.
    auditorBlock(b, v.fundAuditor, false, {2, 3, 4, 5, 6, 7});
    notes(b, v.fundAuditor);
    signature(b, n, u"Керівник"_s);
}

} // namespace

// Starts a new paragraph in bold, so a filled value prints below its label. The text goes in
// unescaped and must already be valid RTF; bold() takes care of that for plain field values.
QString OutText(const QString& text)
{
    return text.isEmpty() ? QString() : uR"(\par\b )"_s + text + uR"(\b0)"_s;
}

// Returns finished RTF from TextToRtf, so notes() puts it into the row directly; passing it
// through esc as well would make its control words print.
QString ReplaceEnterToPar(const QString& text)
{
    // A carriage return prints as nothing: only the line feed of a line break makes a paragraph.
    QString s = text;
    s.remove(QChar(13));
    return TextToRtf(s);
}

// Gives the body alone, without the RTF head or closing brace. A list's entries arrive as one
// element with line breaks inside, so an element is not always a single printed line.
QStringList GetReportText(const PieValues& v)
{
    Body b;
    switch (v.kind) {
    case PieKind::Entity:
        entityBody(b, v);
        break;
    case PieKind::LegalPerson:
        legalPersonBody(b, v);
        break;
    case PieKind::AssetManager:
        assetManagerBody(b, v);
        break;
    }
    return b.lines();
}

QString PieReportDocument(const PieValues& v)
{
    QString doc = QString(RtfHead) + uR"(\margl850\margr850\margt850\margb850)"_s;
    // The line break after each piece also ends a control word standing last in it, such as \row,
    // so that it cannot run into the text of the next line.
    for (const QString& line : GetReportText(v))
        doc += line + u"\r\n"_s;
    // Closes the group the RTF head opens; it must come after the last line.
    return doc + u"}"_s;
}

} // namespace vz::notices
