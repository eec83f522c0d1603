/*
 * Imports one special-information notice from the regulator's XML into two databases: the notice's
 * rows go to the special-information one, its register row to the reference one. The file is
 * checked first (schema, required rows, issuer, dates), before either database is opened. One
 * transaction then covers both the removal of an older notice and the writing of the new one, so
 * leaving before its commit keeps the older notice. For VLASN and HOLDCH the register code depends
 * on the last row read, so the register is written after the rows.
 */
#include "notices/uIrregEm.h"

#include "notices/IrregImport.h"
#include "notices/NoticeRows.h"

#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

const QString SchemaText =
    u"Структура report.xml не відповідає схемі особливої інформації. Завантажити цю інформацію неможливо."_s;
const QString NoDataText =
    u"Структура report.xml не містить в собі даних особливої інформації. Завантажити цю інформацію неможливо."_s;
const QString OtherIssuerText =
    u"Ви намагаєтесь завантажити особливу інформацію іншого емітента цінних паперів. Завантажити цю інформацію неможливо."_s;
const QString ExistsText =
    u"Ви намагаєтесь завантажити особливу інформацію, яка вже існує на цю дату вчинення дії. Завантаження нової особливої інформації призведе до видалення існуючої. Ви маєте намір продовжувати?"_s;
const QString DeleteFailedText = u"Виникла помилка при видаленні попередньої особливої інформації"_s;
const QString FailedText = u"Виникла помилка при імпорті особливої інформації"_s;
// %1 takes the kind as the file names it and %2 the lower-case table name, which is the value to
// enter in tab_name.
const QString UnknownKindText =
    u"Вид особливої інформації %1 відсутній у довідковій базі даних (таблиця o_osoblyva). Інформацію "
    u"збережено в базі даних особливої інформації, але до переліку особливої інформації її не внесено. "
    u"Щоб вона з'явилася в переліку, внесіть цей вид до таблиці o_osoblyva (поле tab_name \"%2\") і "
    u"завантажте цей файл ще раз, погодившись на видалення існуючої інформації."_s;
const QString UnlistedCodeText =
    u"Вид особливої інформації %1 з кодом %2 відсутній у довідковій базі даних (таблиця o_osoblyva). "
    u"Інформацію збережено і внесено до реєстру звітів, але в переліку особливої інформації вона не "
    u"відображатиметься, доки до таблиці o_osoblyva не буде внесено вид з кодом %2."_s;

QString attributeOr(const xml::Element& row, const QString& name, const QString& fallback)
{
    const QString v = row.attributeValue(name);
    return v.isEmpty() ? fallback : v;
}

// The register code of the kind: VLASN and HOLDCH by what their last row says, the others by the
// reference table of kinds.
QString kindCode(sql::Database& reference, const QString& kind, const QString& remembered)
{
    const QStringList codes = KindCodes(reference, kind);
    // A remembered "95" takes codes[2], "75" takes codes[1], and anything else, such as the
    // default "50", codes[0]. The index is not range-checked, so KindCodes has to give three codes
    // for this kind, and for HOLDCH below.
    if (kind == u"VLASN")
        return codes[remembered == u"95" ? 2 : remembered == u"75" ? 1 : 0];
    if (kind == u"HOLDCH")
        return codes[remembered == u"3" ? 2 : remembered == u"2" ? 1 : 0];
    // value(0) gives an empty string for an empty list, and the import takes an empty code as a
    // kind the reference table lacks.
    return codes.value(0);
}

// A row number of the file (NN, HOLDCH_NN) as an index of the holder rows written.
int holderIndex(const QString& text, qsizetype count, const QString& attribute)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // The file counts rows from 1 and the lists from 0: with five rows "3" gives 2, while "0",
    // "6", "2a" or an empty text throws, which ends the import with nothing committed.
    if (!ok || n < 1 || n > count)
        throw PlatformError(u"атрибут %1 (\"%2\") не є номером рядка від 1 до %3"_s.arg(attribute, text).arg(count));
    return n - 1;
}

} // namespace

