#pragma once
// A table model over a dataset's visible rows, for grids: one column per field (or per chosen field).

#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace vz::data {

class DataSetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;   // matched without regard to case
        QString caption; // empty: the field name
    };

    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);
    DataSet* dataSet() const { return ds_; }

    // Shows only these fields, in this order (empty: every field of the dataset, by name).
    void setColumns(const QList<Column>& columns);
    void setColumns(const QStringList& fields);
    void setColumnCaption(const QString& field, const QString& caption);
    int columnOfField(const QString& field) const; // -1 when not shown
    int fieldOfColumn(int column) const;            // index in the dataset, -1 when absent

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves the dataset to the row, edits it, sets the value and posts.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void onFieldChanged(int field);
    QString captionOf(int column) const;

    QPointer<DataSet> ds_;
    QList<Column> columns_; // empty: all fields
};

} // namespace vz::data
