// Part IV of the annual report from 2010, items 77 to 81 and 94 to 96, as a user meets them: the
// disclosure policy and the adviser typed into their boxes, the texts, the sustainability report
// on its two pages and the agreements' grids saved, written to Report.xml (the price under the
// regulator's name) and opened again after a rebuild; their checks; the older agreement tables
// upgraded; the carry-over; and the printout with the chapter's heading once, as LibreOffice
// renders it.
#include "annual/current/partfour/RegisterPartFour.h"
#include "annual/current/partfour/uAAgreements854.h"
#include "annual/current/partfour/uACorpDisclosure.h"
#include "annual/current/partfour/uASt_rozv.h"

#include "test_annual_section_support.h"

#include "framework/widgets/ValueEdits.h"
#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vz {
namespace {

using namespace annualtest;

// Whole RTF paragraph, control words included, because the printout tests match it with
// startsWith. Where only the words matter, they count the plain phrase instead.
const QString Heading = u"\\pard\\nowidctlpar\\b\\i\\ql\\fs24 2. Корпоративні та інші договори\\b0\\i0\\par"_s;

// Fixture for the eight sections of this part. The form-based ones go through formRoad; the plain
// texts and the grids go through the inherited road. Either way the test works on the one
// inherited section, which a later open or filled replaces.
class PartFourAgreements : public AnnualSectionTest {
protected:
    // Each box of the form given its text as typed, a date or number box left with Tab.
    static void typeBoxes(QWidget* w, const QList<std::pair<QString, QString>>& boxes)
    {
        // The ASSERT below leaves only this helper when a box is missing. The caller carries on,
        // and boxTexts then reports the same box by name.
        for (const auto& [name, text] : boxes) {
            QWidget* box = support::childOf<QWidget>(w, name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            // A box on a tab page that is not current is hidden and cannot take the focus, so its
            // page is turned up first. isAncestorOf finds the box at any depth inside the page.
            // Forms without a PageControl1 skip the search.
            if (auto* pages = w->findChild<QTabWidget*>(u"PageControl1"_s))
                for (int i = 0; i < pages->count(); ++i)
                    if (pages->widget(i)->isAncestorOf(box))
                        pages->setCurrentIndex(i);
            box->setFocus();
            support::typeText(box, text);
            // Other boxes lose the focus when the next one in the list takes it, and the last one
            // still holds it when its text is read. A DateEdit is left with Tab at once, so its
            // text is read as it stands after the box has been left.
            if (qobject_cast<DateEdit*>(box))
                QTest::keyClick(box, Qt::Key_Tab);
        }
    }

    // The result has one entry per asked box, in the same order, so it can be compared directly
    // with the typed list. A missing box or one of another kind yields its name with a question
    // mark, for example ?DT_PRI, because qobject_cast gives null for null as well. The comparison
    // then fails with the name visible instead of crashing.
    static QStringList boxTexts(QWidget* w, const QList<std::pair<QString, QString>>& boxes)
    {
        QStringList out;
        for (const auto& [name, text] : boxes) {
            QWidget* box = support::childOf<QWidget>(w, name);
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                out << edit->text();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
                out << memo->toPlainText();
            else
                out << u"?"_s + name;
        }
        return out;
    }

    // A form typed box by box, saved, its row read back by dbfread and from Report.xml, rebuilt,
    // and shown again as typed.
    void formRoad(const section::SectionSpec& record, const QString& table, const QString& element,
                  const QList<std::pair<QString, QString>>& boxes, const QMap<QString, QString>& stored)
    {
        open(record, report);
        QStringList typed;
        // Button1 is used twice here: once as the name given to inWindow for the section, and once
        // as the child of the opened window that reads &OK. The texts are copied into typed inside
        // the callback, while the window is at hand, since they are needed again after the
        // rebuild.
        inWindow(*section, u"Button1"_s, [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), record.caption);
            EXPECT_EQ(support::childOf<QPushButton>(w, u"Button1"_s)->text(), u"&OK"_s);
            typeBoxes(w, boxes);
            typed = boxTexts(w, boxes);
        });
        QStringList asTyped;
        for (const auto& box : boxes)
            asTyped << box.second;
        // Compared before saving, so a box that drops or rewrites characters while they are typed
        // is told apart from a loss in the table or in the XML.
        EXPECT_EQ(typed, asTyped);
        save(*section);
        // The saved row is looked for in target, not in report, where the section was opened. The
        // two size assertions protect the rows[0] and written[0] accesses below.
        const QList<QJsonObject> rows = tableRows(target + u'/' + table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        const QList<QMap<QString, QString>> written = xmlRows(element);
        ASSERT_EQ(written.size(), 1);
        // One expected value serves both the table and the XML, so stored can hold only fields
        // spelled alike in both. Fields left out of it, such as URL_WWW or OR_ZPZ, are still
        // covered by the box comparison after the reopening. A key absent from a row reads as an
        // empty string and so fails against a filled value.
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            EXPECT_EQ(rows[0][it.key()].toString(), it.value()) << it.key().toStdString();
            EXPECT_EQ(written[0].value(it.key()), it.value()) << it.key().toStdString();
        }
        reopenFromReportXml(record);
        // Compared with what the boxes showed the first time, so all the listed boxes are checked
        // here, including those that stored does not mention.
        inWindow(*section, u"Button1"_s, [&](QWidget* w) { EXPECT_EQ(boxTexts(w, boxes), typed); });
    }
};

