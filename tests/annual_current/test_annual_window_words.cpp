// The annual sections' windows as the user reads them: the "&OK" of Part II's windows, the capital
// structure's navigator under its memos, the derivatives' footnote between their memos, the
// liabilities' column heads, "у тому числі:" lines and "X" marks without a help button, the cover
// structure's fixed 100s, the overdue payments' caption, the grounds' memo label and the fund
// certificates' kinds heading.

#include "test_annual_section_support.h"

#include "annual/current/uABorg.h"
#include "annual/current/uACapstru854.h"
#include "annual/current/uAGar_to854.h"
#include "annual/current/uAO_fon.h"
#include "annual/current/uAOblig854.h"
#include "annual/current/uAObmcp.h"
#include "annual/current/uAPaper_dr854.h"
#include "annual/current/uAPapery_a.h"
#include "annual/current/uAPohidcp854.h"
#include "annual/current/uAPrava_ia.h"
#include "annual/current/uAStr_ip.h"
#include "annual/current/uAVykup854.h"
#include "annual/current/uAZminakc.h"
#include "annual/current/uAZobovyaz.h"
#include "annual/current/uAZv_son.h"
#include "framework/widgets/DbNavigator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vz;
using namespace vz::annualtest;

namespace {

// Fixture for tests that read a window as it was built: they find child widgets by object name and
// compare their texts and their places, typing and saving nothing. The object names used here must
// therefore match those the windows give their widgets. The base fixture holds the open `section`
// and the report folder.
class AnnualWindowWords : public AnnualSectionTest {
protected:
    // What `act` finds in the window of `record`'s section, opened over the report folder.
    void look(const section::SectionSpec& record, const std::function<void(QWidget*)>& act)
    {
        // open() must come first: it leaves the new section in the fixture's `section`, which the
        // next line dereferences.
        open(record, report);
        inWindow(*section, u"Button1"_s, act);
    }

    // How far down the window `w` stands.
    static int top(QWidget* window, const QWidget* w) { return w ? w->mapTo(window, QPoint()).y() : -1; }

    // Returns the object names of the matching labels, not their texts, so that a caller can
    // either count them or see which label it was. The text must match in full, and labels nested
    // in group boxes below `w` are found as well.
    static QStringList labelTexts(QWidget* w, const QString& text)
    {
        QStringList out;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == text)
                out << l->objectName();
        return out;
    }
};

TEST_F(AnnualWindowWords, EveryWindowOfPartTwoUpToItsOwnSharesClosesWithOK)
{
    // The code beside each record serves only the failure trace. The pointers may be kept because
    // record() returns a reference.
    const std::pair<const char*, const section::SectionSpec*> windows[] = {
        {"CAPSTRU", &TfACapstru854::record()}, {"ZMINAKC", &TfAZminakc::record()},
        {"PAPERY_A", &TfAPapery_a::record()},  {"OBMCP", &TfAObmcp::record()},
        {"OBLIG", &TfAOblig854::record()},     {"PAPER_DR", &TfAPaper_dr854::record()},
        {"POHID_CP", &TfAPohidcp854::record()}, {"GAR_TO", &TfAGar_to854::record()},
        {"ZV_SON", &TfAZv_son::record()},      {"VYKUP", &TfAVykup854::record()},
    };
    for (const auto& [code, record] : windows) {
        // All ten windows share the checks below, so the trace is what tells which window failed.
        SCOPED_TRACE(code);
        look(*record, [](QWidget* w) {
            auto* ok = support::childOf<QPushButton>(w, u"Button1"_s);
            // ASSERT leaves only this lambda, so a window without the button does not keep the
            // windows after it from being examined.
            ASSERT_NE(ok, nullptr);
            // The ampersand is Qt's mnemonic mark and is part of what text() returns.
            EXPECT_EQ(ok->text(), u"&OK"_s);
        });
    }
}

TEST_F(AnnualWindowWords, TheCapitalStructuresNavigatorStandsUnderItsMemosAndTheDerivativesFootnoteBetweenTheirs)
{
    look(TfACapstru854::record(), [](QWidget* w) {
        const QList<DbNavigator*> navigators = w->findChildren<DbNavigator*>();
        // The size is asserted before first() is called below, since first() needs a list that is
        // not empty.
        ASSERT_EQ(navigators.size(), 1);
        auto* last = support::childOf<QWidget>(w, u"OBLIC"_s);
        ASSERT_NE(last, nullptr);
        // y grows downwards in Qt, so a greater top means a lower place. Both places are mapped to
        // the window, which makes widgets with different parents comparable.
        EXPECT_GT(top(w, navigators.first()), top(w, last));
    });
    look(TfAPohidcp854::record(), [](QWidget* w) {
        auto* footnote = support::childOf<QLabel>(w, u"lblFootnote"_s);
        ASSERT_NE(footnote, nullptr);
        EXPECT_EQ(footnote->text(), u"* Інформація зазначається за кожним випуском"_s);
        EXPECT_GT(top(w, footnote), top(w, support::childOf<QWidget>(w, u"kl_opc"_s)));
        EXPECT_LT(top(w, footnote), top(w, support::childOf<QWidget>(w, u"OPYS"_s)));
        // The whole list is compared, so a second label with the same footnote elsewhere in the
        // window would fail here.
        EXPECT_EQ(labelTexts(w, footnote->text()), QStringList{u"lblFootnote"_s});
    });
}

