// The older annual edition's governance questionnaire in its six parts: the answers each takes in
// order, the lists they clear, the lines the questions are made of, the flow the parts make
// joined, and how LibreOffice renders them filled.
#include "print/sections/OlderGovernanceQuestionnaireLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "platform/Codepage.h"
#include "print/LayoutStyles.h"
#include "print/RtfDocument.h"
#include "support/Tools.h"
#include "test_layout_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Layout = void (*)(QStringList&);

struct PartCase {
    const char* name;
    Layout layout;
    int values;
    bool clears;       // empties the list before it appends
    QStringList shown; // what its printout shows, in order ("<n>" the n-th answer)
};

// The six parts in the order the section prints them.
const QList<PartCase>& parts()
{
    static const QList<PartCase> cases = {
        {"ACorp65Meetings",
         vz::LayoutACorp65Meetings,
         57,
         false,
         {u"Інформація про стан корпоративного управління"_s,
          u"ЗАГАЛЬНІ ЗБОРИ АКЦІОНЕРІВ"_s,
          u"Яку кількість загальних зборів було проведено за минулі три роки?"_s,
          u"№ з/п"_s,
          u"Рік"_s,
          u"Кількість зборів, усього"_s,
          u"У тому числі позачергових"_s,
          u"1"_s,
          u"<1>"_s,
          u"<3>"_s,
          u"3"_s,
          u"<9>"_s,
          u"Який орган здійснював реєстрацію акціонерів участі в загальних зборах акціонерів останнього разу?"_s,
          u"Так"_s,
          u"Ні"_s,
          u"Реєстраційна комісія, призначена особою, що скликала загальні збори"_s,
          u"<10>"_s,
          u"<11>"_s,
          u"Депозитарна установа"_s,
          u"<15>"_s,
          u"Інше (запишіть)"_s,
          u"<16>"_s,
          u"для участі в останніх загальних зборах (за наявності контролю)?"_s,
          u"Національна комісія з цінних паперів та фондового ринку"_s,
          u"Акціонери, які володіють у сукупності більше ніж 10 відсотків"_s,
          u"<20>"_s,
          u"У який спосіб відбувалось голосування з питань порядку денного на загальних зборах останнього разу?"_s,
          u"Підняттям рук"_s,
          u"<26>"_s,
          u"<27>"_s,
          u"Які були основні причини скликання останніх позачергових зборів?"_s,
          u"Реорганізація"_s,
          u"Делегування додаткових повноважень наглядовій раді"_s,
          u"<45>"_s,
          u"Інше (запишіть)"_s,
          u"<46>"_s,
          u"у формі заочного голосування (так/ні)? <47>"_s,
          u"зазначаються їх ініціатори:"_s,
          u"Наглядова рада"_s,
          u"Ревізійна комісія (ревізор)"_s,
          u"<53>"_s,
          u"Акціонери (акціонер), які на день подання вимоги сукупно є власниками 10 і більше відсотків простих "
          u"акцій товариства"_s,
          u"<54>"_s,
          u"Інше (зазначити)"_s,
          u"<55>"_s,
          u"причина їх непроведення:<56>"_s,
          u"причина їх непроведення:<57>"_s}},
        {"ACorp65Bodies",
         vz::LayoutACorp65Bodies,
         65,
         true,
         {u"ОРГАНИ УПРАВЛІННЯ"_s,
          u"Який склад наглядової ради (за наявності)?"_s,
          u"(осіб)"_s,
          u"Кількість членів наглядової ради, у тому числі:"_s,
          u"<1>"_s,
          u"членів наглядової ради - представників акціонерів, що володіють менше ніж 10 відсотками акцій"_s,
          u"<8>"_s,
          u"Чи проводила наглядова рада самооцінку?"_s,
          u"Складу"_s,
          u"<9>"_s,
          u"<14>"_s,
          u"Інше (запишіть)"_s,
          u"<15>"_s,
          u"Інформація щодо компетентності та ефективності наглядової ради"_s,
          u"<16>"_s,
          u"Скільки разів на рік відбувались засідання наглядової ради? <17>"_s,
          u"Які саме комітети створено в складі наглядової ради (за наявності)?"_s,
          u"Інвестиційний"_s,
          u"<25>"_s,
          u"<26>"_s,
          u"Інформація щодо компетентності та ефективності комітетів:<27>"_s,
          u"яких саме комітетів наглядової ради:<28>"_s,
          u"корпоративного секретаря? (так/ні) <29>"_s,
          u"Яким чином визначається розмір винагороди членів наглядової ради?"_s,
          u"Члени наглядової ради не отримують винагороди"_s,
          u"<38>"_s,
          u"Які з вимог до членів наглядової ради викладені у внутрішніх документах акціонерного товариства?"_s,
          u"Відсутні будь-які вимоги"_s,
          u"<50>"_s,
          u"Інше (запишіть)"_s,
          u"<51>"_s,
          u"<52>"_s,
          u"<53>"_s,
          u"яким чином він ознайомився зі своїми правами та обов'язками?"_s,
          u"Усіх членів наглядової ради було переобрано на повторний строк або не було обрано нового члена"_s,
          u"<62>"_s,
          u"(так, створено ревізійну комісію / так, введено посаду ревізора / ні) <63>"_s,
          u"Якщо в товаристві створено ревізійну комісію:"_s,
          u"Кількість членів ревізійної комісії <64> осіб."_s,
          u"протягом останніх трьох років? <65>"_s}},
        {"ACorp65Competence",
         vz::LayoutACorp65Competence,
         54,
         true,
         {u"Відповідно до статуту вашого акціонерного товариства, до компетенції якого з органів"_s,
          u"Загальні збори акціонерів"_s, u"Наглядова рада"_s, u"Виконавчий орган"_s,
          u"Не належить до компетенції жодного органу"_s, u"Визначення основних напрямів діяльності (стратегії)"_s,
          u"<1>"_s, u"<4>"_s, u"Затвердження договорів, щодо яких існує конфлікт інтересів"_s, u"<49>"_s, u"<52>"_s,
          u"від імені акціонерного товариства? (так/ні) <53>"_s,
          u"в інтересах акціонерного товариства?(так/ні) <54>"_s}},
        {"ACorp65Documents",
         vz::LayoutACorp65Documents,
         92,
         true,
         {u"Які документи існують у вашому акціонерному товаристві?"_s,
          u"Положення про загальні збори акціонерів"_s,
          u"<1>"_s,
          u"Положення про порядок розподілу прибутку"_s,
          u"<14>"_s,
          u"Інше (запишіть)"_s,
          u"<15>"_s,
          u"Яким чином акціонери можуть отримати таку інформацію про діяльність вашого акціонерного товариства?"_s,
          u"Інформація розповсюджується на загальних зборах"_s,
          u"Інформація розміщується на власній інтернет-сторінці акціонерного товариства"_s,
          u"Фінансова звітність, результати діяльності"_s,
          u"<16>"_s,
          u"<20>"_s,
          u"Розмір винагороди посадових осіб акціонерного товариства"_s,
          u"<45>"_s,
          u"міжнародних стандартів фінансової звітності? (так/ні) <46>"_s,
          u"Частіше ніж раз на рік"_s,
          u"<54>"_s,
          u"Який орган приймав рішення про затвердження зовнішнього аудитора?"_s,
          u"<61>"_s,
          u"протягом останніх трьох років? (так/ні) <62>"_s,
          u"З якої причини було змінено аудитора?"_s,
          u"<69>"_s,
          u"Перевірки не проводились"_s,
          u"<80>"_s,
          u"На вимогу акціонерів, які в сукупності володіють понад 10 відсотків голосів"_s,
          u"<90>"_s,
          u"<91>"_s,
          u"чи фінансового менеджменту? (так/ні) <92>"_s}},
        {"ACorp65Investment",
         vz::LayoutACorp65Investment,
         26,
         true,
         {u"ЗАЛУЧЕННЯ ІНВЕСТИЦІЙ ТА ВДОСКОНАЛЕННЯ ПРАКТИКИ КОРПОРАТИВНОГО УПРАВЛІННЯ"_s,
          u"Чи планує ваше акціонерне товариство залучити інвестиції кожним з цих способів"_s,
          u"Випуск акцій"_s,
          u"<1>"_s,
          u"Фінансування з державного і місцевих бюджетів"_s,
          u"<10>"_s,
          u"Інше (запишіть)"_s,
          u"<11>"_s,
          u"Чи планує ваше акціонерне товариство залучити іноземні інвестиції"_s,
          u"Так, уже ведемо переговори з потенційним інвестором"_s,
          u"<12>"_s,
          u"Не визначились"_s,
          u"<17>"_s,
          u"(так/ні/не визначились) <18>"_s,
          u"<19>"_s,
          u"<20>"_s,
          u"вкажіть дату його прийняття:<21>; яким органом управління прийнятий:<22>"_s,
          u"корпоративного управління? (так/ні) <23>; укажіть яким чином його оприлюднено:<24>"_s,
          u"<25>"_s,
          u"<26>"_s}},
        {"ACorp65FinInstReport",
         vz::LayoutACorp65FinInstReport,
         21,
         true,
         {u"Звіт про корпоративне управління"_s, u"1. Вкажіть мету провадження діяльності фінансової установи"_s,
          u"<1>"_s, u"2. Перелік власників істотної участі"_s, u"<2>"_s,
          u"11. Вкажіть інформацію про зовнішнього аудитора наглядової ради фінансової установи"_s, u"<11>"_s,
          u"12. Вкажіть інформацію про діяльність зовнішнього аудитора, зокрема:"_s,
          u"загальний стаж аудиторської діяльності"_s, u"<12>"_s,
          u"виявлені органами, які здійснюють державне регулювання ринків фінансових послуг"_s, u"<17>"_s,
          u"13. Вкажіть інформацію щодо захисту фінансовою установою прав споживачів фінансових послуг, зокрема:"_s,
          u"наявність механізму розгляду скарг"_s, u"<18>"_s,
          u"наявність позовів до суду стосовно надання фінансових послуг фінансовою установою та результати їх "
          u"розгляду"_s,
          u"<21>"_s}},
    };
    return cases;
}

