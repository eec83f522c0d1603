// The imports of auditor notices (IrregPIE) and special information (IrregEm) into the user's
// databases, as the report list calls them.

#include "test_notices_support.h"

#include "notices/IrregImport.h"
#include "notices/uIrregEm.h"
#include "notices/uIrregPie.h"
#include "platform/Error.h"
#include "support/Cost.h"

using namespace Qt::StringLiterals;

namespace vz::noticetest {
namespace {

// Builds an auditor notice for one schema, issuer code and issuer name. The default name holds
// double quotes and an apostrophe; the quotes must be escaped to stay inside the attribute, while
// the apostrophe may stand as it is there. The refused cases below cut and replace literal pieces
// of this text, so an attribute reworded here can turn such a replacement into a no-op and leave
// its case with a good file.
QString pieFile(const QString& schema, const QString& code, const QString& name = u"ПАТ \"Тест's\""_s)
{
    // The issuer code goes in twice, as D_EDRPOU and as SUB_LEID. AUD_YEARS has a decimal comma,
    // and the UNKNOWN attribute must not keep the notice from being imported.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" D_NAME=\"%3\" STD=\"2024-03-05T00:00:00\" "
           "REGDATE=\"2024-03-06\" REGNUM=\"17/2\">\n"
           " <z:SUB_PSI_P><z:row SUB_TITLE=\"Товариство\" SUB_LEID=\"%2\" EM_TYPE=\"1\" FIO_PODP=\"Іванов І.І.\"/></z:SUB_PSI_P>\n"
           " <z:SUB_PSI_AUD><z:row AUD_FORM=\"2\" AUD_NAME=\"Аудит-Сервіс\" AUD_YEARS=\"2,5\" AUD_DAT=\"2020-01-02\" "
           "UNKNOWN=\"x\"/></z:SUB_PSI_AUD>\n"
           "</z:root>\n"_s.arg(settings::schemaNamespace(schema), code, name.toHtmlEscaped());
}

class PieImport : public NoticeTest {};

// The same file goes in twice on purpose: a second auditor notice is added beside the first as id
// 2, without a question, where special information asks and replaces.
TEST_F(PieImport, AddsANoticeAndItsRegisterRowWithTheNextId)
{
    const QString file = writeFile(u"pie.xml"_s, pieFile(u"IrregPIE"_s, Issuer));
    ASSERT_TRUE(notices::ImportIrregPieReport(Issuer, file));
    ASSERT_TRUE(notices::ImportIrregPieReport(Issuer, file)) << messages.join(u"\n").toStdString();
    EXPECT_TRUE(messages.isEmpty());

    // Dates are read through date(), so the comparison holds whether or not a time is stored with
    // them.
    const auto pie = rows(referenceDb(), u"select id, D_EDRPOU, D_NAME, date(STD), date(REGDATE), REGNUM, SUB_TITLE, "
                                         "SUB_LEID, EM_TYPE, podp_name, AUD_FORM, AUD_NAME, AUD_YEARS, date(AUD_DAT), "
                                         "pie_type from PIE order by id"_s);
    ASSERT_EQ(pie.size(), 2);
    // The values stand in the order of the select list. STD loses its time, FIO_PODP arrives in
    // podp_name, "2,5" is read as 2.5, and pie_type, which the file does not give, stays null.
    const QVariantList expected{1, Issuer, u"ПАТ \"Тест's\""_s, u"2024-03-05"_s, u"2024-03-06"_s, u"17/2"_s,
                                u"Товариство"_s, Issuer, u"1"_s, u"Іванов І.І."_s, 2, u"Аудит-Сервіс"_s, 2.5,
                                u"2020-01-02"_s, QVariant()};
    // Comparing as text makes the storage type irrelevant: a stored 1 equals "1". A null also
    // reads as empty text, so this loop does not tell null from an empty string.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pie[0][i].toString(), expected[i].toString()) << i;
    EXPECT_EQ(pie[1][0].toInt(), 2);

    // ext_id ties a register row to its PIE row, so the two imports must give 1 and 2. The last
    // column turns the update time, which changes from run to run, into a 1 when it is set.
    const auto reg = rows(referenceDb(), u"select r_edrpou, r_type, date(r_dat_pod), ext_id, r_update_datetime is not null "
                                         "from Report order by ext_id"_s);
    ASSERT_EQ(reg.size(), 2);
    // Type 3 marks an auditor notice in the register; special information is registered as type 0.
    EXPECT_EQ(reg[0], (QVariantList{Issuer, 3, u"2024-03-05"_s, 1, 1}));
    EXPECT_EQ(reg[1][3].toInt(), 2);
}

// Each refused file shows its own warning and leaves both databases as they were, byte for byte.
TEST_F(PieImport, RefusedFilesLeaveTheDatabasesAsTheyWere)
{
    // The warning is compared as a prefix, because some messages go on with the file's name or the
    // details of the error.
    struct Case {
        const char* what;
        QString text;
        QString warning;
    };
    const QString schema = u"Структура report.xml не відповідає схемі повідомлення про суб'єкта аудиторської діяльності. Завантажити цю інформацію неможливо."_s;
    // Most cases spoil one thing in a good file. The document type case drops the first line of
    // the good text, since the XML declaration has to come before the DOCTYPE, and the cut at 200
    // characters loses the closing root tag. AUD_NAME is added to the first row while the second
    // has it too, and both rows feed one PIE record. AUD_FORM and aud_form are two attributes to
    // XML, which minds case, but one column to SQL, which does not.
    const QList<Case> cases{
        {"the window's own schema", pieFile(u"IrregPIE_P"_s, Issuer), schema},
        {"special information", pieFile(u"IrregEm"_s, Issuer), schema},
        {"another issuer", pieFile(u"IrregPIE"_s, u"87654321"_s),
         u"Ви намагаєтесь завантажити повідомлення про суб'єкта аудиторської діяльності іншого емітента цінних паперів. Завантажити цю інформацію неможливо."_s},
        {"a document type", u"<?xml version=\"1.0\"?>\n<!DOCTYPE z:root [<!ENTITY e \"x\">]>\n"_s +
                                pieFile(u"IrregPIE"_s, Issuer).section(u'\n', 1),
         u"Файл \""_s},
        {"not well-formed", pieFile(u"IrregPIE"_s, Issuer).left(200), u"Файл \""_s},
        {"no rows", u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\"><z:SUB_PSI_P/></z:root>"_s.arg(ns(u"IrregPIE"_s), Issuer),
         u"Структура report.xml не містить в собі даних повідомлення про суб'єкта аудиторської діяльності. Завантажити цю інформацію неможливо."_s},
        {"no date", pieFile(u"IrregPIE"_s, Issuer).replace(u"STD=\"2024-03-05T00:00:00\""_s, u"STD=\"\""_s),
         u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності\n"_s},
        {"a number that is none", pieFile(u"IrregPIE"_s, Issuer).replace(u"\"2,5\""_s, u"\"два\""_s),
         u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності\n"_s},
        // Which of two values is meant cannot be told.
        {"a column named by both rows",
         pieFile(u"IrregPIE"_s, Issuer).replace(u"EM_TYPE=\"1\""_s, u"EM_TYPE=\"1\" AUD_NAME=\"Інший\""_s),
         u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності\n"_s},
        {"a column named twice in a row",
         pieFile(u"IrregPIE"_s, Issuer).replace(u"AUD_FORM=\"2\""_s, u"AUD_FORM=\"2\" aud_form=\"3\""_s),
         u"Виникла помилка при імпорті повідомлення про суб'єкта аудиторської діяльності\n"_s},
    };
    // Both snapshots are taken once, before the loop, so a change left by one case also fails the
    // cases after it.
    const QByteArray reference = bytes(referenceDb());
    const QByteArray osoblyva = bytes(osoblyvaDb());
    for (const Case& c : cases) {
        messages.clear();
        const QString file = writeFile(u"refused.xml"_s, c.text);
        EXPECT_FALSE(notices::ImportIrregPieReport(Issuer, file)) << c.what;
        // The assertion stops the test before messages[0] is read from an empty list.
        ASSERT_EQ(messages.size(), 1) << c.what;
        EXPECT_TRUE(messages[0].startsWith(c.warning)) << c.what << ": " << messages[0].toStdString();
        EXPECT_EQ(bytes(referenceDb()), reference) << c.what;
        EXPECT_EQ(bytes(osoblyvaDb()), osoblyva) << c.what;
    }
    // A file that is not there is refused by the return value alone, with no message, unlike the
    // cases above.
    messages.clear();
    EXPECT_FALSE(notices::ImportIrregPieReport(Issuer, user.path(u"missing.xml"_s)));
    EXPECT_TRUE(messages.isEmpty());
}

// A HOLDCH notice: its title, holder rows numbered by NN and control rows by HOLDCH_NN, in any order.
QString holdchFile(const QString& code, const QString& lastReason, bool holdersFirst = false,
                   const QString& badNumber = {})
{
    const QString title = u" <z:DTSTITUL_O><z:row ADR_WWW=\"www.x.ua\"/></z:DTSTITUL_O>\n"_s;
    // The holders stand in the order 2, 1, 3, so a control row matched by position instead of by
    // NN would land on the wrong holder. Shares are written once with a comma and once with a
    // point, and both must be read. The caller's reason goes to the last row; with "2" the notice
    // is registered under code 43.
    const QString rows = u" <z:DTSHOLDCH>\n"
                         "  <z:row NN=\"2\" REASON=\"1\" CTL_NAME=\"Другий\" VSH_PCT=\"10,5\"/>\n"
                         "  <z:row NN=\"1\" CTL_NAME=\"Перший\" VSH_PCT=\"20.25\" CHDATE=\"2024-02-01\"/>\n"
                         "  <z:row NN=\"3\" REASON=\"%1\" CTL_NAME=\"Третій\"/>\n"
                         " </z:DTSHOLDCH>\n"_s.arg(lastReason);
    // The middle control row takes the bad number, so a good one precedes it and the import has
    // work to undo when it fails. Without a bad number it points at holder 3, while the other two
    // share holder 1.
    const QString holders = u" <z:DTSHOLDCHCTL>\n"
                            "  <z:row HOLDCH_NN=\"1\" CTL_NAME=\"Контролер 1\"/>\n"
                            "  <z:row HOLDCH_NN=\"%1\" CTL_NAME=\"Контролер 3\"/>\n"
                            "  <z:row HOLDCH_NN=\"1\" CTL_NAME=\"Контролер 1б\"/>\n"
                            " </z:DTSHOLDCHCTL>\n"_s.arg(badNumber.isEmpty() ? u"3"_s : badNumber);
    // With holdersFirst the control rows come before the holders they refer to, so the importer
    // cannot count on having met a holder already when it reads its control row.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\" "
           "REGNUM=\"5\">\n"_s.arg(settings::schemaNamespace(u"IrregEm"_s), code) +
           (holdersFirst ? holders + rows + title : title + rows + holders) + u"</z:root>\n"_s;
}

class EmImport : public NoticeTest {
protected:
    // The codes VLASN and HOLDCH are registered under, listed by the kinds table.
    void SetUp() override
    {
        NoticeTest::SetUp();
        on(referenceDb(), [](sql::Database& db) {
            // Three codes share one table name, so the table does not settle the code by itself; a
            // value in the notice picks it. In the tests below POV_TYP 75 gives 35 and 95 gives
            // 36, and REASON 2 gives 43.
            for (const QString& kd : {u"34"_s, u"35"_s, u"36"_s})
                db.exec(u"insert into o_osoblyva (kd, nu, tab_name) values (?, ?, 'vlasn')"_s, {kd, u"Власник "_s + kd});
            for (const QString& kd : {u"42"_s, u"43"_s, u"44"_s})
                db.exec(u"insert into o_osoblyva (kd, nu, tab_name) values (?, ?, 'holdch')"_s, {kd, u"Зміна "_s + kd});
        });
    }
    // Lists each control row with the holder it hangs on, found through holdch_id and not through
    // the number in the file. The inner join drops a control row whose holder is missing, so a
    // broken link shows as a missing row. Ordering by c.id gives the order of insertion.
    QList<QVariantList> holderRows()
    {
        return rows(osoblyvaDb(), u"select h.nn, h.ctl_name, c.ctl_name from holdchctl c join holdch h on c.holdch_id = h.id "
                                  "order by c.id"_s);
    }
    // The tests address the columns by position: 0 is the row's id, 1 the type, 2 the kind's code,
    // 3 the date and 4 the update time. A column added in the middle would shift them. The
    // trailing underscore is there because register is a C++ keyword.
    QList<QVariantList> register_()
    {
        return rows(referenceDb(), u"select r_id, r_type, r_o_type, date(r_dat_pod), r_update_datetime from Report"_s);
    }
};

TEST_F(EmImport, WritesTheTitleTheNumberedHoldersAndTheirControlRows)
{
    for (const bool holdersFirst : {false, true}) {
        // The first round's rows and register entry go before the second import. Otherwise it
        // would find a notice of the same date and ask about replacing it, and this test has no
        // answer ready.
        on(osoblyvaDb(), [](sql::Database& db) { db.execScript(u"delete from titul_o; delete from holdch; delete from holdchctl;"_s); });
        on(referenceDb(), [](sql::Database& db) { db.exec(u"delete from Report"_s); });
        ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s, holdersFirst))))
            << messages.join(u"\n").toStdString();
        // The title takes its date from STD and its address from its own row; regdate is null
        // because the file has no REGDATE.
        EXPECT_EQ(rows(osoblyvaDb(), u"select e_edrpou, date(dat_pod), regdate, regnum, adr_www from titul_o"_s),
                  (QList<QVariantList>{{Issuer, u"2024-04-10"_s, QVariant(), u"5"_s, u"www.x.ua"_s}}));
        // Sorted by nn, the rows come out as 1, 2, 3 although the file lists 2, 1, 3. Attributes a
        // row leaves out, such as the first holder's REASON, must be stored as null and not as
        // zero or empty text.
        EXPECT_EQ(rows(osoblyvaDb(), u"select nn, ctl_name, vsh_pct, reason, date(chdate), e_edrpou, date(dat_pod) "
                                     "from holdch order by nn"_s),
                  (QList<QVariantList>{{1, u"Перший"_s, 20.25, QVariant(), u"2024-02-01"_s, Issuer, u"2024-04-10"_s},
                                       {2, u"Другий"_s, 10.5, u"1"_s, QVariant(), Issuer, u"2024-04-10"_s},
                                       {3, u"Третій"_s, QVariant(), u"2"_s, QVariant(), Issuer, u"2024-04-10"_s}}));
        // The control rows keep the order of the file, and holder 1 comes up twice because two of
        // them name it. The result has to be the same for both orders of the sections.
        EXPECT_EQ(holderRows(), (QList<QVariantList>{{1, u"Перший"_s, u"Контролер 1"_s},
                                                    {3, u"Третій"_s, u"Контролер 3"_s},
                                                    {1, u"Перший"_s, u"Контролер 1б"_s}}));
        const auto reg = register_();
        ASSERT_EQ(reg.size(), 1);
        EXPECT_EQ(reg[0][1].toInt(), 0);
        // The last row's REASON is 2, which maps to code 43 of the three registered for holdch.
        EXPECT_EQ(reg[0][2].toString(), u"43"_s);
        EXPECT_EQ(reg[0][3].toString(), u"2024-04-10"_s);
    }
}

TEST_F(EmImport, ASecondImportAsksAndReplacesTheNoticeKeepingItsRegisterRow)
{
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    // The time is set far back so that a refreshed one is sure to differ; two imports within the
    // same second could otherwise carry equal times.
    on(referenceDb(), [](sql::Database& db) { db.exec(u"update Report set r_update_datetime = '2000-01-01 00:00:00'"_s); });
    const auto before = register_();

    // The first attempt is cancelled at the question. It must return false and leave the
    // database's bytes alone, so nothing may be deleted before the answer is known.
    answers = {msg::Answer::Cancel};
    const QByteArray osoblyva = bytes(osoblyvaDb());
    EXPECT_FALSE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"вже існує на цю дату вчинення дії"_s));
    EXPECT_EQ(bytes(osoblyvaDb()), osoblyva);

    messages.clear();
    // The same file is now accepted for replacement, and the question must be the one message
    // shown.
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    EXPECT_EQ(messages.size(), 1);
    const auto after = register_();
    ASSERT_EQ(after.size(), 1);
    // The register row is updated in place: its id stays, so whatever refers to it still finds it,
    // and its time moves on.
    EXPECT_EQ(after[0][0], before[0][0]);
    EXPECT_NE(after[0][4], before[0][4]);
    // One title, three holders and three control rows, the counts of a single import: the old rows
    // were removed and not added to.
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from titul_o"_s)[0][0].toInt(), 1);
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from holdch"_s)[0][0].toInt(), 3);
    EXPECT_EQ(holderRows().size(), 3);
}

