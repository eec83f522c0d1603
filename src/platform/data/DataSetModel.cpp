/*
 * Presents the rows of a DataSet as a Qt table model, so that a view can show and edit them. No
 * cell is stored here: each read maps the model column to a dataset field and asks the dataset for
 * the visible row. Edits go the other way, through the dataset's cursor and its edit and post
 * calls, and the dataset's signals come back as model resets or cell updates. An empty column list
 * means that every field is shown in dataset order.
 */
#include "platform/data/DataSetModel.h"

#include "platform/Error.h"
#include "platform/data/FieldValues.h"

namespace vz::data {

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), ds_(dataSet)
{
    Q_ASSERT(dataSet);
    // Small tables: a reset is cheap and keeps the model exactly in step with the rows.
    auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(dataSet, &DataSet::rowsReset, this, reset);
    // Opening can bring other fields as well as other rows, so the column count has to be read
    // again too.
    connect(dataSet, &DataSet::afterOpen, this, reset);
    connect(dataSet, &DataSet::dataChanged, this, &DataSetModel::onFieldChanged);
    connect(dataSet, &QObject::destroyed, this, reset);
}

void DataSetModel::setColumns(const QList<Column>& columns)
{
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

void DataSetModel::setColumns(const QStringList& fields)
{
    QList<Column> cols;
    for (const QString& f : fields)
        cols.append({f, QString()});
    setColumns(cols);
}

void DataSetModel::setColumnCaption(const QString& field, const QString& caption)
{
    // A caption needs a column entry to hold it, so the implicit layout is first written out as
    // one entry per current field. From then on the list is explicit and no longer follows the
    // dataset's fields.
    if (columns_.isEmpty() && ds_)
        for (const FieldInfo& f : ds_->fieldDefs())
            columns_.append({f.name, QString()});
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field, Qt::CaseInsensitive) == 0) {
            columns_[c].caption = caption;
            emit headerDataChanged(Qt::Horizontal, c, c);
        }
}

// Gives the first column that shows the field, or -1; columns whose field the dataset lacks are
// passed over.
int DataSetModel::columnOfField(const QString& field) const
{
    for (int c = 0; c < columnCount(); ++c) {
        const int f = fieldOfColumn(c);
        if (f >= 0 && ds_->fieldDefs()[f].name.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// Without a column list the column number is the field index. Otherwise the field is looked up by
// name: with columns B, A over fields A, B, column 0 gives field 1. The result is -1 when nothing
// matches, and callers must test for it before indexing fieldDefs().
int DataSetModel::fieldOfColumn(int column) const
{
    if (!ds_ || column < 0)
        return -1;
    const QList<FieldInfo>& defs = ds_->fieldDefs();
    if (columns_.isEmpty())
        return column < defs.size() ? column : -1;
    if (column >= columns_.size())
        return -1;
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(columns_[column].field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataSetModel::captionOf(int column) const
{
    if (!columns_.isEmpty() && column < columns_.size())
        return columns_[column].caption.isEmpty() ? columns_[column].field : columns_[column].caption;
    const int f = fieldOfColumn(column);
    return f >= 0 ? ds_->fieldDefs()[f].name : QString();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so any valid parent gives 0.
    return parent.isValid() || !ds_ ? 0 : ds_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !ds_)
        return 0;
    return columns_.isEmpty() ? ds_->fieldCount() : int(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !ds_)
        return {};
    const int f = fieldOfColumn(index.column());
    if (f < 0)
        return {};
    const FieldKind kind = ds_->fieldDefs()[f].kind;
    switch (role) {
    case Qt::DisplayRole:
        return values::displayText(kind, ds_->rowValue(index.row(), f));
    case Qt::EditRole:
        // The editor gets the raw value, not the formatted display text.
        return ds_->rowValue(index.row(), f);
    case Qt::TextAlignmentRole:
        switch (kind) {
        case FieldKind::Float:
        case FieldKind::Integer:
        case FieldKind::SmallInt:
        case FieldKind::AutoInc:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return captionOf(section);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !ds_)
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int f = fieldOfColumn(index.column());
    if (f >= 0 && ds_->isUpdatable() && ds_->fieldDefs()[f].kind != FieldKind::AutoInc)
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !ds_ || role != Qt::EditRole || !ds_->isActive())
        return false;
    const int f = fieldOfColumn(index.column());
    if (f < 0 || index.row() >= ds_->recordCount())
        return false;
    // Field writes to the current row, so the cursor must be on the edited one first. Model rows
    // count from 0 and recNo from 1: row 4 is record 5.
    if (ds_->recNo() != index.row() + 1)
        ds_->setRecNo(index.row() + 1);
    ds_->edit();
    ds_->field(f).setValue(value);
    // Posting leaves the change among the cached updates; the table is not written until they are
    // applied.
    ds_->post();
    // Without a change the dataset signals nothing; the view still expects the cell repainted.
    emit dataChanged(index, index);
    return true;
}

void DataSetModel::onFieldChanged(int field)
{
    // An empty dataset has recNo 0, which would give row -1 below.
    if (!ds_ || ds_->recNo() == 0)
        return;
    const int row = ds_->recNo() - 1;
    if (field < 0) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    // No early exit, because several columns may show the same field.
    for (int c = 0; c < columnCount(); ++c)
        if (fieldOfColumn(c) == field)
            emit dataChanged(index(row, c), index(row, c));
}

} // namespace vz::data
