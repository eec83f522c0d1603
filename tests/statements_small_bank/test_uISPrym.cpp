// The bank notes as a user meets them: notes and references added, edited and deleted through the
// window and its two dialogs, the numbers closed up at the save with the references following,
// the reference dialog's line-code and duplicate tests, the check of the references, the set's
// element with the notes, and the notes kept when the report is loaded from an earlier one.
#include "statements_small_bank/test_small_support.h"

#include "statements/small_bank/uISPrefEdit.h"
#include "statements/small_bank/uISPrym.h"
#include "statements/small_bank/uISPrymEdit.h"

#include "framework/widgets/MessageBoxes.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

const QString BadPoint = u"Поле \"Код статті (рядка) форми фінансової звітності, яка посилається на примітку\" невірно "
                         u"заповнене. Текст має містити 4 символи від 0 до 9 або від A до Z"_s;
const QString Duplicate = u"Посилання на таку форму фінансової звітності, код статті та номер за порядком додаткової "
                          u"статті вже існує для даної примітки"_s;
const QString Clean = u"   Не містить критичних помилок"_s;
const QString CheckHeader = u"Примітки до фінансової звітності (перелік посилань)"_s;

// What is typed into the reference dialog before "OК": the statement's code (empty: none chosen),
// the line code and the added line's number.
struct Offer {
    QString form, point, pointNN;
};

struct Answered {
    bool accepted = false;
    QString nn;          // the note's number the dialog showed
    QStringList messages; // the boxes it gave
};

class BankNotes : public SmallSet {
protected:
    TfISPrym& notes() { return *qobject_cast<TfISPrym*>(StatementContainer::window(u"TfISPrym"_s)); }

    TfISPrym& shown()
    {
        TfISPrym& w = notes();
        w.show();
        QCoreApplication::processEvents();
        return w;
    }

