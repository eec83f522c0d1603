#pragma once
// The holding-change record dialog as a user fills it: a notice complete enough to be confirmed,
// chain rows, and the typing of both into the dialog's boxes and its chain grid.

#include "annual/current/uAHoldchctl854.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace vz::holdchtest {

using Values = TfAHoldchctl854::Values;

// A notice complete enough to be confirmed, its name and ISIN given.
inline Values notice(const QString& name, const QString& isin = {})
{
    using namespace Qt::StringLiterals;
    return {{u"CTL_NAME"_s, name},  {u"CHDATE"_s, u"01.03.2024"_s}, {u"VSH_PCT"_s, u"3"_s},
            {u"VRT_PCT"_s, u"1"_s}, {u"VFI_PCT"_s, u"1"_s},         {u"VRT_ALL"_s, u"5"_s},
            {u"VALLSH"_s, u"1000"_s}, {u"VSH_PCTP"_s, u"2.5"_s},    {u"VRT_ALLP"_s, u"2.5"_s},
            {u"VSH_ISIN"_s, isin},  {u"PRNOKPP"_s, u"1234567890"_s}, {u"VOP_PCT"_s, u"1"_s}};
}

// A chain row; without `all` it lacks its total.
inline Values chainRow(const QString& name, const QString& all = QStringLiteral("5"))
{
    using namespace Qt::StringLiterals;
    Values v{{u"CTL_NAME"_s, name}, {u"VSH_PCT"_s, u"3"_s}, {u"VRT_PCT"_s, u"1"_s}, {u"VFI_PCT"_s, u"1"_s}};
    if (!all.isEmpty())
        v.insert(u"VRT_ALL"_s, all);
    return v;
}

// The dialog's page that holds `w` brought to the front, as a user opens it.
inline void showPageOf(TfAHoldchctl854* d, QWidget* w)
{
    auto* pages = support::childOf<QTabWidget>(d, QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            pages->setCurrentIndex(i);
}

// Types the notice into the dialog's boxes and its chain into the grid row by row through the
// navigator, whose insert puts each row above the current one.
inline void fill(TfAHoldchctl854* d, const Values& v, const QList<Values>& chain)
{
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        auto* edit = support::childOf<QLineEdit>(d, it.key());
        showPageOf(d, edit);
        support::typeText(edit, it.value());
    }
    showPageOf(d, support::childOf<QTableView>(d, QStringLiteral("DBGrid1")));
    const QStringList fields = TfAHoldchctl854::chainFields();
    for (qsizetype r = chain.size() - 1; r >= 0; --r) {
        QStringList cells;
        for (int col = 0; col < fields.size() - 1; ++col)
            cells << (chain[r].contains(fields[col]) ? chain[r].value(fields[col]) : QString());
        support::typeRow(d, cells);
    }
}

} // namespace vz::holdchtest