// ---- the windows ----

TEST_F(PartFourAgreements, TheDisclosurePolicyTypedIntoItsBoxesComesBackFromReportXml)
{
    // The braces in the description are RTF group characters, yet the table and the XML must keep
    // them as typed; only the printout replaces them. The decision number is text, so its slash
    // has to survive too.
    formRoad(TfACorppriosob::record(), u"Cpriosob"_s, u"z:DTSCORPPRIOSOB"_s,
             {{u"NZ_PRI"_s, u"Положення про iнформацiйну полiтику"_s},
              {u"NAZ_PRI"_s, u"Наглядова рада"_s},
              {u"DT_PRI"_s, u"10.05.2024"_s},
              {u"NO_PRI"_s, u"17/3"_s},
              {u"OPYS_PRI"_s, u"Розкриття {щокварталу}"_s}},
             {{u"NZ_PRI"_s, u"Положення про iнформацiйну полiтику"_s},
              {u"NO_PRI"_s, u"17/3"_s},
              {u"OPYS_PRI"_s, u"Розкриття {щокварталу}"_s}});
    // The date is not in the stored list and is checked here through the field's own text, on the
    // section that formRoad has reopened. A failed assertion inside formRoad returns only from
    // formRoad, so this line runs even then.
    EXPECT_EQ(FieldText(ds(), u"DT_PRI"_s), u"10.05.2024"_s);
}

TEST_F(PartFourAgreements, TheAdviserTypedIntoItsBoxesComesBackFromReportXml)
{
    // ABC-1 has letters and a hyphen, which shows that the box for the code does not limit typing
    // to digits.
    formRoad(TfACorpinrorad::record(), u"Cinrorad"_s, u"z:DTSCORPINRORAD"_s,
             {{u"R_NAME"_s, u"ТОВ Радник"_s},
              {u"R_EDRPOU"_s, u"ABC-1"_s},
              {u"URL_WWW"_s, u"radnyk.ua"_s},
              {u"URL_WWW_P"_s, u"https://radnyk.ua/golos"_s}},
             {{u"R_NAME"_s, u"ТОВ Радник"_s}, {u"R_EDRPOU"_s, u"ABC-1"_s}, {u"URL_WWW_P"_s, u"https://radnyk.ua/golos"_s}});
}

TEST_F(PartFourAgreements, TheSustainabilityReportsTextsOnBothPagesComeBackFromReportXml)
{
    // The boxes lie on two tab pages and typeBoxes turns to the right one for each. OR_ZPZ and
    // OPP_VSH are proved only by the boxes after reopening, the other two also in the table and
    // the XML.
    formRoad(TfASt_rozv::record(), u"St_rozv"_s, u"z:DTSST_ROZV"_s,
             {{u"OC_DIYAL"_s, u"Знижено викиди"_s},
              {u"OR_ZPZ"_s, u"Фiльтри, новi фiльтри"_s},
              {u"PKS_VSC"_s, u"Громада мiста"_s},
              {u"OPP_VSH"_s, u"Полiтика {взаємодiї}"_s}},
             {{u"OC_DIYAL"_s, u"Знижено викиди"_s}, {u"PKS_VSC"_s, u"Громада мiста"_s}});
}

