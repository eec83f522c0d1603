#pragma once
// Rows printed in groups by the value of one field (the officials by the body they sit on): each
// group that has rows opens with its own line and the table's head, and numbers its rows from 1.

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vz {

struct RowGroup {
    QStringList values{}; // the field's texts that put a row here; empty: every row no other group takes
    QString opening{};    // the line before the group's head
};

// The rows of `ds`, in dataset order, sorted into `groups` by the text of `field`; the groups in
// their order, each with its opening, `head`, then `row(n)` for its n-th row (made with that row
// current). Empty when no group has a row. The current row stays where it was.
QStringList GroupedRows(data::DataSet& ds, const QString& field, const QList<RowGroup>& groups, const QStringList& head,
                        const std::function<QStringList(int number)>& row);

} // namespace vz
