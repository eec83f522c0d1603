#include "statements/guarantor/GarfinPrint.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

QString TGarfinPrint::EscapeRtf(const QString& text)
{
    QString out = text;
    out.replace(u'{', u'(');
    out.replace(u'}', u'\\');
    out.replace(u'\\', u'/');
    out.replace(u"\r"_s, u"\\par "_s);
    out.replace(u"\n"_s, u"\\par "_s);
    return out;
}

QString TGarfinPrint::PeriodText() const
{
    return Quarter != 0 ? u"%1 квартал %2 року"_s.arg(Quarter).arg(Year) : u"%1 рік"_s.arg(Year);
}

} // namespace vz::garfin
