#pragma once
// The print of a guarantor's statements file with the layouts of the report's own statements:
// one entry point per statements kind, the printers of each statement, and what they share.
// Every operation returns the RTF lines of its part (no document header); the report's print
// wraps them.

#include "statements/guarantor/GarfinWrapper.h"

#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vz::garfin {

class TGarfinPrint {
public:
    int Year = 0;    // the report year
    int Quarter = 0; // 0 in an annual report, 1-4 in a quarterly one
    QString Edrpou;  // the reporting issuer's code (nothing printed reads it)

    // Entry points by statements kind; `fin` is the file's statements element.
    QStringList PrintFinGeneral(const xml::Element& fin) const;
    QStringList PrintFinSmall(const xml::Element& fin) const;
    QStringList PrintFinSmallSimple(const xml::Element& fin) const;
    QStringList PrintFinBank(const xml::Element& fin) const;
    // The entry point of `kind` (TGarfinWrapper::GetFinType); nothing for an empty or unknown kind.
    QStringList PrintFinOfKind(const QString& kind, const xml::Element& fin) const;

    // The general statements of one set.
    QStringList PrintBalanceAssets(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintBalanceAssetsTransition(const xml::Element& fin, bool Consolidated) const;
    // The balance of a set prints its column at the date of transition when the file's FILL_00 says
    // so or when any line holds a value in it (this program's own Report.xml carries no FILL_00).
    bool HasTransitionColumn(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintBalanceLiab(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintBalanceLiabTransition(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintResults(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintCashFlowDirect(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintCashFlowIndirect(const xml::Element& fin, bool Consolidated) const;
    QStringList PrintEquity(const xml::Element& fin, bool Consolidated) const;

    // The small-enterprise (Bm48, Fm48) and micro-enterprise (Bms48, Fms48) statements.
    QStringList PrintBm48(const xml::Element& fin) const;
    QStringList PrintFm48(const xml::Element& fin) const;
    QStringList PrintBms48(const xml::Element& fin) const;
    QStringList PrintFms48(const xml::Element& fin) const;
    // The small and micro statements' form date, year first: the first day of the quarter after
    // the report's ("2013.01.01" for the annual report of 2012 and for its fourth quarter).
    QString GetFormDate() const;

    // What every printer shares.
    // The field of the first z:row of z:DTSUROSOB_O under the document element `root`.
    QString GetUrosobField(const xml::Element& root, const QString& field) const;
    // The attribute of `element` by its name in capitals; empty when missing.
    QString GetNodeAttribute(const xml::Element& element, const QString& name) const;
    // Running text made safe for an RTF paragraph: "{" to "(", "}" and "\" to "/", each
    // line-break character to "\par ".
    static QString EscapeRtf(const QString& text);
    // The 14 values of the codes block of a general balance whose header fields are in `table`
    // ("BP73_A", "BP73K_A"), in the layout's order, ready for the layout (texts RTF-safe).
    QStringList CodesBlockValues(const xml::Element& fin, const QString& table) const;
    // "%s квартал %s року" in a quarterly report, "%s рік" in an annual one.
    QString PeriodText() const;

    // An amount of the general and bank statements: grouped by thousands, a leading minus, `decimals`
    // places written out in full (none: rounded to a whole number); 0 when empty or missing.
    QString AmountText(const xml::Element& fin, const QString& table, const QString& field, int decimals = 0) const;
    // A name, code or other text of the file as stored, RTF-safe.
    QString FieldText(const xml::Element& fin, const QString& table, const QString& field) const;
    // The notes paragraph closing a statement: "\pard\qj Примітки: " with the escaped `prim` of
    // `table` and "\par", or "\pard" when it has none.
    QString NotesParagraph(const xml::Element& fin, const QString& table) const;
    // The reference database the codes block names its classifiers from: the quarterly module's
    // in a quarterly report, the annual module's in an annual one.
    data::SqlConnection* Reference() const;
    // The filled layout as lines of a print's list.
    static QStringList FilledLines(const QStringList& layout, const QVariantList& values);

    // The field access every printer reads through. A number or date it cannot read prints empty
    // and is kept there: after each file the caller tells them (unreadableValuesMessage) and
    // clears them, so that each file's are told once.
    const TGarfinWrapper& wrapper() const { return wrapper_; }

private:
    TGarfinWrapper wrapper_;
};

} // namespace vz::garfin
