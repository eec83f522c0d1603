// Values into a layout: each field kind as it prints, and the count held to the layout's.
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;
using vz::section::PrintField;
using vz::section::ValueKind;

// Turns stored values into what an RTF layout takes, checking both the value and its type.
// printValue handles one field according to its kind, either from a single stored value or from a
// whole row; printValues does so for a list of fields in order, and fill puts the results into the
// layout's %s and %g places. The number of values must equal the number of places, since fill
// throws on fewer or more.
TEST(LayoutValues, EachKindPrintsAsItsFieldSays)
{
    const PrintField text{u"NAME"_s};
    const PrintField memo{u"PRIM"_s, ValueKind::Memo};
    const PrintField number{u"SUMA"_s, ValueKind::Number};
    const PrintField region{u"KOATUU"_s, ValueKind::Classifier, u"ter"_s};
    const PrintField choice{u"FORM"_s, ValueKind::Choice, {}, {{u"1"_s, u"документарна"_s}, {u"2"_s, u"бездокументарна"_s}}};
    // Knows just code 80 of the table "ter" and answers an empty string otherwise, which
    // printValue takes as not found. The braces in the name show that classifier texts are escaped
    // too.
    const vz::layout::ClassifierName names = [](const QString& table, const QString& code) {
        return table == u"ter" && code == u"80" ? u"м. Київ {столиця}"_s : QString();
    };
    // Escaping turns an opening brace into "(" and both a closing brace and a backslash into "/".
    // A number stored as text may carry a group space and a decimal comma, so "1 234,5" becomes
    // 1234.5. A missing text prints as an empty string, while a missing classifier code or an
    // unknown choice prints as one blank.
    const struct {
        const PrintField& field;
        QVariant stored;
        QVariant printed;
    } cases[] = {
        {text, u"ТОВ \"Ромашка\" {філія}\\1"_s, u"ТОВ \"Ромашка\" (філія//1"_s},
        {text, QVariant(), u""_s},
        {text, QDate(2016, 3, 7), u"07.03.2016"_s},
        {text, 1234.5, u"1234,5"_s},
        {memo, u"рядок 1\r\nрядок 2"_s, u"рядок 1\\par \\par рядок 2"_s},
        {number, 12.25, 12.25},
        {number, 7, 7.0},
        {number, QVariant(), 0.0},
        {number, u"  "_s, 0.0},
        {number, u"1 234,5"_s, 1234.5},
        {region, u"80"_s, u"м. Київ (столиця/"_s},
        {region, u"99"_s, u"99"_s}, // a code the classifier lacks prints as the code itself
        {region, QVariant(), u" "_s},
        {choice, u"2"_s, u"бездокументарна"_s},
        {choice, u"3"_s, u" "_s},
        {choice, QVariant(), u" "_s},
    };
    for (const auto& c : cases) {
        const QVariant v = vz::layout::printValue(c.field, c.stored, names);
        EXPECT_EQ(v, c.printed) << c.field.field.toStdString() << " " << c.stored.toString().toStdString();
        // Variants of different numeric types can compare equal, so the type is checked apart: the
        // stored integer 7 must come out as the double 7.0.
        EXPECT_EQ(v.typeId(), c.printed.typeId()) << c.field.field.toStdString();
    }
}

TEST(LayoutValues, TextThatIsNoNumberIsRefusedNamingTheField)
{
    try {
        vz::layout::printValue(PrintField{u"SUMA"_s, ValueKind::Number}, u"abc"_s);
        // Reached when nothing was thrown; without it a silently accepted text would let the test
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const vz::PlatformError& e) {
        EXPECT_EQ(e.message(), u"Значення \"abc\" поля SUMA не є числом"_s);
    }
}

