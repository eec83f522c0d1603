/*
 * Supplies the texts, columns, check rules and print fields of the mortgage cover parts, and
 * frames each part's print list so that the ticked parts read as one section. A part works out
 * from the ticks and its own place in the item order whether it opens or closes the group, so the
 * parts need no shared state.
 */
#include "quarterly/MortgageCoverGroup.h"

#include "quarterly/SecuritiesGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

// The order matters: part_ is an index into this list, and it settles which parts count as earlier
// or later.
const QStringList& MortgageCoverItems()
{
    static const QStringList items = {u"ZAM_IA"_s, u"ROZM_IP"_s, u"ZOB_IP"_s, u"ZMINY_IA"_s};
    return items;
}

QString MortgageCoverOpening()
{
    return u"\\pard\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\pard\\nowidctlpar\\qc\\b\\fs28 "
           u"ІНФОРМАЦІЯ\\par\\pard\\nowidctlpar\\qc\\b\\fs28 про іпотечне покриття\\par\\par "_s;
}

QList<form::GridColumn> MortgageIssueColumns()
{
    return {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50},
            {.field = u"dt_ip"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
            {.field = u"ns_ip"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s, .width = 120}};
}

QList<section::CheckRule> MortgageIssueRules()
{
    return {{u"nzp"_s, u"Номер за порядком"_s},
            {u"dt_ip"_s, u"Дата реєстрації випуску"_s},
            {u"ns_ip"_s, u"Номер свідоцтва про реєстрацію випуску"_s}};
}

QList<section::PrintField> MortgageIssueFields()
{
    return {{u"nzp"_s}, {u"dt_ip"_s}, {u"ns_ip"_s}};
}

MortgageCoverSection::MortgageCoverSection(const section::SectionSpec& spec, int part, QWidget* parent)
    : Section(spec, parent), part_(part)
{
}

MortgageCoverSection::~MortgageCoverSection() = default;

// With only ROZM_IP (part 1) and ZMINY_IA (part 3) ticked, part 1 finds nothing ticked before it
// and puts the opening in front, then ends without a section break because part 3 follows; part 3
// finds part 1 ticked, adds no opening and closes the group.
void MortgageCoverSection::framePrint(QStringList& list)
{
    const QStringList& items = MortgageCoverItems();
    const bool last = part_ == items.size() - 1;
    // The replacements' head opens the group itself; a later part opens it when no earlier one did.
    if (part_ > 0 && !AnyTicked(context(), items.mid(0, part_))) {
        if (list.isEmpty())
            list.append(MortgageCoverOpening());
        else
            list.first().prepend(MortgageCoverOpening());
    }
    if (last) {
        list.append(u"\\pard\\sect"_s); // the last part always closes the group
        return;
    }
    list.append(u"\\pard\\par"_s);
    if (!AnyTicked(context(), items.mid(part_ + 1)))
        list.append(part_ == 0 ? u"\\sect "_s : u"\\sect"_s);
}

} // namespace vz