// A control row that points at no holder row fails the import after the old notice's rows were
// deleted and some new ones written: all of it is rolled back.
TEST_F(EmImport, AnImportThatFailsHalfWayLeavesTheEarlierNoticeWhole)
{
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    // The snapshots are taken after the first import, so they hold the earlier notice that must
    // survive.
    const QByteArray osoblyva = bytes(osoblyvaDb());
    const QByteArray reference = bytes(referenceDb());
    // 7 is a number no holder has, 0 lies below the first one, and x is not a number at all.
    for (const QString& bad : {u"7"_s, u"0"_s, u"x"_s}) {
        messages.clear();
        answers = {msg::Answer::Yes};
        // The last holder's reason is 3 here and 2 in the stored notice, so a new row left behind
        // would differ from the old one.
        EXPECT_FALSE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"3"_s, false, bad))));
        // Two messages are due: the question whether to replace, answered with Yes, and then the
        // error. The second shows that the import got past the question before it failed.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith(u"Виникла помилка при імпорті особливої інформації\n"_s)) << messages[1].toStdString();
        EXPECT_EQ(bytes(osoblyvaDb()), osoblyva);
        EXPECT_EQ(bytes(referenceDb()), reference);
    }
}

TEST_F(EmImport, RefusedFilesShowTheirWarnings)
{
    const QString holdch = holdchFile(Issuer, u"1"_s);
    struct Case {
        const char* what;
        QString text;
        QString warning;
    };
    // The changed files are made from copies, since replace alters the string it is called on. In
    // the "no kind" case the text "DTSHOLDCH>" matches the opening and closing tags of the
    // holders' section but not DTSHOLDCHCTL, so the control rows stay and the file still has
    // enough children to pass the schema check.
    const QList<Case> cases{
        {"auditor notice schema", QString(holdch).replace(ns(u"IrregEm"_s), ns(u"IrregPIE"_s)),
         u"Структура report.xml не відповідає схемі особливої інформації. Завантажити цю інформацію неможливо."_s},
        {"one child", u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\"><z:DTSTITUL_O><z:row/></z:DTSTITUL_O></z:root>"_s.arg(
                          ns(u"IrregEm"_s), Issuer),
         u"Структура report.xml не відповідає схемі особливої інформації. Завантажити цю інформацію неможливо."_s},
        {"no kind", QString(holdch).replace(u"DTSHOLDCH>"_s, u"DTSNOTHING>"_s),
         u"Структура report.xml не містить в собі даних особливої інформації. Завантажити цю інформацію неможливо."_s},
        {"another issuer", holdchFile(u"87654321"_s, u"1"_s),
         u"Ви намагаєтесь завантажити особливу інформацію іншого емітента цінних паперів. Завантажити цю інформацію неможливо."_s},
    };
    const QByteArray osoblyva = bytes(osoblyvaDb());
    for (const Case& c : cases) {
        messages.clear();
        EXPECT_FALSE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, c.text))) << c.what;
        ASSERT_EQ(messages.size(), 1) << c.what;
        // These warnings are compared whole, unlike the auditor notice's, which are compared by
        // their beginning.
        EXPECT_EQ(messages[0], c.warning) << c.what;
        EXPECT_EQ(bytes(osoblyvaDb()), osoblyva) << c.what;
    }
}