    // A row of one of the window's lists clicked.
    static void pick(QWidget& w, const QString& grid, int row)
    {
        auto* view = support::childOf<QTableView>(&w, grid);
        ASSERT_TRUE(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }

    // The reference dialog that `button` opens, each offer typed in turn and "OК" pressed while the
    // dialog stays; "Відміна" when the last one leaves it open.
    static Answered reference(QWidget& w, const QString& button, const QList<Offer>& offers)
    {
        Answered out;
        msg::Recorder boxes;
        support::AnswerScope scope;
        support::answerModal(support::named(u"TfISPrefEdit"_s), [&out, offers](QWidget* d) {
            auto* dialog = static_cast<TfISPrefEdit*>(d);
            out.nn = dialog->editNN->text();
            for (const Offer& o : offers) {
                auto* form = support::childOf<QComboBox>(dialog, u"editForm"_s);
                form->setCurrentIndex(o.form.isEmpty() ? -1 : form->findData(o.form));
                for (const auto& [name, text] : {std::pair{u"editPoint"_s, o.point}, {u"editPointNN"_s, o.pointNN}}) {
                    auto* edit = support::childOf<QLineEdit>(dialog, name);
                    edit->clear();
                    support::typeText(edit, text);
                }
                support::clickButton(dialog, u"btnOk"_s);
                if (!dialog->isVisible())
                    break;
            }
            out.accepted = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
            if (dialog->isVisible())
                support::clickButton(dialog, u"btnCancel"_s);
        });
        support::clickButton(&w, button);
        out.messages = boxes.texts();
        return out;
    }

    // The note dialog that `button` opens: the number it offers; `text` typed in place of its text
    // and "OК" pressed.
    static QString note(QWidget& w, const QString& button, const QString& text)
    {
        QString offered;
        support::AnswerScope scope;
        support::answerModal(support::named(u"TfISPrymEdit"_s), [&offered, text](QWidget* d) {
            offered = support::childOf<QLineEdit>(d, u"editNN"_s)->text();
            auto* memo = support::childOf<QPlainTextEdit>(d, u"memoPRYM"_s);
            memo->clear();
            support::typeText(memo, text);
            support::clickButton(d, u"btnOk"_s);
        });
        support::clickButton(&w, button);
        return offered;
    }

    QJsonArray saved(const QString& file) { return support::dbfreadRows(result + u'/' + file); }
    static QString field(const QJsonValue& row, const QString& name)
    {
        return row.toObject().value(name).toVariant().toString();
    }
};

TEST_F(BankNotes, NotesTwoFiveAndNineAreSavedAsOneTwoThreeWithTheirReferencesFollowing)
{
    lay(2012, 2);
    support::writeRows(report, u"ISPRYM"_s,
                       {{{u"NN"_s, 2}, {u"PRYM"_s, u"Друга"_s}, {u"K_OZN"_s, 2}},
                        {{u"NN"_s, 5}, {u"PRYM"_s, u"П'ята"_s}, {u"K_OZN"_s, 2}},
                        {{u"NN"_s, 9}, {u"PRYM"_s, u"Дев'ята"_s}, {u"K_OZN"_s, 2}}});
    read(3);
    TfISPrym& w = shown();
    EXPECT_EQ(support::childOf<QLabel>(&w, u"lHeader"_s)->text(), u"Примітки до фінансової звітності"_s);
    EXPECT_EQ(support::childOf<QLabel>(&w, u"lDate"_s)->text(), u"за 2 квартал 2012 року"_s);
    EXPECT_EQ(support::childOf<QComboBox>(&w, u"cbK_OZN"_s)->currentText(), u"Звичайний"_s);
    EXPECT_FALSE(support::childOf<QPushButton>(&w, u"btnPrefEdit"_s)->isEnabled());

    pick(w, u"dbgeISPrym"_s, 1);
    EXPECT_EQ(support::childOf<QPlainTextEdit>(&w, u"dbmmoPRYM"_s)->toPlainText(), u"П'ята"_s);
    // A line code without four digits or capital letters in a row is refused, one with them taken.
    Answered a = reference(w, u"btnPrefAdd"_s, {{u"BB"_s, u"12"_s, {}}, {u"BB"_s, u"2A1B"_s, {}}});
    EXPECT_EQ(a.nn, u"5"_s);
    EXPECT_TRUE(a.accepted);
    EXPECT_EQ(a.messages, QStringList{BadPoint});
    EXPECT_TRUE(support::childOf<QPushButton>(&w, u"btnPrefEdit"_s)->isEnabled());
    // The same statement, line and added line (left empty: 0) once more under the same note: refused.
    a = reference(w, u"btnPrefAdd"_s, {{u"BB"_s, u"2A1B"_s, {}}, {u"BB"_s, u"2A1B"_s, u"0"_s}});
    EXPECT_FALSE(a.accepted);
    EXPECT_EQ(a.messages, (QStringList{Duplicate, Duplicate}));

    // Under another note the same values are taken, and so is a code with more than four characters
    // and no statement chosen.
    pick(w, u"dbgeISPrym"_s, 2);
    EXPECT_TRUE(reference(w, u"btnPrefAdd"_s, {{u"BB"_s, u"2A1B"_s, {}}}).accepted);
    a = reference(w, u"btnPrefAdd"_s, {{{}, u"1000X"_s, u"3"_s}});
    EXPECT_TRUE(a.accepted);
    EXPECT_EQ(a.nn, u"9"_s);
    EXPECT_EQ(support::shownRows(&w, {}, u"dbgeISPref"_s),
              (QStringList{u"Звіт про фінансовий стан (Баланс)|2A1B|0"_s, u"|1000X|3"_s}));
    // A reference edited into its own values is taken; into another's of the note, refused.
    pick(w, u"dbgeISPref"_s, 0);
    a = reference(w, u"btnPrefEdit"_s, {{u"BB"_s, u"2A1B"_s, u"0"_s}});
    EXPECT_TRUE(a.accepted);
    EXPECT_TRUE(a.messages.isEmpty());
    pick(w, u"dbgeISPref"_s, 1);
    a = reference(w, u"btnPrefEdit"_s, {{u"BB"_s, u"2A1B"_s, u"0"_s}});
    EXPECT_FALSE(a.accepted);
    EXPECT_EQ(a.messages, QStringList{Duplicate});
    support::clickButton(&w, u"btnOk"_s);
    EXPECT_FALSE(w.isVisible());

    save();
    const QJsonArray n = saved(u"Isprym.dbf"_s);
    ASSERT_EQ(n.size(), 3);
    const QStringList texts{u"Друга"_s, u"П'ята"_s, u"Дев'ята"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(field(n[i], u"NN"_s), QString::number(i + 1));
        EXPECT_EQ(field(n[i], u"PRYM"_s), texts[i]);
        EXPECT_EQ(field(n[i], u"PERIOD_Q"_s), u"2"_s);
        EXPECT_EQ(field(n[i], u"E_EDRPOU"_s), Code);
    }
    const QJsonArray r = saved(u"Ispref.dbf"_s);
    QStringList refs;
    for (const QJsonValue& row : r)
        refs << QStringList{field(row, u"NN"_s), field(row, u"FORM"_s), field(row, u"POINT"_s),
                            field(row, u"POINT_NN"_s)}
                    .join(u'|');
    EXPECT_EQ(refs, (QStringList{u"2|BB|2A1B|0"_s, u"3|BB|2A1B|0"_s, u"3||1000X|3"_s}));
    EXPECT_EQ(dmFinzvitISB().MaxNN, 3);
}

TEST_F(BankNotes, DeletingTheLastOfThreeNotesTakesItsReferencesAndTheNextNoteIsOfferedFour)
{
    lay(2012, 0);
    read(3);
    TfISPrym& w = shown();
    EXPECT_FALSE(support::childOf<QPushButton>(&w, u"btnPrefAdd"_s)->isEnabled());
    const QStringList texts{u"Перша"_s, u"Друга"_s, u"Третя"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(note(w, u"btnPrymAdd"_s, texts[i]), QString::number(i + 1));
    pick(w, u"dbgeISPrym"_s, 2);
    EXPECT_TRUE(reference(w, u"btnPrefAdd"_s, {{u"VK"_s, u"1000"_s, {}}}).accepted);
    {
        msg::Recorder boxes;
        boxes.answers = {msg::Answer::No};
        support::clickButton(&w, u"btnPrymDelete"_s);
        EXPECT_EQ(boxes.texts(), QStringList{u"Ви впевнені, що бажаєте видалити цей запис ?"_s});
        EXPECT_EQ(dmFinzvitISB().adodsISPRYM->recordCount(), 3);
        support::clickButton(&w, u"btnPrymDelete"_s); // answered Yes
    }
    EXPECT_EQ(dmFinzvitISB().adodsISPRYM->recordCount(), 2);
    EXPECT_EQ(note(w, u"btnPrymAdd"_s, u"Четверта"_s), u"4"_s);
    // A double click on a note opens it with its text.
    pick(w, u"dbgeISPrym"_s, 2);
    QString offered;
    {
        support::AnswerScope scope;
        support::answerModal(support::named(u"TfISPrymEdit"_s), [&offered](QWidget* d) {
            offered = support::childOf<QPlainTextEdit>(d, u"memoPRYM"_s)->toPlainText();
            support::clickButton(d, u"btnCancel"_s);
        });
        auto* grid = support::childOf<QTableView>(&w, u"dbgeISPrym"_s);
        const QPoint at = grid->visualRect(grid->model()->index(2, 0)).center();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(offered, u"Четверта"_s);
    w.hide();

    save();
    const QJsonArray n = saved(u"Isprym.dbf"_s);
    ASSERT_EQ(n.size(), 3);
    EXPECT_EQ(field(n[2], u"NN"_s), u"3"_s);
    EXPECT_EQ(field(n[2], u"PRYM"_s), u"Четверта"_s);
    EXPECT_EQ(field(n[2], u"PERIOD_Q"_s), u"4"_s);
    EXPECT_EQ(saved(u"Ispref.dbf"_s).size(), 0);
}

TEST_F(BankNotes, TheCheckFindsEmptyAndMalformedLineCodesInABoldBlock)
{
    lay(2012, 0);
    read(3);
    EXPECT_TRUE(notes().IsDataEmpty());
    wrongs.beginCheck();
    EXPECT_TRUE(notes().Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{CheckHeader, Clean}));

    type(u"ISPRYM"_s, {{u"NN"_s, 4}, {u"PRYM"_s, u"Кредити"_s}});
    EXPECT_FALSE(notes().IsDataEmpty());
    for (const char* point : {"", "12a4", "1000", "x1000X"}) {
        data::DataSet& r = ds(u"ISPREF"_s);
        r.append();
        r.setValue(u"POINT"_s, QString::fromLatin1(point));
        r.post();
    }
    wrongs.beginCheck();
    EXPECT_FALSE(notes().Check());
    const QString quoted = u"\"Код статті (рядка) форми фінансової звітності, яка посилається на примітку\""_s;
    EXPECT_EQ(wrongs.lines(),
              (QStringList{CheckHeader, u"   Не заповнене поле "_s + quoted + u" для строки з номером примітки 4"_s,
                           u"   Поле "_s + quoted
                               + u" невірно заповнене для строки з номером примітки 4. Текст має містити 4 символи від "
                                 u"0 до 9 або від A до Z"_s}));
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next())
        if (b.length() > 1) {
            EXPECT_GE(b.begin().fragment().charFormat().fontWeight(), QFont::Bold) << b.text().toStdString();
        }
}

TEST_F(BankNotes, AReferenceWithoutItsNoteLeavesTheSetEmpty)
{
    lay(2012, 0);
    read(3);
    type(u"ISPREF"_s, {{u"FORM"_s, u"BB"_s}, {u"POINT"_s, u"1000"_s}});
    EXPECT_EQ(xmlOf(), QStringList{u"z:Fin-empty"_s});
}

TEST_F(BankNotes, LoadingFromAnEarlierReportKeepsTheCurrentNotes)
{
    lay(2012, 0);
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(earlier));
    support::writeRows(earlier, u"ISPRYM"_s, {{{u"NN"_s, 1}, {u"PRYM"_s, u"Торішня"_s}}});
    support::writeRows(earlier, u"ISBB"_s, {{{u"BB1000_03"_s, 9}}});
    support::writeRows(report, u"ISPRYM"_s, {{{u"NN"_s, 1}, {u"PRYM"_s, u"Збережена"_s}}});
    read(3);
    type(u"ISPRYM"_s, {{u"PRYM"_s, u"Виправлена, ще не збережена"_s}});
    type(u"ISPREF"_s, {{u"NN"_s, 1}, {u"FORM"_s, u"BB"_s}, {u"POINT"_s, u"1000"_s}});
    EXPECT_EQ(container->LoadOldTable(earlier, report), 1); // the balance came over
    EXPECT_EQ(ds(u"ISBB"_s).value(u"BB1000_04"_s).toDouble(), 9);
    data::DataSet& n = ds(u"ISPRYM"_s);
    ASSERT_EQ(n.recordCount(), 1);
    EXPECT_EQ(n.value(u"PRYM"_s).toString(), u"Виправлена, ще не збережена"_s);
    EXPECT_EQ(ds(u"ISPREF"_s).recordCount(), 1);
}

} // namespace
} // namespace vz::smallbank