const QStringList& IrregEmKindList()
{
    static const QStringList kinds{
        u"ZV_SIP"_s,   u"ZMEN_SK"_s,  u"ZM_PRE"_s,   u"ZLYTTYA"_s,  u"ZAM_UIP"_s,  u"ZAM_RIP"_s,   u"ZAM_OFU"_s,
        u"VIKUP_O"_s,  u"UFON_SUD"_s, u"UFON_PR"_s,  u"TRANS_IA"_s, u"SANACIA"_s,  u"ROZM_CP"_s,   u"PRYZ_DOG"_s,
        u"PRYP_FON"_s, u"POG_IO"_s,   u"PERSON_O"_s, u"LIST_CP"_s,  u"LIKV_VOE"_s, u"LIKV_SUD"_s,  u"KONV_IS"_s,
        u"FILIA"_s,    u"BANKR_O"_s,  u"VLASN_TPR"_s, u"DEAL_BA"_s, u"DEAL_BC"_s,  u"DEAL_WI"_s,   u"DMGSPROC"_s,
        u"DEBTGUAR"_s, u"DIVPAYDC"_s, u"JSCTYP_O"_s, u"VLASN"_s,    u"HOLDAGR"_s,  u"CHARTCH"_s,   u"CHARTBO"_s,
        u"VYKUPOS"_s,  u"FUNDCH"_s,   u"HOLDCH"_s,   u"WEBSITE"_s,  u"BRDFEERP"_s};
    return kinds;
}

QString FindKindElement(const xml::Element& root)
{
    // The first child that matches decides. The prefix is removed as written and only then is the
    // rest put in upper case, so "z:DTSHoldCh" gives HOLDCH. TITUL_O and HOLDCHCTL are not in the
    // list, so the title and the control holders are passed over wherever they stand.
    for (const xml::Element& child : root.children()) {
        QString name = child.qualifiedName();
        name.remove(u"z:DTS"_s);
        name = name.toUpper();
        if (IrregEmKindList().contains(name))
            return name;
    }
    return {};
}