// A row's own DAT_POD does not take it away from its notice: every row goes under the notice's
// date, and importing the same file again replaces the rows rather than adding them a second time.
TEST_F(EmImport, VlasnTakesItsCodeFromTheLastRowAndEveryRowGoesUnderTheNoticesDate)
{
    // The two rows ask for different codes, 95 for 36 and 75 for 35. The second one also carries a
    // date of its own, 2024-01-02, which differs from the notice's STD.
    const QString file = u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\" REGDATE=\"2024-04-11T00:00:00\">"
                         "<z:DTSTITUL_O><z:row/></z:DTSTITUL_O>"
                         "<z:DTSVLASN><z:row POV_TYP=\"95\"/><z:row POV_TYP=\"75\" DAT_POD=\"2024-01-02\"/></z:DTSVLASN>"
                         "</z:root>"_s.arg(ns(u"IrregEm"_s), Issuer);
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, file))) << messages.join(u"\n").toStdString();
    // 35 belongs to POV_TYP 75, the last row; had the first row decided, it would be 36.
    EXPECT_EQ(rows(referenceDb(), u"select r_o_type from Report"_s)[0][0].toString(), u"35"_s);
    EXPECT_EQ(rows(osoblyvaDb(), u"select date(regdate) from titul_o"_s)[0][0].toString(), u"2024-04-11"_s);
    const QList<QVariantList> underTheNotice{{u"2024-04-10"_s, 95}, {u"2024-04-10"_s, 75}};
    // Ordering by rowid keeps the rows in the order they were written, so 95 comes before 75. Both
    // have the notice's date, and the row's own 2024-01-02 is gone.
    EXPECT_EQ(rows(osoblyvaDb(), u"select date(dat_pod), pov_typ from vlasn order by rowid"_s), underTheNotice);

    messages.clear();
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, file))) << messages.join(u"\n").toStdString();
    // The question must come up, which shows that the second import recognised the notice it had
    // stored before.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages[0].contains(u"вже існує на цю дату вчинення дії"_s)) << messages[0].toStdString();
    // Had the second row been kept under 2024-01-02, a deletion by the notice's date would have
    // missed it and the table would now hold three rows.
    EXPECT_EQ(rows(osoblyvaDb(), u"select date(dat_pod), pov_typ from vlasn order by rowid"_s), underTheNotice);
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from titul_o"_s)[0][0].toInt(), 1);
    EXPECT_EQ(rows(referenceDb(), u"select count(*) from Report"_s)[0][0].toInt(), 1);
}