TEST_F(PartFourAgreements, TheTextsTypedIntoTheirWindowsComeBackFromReportXml)
{
    // Keeps the record function itself rather than its result, because road takes it in that form.
    struct Case {
        const section::SectionSpec& (*record)();
        QString table, element, field;
    };
    for (const Case& c : {Case{TfACorpsubaud::record, u"Csubaud"_s, u"z:DTSCORPSUBAUD"_s, u"OPYS"_s},
                          Case{TfACorpdiyrfp::record, u"Cdiyrfp"_s, u"z:DTSCORPDIYRFP"_s, u"OPYS"_s},
                          Case{TfAExitfee854::record, u"Exitfee"_s, u"z:DTSEXITFEE"_s, u"ZMIST"_s}}) {
        SCOPED_TRACE(c.table.toStdString());
        // These sections have a single memo and no grid, so the list of cells in the row is empty
        // and only the memo text is given. The comma and the braces must come through unchanged in
        // the table and in the XML alike.
        road({.record = c.record,
              .rows = {{{}, {{c.field, u"Перший рядок, другий {рядок}"_s}}}},
              .memos = {c.field},
              .grid = false,
              .stored = {{{c.field, u"Перший рядок, другий {рядок}"_s}}},
              .written = {{{c.field, u"Перший рядок, другий {рядок}"_s}}}});
        // The section of this round is destroyed before the modules are pointed at report again,
        // so none is alive during the switch and each table starts from the same directory.
        section.reset();
        pointModules(report);
    }
}

TEST_F(PartFourAgreements, TheShareholdersAgreementsTypedIntoTheGridComeBackWithTheirNumbersOnlyInTheFullFile)
{
    // Each row is a list of grid cells in column order followed by its memos by field name. Empty
    // cells are left untouched, so the second row fills only the third column. The grid shows the
    // kind of person in words while the table keeps a code: "фізична особа" is stored as 1 and
    // "юридична особа" as 2. The typed 10.05.2024 is read back from the table as 2024-05-10.
    road({.record = TfAAgrcorp854::record,
          .rows = {{{u"1234567890"_s, u"19700101-00011"_s, u"фізична особа"_s, u"10.05.2024"_s, u"11.05.2024"_s,
                     u"1500"_s, u"1200"_s},
                    {{u"AGR_SIDE"_s, u"Коваленко О.П."_s}, {u"AGR_SUBJ"_s, u"Голосування"_s}}},
                   {{{}, {}, u"юридична особа"_s},
                    {{u"AGR_SIDE"_s, u"ТОВ Iнвест"_s}, {u"AGR_TERM"_s, u"5 рокiв"_s}}}},
          .memos = {u"AGR_SIDE"_s, u"AGR_SUBJ"_s, u"AGR_TERM"_s},
          .stored = {{{u"RNOKPP"_s, u"1234567890"_s},
                      {u"PERS_OZN"_s, u"1"_s},
                      {u"AGR_DATE"_s, u"2024-05-10"_s},
                      {u"AGR_SIDE"_s, u"Коваленко О.П."_s}},
                     {{u"PERS_OZN"_s, u"2"_s}, {u"AGR_TERM"_s, u"5 рокiв"_s}}},
          .written = {{{u"RNOKPP"_s, u"1234567890"_s}, {u"UNZR"_s, u"19700101-00011"_s}, {u"PERS_OZN"_s, u"1"_s}},
                      {{u"AGR_SIDE"_s, u"ТОВ Iнвест"_s}}}});
    // The file without personal numbers must still hold both agreements with their other fields.
    // RNOKPP and UNZR have to be absent altogether, which is why contains is asked: value would
    // give the same empty string for an attribute that is present but blank.
    const auto without = xmlRows(u"z:DTSAGRCORP"_s, u"ReportNoRNOKPP.xml"_s);
    ASSERT_EQ(without.size(), 2);
    EXPECT_FALSE(without[0].contains(u"RNOKPP"_s));
    EXPECT_FALSE(without[0].contains(u"UNZR"_s));
    EXPECT_EQ(without[0].value(u"AGR_SUBJ"_s), u"Голосування"_s);
}

TEST_F(PartFourAgreements, TheControlAgreementsPriceIsWrittenUnderTheRegulatorsNameAndReadBack)
{
    // The price is AGR_VAL in the table but AGR_VALUE in the XML, so stored and written name it
    // differently, and unwritten lists the table's name as one that must not appear in the XML.
    // Unlike in the shareholders' agreements, the parties' name is a grid cell here and not a
    // memo.
    road({.record = TfAAgrconst854::record,
          .rows = {{{u"ПАТ Партнер"_s, {}, {}, u"юридична особа"_s, u"10.05.2024"_s},
                    {{u"AGR_SUBJ"_s, u"Постачання"_s}, {u"AGR_VAL"_s, u"1 000 000 грн"_s}}}},
          .memos = {u"AGR_SUBJ"_s, u"AGR_VAL"_s, u"AGR_TERM"_s},
          .stored = {{{u"AGR_SIDE"_s, u"ПАТ Партнер"_s}, {u"AGR_VAL"_s, u"1 000 000 грн"_s}}},
          .written = {{{u"AGR_SIDE"_s, u"ПАТ Партнер"_s}, {u"AGR_VALUE"_s, u"1 000 000 грн"_s}}},
          .unwritten = {u"AGR_VAL"_s}});
    // Shows the way back: the value read from AGR_VALUE has to land in the AGR_VAL field again.
    EXPECT_EQ(FieldText(ds(), u"AGR_VAL"_s), u"1 000 000 грн"_s);
}