QStringList lines(Layout layout)
{
    return vz::test::layoutLines(layout);
}

QString text(Layout layout)
{
    return vz::layout::text(lines(layout));
}

const PartCase& part(const char* name)
{
    for (const PartCase& c : parts())
        if (qstrcmp(c.name, name) == 0)
            return c;
    throw std::invalid_argument(name);
}

// The whole section as its window prints it: each part laid into the one list and formatted with
// its answers, the texts joined.
QString section(const std::function<QVariantList(const PartCase&)>& answers)
{
    QString all;
    QStringList list;
    for (const PartCase& c : parts()) {
        c.layout(list);
        all += vz::layout::fill(list, answers(c));
    }
    return all;
}

} // namespace

TEST(OlderGovernanceQuestionnaireLayouts, EachPartTakesItsCountOfAnswersInOrder)
{
    for (const PartCase& c : parts())
        vz::test::expectTextPlaceholdersInOrder(lines(c.layout), c.values, c.name);
}

TEST(OlderGovernanceQuestionnaireLayouts, AreFlatRtfInWindows1251OfGridRowsAtTheMargin)
{
    for (const PartCase& c : parts()) {
        const QStringList list = lines(c.layout);
        const QString all = vz::layout::text(list);
        EXPECT_FALSE(all.contains(u'{') || all.contains(u'}')) << c.name;
        EXPECT_FALSE(all.contains(u"\\'"_s)) << c.name << ": a hexadecimal escape";
        EXPECT_FALSE(all.contains(u"\\trleft"_s)) << c.name;
        for (const char32_t ch : all.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
        int rows = 0;
        for (qsizetype i = 0; i < list.size(); ++i) {
            EXPECT_FALSE(list[i].contains(u'\n') || list[i].contains(u'\r')) << c.name << " line " << i;
            if (!list[i].startsWith(u"\\trowd"_s))
                continue;
            ++rows;
            EXPECT_TRUE(list[i] == u"\\trowd\\trgaph108\\trrh200"_s || list[i] == u"\\trowd\\trgaph108\\trrh182"_s)
                << c.name << " line " << i;
            EXPECT_TRUE(list.value(i + 1).startsWith(u"\\trbrdrl\\brdrs\\trbrdrt"_s)) << c.name << " line " << i;
        }
        // Every row defined is ended; only the information table has the lower rows.
        EXPECT_EQ(all.count(u"\\row"_s), rows) << c.name;
        EXPECT_EQ(all.count(u"\\trrh182"_s), qstrcmp(c.name, "ACorp65Documents") == 0 ? 7 : 0) << c.name;
        EXPECT_FALSE(all.contains(u"\\sect"_s)) << c.name;
    }
}

TEST(OlderGovernanceQuestionnaireLayouts, TheFirstPartAppendsAndTheLaterOnesClearTheList)
{
    for (const PartCase& c : parts()) {
        const QStringList once = lines(c.layout);
        QStringList list{u"kept"_s};
        c.layout(list);
        c.layout(list);
        EXPECT_EQ(list, c.clears ? once : QStringList{u"kept"_s} + once + once) << c.name;
    }
    // Laid into one list without its text taken in between, only the last part is left.
    QStringList list;
    for (const PartCase& c : parts())
        c.layout(list);
    EXPECT_EQ(list, lines(vz::LayoutACorp65FinInstReport));
}

// The lines whose form the questionnaire's print relies on, as they stand.
TEST(OlderGovernanceQuestionnaireLayouts, QuestionsAndAnswersStandAsWritten)
{
    const struct {
        const char* name;
        QString line;
    } exact[] = {
        // The title keeps the paragraph properties in force; the part headings reset them.
        {"ACorp65Meetings", u"\\slmult1\\qc\\b\\f0\\fs28 Інформація про стан корпоративного управління\\par"_s},
        {"ACorp65Meetings", u"\\pard\\b\\qc\\fs24 ЗАГАЛЬНІ ЗБОРИ АКЦІОНЕРІВ\\par"_s},
        {"ACorp65Bodies", u"\\pard\\b\\qc\\fs24 ОРГАНИ УПРАВЛІННЯ\\par"_s},
        {"ACorp65Investment",
         u"\\pard\\b\\qc\\fs24 ЗАЛУЧЕННЯ ІНВЕСТИЦІЙ ТА ВДОСКОНАЛЕННЯ ПРАКТИКИ КОРПОРАТИВНОГО УПРАВЛІННЯ\\par"_s},
        // The meetings table numbers its three years; every cell centred.
        {"ACorp65Meetings", u"\\pard\\intbl\\qc 2\\cell %s\\cell %s\\cell %s\\cell\\row"_s},
        // A yes/no table's header and an option under it.
        {"ACorp65Meetings", u"\\pard\\intbl\\b0\\cell\\qc Так\\cell Ні\\cell\\row"_s},
        {"ACorp65Meetings", u"\\pard\\intbl Підняттям карток\\cell\\qc %s\\cell %s\\cell\\row"_s},
        // Part of a question in regular type, its question mark bold again.
        {"ACorp65Meetings",
         u"\\pard\\b Який орган здійснював контроль за станом реєстрації акціонерів або їх представників для "
         u"участі в останніх загальних зборах \\b0 (за наявності контролю)\\b ?\\par"_s},
        {"ACorp65Bodies", u"\\pard\\b\\ql Який склад наглядової ради \\b0 (за наявності)\\b ?\\par"_s},
        // The written-in answer beside "Інше": left, or the caption centred.
        {"ACorp65Meetings", u"\\pard\\intbl Інше (запишіть)\\cell %s\\cell\\row"_s},
        {"ACorp65Meetings", u"\\pard\\intbl\\qc Інше (запишіть)\\cell\\ql %s\\cell\\row"_s},
        {"ACorp65Meetings",
         u"\\pard\\b Чи проводились у звітному році загальні збори акціонерів у формі заочного голосування "
         u"(так/ні)?  \\b0\\ul %s\\ul0\\par"_s},
        {"ACorp65Meetings",
         u"\\pard\\b У разі скликання позачергових загальних зборів зазначаються їх ініціатори:\\b0\\par"_s},
        {"ACorp65Meetings",
         u"\\pard\\b У разі скликання, але не проведення позачергових загальних зборів зазначається причина їх "
         u"непроведення:\\b0 %s\\par"_s},
        // The board's requirement written in, marked like the options: three answers in the row.
        {"ACorp65Bodies", u"\\pard\\intbl Інше (запишіть)\\par %s\\cell\\qc %s\\cell %s\\cell\\row"_s},
        // The revision commission: only the answer underlined, the labels around it bold.
        {"ACorp65Bodies", u"\\pard\\b Якщо в товаристві створено ревізійну комісію:\\par"_s},
        {"ACorp65Bodies", u"\\pard\\b Кількість членів ревізійної комісії  \\b0\\ul %s\\ul0\\b   осіб.\\par"_s},
        {"ACorp65Competence",
         u"\\pard\\b Чи містить статут або внутрішні документи акціонерного товариства положення про конфлікт "
         u"інтересів, тобто суперечність між особистими інтересами посадової особи або пов'язаних з нею осіб та "
         u"обов'язком діяти в інтересах акціонерного товариства?(так/ні)  \\b0\\ul %s\\ul0\\par"_s},
        {"ACorp65Investment", u"\\pard\\intbl Інше (запишіть)\\par %s\\cell\\row"_s},
        {"ACorp65Investment", u"\\pard\\intbl\\b0 Не визначились\\cell\\qc %s\\cell\\row"_s},
        {"ACorp65Investment",
         u"\\pard\\b Чи оприлюднено інформацію про прийняття акціонерним товариством кодексу (принципів, правил) "
         u"корпоративного управління? (так/ні)  \\b0\\ul %s\\ul0\\b ; укажіть яким чином його "
         u"оприлюднено:\\b0\\ul %s\\ul0\\par"_s},
        // The question on keeping to the code is the caller's, bold; its answer regular.
        {"ACorp65Investment", u"\\b %s\\par"_s},
        {"ACorp65Investment", u"\\b0 %s\\par"_s},
        {"ACorp65FinInstReport", u"\\pard\\b\\qc\\fs26 Звіт про корпоративне управління\\par\\par"_s},
        {"ACorp65FinInstReport", u"\\fs24\\qj 1. Вкажіть мету провадження діяльності фінансової установи\\par"_s},
        {"ACorp65FinInstReport", u"\\pard\\b\\qj\\tab наявність механізму розгляду скарг\\par"_s},
    };
    for (const auto& e : exact)
        EXPECT_TRUE(lines(part(e.name).layout).contains(e.line)) << e.name << ": " << e.line.toStdString();

    // The parts that begin with a question or heading of their own after what stands before.
    EXPECT_TRUE(text(vz::LayoutACorp65Competence).startsWith(u"\\pard\\par\r\n\\pard\\b Відповідно"_s));
    EXPECT_TRUE(text(vz::LayoutACorp65Documents).startsWith(u"\\pard\\b Які документи існують"_s));
    EXPECT_TRUE(text(vz::LayoutACorp65Investment)
                    .contains(u"УПРАВЛІННЯ\\par\r\n\\par\r\n\\pard\\b\\ql Чи планує ваше акціонерне"_s));
    // The governing bodies end on the commission's meetings, with no empty paragraph after them; the
    // others end on one.
    EXPECT_TRUE(text(vz::LayoutACorp65Bodies).endsWith(u"протягом останніх трьох років?  \\b0\\ul %s\\ul0\\par"_s));
    for (const Layout layout : {vz::LayoutACorp65Meetings, vz::LayoutACorp65Competence, vz::LayoutACorp65Documents,
                                vz::LayoutACorp65Investment, vz::LayoutACorp65FinInstReport})
        EXPECT_TRUE(text(layout).endsWith(u"\r\n\\pard\\par"_s));
}

TEST(OlderGovernanceQuestionnaireLayouts, AnAnswerOfTheFinancialInstitutionRunsOnUnlessTheCallerEndsIt)
{
    const QStringList list = lines(vz::LayoutACorp65FinInstReport);
    // Eleven questions with an answer each, then two with six and four sub-questions.
    EXPECT_EQ(list.count(u"\\pard\\b0\\qj %s"_s), 21);
    EXPECT_EQ(list.filter(QRegularExpression(u"^\\\\pard\\\\b\\\\qj\\\\tab "_s)).size(), 10);
    const qsizetype twelve = list.indexOf(u"\\pard\\b\\qj 12. Вкажіть інформацію про діяльність зовнішнього аудитора, "
                                          u"зокрема:\\par"_s);
    ASSERT_GE(twelve, 0);
    EXPECT_TRUE(list[twelve + 1].startsWith(u"\\pard\\b\\qj\\tab загальний стаж"_s));
    // Empty answers leave the questions one under another.
    QVariantList empty;
    for (int i = 0; i < 21; ++i)
        empty << QString();
    EXPECT_TRUE(vz::layout::fill(list, empty)
                    .contains(u"фінансової установи\\par\r\n\\pard\\b0\\qj \r\n\\pard\\b\\qj 2. Перелік"_s));
}

// Joined as the section prints them, the parts are one flow: the 12-point size the first part sets
// holds but for the heading of the last part, which its first question brings back.
TEST(OlderGovernanceQuestionnaireLayouts, JoinedPartsKeepTheSizeTheFirstSets)
{
    const QString all = section([](const PartCase& c) { return vz::test::numberedValues(c.values); });
    static const QRegularExpression size(u"\\\\fs(\\d+)"_s);
    QStringList sizes;
    for (const auto& m : size.globalMatch(all))
        sizes << m.captured(1);
    EXPECT_EQ(sizes, QStringList({u"28"_s, u"24"_s, u"24"_s, u"24"_s, u"26"_s, u"24"_s}));
    EXPECT_FALSE(text(vz::LayoutACorp65Competence).contains(u"\\fs"_s));
    EXPECT_FALSE(text(vz::LayoutACorp65Documents).contains(u"\\fs"_s));
    EXPECT_TRUE(all.startsWith(u"\\slmult1\\qc\\b\\f0\\fs28 Інформація про стан корпоративного управління"_s));
}

namespace {

// The lines of a PDF page as pdftotext lays them out, with their top and bottom.
struct PdfLine {
    double top;
    double bottom;
    QString text;
};

QList<PdfLine> pdfLines(const QString& pdf)
{
    const QString xhtml = vz::support::popplerOutput(u"pdftotext"_s, {u"-bbox-layout"_s, pdf, u"-"_s});
    static const QRegularExpression line(
        u"<line xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">(.*?)</line>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(u"<word[^>]*>([^<]*)</word>"_s);
    QList<PdfLine> out;
    for (const auto& m : line.globalMatch(xhtml)) {
        QStringList words;
        for (const auto& w : word.globalMatch(m.captured(3)))
            words << w.captured(1);
        out.append({m.captured(1).toDouble(), m.captured(2).toDouble(), words.join(u' ')});
    }
    return out;
}

// The space under the first line that holds `text` (over it, when not `under`), in lines of its height.
double gapAt(const QList<PdfLine>& lines, const QString& text, bool under = true)
{
    for (qsizetype i = under ? 0 : 1; i < lines.size() - (under ? 1 : 0); ++i)
        if (lines[i].text.contains(text)) {
            const PdfLine& upper = lines[under ? i : i - 1];
            const PdfLine& lower = lines[under ? i + 1 : i];
            return (lower.top - upper.bottom) / (upper.bottom - upper.top);
        }
    ADD_FAILURE() << "no line holds " << text.toStdString();
    return -1;
}

} // namespace

// Each part filled with numbered answers in a document of its own, the whole section as its window
// joins it, the section with every answer empty, and the financial institution's report answered
// as its caller ends the answers, all in one LibreOffice run. What each shows stands in its PDF
// text in order.
TEST(OlderGovernanceQuestionnaireLayouts, FilledPartsRenderInLibreOffice)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QList<vz::test::RenderedDoc> docs;
    QList<QStringList> shown;
    for (const PartCase& c : parts()) {
        docs.append({QString::fromLatin1(c.name), vz::layout::fill(lines(c.layout), vz::test::numberedValues(c.values)),
                     vz::print::AnnualMargins});
        shown.append(c.shown);
    }
    // The whole section: every part's shown texts in turn.
    QStringList whole;
    for (const PartCase& c : parts())
        whole += c.shown;
    docs.append({u"Section"_s, section([](const PartCase& c) { return vz::test::numberedValues(c.values); }),
                 vz::print::AnnualMargins});
    shown.append(whole);
    // Unanswered: both marks of every option empty, and still every caption and row.
    QStringList captions;
    for (const QString& s : whole)
        if (!s.contains(u'<'))
            captions << s;
    docs.append({u"Unanswered"_s, section([](const PartCase& c) { return QVariantList(c.values, QString()); }),
                 vz::print::AnnualMargins});
    shown.append(captions);
    // The financial institution's answers as its caller ends them: two paragraph ends after each of
    // the first eleven, the sub-questions' answers tabbed, the last of the auditor's with an empty
    // line after it. The answer to question 2 is left empty.
    QVariantList answered;
    for (int i = 1; i <= 21; ++i)
        answered << (i == 2        ? QString()
                         : i <= 11 ? u"Відповідь%1\\par\\par"_s.arg(i)
                         : i == 17 ? u"\\tab Відповідь%1\\par\\par"_s.arg(i)
                                   : u"\\tab Відповідь%1\\par"_s.arg(i));
    docs.append({u"FinInstAnswered"_s, vz::layout::fill(lines(vz::LayoutACorp65FinInstReport), answered),
                 vz::print::AnnualMargins});
    shown.append({u"1. Вкажіть мету"_s, u"Відповідь1"_s, u"2. Перелік"_s, u"3. Вкажіть факти"_s, u"Відповідь3"_s,
                  u"загальний стаж"_s, u"Відповідь12"_s, u"кількість років"_s, u"Відповідь21"_s});

    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(vz::test::renderToPdf(dir.path(), out, docs));

    static const QRegularExpression space(u"\\s+"_s);
    for (qsizetype d = 0; d < docs.size(); ++d) {
        const QString pdf =
            vz::support::popplerOutput(u"pdftotext"_s, {u"-raw"_s, out + u'/' + docs[d].name + u".pdf"_s, u"-"_s})
                .remove(space);
        qsizetype at = 0;
        for (const QString& s : shown[d]) {
            // Narrow cells break words anywhere: the text is compared without its blanks.
            const QString t = QString(s).remove(space);
            const qsizetype next = pdf.indexOf(t, at);
            EXPECT_GE(next, 0) << docs[d].name.toStdString() << ": " << t.toStdString() << " after " << at << "\n"
                               << pdf.toStdString();
            if (next >= 0)
                at = next + t.size();
        }
    }

    // An answer the caller ends leaves one empty line under it; an empty one, none.
    const QList<PdfLine> report = pdfLines(out + u"/FinInstAnswered.pdf"_s);
    EXPECT_GT(gapAt(report, u"Відповідь1"_s), 0.5);
    EXPECT_LT(gapAt(report, u"Відповідь12"_s), 0.25);
    EXPECT_GT(gapAt(report, u"Відповідь17"_s), 0.5);
    // Question 2 left unanswered: question 3 stands right under its last line.
    EXPECT_LT(gapAt(report, u"3. Вкажіть факти"_s, false), 0.25);
    EXPECT_LT(gapAt(pdfLines(out + u"/Unanswered.pdf"_s), u"1. Вкажіть мету"_s), 0.25);
}
