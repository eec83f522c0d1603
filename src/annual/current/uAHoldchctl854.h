#pragma once
// The record dialog of a holding-change notice: points 2-10 of one notice and its chain of control
// persons. It is given the values and hands back what the user confirmed; the caller stores them.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTabWidget;
class QTableWidget;
class QPlainTextEdit;

namespace vz {

class TfAHoldchctl854 final : public QDialog {
    Q_OBJECT
public:
    // A notice's or a chain row's values by field name in capitals, as the window shows them.
    using Values = QMap<QString, QString>;

    TfAHoldchctl854(int reason, const Values& record, const QList<Values>& chain, QWidget* parent = nullptr);
    ~TfAHoldchctl854() override;

    // The fields of a notice and of a chain row, in capitals.
    static QStringList recordFields();
    static QStringList chainFields();

    Values record() const;
    QList<Values> chain() const;

    // "ОК": the notice's and the chain's findings; a blocking one keeps the dialog open.
    void okClick();

private:
    void storeMemo();
    void loadMemo();

    QMap<QString, QWidget*> edits_;
    QTableWidget* chainGrid_ = nullptr;
    QPlainTextEdit* chainMemo_ = nullptr;
    QList<QString> chainMemos_; // each chain row's opys
    int memoRow_ = -1;
};

} // namespace vz