// A notice of millions of empty rows is refused by the reader's bound on elements before anything
// goes in; a notice of as many rows as the reader takes imports within the same bounds.
TEST_F(EmImport, ANoticeOfMillionsOfRowsIsRefusedAndOneWithinTheBoundImportsInTime)
{
    const auto notice = [this](int rows) {
        QByteArray text = u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\"><z:DTSTITUL_O><z:row/></z:DTSTITUL_O>"
                          "\n<z:DTSVLASN>"_s.arg(ns(u"IrregEm"_s), Issuer)
                              .toUtf8();
        // A row is 8 bytes, so 2500000 of them take 20000000; the 40 more cover the 22 bytes of
        // closing tags. Reserving once avoids copying the text again and again as it grows.
        text.reserve(text.size() + rows * 8 + 40);
        for (int i = 0; i < rows; ++i)
            text += "<z:row/>";
        text += "</z:DTSVLASN></z:root>";
        // The file object is closed when the lambda returns, so the whole text is written out
        // before an import opens the path.
        QFile f(user.path(u"huge.xml"_s));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return user.path(u"huge.xml"_s);
    };
    const QByteArray osoblyva = bytes(osoblyvaDb());
    // The file is made outside the measured call, so the time spent writing it is not charged to
    // the import.
    const QString millions = notice(2500000);
    const support::WorkCost refused = support::costOf([&] { EXPECT_FALSE(notices::ImportIrregEmReport(Issuer, millions)); });
    EXPECT_LT(refused.cpuMs, support::BoundCpuMs);
    EXPECT_LT(refused.peakGrowthKb, support::BoundPeakGrowthKb);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"У файлі понад 100000 елементів (рядок 2)"_s)) << messages[0].toStdString();
    EXPECT_EQ(bytes(osoblyvaDb()), osoblyva);

    messages.clear();
    // 99000 rows and the four elements around them, the root, the title section, its row and the
    // VLASN section, make 99004, just under the limit of 100000.
    const QString bounded = notice(99000);
    const support::WorkCost taken = support::costOf(
        [&] { EXPECT_TRUE(notices::ImportIrregEmReport(Issuer, bounded)) << messages.join(u"\n").toStdString(); });
    EXPECT_LT(taken.cpuMs, support::BoundCpuMs);
    EXPECT_LT(taken.peakGrowthKb, support::BoundPeakGrowthKb);
    // The count shows that the rows were really stored, so the cost measured above is that of a
    // full import.
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from vlasn"_s)[0][0].toInt(), 99000);
}

