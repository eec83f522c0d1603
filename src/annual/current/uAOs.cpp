#include "annual/current/uAOs.h"

#include "annual/current/WebAddressSection.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Chapter 2: the governing bodies' head opens it; the organisational structure, its last item,
// opens it itself when none of the others is ticked.
const section::PrintGroup& chapterTwo()
{
    static const section::PrintGroup g{
        .opening =
            u"\\pard\\par\\nowidctlpar\\b\\qc\\fs24\\ql\\i\\b 2. Органи управління та посадові особи. Організаційна структура\\i0\\b0"_s,
        .members = {u"ORGUPR"_s, u"PERSON_P"_s, u"KORP_SEC"_s, u"OWNER_PO"_s, u"OS"_s},
    };
    return g;
}

} // namespace

const section::SectionSpec& TfAOs::record()
{
    static const section::SectionSpec s = annual854::webAddressSection({
        .className = u"TfAOs"_s,
        .slot = 12,
        .itemCode = u"OS"_s,
        .table = u"Os"_s,
        .field = u"URL_OSTR"_s,
        .caption = u"Організаційна структура"_s,
        .label =
            u"URL-адреса вебсайту особи, за якою розміщено організаційну структуру особи у вигляді схематичного зображення:"_s,
        .printedHeading = u"Організаційна структура"_s,
        .checkHeader = u"2.5. Організаційна структура:"_s,
        .group = &chapterTwo(),
    });
    return s;
}

} // namespace vz
