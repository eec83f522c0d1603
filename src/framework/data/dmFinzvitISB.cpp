/*
 * Sets up the bank statement datasets and keeps the notes and their references consistent through
 * dataset signals. Opening ISPRYM recomputes MaxNN; deleting a note first removes the ISPREF rows
 * that carry its NN. The master link on NN limits ISPREF to the current note, and the delete
 * handler relies on that link but still checks each row.
 */
#include "framework/data/dmFinzvitISB.h"

namespace vz {

namespace {

const TableEntry kDmFinzvitISBTables[] = {
    {"ISBB"}, {"ISFB"}, {"ISRD"}, {"ISRI"}, {"ISVK"}, {"ISVK_ADD"}, {"ISPRYM"}, {"ISPREF"}, {"ISPZ"}, {"ISSD"},
};

const QString kNN = QStringLiteral("NN");

bool sameNN(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.toDouble() == b.toDouble();
}

} // namespace

std::span<const TableEntry> TdmFinzvitISB::tables()
{
    return kDmFinzvitISBTables;
}

TdmFinzvitISB::TdmFinzvitISB(QObject* parent)
    : StatementDataModule(QStringLiteral("dmFinzvitISB"), QStringLiteral("adocFinzvitISB"), parent)
{
    adocFinzvitISB = &reportConnection();
    addTables(kDmFinzvitISBTables, adocFinzvitISB);
    adodsTryTable = addTable(QStringLiteral("adodsTryTable"), adocFinzvitISB, QStringLiteral("bp73_pold"));

    adodsISPRYM = ds(QStringLiteral("adodsISPRYM"));
    adodsISPREF = ds(QStringLiteral("adodsISPREF"));
    adodsISPREF->setMaster(adodsISPRYM, kNN, kNN);

    connect(adodsISPRYM, &data::DataSet::afterOpen, this, &TdmFinzvitISB::adodsISPRYMAfterOpen);
    connect(adodsISPRYM, &data::DataSet::beforeDelete, this, &TdmFinzvitISB::adodsISPRYMBeforeDelete);
    connect(adodsISPRYM, &data::DataSet::newRecord, this, &TdmFinzvitISB::adodsISPRYMNewRecord);
    connect(adodsISPREF, &data::DataSet::newRecord, this, &TdmFinzvitISB::adodsISPREFNewRecord);
}

void TdmFinzvitISB::adodsISPRYMAfterOpen()
{
    // Reset first, so an empty table or one without NN leaves 0. Rows with NN 2, 5 and null give
    // 5.
    MaxNN = 0;
    const auto nn = adodsISPRYM->findField(kNN);
    if (!nn)
        return;
    // Read the rows directly, so the cursor (and the references shown with it) stays put.
    for (int row = 0, n = adodsISPRYM->recordCount(); row < n; ++row) {
        const QVariant v = adodsISPRYM->rowValue(row, nn->index());
        if (!v.isNull())
            MaxNN = std::max(MaxNN, qRound(v.toDouble()));
    }
}

void TdmFinzvitISB::adodsISPRYMBeforeDelete()
{
    if (!adodsISPREF->isActive() || !adodsISPREF->findField(kNN))
        return;
    const auto masterNN = adodsISPRYM->findField(kNN);
    if (!masterNN)
        return;
    // Taken once, while the note is still the current row, and used for the whole walk.
    const QVariant nn = masterNN->value();
    adodsISPREF->first();
    // Every step deletes a row or moves on, so the walk ends within the rows shown.
    for (int steps = adodsISPREF->recordCount(); steps >= 0 && !adodsISPREF->eof(); --steps) {
        if (sameNN(adodsISPREF->value(kNN), nn))
            adodsISPREF->deleteRecord();
        else
            adodsISPREF->next();
    }
}

} // namespace vz
