#pragma once
// A change of the open report's folder made all at once, with what the report's datasets hold:
// the tables are written into a stage of the folder and put in place only when every change went
// in; otherwise the folder, the datasets and their windows stay as they were.

#include "framework/files/StagedFolder.h"
#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace vz {

namespace data {
class DbfConnection;
}

// Made on the open report's folder: its report files are copied into a stage (StagedFolder), the
// report modules' folder connections on it are pointed at the stage while the object lives, so
// that every table written or laid goes into the copies, and what every dataset of those modules
// holds is kept. commit() points the connections back and puts the changed copies in place;
// without it (a failure on the way) the connections go back and every dataset is given back as
// it was, the folder never touched. Raises PlatformError, in the program's words, when the stage
// cannot be made or put in place (then nothing is given back by commit; the destructor does).
class StagedReport final {
public:
    explicit StagedReport(const QString& folder);
    ~StagedReport();
    StagedReport(const StagedReport&) = delete;
    StagedReport& operator=(const StagedReport&) = delete;

    QString path() const { return stage_.path(); }
    void commit();

private:
    void pointConnections(bool atStage);

    QString folder_;
    StagedFolder stage_;
    QList<std::pair<data::DataSet*, std::shared_ptr<const data::DataSet::Kept>>> kept_;
    QList<data::DbfConnection*> moved_;
    bool pointed_ = false;
    bool committed_ = false;
};

} // namespace vz