// A VLASN notice of the date of the HOLDCH one.
QString vlasnFile(const QString& code)
{
    return u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\" REGNUM=\"9\">"
           "<z:DTSTITUL_O><z:row ADR_WWW=\"www.vlasn.ua\"/></z:DTSTITUL_O>"
           "<z:DTSVLASN><z:row POV_TYP=\"95\"/></z:DTSVLASN></z:root>"_s.arg(settings::schemaNamespace(u"IrregEm"_s), code);
}

TEST_F(EmImport, ReplacingANoticeLeavesTheTitleOfAnotherKindsNoticeOfTheSameDate)
{
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, vlasnFile(Issuer))));
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    // Two kinds of the same issuer and date keep a title each; the replacement below depends on
    // that starting state.
    ASSERT_EQ(rows(osoblyvaDb(), u"select count(*) from titul_o"_s)[0][0].toInt(), 2);
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))))
        << messages.join(u"\n").toStdString();
    // Deleting titles by issuer and date alone would take the VLASN title as well and leave one
    // here.
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from titul_o where date(dat_pod) = '2024-04-10'"_s)[0][0].toInt(), 2);
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from vlasn"_s)[0][0].toInt(), 1);
    EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from holdch"_s)[0][0].toInt(), 3);
    // Both register rows remain, 36 for VLASN and 43 for HOLDCH, and replacing the second has not
    // added a third.
    EXPECT_EQ(rows(referenceDb(), u"select r_o_type from Report order by r_o_type"_s),
              (QList<QVariantList>{{u"36"_s}, {u"43"_s}}));
}

