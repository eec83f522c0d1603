#pragma once
// The record dialog of a holding-change notice: points 2-10 of one notice and its chain of control
// persons. It is given the notice's values and hands back what the user confirmed; the chain is
// edited in the working copy it is given, under the program's navigator. The caller stores both.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTableView;

namespace vz {

namespace data {
class DataSet;
struct FieldInfo;
}

class TfAHoldchctl854 final : public QDialog {
    Q_OBJECT
public:
    // A notice's or a chain row's values by field name in capitals, as the window shows them.
    using Values = QMap<QString, QString>;

    // `chain` holds the notice's chain rows alone (the section's working copy); `fields` are the
    // notice table's, which hold each box to its field.
    TfAHoldchctl854(int reason, const Values& record, const QList<data::FieldInfo>& fields, data::DataSet& chain,
                    QWidget* parent = nullptr);
    ~TfAHoldchctl854() override;

    // The fields of a notice and of a chain row, in capitals.
    static QStringList recordFields();
    static QStringList chainFields();

    Values record() const;
    QList<Values> chain() const;

    // "ОК": the notice's and the chain's findings; a blocking one keeps the dialog open.
    void okClick();

private:
    QMap<QString, QWidget*> edits_;
    data::DataSet& chain_;
    QTableView* chainGrid_ = nullptr;
};

} // namespace vz
