/*
 * Holds the contents items as one global array and resets them together with the contents indices.
 */
#include "annual/older/AnnualForms.h"

namespace vz {

std::array<TFormRec, AnnualFormsCount> AnnualForms;

void ClearAnnualForms()
{
    for (TFormRec& item : AnnualForms) {
        delete item.Form.data();
        item = TFormRec{};
    }
    ZmistLastIndex = -1;
    FinZvitIndex = -1;
    FinZvitAltIndex = -1;
}

} // namespace vz
