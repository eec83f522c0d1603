/*
 * Holds one process-wide set of report choices and folders, which reset returns to blank defaults.
 */
#include "framework/Selection.h"

namespace vz {

Selection& Selection::instance()
{
    static Selection s;
    return s;
}

void Selection::reset()
{
    edrpou.clear();
    emitentName.clear();
    reportType = rtQuarter;
    qZvitGod.clear();
    qZvitKv.clear();
    cons = qE_atdch = qE_DAT = qE_HKDCH = qE_PIDPR = e_CPINBR = e_PSI = false;
    qRozm_op = qRozm_io = qRozm_is = qRozm_fon = false;
    qE_OZN = 0;
    aZvitGod.clear();
    aE_type = 0;
    aRozm_io = aRozm_is = aRozm_fon = false;
    aE_OZN = 0;
    datPod = QDate();
    WorkDir.clear();
    OldWorkDir.clear();
    ResultDir.clear();
    ForceNewFormat = false;
    AnnualKind = 0;
    // Sent last, so that slots called directly read the cleared values and not a mix of old and
    // new.
    emit changed();
}

} // namespace vz