TEST(LayoutValues, FieldsFillTheLayoutInOrderAndOnlyWithItsCount)
{
    // Two layout lines with three places between them: %s, then %g and %s. The lines are joined
    // with CR LF when the text is made.
    const QStringList row{u"\\pard\\intbl %s\\cell"_s, u"%g\\cell %s\\cell\\row"_s};
    const QList<PrintField> fields{{u"A"_s}, {u"B"_s, ValueKind::Number}, {u"C"_s, ValueKind::Memo}};
    const QVariantMap stored{{u"A"_s, u"{a}"_s}, {u"B"_s, 1.5}, {u"C"_s, u"c"_s}};
    const QVariantList values =
        vz::layout::printValues(fields, [&](const QString& f) { return stored.value(f); });
    EXPECT_EQ(vz::layout::placeholderCount(row), 3);
    EXPECT_EQ(vz::layout::text(row), u"\\pard\\intbl %s\\cell\r\n%g\\cell %s\\cell\\row"_s);
    // The values go in by position: "{a}" is escaped to "(a/", 1.5 is written with a decimal
    // comma, and the memo comes last.
    EXPECT_EQ(vz::layout::fill(row, values), u"\\pard\\intbl (a/\\cell\r\n1,5\\cell c\\cell\\row"_s);
    // Two values for three places, and below four values for three places, are both refused.
    EXPECT_THROW(vz::layout::fill(row, values.mid(0, 2)), vz::PlatformError);
    EXPECT_THROW(vz::layout::fill(row, values + QVariantList{u"d"_s}), vz::PlatformError);
}

TEST(LayoutValues, MadeValuesComeFromTheRowNotFromOneStoredField)
{
    // STREET is empty and BLANK holds nothing but spaces, two different ways for a part to be
    // blank.
    const QVariantMap shown{{u"POST"_s, u"01001"_s}, {u"TOWN"_s, u"Київ {центр}"_s}, {u"STREET"_s, QString()},
                            {u"BLANK"_s, u"  "_s}};
    // The row gives values and texts through functions, so computed fields can read several stored
    // fields; its number is printed by the row-number kind, 1234 becoming "1 234" with a no-break
    // space.
    const vz::section::PrintRow row{.value = [&](const QString& f) { return shown.value(f); },
                                    .text = [&](const QString& f) { return shown.value(f).toString(); },
                                    .number = 1234};
    const auto town = [](const vz::section::PrintRow& r) { return u"м. "_s + r.text(u"TOWN"_s); };
    // Joining POST, the empty STREET and TOWN with a blank leaves two blanks after 01001. With
    // skipBlank both BLANK and STREET drop out together with their separators. In the last case an
    // empty noChoice replaces the single blank otherwise printed for a value outside the choices.
    const struct {
        PrintField field;
        QVariant printed;
    } cases[] = {
        {{.kind = ValueKind::Fixed, .text = u"\\b Заголовок"_s}, u"\\b Заголовок"_s}, // the program's RTF, as it is
        // Empty parts keep their separators unless left out; the joined text is escaped.
        {{.kind = ValueKind::Joined, .parts = {u"POST"_s, u"STREET"_s, u"TOWN"_s}, .separator = u" "_s},
         u"01001  Київ (центр/"_s},
        {{.kind = ValueKind::Joined,
          .parts = {u"POST"_s, u"BLANK"_s, u"STREET"_s, u"TOWN"_s},
          .separator = u", "_s,
          .skipBlank = true},
         u"01001, Київ (центр/"_s},
        {{.kind = ValueKind::RowNumber, .pattern = u"#,##0"_s}, u"1\u00A0234"_s},
        {{.kind = ValueKind::Computed, .compute = town}, u"м. Київ (центр/"_s},
        // A function that makes RTF escapes its texts itself: nothing of its RTF is escaped again.
        {{.kind = ValueKind::ComputedRtf,
          .compute = [](const vz::section::PrintRow& r) { return u"\\par "_s + vz::TextToRtf(r.text(u"TOWN"_s)); }},
         u"\\par Київ (центр/"_s},
        {{.field = u"FORM"_s, .kind = ValueKind::Choice, .choices = {{u"1"_s, u"так"_s}}, .noChoice = {}}, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vz::layout::printValue(c.field, row), c.printed) << int(c.field.kind);
}
