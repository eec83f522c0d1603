#include "quarterly/Transactions.h"

#include "framework/rules/Transactions.h"

using namespace Qt::StringLiterals;

namespace vz {

section::SectionSpec transactionRecord(const TransactionTexts& t)
{
    QList<section::CheckRule> rules = transactions::decisionRules(true);
    // The scheme is compared as typed: a capitalised one is warned about too.
    rules.append({.field = u"disclweb"_s, .label = t.webCaption, .rule = section::Rule::WebAddress});
    return {
        .className = t.className,
        .slot = t.slot,
        .caption = t.caption,
        .flag = t.flag,
        .itemCode = t.itemCode,
        .helpTopic = t.helpTopic,
        .tables = {{.table = t.table, .upgradeProbe = u"DISCLDT"_s}},
        .carry = section::CarryOver::None, // transactions are never taken over from an earlier report
        .grid = true,
        .window =
            {
                .heading = t.heading,
                // The regulator's page address (disclcom) is no longer shown: the column shows the
                // date of placing instead.
                .controls = transactions::decisionControls({.placedTitle = t.placedTitle,
                                                            .webTitle = t.webTitle,
                                                            .describedLabel = u"Опис**"_s,
                                                            .made = true,
                                                            .rowButtons = true}),
                .footnote = transactions::JointStockFootnote + u"\n"_s + t.footnote,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 640),
            },
        .xmlSkip = {u"DISCLCOM"_s},
        .check = {.header = t.checkHeader, .emptyTable = true, .rules = rules},
        .print = {.row = t.printRow,
                  .fields = transactions::decisionFields(true),
                  .yearHead = t.printHead,
                  .closing = t.closing,
                  .frame = t.frame},
    };
}

} // namespace vz
