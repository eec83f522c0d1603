// The whole printout of a quarterly report as a user gets it with every entry of its contents
// ticked and filled: each section typed into its window (grids row by row, memos and boxes key by
// key, the liabilities' detail rows from their navigator, a guarantor's file picked, the statements
// typed through their container), "Переглянути текстовий звіт" pressed and the RTF converted by
// LibreOffice. Every section shows its values, in contents order.

#include "test_road_entries_support.h"
#include "test_statement_typing.h"

#include "framework/widgets/DbNavigator.h"
#include "support/Tools.h"

namespace vz {
namespace {

using namespace roadtest;

// A detail row of the liabilities added from its group's navigator, its boxes typed.
std::function<void(QWidget*)> liabilityDetail(const QString& table, const QList<TypedBox>& boxes)
{
    // The callback runs long after this function has returned, once the entry's window is open,
    // and the arguments are temporaries at the call site. Both are therefore captured by copy;
    // capturing by reference would leave them dangling.
    return [table, boxes](QWidget* w) {
        // Each detail table has its own navigator, found by object name: "Z_kredit" gives
        // "DBNavigator_Z_kredit". The insert comes before the typing so that the boxes, whose
        // names begin with the same table name, fill the new row.
        apptest::click(childOf<DbNavigator>(w, u"DBNavigator_"_s + table)->button(DbNavigator::nbInsert));
        typeBoxes(w, boxes);
    };
}

// Pairs what is typed into each section with the strings its printout must show. An entry reads:
// contents row, window class, closing button, grid rows, memos, single boxes, then a callback for
// what plain typing cannot do; an empty {} keeps the place of a part the window does not use. The
// list is built anew on each call because one entry depends on the path, so every call in a test
// must pass the same file.
QList<PrintedEntry> printedEntries(const QString& guarantorFile)
{
    // Rows 4, 8, 24 and 33 have no entry. The expected strings are the printed forms, not always
    // the typed ones: the audit fee typed as 15000,5 is expected as "15 000,50", and the
    // workplace, code and post of row 3 are expected joined by commas into one string.
    return {
        {{1,
          u"TfQUrosob_o72"_s,
          u"btn1"_s,
          {{u"ТОВ Засновник"_s, u"30000001"_s, u"м. Вiнниця"_s}},
          {{u"ORG_UPR"_s, u"Загальнi збори"_s}},
          {{"DAT_GOS", u"04.03.2001"_s, {}},
           {"STATUT", u"2500000,5"_s, {}},
           {"PERS_KL", u"120"_s, {}},
           {"NAC_BANK", u"АТ Банк"_s, {}}}},
         {u"04.03.2001"_s, u"2500000,5"_s, u"Загальнi збори"_s, u"ТОВ Засновник"_s, u"АТ Банк"_s}},
        {{2,
          u"TfQLicence"_s,
          u"btn1"_s,
          {{u"Страхування"_s, u"77"_s, u"31.01.2020"_s, u"НКЦПФР"_s, QString()}},
          {{u"OPYS"_s, u"Усе чинне"_s}}},
         {u"Страхування"_s, u"НКЦПФР"_s, u"Усе чинне"_s}},
        {{3,
          u"TfQPerson_p854"_s,
          u"Button1"_s,
          {{u"Голова правлiння"_s, u"Петренко Петро"_s, u"1970"_s, u"вища"_s, u"25"_s, u"ТОВ Мрiя"_s, u"11223344"_s}},
          {{u"PO_POSAD"_s, u"директор"_s}}},
         {u"Голова правлiння"_s, u"Петренко Петро"_s, u"ТОВ Мрiя, 11223344, директор"_s}},
        {{5,
          u"TfQZobovyaz"_s,
          u"Button1"_s,
          {},
          {{u"OPYS"_s, u"Зобов'язання погашаються вчасно"_s}},
          {{"ZB_KREDT", u"1500,25"_s, {}}, {"ZB_RAZOM", u"1500,25"_s, {}}},
          liabilityDetail(u"Z_kredit"_s, {{"Z_kredit_ZBK_TYPE", u"Кредит обiговий"_s, {}},
                                          {"Z_kredit_ZBK_DEBT", u"1500,25"_s, {}}})},
         {u"Кредит обiговий"_s, u"1500,25"_s, u"Зобов'язання погашаються вчасно"_s}},
        {{6,
          u"TfQObs_prod"_s,
          u"Button1"_s,
          {{u"1"_s, u"Цемент М500"_s, u"12000 т"_s, u"24000,5"_s, u"60"_s, u"11000 т"_s, u"22000"_s, u"58,25"_s}}},
         {u"12000 т"_s, u"24000,5"_s, u"58,25"_s}},
        {{7, u"TfQCvrp"_s, u"Button1"_s, {{u"1"_s, u"Сировина"_s, u"70"_s}}}, {u"Сировина"_s}},
        {{9,
          u"TfQPapery_a"_s,
          u"Button1"_s,
          {{u"15.03.2019"_s, u"12/1/2019"_s, u"НКЦПФР"_s, u"UA4000123456"_s, u"Акція проста бездокументарна іменна"_s,
            QString(), u"1"_s, u"100000"_s, u"100000"_s, u"100"_s}},
          {{u"OPYS"_s, u"Один випуск"_s}}},
         {u"100000"_s, u"Один випуск"_s}},
        {{10,
          u"TfQOblig"_s,
          u"Button1"_s,
          {{u"01.02.2024"_s, u"5/2/2024"_s, u"НКЦПФР"_s, u"UA1234567890"_s, u"відсоткові"_s, u"1000"_s, u"500"_s,
            QString(), u"500000"_s, u"15"_s, u"щокварталу"_s, u"18750"_s, u"01.02.2027"_s}},
          {{u"OPYS"_s, u"Купони щокварталу"_s}}},
         {u"500000"_s, u"18750"_s, u"Купони щокварталу"_s}},
        {{11,
          u"TfQPaper_dr72"_s,
          u"Button1"_s,
          {{u"01.04.2022"_s, u"1130621"_s, u"НКЦПФР"_s, u"UA4000987654"_s, u"200000"_s, u"150000"_s}},
          {{u"UMOV_PAP"_s, u"Обiг вiльний"_s}, {u"OPYS"_s, u"Сертифiкати участi"_s}}},
         {u"200000"_s, u"150000"_s, u"Обiг вiльний"_s, u"Сертифiкати участi"_s}},
        {{12,
          u"TfQPohid_cp72"_s,
          u"Button1"_s,
          {{u"15.03.2023"_s, u"7/1/2023"_s, u"UA4000123456"_s, QString(), u"2120711"_s, u"A-1"_s, QString(), QString(),
            QString(), u"1000"_s, u"250000"_s}},
          {{u"kl_opc"_s, u"Базовий актив валюта"_s}, {u"OPYS"_s, u"Опцiони"_s}}},
         {u"A-1"_s, u"250000"_s, u"Опцiони"_s}},
        {{13,
          u"TfQStv_uo"_s,
          u"Button1"_s,
          {{u"ТОВ Перше"_s, u"Товариство з обмеженою відповідальністю"_s, u"01234567"_s, u"Київ"_s}},
          {{u"OPYS"_s, u"Частка 25%"_s}}},
         {u"ТОВ Перше"_s, u"Частка 25%"_s}},
        {{14,
          u"TfQKorp_sec"_s,
          u"btn1"_s,
          {},
          {},
          {{"DT_PRYZN", u"10.05.2024"_s, {}}, {"PIB_SECR", u"Петренко Олена"_s, {}}, {"OPYS", u"Секретар з травня"_s, {}}}},
         {u"10.05.2024"_s, u"Петренко Олена"_s, u"Секретар з травня"_s}},
        {{15,
          u"TfQDeal_bc"_s,
          u"Button1"_s,
          {{u"10.04.2024"_s, u"Наглядова рада"_s, u"1234,5"_s, u"99999"_s, u"1,2345"_s, u"20.04.2024"_s,
            u"11.04.2024"_s, u"http://x.ua"_s}},
          {{u"SUBJ"_s, u"Продаж обладнання"_s}, {u"ZMIST"_s, u"Правочин вчинено"_s}}},
         {u"1,2345"_s, u"20.04.2024"_s, u"http://x.ua"_s, u"Правочин вчинено"_s}},
        {{16,
          u"TfQDeal_wi"_s,
          u"Button1"_s,
          {{u"12.04.2024"_s, u"Загальнi збори"_s, u"4321,5"_s, u"99999"_s, u"4,3215"_s, u"22.04.2024"_s,
            u"13.04.2024"_s, u"http://y.ua"_s}},
          {{u"SUBJ"_s, u"Оренда складу"_s}, {u"ZMIST"_s, u"Заiнтересована особа"_s}}},
         {u"4,3215"_s, u"http://y.ua"_s, u"Заiнтересована особа"_s}},
        {{17,
          u"TfQVshqty854"_s,
          u"Button1"_s,
          {{u"01.02.2024"_s, u"НКЦПФР"_s, u"Акція проста бездокументарна іменна"_s, u"UA4000123456"_s,
            u"Господарський суд"_s, u"до 01.02.2026"_s}},
          {{u"LIMSUBJ"_s, u"Заборона продажу"_s}}},
         {u"Заборона продажу"_s}},
        {{18,
          u"TfQGar_to"_s,
          u"Button1"_s,
          {{u"01.04.2022"_s, u"12/2/2022"_s, u"UA4000123456"_s, u"1 000 000,50"_s, u"страхування"_s, u"ТОВ Гарант"_s,
            u"87654321"_s, u"500000"_s}},
          {{u"OPYS"_s, u"Безстрокова порука"_s}}},
         {u"страхування"_s, u"ТОВ Гарант"_s, u"87654321"_s, u"500000"_s, u"Безстрокова порука"_s}},
        {{19, u"TfQKonv_cp"_s, u"Button1"_s, {}, {{u"OPYS"_s, u"Конвертацiя акцiй у простi"_s}}},
         {u"Конвертацiя акцiй у простi"_s}},
        {{20,
          u"TfQZam_upr"_s,
          u"Button1"_s,
          {{u"1"_s, u"01.04.2024"_s, u"ТОВ Новий управитель"_s, u"11111111"_s, u"01001"_s, u"Київ"_s,
            u"Хрещатик, 1"_s, u"АВ 123"_s, u"02.03.2020"_s, u"ТОВ Старий управитель"_s, u"22222222"_s, u"61001"_s,
            u"Харкiв"_s, u"Сумська, 2"_s, u"ВГ 9"_s, u"03.04.2019"_s}},
          {{u"OPYS"_s, u"Замiна за рiшенням зборiв"_s}}},
         {u"Київ"_s, u"АВ 123"_s, u"Харкiв"_s, u"ВГ 9"_s, u"Замiна за рiшенням зборiв"_s}},
        {{21, u"TfQKer_ip"_s, u"Button1"_s, {}, {{u"OPYS"_s, u"ТОВ Керуючий"_s}}}, {u"ТОВ Керуючий"_s}},
        {{22, u"TfQTrans_ia"_s, u"Button1"_s, {}, {{u"OPYS"_s, u"Транш переведено"_s}}}, {u"Транш переведено"_s}},
        {{23, u"TfQZm_rzis"_s, u"Button1"_s, {}, {{u"OPYS"_s, u"Реєстр змiнено"_s}}}, {u"Реєстр змiнено"_s}},
        {{25,
          u"TfQZam_ia"_s,
          u"Button1"_s,
          {{u"1"_s, u"12.04.2024"_s, u"Правлiння"_s, u"12,5"_s, u"Будинок А"_s, u"1500,25"_s, u"Будинок Б"_s,
            u"1600"_s}}},
         {u"Будинок А"_s}},
        {{26,
          u"TfQRozm_ip"_s,
          u"Button1"_s,
          {{u"2"_s, u"01.02.2023"_s, u"7/2/2023"_s, u"1000000,5"_s, u"950000"_s, u"800000"_s, u"118,75"_s}}},
         {u"7/2/2023"_s}},
        {{27,
          u"TfQZob_ip"_s,
          u"Button1"_s,
          {{u"3"_s, u"01.03.2023"_s, u"8/3/2023"_s, u"15.05.2024"_s, u"910000"_s, u"800000"_s, u"113,75"_s}}},
         {u"8/3/2023"_s}},
        {{28,
          u"TfQZminy_ia"_s,
          u"Button1"_s,
          {{u"4"_s, u"01.04.2023"_s, u"9/4/2023"_s, u"20.05.2024"_s, u"Будинок В"_s, u"Будинок Г"_s, u"Будинок Д"_s,
            u"2,5"_s}},
          {{u"PRICH"_s, u"Погашення кредиту"_s}}},
         {u"Будинок В"_s, u"Будинок Г"_s, u"Будинок Д"_s, u"2,5"_s, u"Погашення"_s}},
        {{29, u"TfQZam_ofu"_s, u"Button1"_s, {}, {{u"ZMIST"_s, u"Банк замiнено"_s}}}, {u"Банк замiнено"_s}},
        {{30,
          u"TfQGarfin"_s,
          u"Button1"_s,
          {},
          {},
          {},
          [guarantorFile](QWidget* w) { support::pickFile(w, u"AddBtn"_s, guarantorFile); }},
         {u"Guarantor"_s, u"87654321"_s, u"2000 10"_s}},
        {{31, u"TfQZv_son"_s, u"Button1"_s, {}, {{u"ZMIST"_s, u"Будинок зведено"_s}}}, {u"Будинок зведено"_s}},
        {{32,
          u"TfQFinzvit73"_s,
          u"bOk"_s,
          {},
          {},
          {},
          [](QWidget* c) {
              // The statements have no boxes in the entry's own window: each opens from its button
              // in the container `c` and is closed with its own Button1 before the next. Both
              // balance figures, 2000,4 and 2000, are covered by the single expected string "2
              // 000", printed with its thousands set apart.
              typeStatement(c, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                            {{u"DATE1"_s, u"30.06.2024"_s}, {u"BP1300_04"_s, u"2000,4"_s}, {u"BP1900_04"_s, u"2000"_s}});
              // Typed without separators, 1234567 must come out as "1 234 567".
              typeStatement(c, u"bFinRez"_s, u"TfQFp73"_s, u"Button1"_s, {{u"FP2000_03"_s, u"1234567"_s}});
          }},
         {u"2 000"_s, u"1 234 567"_s}},
        {{34,
          u"TfQAuditq854"_s,
          u"btn1"_s,
          {},
          {},
          {{"NAMEAUD", u"ТОВ Аудиторська фiрма"_s, {}},
           {"EDRPOUAU", u"33333333"_s, {}},
           {"AUD_FEE", u"15000,5"_s, {}},
           {"AUDIT", u"Звiт щодо огляду"_s, {}}}},
         {u"ТОВ Аудиторська фiрма"_s, u"33333333"_s, u"15 000,50"_s, u"Звiт щодо огляду"_s}},
        {{35, u"TfQManrep"_s, u"btn1"_s, {}, {{u"MANREP"_s, u"Звiт керiвництва"_s}}}, {u"Звiт керiвництва"_s}},
        {{36, u"TfQRepcons"_s, u"Button1"_s, {}, {{u"REPCONS"_s, u"Твердження щодо iнформацiї"_s}}},
         {u"Твердження щодо iнформацiї"_s}},
    };
}

// Adds nothing to EntriesRoad; it only gives the test below a suite name of its own.
class WholePrintRoad : public EntriesRoad {};

// One filled report serves all the checks, since typing and converting it is the costly part:
// first the page layout in the PDF, then the values in the text, then the rows that stayed
// unticked.
TEST_F(WholePrintRoad, AReportWithEveryEntryTickedAndFilledPrintsEachSectionsValuesInContentsOrder)
{
    // Asked before anything is typed, so a machine without the converters skips at once. The paths
    // are fixed: a tool installed elsewhere counts as absent.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString guarantors = root.filePath(u"guarantors"_s);
    ASSERT_TRUE(QDir().mkpath(guarantors));
    // The same path goes to all three calls of printedEntries below.
    const QString file = guarantors + u"/report.xml"_s;
    // The file must exist before printReport runs, because the entry of row 30 picks it through
    // AddBtn and types nothing itself. Its expected "Guarantor" is typed nowhere in the list and
    // has to come from this file.
    support::writeFile(file, guarantorFile());
    // Every kind of security placed, so that every entry can be ticked.
    placed = {u"cbQRozm_op"_s, u"cbQRozm_io"_s, u"cbQRozm_is"_s, u"cbQRozm_fon"_s};

    // Shared between the test and the callback: the callback holds the pointer by value, so
    // whichever copy of it runs, the rows it adds are still readable here after printReport
    // returns.
    auto unticked = std::make_shared<QStringList>();
    const QString rtf = printReport(printedEntries(file), [unticked](QWidget* z) {
        // What is left unticked, and the note typed.
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        // Row 0 is not looked at, and rows that offer the user no check box are passed over. The
        // rest are gathered from top to bottom, an order the last check relies on.
        for (int i = 1; i < list->count(); ++i)
            if ((list->item(i)->flags() & Qt::ItemIsUserCheckable) && list->item(i)->checkState() != Qt::Checked)
                *unticked << list->item(i)->text();
        // The note belongs to the contents window and not to a section, so no PrintedEntry carries
        // it; it is typed here and looked for separately at the end.
        auto* note = childOf<QPlainTextEdit>(z, u"dbmPrim"_s);
        note->setFocus();
        typeText(note, u"Примiтка до звiту"_s);
    });
    // A fatal assertion inside a helper ends only that helper, so the test has to ask for it and
    // stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(rtf.isEmpty());
    // Comes before the PDF checks: the conversion leaves the PDF under the root folder, and
    // nothing else in this test makes one.
    const QString text = printedText(rtf, root.path());
    ASSERT_FALSE(text.isEmpty());
    // No table of the printout stands out of its page, and set in faces of the widths the layouts
    // were made for, no value breaks inside a word.
    const QString pdf = root.filePath(u"pdf/"_s + QFileInfo(rtf).completeBaseName() + u".pdf"_s);
    EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList());
    // The layout check needs only the strings, not the section each belongs to. Repeats are kept,
    // such as 87654321, expected for both row 18 and row 30.
    QStringList values;
    // The list returned by the call is a temporary, kept alive by the range-for until the loop
    // ends.
    for (const PrintedEntry& p : printedEntries(file))
        values << p.shown;
    EXPECT_EQ(support::valuesBrokenInWords(pdf, values), QStringList());
    expectPrinted(text, printedEntries(file));
    EXPECT_TRUE(text.contains(u"Примiтка до звiту"_s));
    // Left unticked: the group headings, which carry no flag of their own, and the statements under
    // international standards, which exclude those under national ones.
    QStringList numbers;
    // Keeps what stands before the first space, so a row beginning "17. " gives "17."; the full
    // texts appear only in the failure message.
    for (const QString& line : *unticked)
        numbers << line.section(u' ', 0, 0);
    // These are the item numbers shown in the contents, not row indexes: row 12 is item 5.4, so
    // "5." is the heading at row 8. The comparison is exact and in order, so a new checkable row
    // without an entry in printedEntries fails here until it is given one or added to this list.
    EXPECT_EQ(numbers, (QStringList{u"4."_s, u"5."_s, u"17."_s, u"22."_s})) << unticked->join(u" / "_s).toStdString();
}

} // namespace
} // namespace vz
