/*
 * Imports an auditor notice from the regulator's XML as a new PIE row and a Report row that points
 * at it. The schema, the first row and the issuer are checked before the reference database is
 * opened. Both rows are written there in a single transaction, so one commit keeps them together.
 * The new row joins values from the root element with those of one or two data rows, whose fields
 * must not overlap. No earlier notice is looked for: importing the same file again adds another
 * under the next id.
 */
#include "notices/uIrregPie.h"

#include "notices/IrregImport.h"

#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

const QString IrregPieSchemaText =
    u"Структура report.xml не відповідає схемі повідомлення про суб'єкта аудиторської діяльності. Завантажити цю інформацію неможливо."_s;
const QString IrregPieNoDataText =
    u"Структура report.xml не містить в собі даних повідомлення про суб'єкта аудиторської діяльності. Завантажити цю інформацію неможливо."_s;
const QString IrregPieOtherIssuerText =
    u"Ви намагаєтесь завантажити повідомлення про суб'єкта аудиторської діяльності іншого емітента цінних паперів. Завантажити цю інформацію неможливо."_s;
const QString IrregPieFailedText = u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності"_s;

} // namespace

bool ImportIrregPieReport(const QString& IssuerCode, const QString& FileName)
{
    std::optional<xml::Document> doc = LoadImportFile(FileName);
    if (!doc)
        return false;
    const xml::Element root = doc->documentElement();
    const QList<xml::Element> children = root.children();
    // One child is enough here, since the second row is optional.
    if (root.attributeValue(u"xmlns:z"_s) != settings::schemaNamespace(u"IrregPIE"_s) || children.isEmpty()) {
        ImportWarning(IrregPieSchemaText);
        return false;
    }
    const xml::Element first = FirstRow(children[0]);
    if (!first) {
        ImportWarning(IrregPieNoDataText);
        return false;
    }
    const QString code = root.attributeValue(u"D_EDRPOU"_s);
    if (code != IssuerCode) {
        ImportWarning(IrregPieOtherIssuerText);
        return false;
    }

    try {
        const QDate std = XmlDate(root.attributeValue(u"STD"_s));
        const QDate regDate = XmlDate(root.attributeValue(u"REGDATE"_s));
        // Both dates are required: STD also dates the register row, and REGDATE is written without
        // a test for null.
        if (std.isNull())
            throw PlatformError(u"у файлі не вказано дату складання повідомлення (STD)"_s);
        if (regDate.isNull())
            throw PlatformError(u"у файлі не вказано дату реєстрації електронного документа (REGDATE)"_s);

        sql::Database db;
        OpenReferenceDb(db);
        sql::Transaction tr(db);
        // The next free id: a highest id of 41 gives 42, and an empty table, whose max is null and
        // reads as 0, gives 1. The id is needed before the insert because the register row carries
        // it too.
        qlonglong id = db.scalar(u"select max(id) as mid from PIE"_s).toLongLong() + 1;
        // Reached only when the highest id is -1; 0 is not given to a notice.
        if (id == 0)
            id = 1;

        InsertLists lists;
        lists.add(u"id"_s, id);
        lists.add(u"D_EDRPOU"_s, code);
        lists.add(u"D_NAME"_s, root.attributeValue(u"D_NAME"_s));
        lists.add(u"STD"_s, std);
        lists.add(u"REGDATE"_s, regDate);
        lists.add(u"REGNUM"_s, root.attributeValue(u"REGNUM"_s));
        // The head of the entity is FIO_PODP in the file.
        const QList<sql::ColumnInfo> columns = db.columns(u"PIE"_s);
        const QList<std::pair<QString, QString>> synonyms{{u"FIO_PODP"_s, u"podp_name"_s}};
        InsertLists mapped = BuildInsertLists(first, columns, synonyms);
        // A second element that is absent or has no row is passed over, and the notice is then
        // made of the first row alone.
        if (children.size() > 1)
            if (const xml::Element second = FirstRow(children[1])) {
                // The same synonyms are used for both rows, so the clash test below compares PIE
                // column names, not the file's attribute names.
                const InsertLists more = BuildInsertLists(second, columns, synonyms);
                // Which of the two rows' values the notice means cannot be told: nothing is written.
                for (const QString& c : more.columns)
                    if (mapped.has(c))
                        throw PlatformError(u"поле %1 задано в обох рядках файлу"_s.arg(c));
                mapped.append(more);
            }
        lists.append(mapped);
        lists.insertInto(db, u"PIE"_s);

        // ext_id holds the PIE id, which ties the register entry to its notice. If this insert
        // throws, the PIE row goes with it, because the commit comes after both.
        db.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, r_update_datetime, ext_id) values (?, ?, ?, ?, ?)"_s,
                {code, int(rtAuditor), std, QDateTime::currentDateTime(), id});
        tr.commit();
    } catch (const PlatformError& e) {
        ImportWarning(IrregPieFailedText, e.message());
        return false;
    }
    return true;
}

} // namespace vz::notices