// Whichever kind's notice of the date came first, its replacement takes its own title alone.
TEST_F(EmImport, ReplacingANoticeTakesItsOwnTitleWhicheverKindCameFirst)
{
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, vlasnFile(Issuer))));
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))))
        << messages.join(u"\n").toStdString();
    // The addresses tell which kind each title belongs to. Exactly two rows also mean that the
    // replaced title did not stay beside its new copy.
    EXPECT_EQ(rows(osoblyvaDb(), u"select adr_www from titul_o order by adr_www"_s),
              (QList<QVariantList>{{u"www.vlasn.ua"_s}, {u"www.x.ua"_s}}));
    // Now the other kind is replaced, so the rule is tried on the older title and on the newer one
    // against the same stored state.
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, vlasnFile(Issuer))))
        << messages.join(u"\n").toStdString();
    EXPECT_EQ(rows(osoblyvaDb(), u"select adr_www from titul_o order by adr_www"_s),
              (QList<QVariantList>{{u"www.vlasn.ua"_s}, {u"www.x.ua"_s}}));
}

// A database of titles that name no kind keeps, of the date's titles, one for each other kind.
TEST_F(EmImport, ATitleTableOfNoKindsKeepsOneTitleForEachOtherKindOfTheDate)
{
    // The table is made again without tab_name, so a title no longer says which kind it belongs to
    // and the importer has to work it out by other means.
    on(osoblyvaDb(), [](sql::Database& db) {
        db.exec(u"drop table titul_o"_s);
        db.exec(u"create table titul_o (e_edrpou VARCHAR(10), dat_pod DATETIME, regdate DATETIME, regnum VARCHAR(50), "
                "adr_www VARCHAR(254))"_s);
    });
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"v.xml"_s, vlasnFile(Issuer))));
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))));
    answers = {msg::Answer::Yes};
    ASSERT_TRUE(notices::ImportIrregEmReport(Issuer, writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))))
        << messages.join(u"\n").toStdString();
    // The re-import replaced one title and spared the other, although nothing in the rows
    // themselves tells them apart by kind.
    EXPECT_EQ(rows(osoblyvaDb(), u"select adr_www from titul_o order by adr_www"_s),
              (QList<QVariantList>{{u"www.vlasn.ua"_s}, {u"www.x.ua"_s}}));
}