bool ImportIrregEmReport(const QString& IssuerCode, const QString& FileName)
{
    std::optional<xml::Document> doc = LoadImportFile(FileName);
    if (!doc)
        return false;
    const xml::Element root = doc->documentElement();
    // Two children are the least a notice can have: its title and the rows of its kind.
    if (root.attributeValue(u"xmlns:z"_s) != settings::schemaNamespace(u"IrregEm"_s) || root.children().size() < 2) {
        ImportWarning(SchemaText);
        return false;
    }
    // The title, the kind's rows and the control holders by their element names, whatever their order.
    const QString kind = FindKindElement(root);
    const xml::Element title = root.firstChild(u"z:DTSTITUL_O"_s);
    xml::Element kindRows;
    xml::Element holders;
    for (const xml::Element& child : root.children()) {
        QString name = child.qualifiedName();
        name.remove(u"z:DTS"_s);
        // The test for an element already found makes the first one count; a repeated element of
        // the same name is ignored.
        if (!kind.isEmpty() && name.compare(kind, Qt::CaseInsensitive) == 0 && !kindRows)
            kindRows = child;
        if (name.compare(u"HOLDCHCTL"_s, Qt::CaseInsensitive) == 0 && !holders)
            holders = child;
    }
    if (kind.isEmpty() || !FirstRow(title) || !FirstRow(kindRows)) {
        ImportWarning(NoDataText);
        return false;
    }
    // The codes must match exactly, and this is settled before a database is opened, so another
    // issuer's file can't reach the question about deleting a notice.
    if (root.attributeValue(u"D_EDRPOU"_s) != IssuerCode) {
        ImportWarning(OtherIssuerText);
        return false;
    }

    QDate datPod;
    QDate regDate;
    try {
        datPod = XmlDate(root.attributeValue(u"STD"_s));
        regDate = XmlDate(root.attributeValue(u"REGDATE"_s));
        // STD is required because the notice is found, replaced and registered by it. REGDATE may
        // be absent; its column is then left out of the title row.
        if (datPod.isNull())
            throw PlatformError(u"у файлі не вказано дату вчинення дії (STD)"_s);
    } catch (const PlatformError& e) {
        ImportWarning(FailedText, e.message());
        return false;
    }
    const QString regNum = root.attributeValue(u"REGNUM"_s);
    const QString table = kind.toLower();
    // Dates may be stored with or without a time of day: they are compared as dates.
    const QString date = datPod.toString(u"yyyy-MM-dd"_s);

    sql::Database osoblyva;
    sql::Database reference;
    try {
        OpenOsoblyvaDb(osoblyva);
        OpenReferenceDb(reference);
    } catch (const PlatformError& e) {
        ImportWarning(FailedText, e.message());
        return false;
    }
    const QString kindTable = sql::quoteIdentifier(table);
    // Begun before the search for an older notice, so that its deletion and the new rows stand or
    // fall together. Being declared after the database, it is also destroyed before it.
    sql::Transaction inOsoblyva(osoblyva);

    try {
        // The kind comes from the fixed list, but the database at hand may still lack its table;
        // this gives a message that names the table instead of a failed query.
        if (!osoblyva.hasTable(table))
            throw PlatformError(u"у базі даних особливої інформації немає таблиці %1"_s.arg(table));
        // Only this kind's table is searched, so a notice of another kind on the same date neither
        // raises the question nor is deleted as the existing one.
        const bool exists = !osoblyva
                                 .query(u"select * from %1 where e_edrpou = ? and date(dat_pod) = ?"_s.arg(kindTable),
                                        {IssuerCode, date})
                                 .rows.isEmpty();
        if (exists) {
            // Any answer but Yes ends the import with the older notice intact, and no warning
            // follows because the user chose it.
            if (msg::confirm(ExistsText, msg::Buttons::YesCancel) != msg::Answer::Yes)
                return false;
            // Caught here and not by the outer handler, so that a failed deletion is reported
            // under its own text.
            try {
                DeleteNotice(osoblyva, reference, IssuerCode, datPod, table, NamelessTitles::ByLastImport);
            } catch (const PlatformError& e) {
                ImportWarning(DeleteFailedText, e.message());
                return false;
            }
        }
    } catch (const PlatformError& e) {
        ImportWarning(FailedText, e.message());
        return false;
    }

    try {
        InsertLists head;
        // The issuer, the date and the register values are put in first, from the arguments and
        // the root element; the title row's own values follow through append.
        head.add(u"e_edrpou"_s, IssuerCode);
        head.add(u"dat_pod"_s, datPod);
        if (regDate.isValid())
            head.add(u"regdate"_s, regDate);
        head.add(u"regnum"_s, regNum);
        // NameTitlesKinds runs only when TitlesNameTheirKind is false, and tab_name is filled when
        // either is true. The columns of titul_o are read after both calls.
        if (TitlesNameTheirKind(osoblyva) || NameTitlesKinds(osoblyva))
            head.add(u"tab_name"_s, table);
        head.append(BuildInsertLists(FirstRow(title), osoblyva.columns(u"titul_o"_s)));
        head.insertInto(osoblyva, u"titul_o"_s);

        const QList<sql::ColumnInfo> columns = osoblyva.columns(table);
        const QList<xml::Element> rows = kindRows.children();
        // One slot for each HOLDCH row, at its NN less one; -1 marks a slot not yet filled. Three
        // rows with NN 2, 1, 3 fill slots 1, 0, 2.
        QList<qint64> holderIds(rows.size(), -1);
        QString remembered;
        for (const xml::Element& row : rows) {
            const InsertLists mapped = BuildInsertLists(row, columns);
            InsertLists lists;
            lists.add(u"e_edrpou"_s, IssuerCode);
            // Every row goes under the notice's date, a DAT_POD of its own notwithstanding: the rows
            // show with their notice, and the next import of the file finds and replaces them.
            lists.add(u"dat_pod"_s, datPod);
            lists.append(mapped);
            lists.insertInto(osoblyva, table);
            if (kind == u"HOLDCH") {
                const int n = holderIndex(row.attributeValue(u"NN"_s), rows.size(), u"NN"_s);
                // A repeated NN would overwrite the first row's id and leave another slot at -1.
                // With this check and the range check, every slot is filled once the loop ends.
                if (holderIds[n] != -1)
                    throw PlatformError(u"два рядки мають однаковий номер NN %1"_s.arg(n + 1));
                // The id has to be taken before the next insert, which would replace it.
                holderIds[n] = osoblyva.lastInsertId();
                // Each row overwrites the value, so the last row of the file chooses the register
                // code. A missing REASON counts as "1", which leads to the first code.
                remembered = attributeOr(row, u"REASON"_s, u"1"_s);
            } else if (kind == u"VLASN") {
                remembered = attributeOr(row, u"POV_TYP"_s, u"50"_s);
            }
        }
        // A second pass, because a holder may name any HOLDCH row and needs the id that row got
        // when it was written. Control holders in a file of another kind are left out.
        if (kind == u"HOLDCH" && holders) {
            const QList<sql::ColumnInfo> holderColumns = osoblyva.columns(u"holdchctl"_s);
            for (const xml::Element& row : holders.children()) {
                // The bound is the number of HOLDCH rows, not of holders: several holders may
                // point at the same row, and none past the last one.
                const int n = holderIndex(row.attributeValue(u"HOLDCH_NN"_s), rows.size(), u"HOLDCH_NN"_s);
                InsertLists lists;
                lists.add(u"holdch_id"_s, holderIds[n]);
                lists.append(BuildInsertLists(row, holderColumns));
                lists.insertInto(osoblyva, u"holdchctl"_s);
            }
        }

        sql::Transaction inReference(reference);
        const QString code = kindCode(reference, kind, remembered);
        // The notice is kept although false is returned, and the open reference transaction is
        // left without a commit, so the register stays as it was.
        if (code.isEmpty()) {
            // Registered under no code the notice would never be listed, and would share its row
            // with every other kind the reference database does not know.
            inOsoblyva.commit();
            msg::warning(UnknownKindText.arg(kind, table));
            return false;
        }
        // One register row stands for the notice, whichever of its kind's codes an earlier import
        // of it gave: it takes the code of this one.
        const QDateTime now = QDateTime::currentDateTime();
        const QList<qint64> registered = RegisterRows(reference, IssuerCode, datPod, kind);
        if (!registered.isEmpty()) {
            reference.exec(u"update Report set r_o_type = ?, r_update_datetime = ? where r_id = ?"_s,
                           {code, now, registered.first()});
            // Starts at 1 because the row at 0 was just updated; with three registered rows the
            // second and third are deleted and one is left.
            for (qsizetype i = 1; i < registered.size(); ++i)
                reference.exec(u"delete from Report where r_id = ?"_s, {registered[i]});
        } else {
            reference.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, r_o_type, r_update_datetime) "
                           "values (?, ?, ?, ?, ?)"_s,
                           {IssuerCode, int(rtOsoblyva), datPod, code, now});
        }
        // Asked before the commits, so that a failure of this query still leaves both databases
        // unchanged. An unlisted code doesn't stop the import: it adds a warning and the result is
        // still true.
        const bool listed =
            !reference.query(u"select kd from o_osoblyva where kd = ? limit 1"_s, {code}).rows.isEmpty();
        // The notice's rows go in before its register row: a register row never points at nothing.
        inOsoblyva.commit();
        inReference.commit();
        if (!listed)
            msg::warning(UnlistedCodeText.arg(kind, code));
    } catch (const PlatformError& e) {
        ImportWarning(FailedText, e.message());
        return false;
    }
    return true;
}

} // namespace vz::notices