TEST_F(AnnualWindowWords, TheLiabilitiesWindowHeadsItsColumnsMarksWhatHasNoValueAndHasNoHelpButton)
{
    look(TfAZobovyaz::record(), [this](QWidget* w) {
        EXPECT_EQ(w->findChild<QWidget*>(u"sbHelp"_s), nullptr);
        const QStringList heads{u"Види зобов'язань"_s, u"Дата виникнення"_s, u"Непогашена частина боргу (тис.грн)"_s,
                                u"Відсоток за користування коштами (відсоток річних)"_s, u"Дата погашення"_s};
        // The list counts from 0 and the label names from 1: heads[0] is expected in lblHead1 and
        // heads[4] in lblHead5.
        for (int i = 0; i < heads.size(); ++i) {
            auto* head = support::childOf<QLabel>(w, u"lblHead%1"_s.arg(i + 1));
            ASSERT_NE(head, nullptr) << i;
            EXPECT_EQ(head->text(), heads[i]);
        }
        // Under the loans' total and under the securities' total, before their parts.
        const QStringList including = labelTexts(w, u"у тому числі:"_s);
        // Only the number of these lines is taken from the list. The labels are then fetched by
        // name, because their places are compared one by one.
        ASSERT_EQ(including.size(), 2);
        auto* first = support::childOf<QLabel>(w, u"lblIncluding1"_s);
        auto* second = support::childOf<QLabel>(w, u"lblIncluding2"_s);
        EXPECT_GT(top(w, first), top(w, support::childOf<QWidget>(w, u"ZB_KREDT"_s)));
        EXPECT_LT(top(w, first), top(w, support::childOf<QWidget>(w, u"Z_kredit_ZBK_TYPE"_s)));
        EXPECT_GT(top(w, second), top(w, support::childOf<QWidget>(w, u"ZB_CP"_s)));
        EXPECT_LT(top(w, second), top(w, support::childOf<QWidget>(w, u"ZB_OBL"_s)));
        // Each of the twelve totals has three columns without a value; the four kinds without
        // interest have one in their rows.
        EXPECT_EQ(labelTexts(w, u"X"_s).size(), 12 * 3 + 4);
        // The count over the whole window, 12 * 3 + 4 = 40, does not tell where the marks stand,
        // so this group box is searched by itself.
        auto* rights = support::childOf<QGroupBox>(w, u"gbZ_invest"_s);
        ASSERT_NE(rights, nullptr);
        EXPECT_EQ(labelTexts(rights, u"X"_s).size(), 1);
        // The two spaces in the middle belong to the expected caption; the comparison is exact.
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblZB_RAZOM"_s)->text(), u"Усього зобов'язань  та забезпечень"_s);
    });
}

TEST_F(AnnualWindowWords, TheMortgageAndFundWindowsShowTheirFixedValuesLabelsAndCaption)
{
    // This section is made directly and filled by read() instead of going through look(), but it
    // is still kept in the fixture's `section`.
    section = std::make_unique<TfAStr_ip>();
    read(*section);
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        int fixed = 0;
        for (const QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->objectName().startsWith(u"edt100_"_s)) {
                ++fixed;
                EXPECT_EQ(box->text(), u"100"_s) << box->objectName().toStdString();
                EXPECT_TRUE(box->isReadOnly());
            }
        // The boxes are found by the prefix of their names, so without this count the loop would
        // pass even if it matched none.
        EXPECT_EQ(fixed, 6);
    });

    look(TfAPrava_ia::record(), [](QWidget* w) {
        auto* label = support::childOf<QLabel>(w, u"lblIA_IN_N"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), u"Інша підстава"_s);
    });

    look(TfABorg::record(), [](QWidget* w) {
        // The adjacent literals join into one title, which ends with the colon.
        EXPECT_EQ(w->windowTitle(),
                  u"Інформація про наявність прострочених боржником строків сплати чергових платежів за кредитними "
                  u"договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які включено до "
                  u"складу іпотечного покриття:"_s);
    });

    look(TfAO_fon::record(), [](QWidget* w) {
        auto* kinds = support::childOf<QGroupBox>(w, u"gbKinds"_s);
        ASSERT_NE(kinds, nullptr);
        EXPECT_EQ(kinds->title(), u"Кількість за видами сертифікатів ФОН"_s);
        // The search starts from the group box and not from the window, so the field must stand
        // inside the group and not merely beside it.
        EXPECT_NE(kinds->findChild<QWidget*>(u"O_PI"_s), nullptr);
        EXPECT_NE(kinds->findChild<QWidget*>(u"O_PP"_s), nullptr);
    });
}

} // namespace