// Titles written before titles named their kind were written one per import, after those there:
// of them, the re-imported kind's is the one its last import wrote, by the order of the register's
// times; a kind whose title an older import took away has none, and every other kind keeps its own.
TEST_F(EmImport, ANamelessTitleGoesWithTheKindWhoseLastImportWroteIt)
{
    struct Case {
        const char* what;
        bool column;             // titul_o has tab_name
        QStringList titles;      // the nameless titles of the date, oldest first, by adr_www
        QString vlasnAt, holdchAt; // the register's times of the two notices
        bool vlasnAgain;         // VLASN is imported again, else HOLDCH
        QStringList kept;        // the titles of the date afterwards, by adr_www
    };
    // The times matter by their order alone: the older title is matched with the kind registered
    // earlier, the newer one with the kind registered later.
    const QString early = u"2024-04-10 09:00:00"_s, late = u"2024-04-11 09:00:00"_s;
    // v and h are the addresses the imported files write, vOld and hOld those of the titles put in
    // beforehand, so the result shows whether a title was kept or written anew.
    const QString v = u"www.vlasn.ua"_s, h = u"www.x.ua"_s, vOld = u"old.vlasn.ua"_s, hOld = u"old.x.ua"_s;
    // In the first case vOld is the older title and VLASN has the earlier time, so importing VLASN
    // again removes vOld, keeps hOld and adds v. The third and fourth cases turn both orders
    // round, so that a fixed preference for one kind would fail. In the last two a single title
    // serves two notices and belongs to the later one, HOLDCH: VLASN then has nothing to remove
    // and just adds v, while HOLDCH swaps hOld for h.
    const Case cases[] = {
        {"no kind column, the first kind again", false, {vOld, hOld}, early, late, true, {hOld, v}},
        {"no kind column, the last kind again", false, {vOld, hOld}, early, late, false, {vOld, h}},
        {"nameless rows, the first kind again", true, {hOld, vOld}, late, early, true, {hOld, v}},
        {"nameless rows, the last kind again", true, {hOld, vOld}, late, early, false, {vOld, h}},
        // An import that took every title of the date left the last kind's alone.
        {"a kind without a title left", true, {hOld}, early, late, true, {hOld, v}},
        {"the kind of the one title left", true, {hOld}, early, late, false, {h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on(osoblyvaDb(), [&](sql::Database& db) {
            db.execScript(u"delete from vlasn; delete from holdch; delete from holdchctl; drop table titul_o;"_s);
            // The table is created for each case because its columns vary: tab_name is there or
            // not, and where it is, the titles inserted below leave it null.
            db.exec(u"create table titul_o (e_edrpou VARCHAR(10), dat_pod DATETIME, regdate DATETIME, regnum VARCHAR(50), "
                    "adr_www VARCHAR(254)%1)"_s.arg(c.column ? u", tab_name VARCHAR(20)"_s : QString()));
            // The titles go in oldest first, since the order of insertion stands for their age.
            for (const QString& title : c.titles)
                db.exec(u"insert into titul_o (e_edrpou, dat_pod, adr_www) values (?, '2024-04-10 00:00:00', ?)"_s,
                        {Issuer, title});
            // Each kind gets a data row of the date, so both notices exist and the re-import is a
            // replacement with another kind's notice beside it.
            db.exec(u"insert into vlasn (e_edrpou, dat_pod) values (?, '2024-04-10 00:00:00')"_s, {Issuer});
            db.exec(u"insert into holdch (e_edrpou, dat_pod, nn) values (?, '2024-04-10 00:00:00', 1)"_s, {Issuer});
        });
        on(referenceDb(), [&](sql::Database& db) {
            db.exec(u"delete from Report"_s);
            // 36 and 43 are the codes the imported files resolve to, so these rows are the
            // register entries of the same two notices, carrying the times the case sets.
            db.exec(u"insert into Report (r_edrpou, r_type, r_dat_pod, r_o_type, r_update_datetime) "
                    "values (?, 0, '2024-04-10', '36', ?), (?, 0, '2024-04-10', '43', ?)"_s,
                    {Issuer, c.vlasnAt, Issuer, c.holdchAt});
        });
        messages.clear();
        answers = {msg::Answer::Yes};
        ASSERT_TRUE(notices::ImportIrregEmReport(
            Issuer, c.vlasnAgain ? writeFile(u"v.xml"_s, vlasnFile(Issuer)) : writeFile(u"em.xml"_s, holdchFile(Issuer, u"2"_s))))
            << messages.join(u"\n").toStdString();
        QStringList kept;
        for (const QVariantList& r : rows(osoblyvaDb(), u"select adr_www from titul_o where date(dat_pod) = '2024-04-10' "
                                                        "order by adr_www"_s))
            kept << r[0].toString();
        // Sorted like the query's result, so a case may list its titles in any order.
        QStringList expected = c.kept;
        expected.sort();
        EXPECT_EQ(kept, expected);
    }
}

// Kinds the reference's kinds table does not know get no register rows, so the register cannot
// tell the order of their imports: in a title table that names no kind, an import of B, one of A
// and B's again leave A's title and B's new one, whichever kind comes first in the list.
TEST_F(EmImport, ATitleOfAKindWithoutRegisterRowsGoesWithItsOwnNextImport)
{
    // With the kinds table empty no code can be found for any kind, and without a code no register
    // row is written.
    on(referenceDb(), [](sql::Database& db) { db.exec(u"delete from o_osoblyva"_s); });
    on(osoblyvaDb(), [](sql::Database& db) {
        db.exec(u"drop table titul_o"_s);
        db.exec(u"create table titul_o (e_edrpou VARCHAR(10), dat_pod DATETIME, regdate DATETIME, regnum VARCHAR(50), "
                "adr_www VARCHAR(254))"_s);
    });
    // Imports one notice of the given kind with a title of the given address. The return value is
    // not looked at, because an import of an unknown kind reports false even though its rows are
    // stored. The Yes is for the repeated imports, whose question comes first, which is why the
    // last message is the one checked. A failed ASSERT leaves the lambda but not the test.
    const auto import = [this](const QString& kind, const QString& www) {
        messages.clear();
        answers = {msg::Answer::Yes};
        const QString file =
            u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\">"
            "<z:DTSTITUL_O><z:row ADR_WWW=\"%4\"/></z:DTSTITUL_O><z:DTS%3><z:row/></z:DTS%3></z:root>"_s.arg(
                ns(u"IrregEm"_s), Issuer, kind, www);
        notices::ImportIrregEmReport(Issuer, writeFile(u"k.xml"_s, file));
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().startsWith(u"Вид особливої інформації "_s + kind)) << messages.last().toStdString();
    };
    const auto titles = [this] {
        QStringList kept;
        for (const QVariantList& r : rows(osoblyvaDb(), u"select adr_www from titul_o order by adr_www"_s))
            kept << r[0].toString();
        return kept;
    };
    // FILIA is imported first but comes later in the list, so the order of the list and that of
    // the imports disagree. If the list changed, the steps below would no longer test that.
    ASSERT_LT(notices::IrregEmKindList().indexOf(u"ZV_SIP"_s), notices::IrregEmKindList().indexOf(u"FILIA"_s));
    import(u"FILIA"_s, u"b1"_s);
    import(u"ZV_SIP"_s, u"a1"_s);
    import(u"FILIA"_s, u"b2"_s);
    // Before the third import the titles were b1 and then a1. FILIA's own is b1, the older one, so
    // a1 must stay and b2 is added.
    EXPECT_EQ(titles(), (QStringList{u"a1"_s, u"b2"_s}));
    import(u"ZV_SIP"_s, u"a2"_s);
    // Now a1 is the older title and belongs to ZV_SIP, so it gives way to a2 and b2 stays.
    EXPECT_EQ(titles(), (QStringList{u"a2"_s, u"b2"_s}));
    EXPECT_TRUE(rows(referenceDb(), u"select r_id from Report"_s).isEmpty());
}

TEST_F(EmImport, AKindTheReferenceDatabaseDoesNotKnowIsToldByNameAndGetsNoRegisterRow)
{
    on(referenceDb(), [](sql::Database& db) { db.exec(u"delete from o_osoblyva"_s); });
    for (const QString& kind : {u"WEBSITE"_s, u"FILIA"_s}) {
        SCOPED_TRACE(kind.toStdString());
        messages.clear();
        const QString file = u"<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"2024-04-10\">"
                             "<z:DTSTITUL_O><z:row/></z:DTSTITUL_O><z:DTS%3><z:row/></z:DTS%3></z:root>"_s.arg(
                                 ns(u"IrregEm"_s), Issuer, kind);
        // The import returns false, yet the rows are kept, as the count below shows: false here
        // means that the notice was not registered, not that it was rolled back.
        EXPECT_FALSE(notices::ImportIrregEmReport(Issuer, writeFile(u"k.xml"_s, file)));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(u"Вид особливої інформації "_s + kind + u" відсутній у довідковій базі даних"_s))
            << messages[0].toStdString();
        // The kind's table has its name in lower case, and the one empty row of the file must be
        // in it.
        EXPECT_EQ(rows(osoblyvaDb(), u"select count(*) from %1"_s.arg(kind.toLower()))[0][0].toInt(), 1);
    }
    EXPECT_TRUE(rows(referenceDb(), u"select r_id from Report"_s).isEmpty());
}

TEST(XmlDates, ReadTheFileFormOnly)
{
    EXPECT_EQ(notices::XmlDateToDisplayDate(u"2024-03-05T00:00:00"_s), u"05.03.2024"_s);
    // Single-digit months and days are accepted and come out padded to two digits.
    EXPECT_EQ(notices::XmlDateToDisplayDate(u"2024-3-5"_s), u"05.03.2024"_s);
    // An empty date is not an error here; it gives an empty string.
    EXPECT_EQ(notices::XmlDateToDisplayDate(QString()), QString());
    // The display form, a day that February does not have and a plain word are all refused with an
    // exception instead of being read as some other date.
    for (const QString& bad : {u"05.03.2024"_s, u"2024-02-30"_s, u"завтра"_s})
        EXPECT_THROW(notices::XmlDate(bad), PlatformError) << bad.toStdString();
}

} // namespace
} // namespace vz::noticetest
