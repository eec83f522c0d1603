// The help of the sections both annual editions share, as a user asks it from a section's window:
// the topic of its edition's help table, and the sections that keep the older help in every year.

#include "annual/current/RegisterSections.h"
#include "annual_current/test_annual_section_support.h"
#include "framework/widgets/HelpWindow.h"
#include "framework/sections/SectionRegistry.h"

#include <QApplication>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::annualtest;

namespace {

class SharedSectionHelp : public AnnualSectionTest {};

TEST_F(SharedSectionHelp, EachSectionShowsTheTopicOfItsEditionsHelpTable)
{
    registerAnnualCurrentSections();
    data::SqlConnection& ref = *dmAnnual().adocReference;
    if (!ref.isOpen())
        ref.open();
    // Every topic of both tables named after its table and number.
    for (const QString& table : {u"a_help"_s, u"a_help781"_s})
        for (int kd = 1; kd <= 60; ++kd)
            ref.database().exec(u"INSERT INTO "_s + table + u" (kd, nu, punkt, help) VALUES (?, ?, '', ?)"_s,
                                {kd, table + u' ' + QString::number(kd), u"Текст"_s});
    struct Case {
        const char* className;
        int year;
        QString shown;
    };
    const Case cases[] = {
        {"TfAOsn_zasb", 2008, u"a_help 22"_s}, {"TfAOsn_zasb", 2024, u"a_help781 14"_s},
        {"TfAChaktivy", 2008, u"a_help 23"_s}, {"TfAChaktivy", 2024, u"a_help781 15"_s},
        {"TfAObs_prod", 2008, u"a_help 25"_s}, {"TfAObs_prod", 2024, u"a_help781 17"_s},
        {"TfACvrp", 2008, u"a_help 26"_s},     {"TfACvrp", 2024, u"a_help781 18"_s},
        {"TfAPapery_a", 2008, u"a_help 15"_s}, {"TfAPapery_a", 2024, u"a_help781 12"_s},
        // The fund's items take the older contents' help in every year.
        {"TfAFon", 2024, u"a_help 40"_s},      {"TfASert_fon", 2024, u"a_help 41"_s},
        {"TfACha_fon", 2024, u"a_help 43"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + ' ' + std::to_string(c.year));
        year = c.year;
        std::unique_ptr<tBaseForm> form(createSection(QString::fromLatin1(c.className)));
        auto* s = qobject_cast<Section*>(form.get());
        ASSERT_NE(s, nullptr);
        read(*s);
        QString shown;
        support::answerModal([s](QWidget* w) { return w == s; },
                             [&shown](QWidget* w) {
                                 // The windows name their help button either way.
                                 support::clickButton(w, w->findChild<QWidget*>(u"btnHelp"_s) ? u"btnHelp"_s
                                                                                             : u"sbHelp"_s);
                                 for (QWidget* top : QApplication::topLevelWidgets())
                                     if (auto* h = qobject_cast<TfAHelp*>(top); h && h->isVisible()) {
                                         shown = h->windowTitle();
                                         h->close();
                                     }
                                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                 static_cast<QDialog*>(w)->reject();
                             });
        s->exec();
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