// ---- the check ----

TEST_F(PartFourAgreements, EmptySectionsGiveTheirFindingsUnderTheirHeaders)
{
    // Common ending of three of the messages below, with the closing quotation mark of the field's
    // name included.
    const QString policy = u"документу, який визначає політику щодо розкриття інформації\""_s;
    struct Case {
        const section::SectionSpec& record;
        QStringList lines;
    };
    // The whole output is expected, so blank lines count. Sections with separate fields and those
    // with a grid start with an empty line; the three single-text ones start directly with their
    // header. An empty form names each required field, an empty grid gives one line about the
    // table, and an empty text gives one line asking for the information.
    const QList<Case> cases{
        {TfACorppriosob::record(),
         {u""_s, u"IV.1.1.12. Інформація про політику розкриття інформації особою:"_s,
          u"   Не заповнене поле \"Назва внутрішнього документа, який визначає політику щодо розкриття інформації\""_s,
          u"   Не заповнене поле \"Найменування органу, який прийняв рішення про затвердження "_s + policy,
          u"   Не заповнене поле \"Дата рішення про затвердження "_s + policy,
          u"   Не заповнене поле \"Номер рішення про затвердження "_s + policy,
          u"   Не заповнене поле \"Опис ключових положень внутрішнього документу, який визначає політику щодо розкриття інформації\""_s}},
        {TfACorpinrorad::record(),
         {u""_s, u"IV.1.1.13. Інформація про радника:"_s, u"   Не заповнене поле \"Повне найменування\""_s,
          u"   Не заповнене поле \"Ідентифікаційний код юридичної особи\""_s,
          u"   Не заповнене поле \"URL-адреса вебсайту\""_s,
          u"   Не заповнене поле \"URL-адреса вебсайту, на якій розміщено інформацію про результати досліджень радника, консультації та будь-які інші рекомендації щодо використання права голосу щодо особи\""_s}},
        {TfACorpsubaud::record(),
         {u"IV.1.1.14. Інформація від суб'єкта аудиторської діяльності з урахуванням вимог, передбачених пунктом 45 Положення:"_s,
          u"   Заповніть інформацію"_s}},
        {TfACorpdiyrfp::record(),
         {u"IV.1.1.15. Інформація, передбачена законодавством про діяльність та регулювання діяльності на ринку фінансових послуг:"_s,
          u"   Заповніть інформацію"_s}},
        {TfASt_rozv::record(),
         {u""_s, u"IV.1.2. Звіт про сталий розвиток:"_s,
          u"   Не заповнене поле \"Інформація щодо виконаної за звітний рік роботи у напрямку захисту довкілля та соціальної відповідальності...\""_s,
          u"   Не заповнене поле \"Перелік ризиків щодо захисту довкілля та соціальної відповідальності, які мають вплив на особу\""_s,
          u"   Не заповнене поле \"Заходи, які планується здійснити / здійснюються для мінімізації / усунення кожного із ризиків\""_s,
          u"   Не заповнене поле \"Перелік політик з питань захисту довкілля та соціальної відповідальності та опис питань, які такі політики покликані вирішити\""_s}},
        {TfAAgrcorp854::record(),
         {u""_s,
          u"IV.2.1. Інформація про корпоративні / акціонерні) договори, укладені акціонерами (учасниками) особи, яка наявна в особи:"_s,
          u"   Таблиця не заповнена"_s}},
        {TfAAgrconst854::record(),
         {u""_s,
          u"IV.2.2. Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб, які здійснюють контроль над емітентом:"_s,
          u"   Таблиця не заповнена"_s}},
        {TfAExitfee854::record(),
         {u"IV.2.3. Інформація про будь-які винагороди або компенсації, які мають бути виплачені посадовим особам емітента в разі їх звільнення:"_s,
          u"   Заповніть інформацію"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.className.toStdString());
        section = filled(c.record, {});
        // Called before every Check, because the lines are compared as a whole and must belong to
        // this section alone.
        wrongs.beginCheck();
        EXPECT_FALSE(section->Check());
        EXPECT_EQ(wrongs.lines(), c.lines);
    }
}

TEST_F(PartFourAgreements, FilledSectionsPassAndAgreementsAreFoundRowByRow)
{
    struct Case {
        const section::SectionSpec& record;
        QList<Values> rows;
    };
    // Any code or address passes; the sustainability report's second page is never required.
    const QList<Case> passing{
        {TfACorpinrorad::record(),
         {{{u"R_NAME"_s, u"Радник"_s}, {u"R_EDRPOU"_s, u"x"_s}, {u"URL_WWW"_s, u"-"_s}, {u"URL_WWW_P"_s, u"?"_s}}}},
        {TfASt_rozv::record(),
         {{{u"OC_DIYAL"_s, u"1"_s}, {u"OR_PRZD"_s, u"2"_s}, {u"OR_ZPZ"_s, u"3"_s}, {u"OP_PRZD"_s, u"4"_s}}}},
        {TfAExitfee854::record(), {{{u"ZMIST"_s, u"Вихiдна допомога"_s}}}},
        {TfAAgrcorp854::record(),
         {{{u"AGR_SIDE"_s, u"Сторони"_s}, {u"PERS_OZN"_s, u"1"_s}, {u"AGR_SUBJ"_s, u"Предмет"_s}}}},
    };
    // The rows hold just enough to pass. The shareholders' agreement, for instance, needs its
    // parties, their kind and its subject, while its dates, numbers and term may stay empty.
    for (const Case& c : passing) {
        SCOPED_TRACE(c.record.className.toStdString());
        section = filled(c.record, c.rows);
        wrongs.beginCheck();
        EXPECT_TRUE(section->Check());
        // Only the closing line is compared, since the header before it differs from section to
        // section.
        EXPECT_EQ(wrongs.lines().last(), u"   Не містить критичних помилок"_s);
    }
    // Each row's missing fields in the fields' order, the rows unnamed.
    section = filled(TfAAgrconst854::record(),
                     {{{u"AGR_SIDE"_s, u"Сторони"_s}, {u"AGR_SUBJ"_s, u"Предмет"_s}},
                      {{u"PERS_OZN"_s, u"2"_s}, {u"AGR_VAL"_s, u"100"_s}}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // mid(2) skips the empty line and the section's header. The first row lacks PERS_OZN and
    // AGR_VAL and gives the first two messages; the second lacks AGR_SIDE and AGR_SUBJ and gives
    // the last two. Nothing in the text tells the rows apart, so the order is the only link to
    // them.
    EXPECT_EQ(wrongs.lines().mid(2),
              (QStringList{u"   Не заповнене поле \"Ознака осіб, що є сторонами договору та/або правочину\""_s,
                           u"   Не заповнене поле \"Ціна договору та/або правочину\""_s,
                           u"   Не заповнене поле \"Ім'я, або повне найменування осіб, що є сторонами договору та/або правочину\""_s,
                           u"   Не заповнене поле \"Предмет договору та/або правочину\""_s}));
}

// ---- the older agreement tables ----

TEST_F(PartFourAgreements, AnOlderAgreementTableWithoutPersonalNumbersIsUpgradedWithItsRows)
{
    // fields is the older layout, without RNOKPP and AGR_TERM, and each list in rows follows its
    // order. kept and value name one field of the first row that must survive the upgrade.
    struct Case {
        const section::SectionSpec& record;
        QString table;
        QList<dbf::FieldDef> fields;
        QList<QVariantList> rows;
        QString kept, value;
    };
    // The memo fields matter here: their text lies in the .dbt file beside the table, so the
    // upgrade has to carry over both files. AGR_SIDE is a memo in the first table and a plain
    // 100-character field in the second.
    const QList<Case> cases{
        {TfAAgrcorp854::record(),
         u"Agrcorp"_s,
         {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"PERS_OZN"_s, 'C', 1, 0},
          {u"AGR_SIDE"_s, 'M', 10, 0}, {u"AGR_SUBJ"_s, 'M', 10, 0}},
         {{Code, 2023, u"1"_s, u"Петренко"_s, u"Голосування"_s}, {Code, 2023, u"2"_s, u"ТОВ Мрiя"_s, u"Продаж"_s}},
         u"AGR_SIDE"_s,
         u"Петренко"_s},
        {TfAAgrconst854::record(),
         u"Agrconst"_s,
         {{u"E_EDRPOU"_s, 'C', 10, 0}, {u"ZVIT_GOD"_s, 'N', 4, 0}, {u"AGR_SIDE"_s, 'C', 100, 0},
          {u"AGR_VAL"_s, 'M', 10, 0}},
         {{Code, 2023, u"ПАТ Партнер"_s, u"100 грн"_s}},
         u"AGR_VAL"_s,
         u"100 грн"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        pointModules(report);
        layTable(report, c.table, c.fields, c.rows);
        // Pointed again after the older table is laid, so that the section is opened with the
        // modules set on a directory that already contains it.
        pointModules(report);
        open(c.record, report);
        // Opening alone must upgrade the table: the new fields exist, the number of rows is
        // unchanged, and the first row keeps its old text while its new RNOKPP is empty.
        EXPECT_TRUE(ds().findField(u"RNOKPP"_s).has_value());
        EXPECT_TRUE(ds().findField(u"AGR_TERM"_s).has_value());
        EXPECT_EQ(ds().recordCount(), int(c.rows.size()));
        EXPECT_EQ(FieldText(ds(), c.kept), c.value);
        EXPECT_EQ(FieldText(ds(), u"RNOKPP"_s), QString());
        // No table or memo file with an underscore before its name may be left beside the upgraded
        // one. The search ignores letter case.
        for (const QString& ext : {u".dbf"_s, u".dbt"_s})
            EXPECT_FALSE(files::existsNoCase(files::toPath(report), u"_"_s + c.table + ext)) << ext.toStdString();
        EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
        // On disk already, and read again it stays as it is.
        EXPECT_TRUE(support::dbfreadFields(report + u'/' + c.table + u".dbf"_s).contains(u"RNOKPP"_s));
        EXPECT_EQ(support::dbfreadRows(report + u'/' + c.table + u".dbf"_s).size(), int(c.rows.size()));
        // The bytes are taken after the first opening and compared after the second, so an upgrade
        // repeated on a table that already has the new fields would show if it changed the .dbf at
        // all. The memo file is not part of this comparison.
        const QByteArray upgraded = support::fileBytes(report + u'/' + c.table + u".dbf"_s);
        pointModules(report);
        open(c.record, report);
        EXPECT_EQ(ds().recordCount(), int(c.rows.size()));
        EXPECT_EQ(support::fileBytes(report + u'/' + c.table + u".dbf"_s), upgraded);
    }
}

// ---- carry-over ----

TEST_F(PartFourAgreements, LastYearsRowsComeOverAndAMissingTableLeavesTheRowAsItIs)
{
    // The first pair of each row is the field compared after the carry-over, so a field to be
    // checked has to stand first. SH_OWN only travels along.
    const QList<std::pair<const section::SectionSpec*, Values>> cases{
        {&TfACorppriosob::record(), {{u"NZ_PRI"_s, u"Положення"_s}}},
        {&TfACorpinrorad::record(), {{u"R_NAME"_s, u"Радник"_s}}},
        {&TfACorpsubaud::record(), {{u"OPYS"_s, u"Аудит"_s}}},
        {&TfACorpdiyrfp::record(), {{u"OPYS"_s, u"Послуги"_s}}},
        {&TfASt_rozv::record(), {{u"PKS_VDO"_s, u"Стейкхолдери"_s}}},
        {&TfAAgrcorp854::record(), {{u"AGR_SIDE"_s, u"Сторони"_s}, {u"SH_OWN"_s, 1500}}},
        {&TfAAgrconst854::record(), {{u"AGR_VAL"_s, u"100"_s}}},
        {&TfAExitfee854::record(), {{u"ZMIST"_s, u"Компенсацiя"_s}}},
    };
    // Last year's directory needs its tables before rows can be written into them, so the
    // templates are copied first and the modules pointed there while the rows are made.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    pointModules(old);
    for (const auto& [record, row] : cases) {
        auto s = filled(*record, {row});
        ASSERT_EQ(s->WriteToTable(old, target), 1);
    }
    // Back to this year before loading; otherwise the sections below would be built on the same
    // directory they are to load from.
    pointModules(report);
    for (const auto& [record, row] : cases) {
        SCOPED_TRACE(record->className.toStdString());
        section = filled(*record, {});
        // The section is built without any given row, so the text found afterwards can only have
        // come from last year's table. The return value is 1 here and 0 further down, where there
        // is no table.
        EXPECT_EQ(section->LoadOldTable(old, report), 1);
        EXPECT_EQ(FieldText(ds(), row.first().first), row.first().second.toString());
    }
    // Without last year's table nothing comes and the row stays.
    const QString empty = tmp.filePath(u"empty"_s);
    // The directory itself is created, so that what is missing is the table and not the path to
    // it.
    ASSERT_TRUE(QDir().mkpath(empty));
    section = filled(TfACorpsubaud::record(), {{{u"OPYS"_s, u"Цьогорiчне"_s}}});
    EXPECT_EQ(section->LoadOldTable(empty, report), 0);
    EXPECT_EQ(FieldText(ds(), u"OPYS"_s), u"Цьогорiчне"_s);
}

// ---- the printout ----

TEST_F(PartFourAgreements, TheChaptersHeadingPrintsOnceBeforeTheFirstTickedAgreementSection)
{
    // opens tells whether a section other than AGRCORP is expected to start with the heading.
    // AGRCORP is handled in the expectations below, so the false in its case does not mean that it
    // prints without one.
    struct Case {
        const section::SectionSpec& record;
        QSet<QString> ticked;
        bool opens;
    };
    const QSet<QString> all{u"AGRCORP"_s, u"AGRCONST"_s, u"EXITFEE"_s};
    // The heading belongs to the first ticked section in the order AGRCORP, AGRCONST, EXITFEE.
    // With AGRCONST and EXITFEE ticked, AGRCONST prints it and EXITFEE does not; with EXITFEE
    // alone, EXITFEE does.
    const QList<Case> cases{
        {TfAAgrcorp854::record(), all, false},
        {TfAAgrconst854::record(), all, false},
        {TfAExitfee854::record(), all, false},
        {TfAAgrconst854::record(), {u"AGRCONST"_s, u"EXITFEE"_s}, true},
        {TfAExitfee854::record(), {u"AGRCONST"_s, u"EXITFEE"_s}, false},
        {TfAExitfee854::record(), {u"EXITFEE"_s}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.itemCode.toStdString() + " of " + QStringList(c.ticked.cbegin(), c.ticked.cend()).join(u' ').toStdString());
        section = filled(c.record, {}, c.ticked);
        const QString text = section->PrintFile().join(u"\r\n"_s);
        // startsWith checks the place and the formatting, while the count of the bare words also
        // catches a second heading further down, even one formatted differently.
        EXPECT_EQ(text.startsWith(Heading), c.opens || c.record.itemCode == u"AGRCORP"_s) << text.left(200).toStdString();
        EXPECT_EQ(text.count(u"2. Корпоративні та інші договори"_s),
                  c.opens || c.record.itemCode == u"AGRCORP"_s ? 1 : 0);
    }
    // The heading runs into the first line of the printout, with no line break.
    section = filled(TfAAgrconst854::record(), {}, {u"AGRCONST"_s});
    // The entries of the list are joined with line breaks, so the heading must share the first
    // entry with the text that follows it; an entry of its own would add a break.
    EXPECT_TRUE(section->PrintFile().first().startsWith(Heading + u"\\pard"_s));
}

TEST_F(PartFourAgreements, AnAgreementsDatesPrintAfterTheirLabelsAndAnEmptyOneLeavesTheLabelAlone)
{
    // AGR_DATE is left out on purpose. Its label is then followed directly by the full stop, while
    // the other two dates stand between label and full stop.
    section = filled(TfAAgrconst854::record(),
                     {{{u"AGR_SIDE"_s, u"ПАТ {Партнер}"_s}, {u"AGR_ACT"_s, QDate(2024, 5, 11)},
                       {u"AGR_DEAL"_s, QDate(2024, 5, 12)}, {u"RNOKPP"_s, u"1234567890"_s}}},
                     {u"AGRCORP"_s, u"AGRCONST"_s});
    const QString text = section->PrintFile().join(u"\r\n"_s);
    EXPECT_TRUE(text.contains(
        u"Дата укладення договору:. Дата набрання чинності договором:11.05.2024. Дата вчинення правочину:12.05.2024"_s))
        << text.toStdString();
    // Bare braces would open and close RTF groups, so in print { becomes ( and } becomes /,
    // turning "ПАТ {Партнер}" into "ПАТ (Партнер/".
    EXPECT_TRUE(text.contains(u"ПАТ (Партнер/"_s)) << text.toStdString();
    // The row does hold a personal number, so this proves that the printout leaves it out.
    EXPECT_FALSE(text.contains(u"1234567890"_s));
    EXPECT_FALSE(section->IsPortrait());
}

// The fragments joined as the contents joins them: a page break where the orientation changes, a
// paragraph after each.
QString joined(const QList<std::pair<bool, QStringList>>& fragments)
{
    // Starts as portrait, so a first portrait fragment gets no break. A new section is written
    // only when the orientation differs from the fragment before: portrait, landscape, landscape
    // gives one break, ahead of the second. The sizes are A4 in twips, with width and height
    // swapped for landscape.
    QString out;
    bool portrait = true;
    for (const auto& [itsPortrait, lines] : fragments) {
        if (itsPortrait != portrait) {
            out += u"\\pard\\sect\r\n"_s
                   + (itsPortrait ? u"\\sectd\\lndscpsxn\\pgwsxn11905\\pghsxn16837"_s
                                  : u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905"_s)
                   + u"\r\n"_s;
            portrait = itsPortrait;
        }
        out += lines.join(u"\r\n"_s) + u"\r\n\\pard\\par \r\n"_s;
    }
    return out;
}

TEST_F(PartFourAgreements, ThePrintoutShowsEveryTextWithinItsPagesAndTheChaptersHeadingOnce)
{
    // The rendering needs both programs at these paths; without them the test is skipped rather
    // than failed.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString personal = u"1234567890"_s;
    const QList<std::pair<const section::SectionSpec*, Values>> items{
        {&TfACorppriosob::record(), {{u"NZ_PRI"_s, u"Положення про розкриття"_s}, {u"DT_PRI"_s, QDate(2024, 3, 1)}}},
        {&TfACorpinrorad::record(), {{u"R_NAME"_s, u"ТОВ Радник"_s}}},
        {&TfACorpsubaud::record(), {{u"OPYS"_s, u"Аудитор {перевiрив}\nусе"_s}}},
        {&TfACorpdiyrfp::record(), {{u"OPYS"_s, u"Фiнансовi послуги надано"_s}}},
        {&TfASt_rozv::record(), {{u"OC_DIYAL"_s, u"Викиди знижено"_s}, {u"OPP_VSH"_s, u"Полiтика взаємодiї"_s}}},
        {&TfAAgrcorp854::record(),
         {{u"AGR_SIDE"_s, u"Коваленко Олександр Петрович"_s}, {u"RNOKPP"_s, personal}, {u"SH_OWN"_s, 1234567},
          {u"AGR_DATE"_s, QDate(2024, 5, 10)}, {u"AGR_SUBJ"_s, u"Спiльне голосування на загальних зборах"_s}}},
        {&TfAAgrconst854::record(), {{u"AGR_SIDE"_s, u"ПАТ Партнер"_s}, {u"AGR_VAL"_s, u"1 000 000 гривень"_s}}},
        {&TfAExitfee854::record(), {{u"ZMIST"_s, u"Вихiдна допомога у розмiрi трьох окладiв"_s}}},
    };
    // The full set is gathered before any section is built, because whether a section prints the
    // chapter's heading depends on which others are ticked. Filling it inside the loop below would
    // let each agreement section see only those before it.
    QSet<QString> ticked;
    for (const auto& item : items)
        ticked << item.first->itemCode;
    QList<std::pair<bool, QStringList>> fragments;
    for (const auto& [record, row] : items) {
        auto s = filled(*record, {row}, ticked);
        // The orientation is kept with the lines, since joined needs it to decide on the page
        // breaks.
        fragments.append({s->IsPortrait(), s->PrintFile()});
    }
    const QString body = joined(fragments);
    EXPECT_FALSE(body.contains(personal));
    const QString rtfDir = user.root.filePath(u"rtf"_s);
    const QString pdfDir = user.root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    const QString file = rtfDir + u"/agreements.rtf"_s;
    // The last brace closes the group that the document head leaves open. The text is Unicode up
    // to this point and is turned into Windows-1251 bytes only when written.
    support::writeFile(file, codepage::toCp1251(print::documentHead(print::AnnualMargins) + body + u"}"_s));
    ASSERT_TRUE(support::convertWithLibreOffice(user.root.path(), u"pdf"_s, pdfDir, {file}));
    const QString pdf = pdfDir + u"/agreements.pdf"_s;
    // An empty list means that no word of the rendered pages lies outside its page.
    EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList());
    // simplified turns line breaks and runs of spaces into single spaces, so a phrase wrapped over
    // two lines in a narrow column is still found. Non-breaking spaces count as plain ones, as in
    // 1234567 shown as 1 234 567.
    const QString text = support::pdfText(pdf).simplified().replace(QChar(0x00A0), u' ');
    for (const QString& shown :
         {u"Частина 12. Інформація про політику розкриття інформації особою"_s, u"Положення про розкриття"_s,
          u"01.03.2024"_s, u"ТОВ Радник"_s, u"Частина 14."_s, u"Аудитор (перевiрив/"_s, u"Фiнансовi послуги надано"_s,
          u"2) звіт про сталий розвиток"_s, u"Викиди знижено"_s, u"Полiтика взаємодiї"_s,
          u"Коваленко Олександр Петрович"_s, u"1 234 567"_s,
          u"ПАТ Партнер"_s, u"1 000 000 гривень"_s, u"Вихiдна допомога у розмiрi трьох окладiв"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // Counted in the rendered text with all three agreement sections ticked, so a heading repeated
    // by a later section would make it more than one.
    EXPECT_EQ(text.count(u"2. Корпоративні та інші договори"_s), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(personal));
}

} // namespace
} // namespace vz
