#include "framework/sections/Validators.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace {

bool isLatinCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number as the checks read it: "." is the decimal point whatever the program's own
// separator is, no grouping; an exponent is allowed.
bool isDotNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return re.match(text).hasMatch();
}

// Splits at `delimiter`, keeping empty parts, as the items of a delimited text.
QStringList parts(const QString& text, QChar delimiter)
{
    if (text.isEmpty())
        return {};
    return text.split(delimiter, Qt::KeepEmptyParts);
}

bool checkItems(const QString& text, bool vk)
{
    if (!text.endsWith(u';'))
        return false;
    QString t = text;
    t.replace(u' ', u'_');
    t.replace(u"\\t"_s, u"_"_s);
    for (const QString& item : parts(t, u';')) {
        if (item.isEmpty())
            continue;
        const QStringList pair = parts(item, u':');
        if (pair.size() < 2)
            return false;
        const QStringList numbers = parts(pair[1], u',');
        if (vk) {
            if (numbers.size() <= 8)
                return false;
            for (const QString& n : numbers)
                if (!n.isEmpty() && !isDotNumber(n))
                    return false;
        } else {
            if (numbers.size() < 2 || !isDotNumber(numbers[0]) || !isDotNumber(numbers[1]))
                return false;
        }
    }
    return true;
}

} // namespace

bool IsIsin(const QString& text)
{
    if (text.size() != 12 || !isLatinCapital(text[0]) || !isLatinCapital(text[1]))
        return false;
    for (int i = 2; i < 12; ++i)
        if (!isDigit(text[i]) && !isLatinCapital(text[i]))
            return false;
    return true;
}

QString YesNoText(const QString& text)
{
    if (text == u"1")
        return u"так"_s;
    if (text == u"2")
        return u"ні"_s;
    return {};
}

bool CheckNumberList(const QString& text)
{
    if (text.endsWith(u','))
        return false;
    // Blanks and control characters separate items as the comma does.
    static const QRegularExpression separators(QStringLiteral("[,\\x01-\\x20]"));
    for (const QString& item : text.split(separators, Qt::SkipEmptyParts))
        if (!isDotNumber(item))
            return false;
    return true;
}

bool CheckAdditionalItems(const QString& text)
{
    return checkItems(text, false);
}

bool CheckAdditionalItemsVK(const QString& text)
{
    return checkItems(text, true);
}

} // namespace vz
