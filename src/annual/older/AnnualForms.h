#pragma once
// The program-wide contents of the open older annual report (report years before 2010): one
// record per contents item, as the contents building fills them from a_FormList.

#include "framework/ContentsIndices.h"
#include "framework/tBaseForm.h"

#include <QPointer>
#include <QString>
#include <array>

namespace vz {

// One contents item.
struct TFormRec {
    // The item's window once it is made; a freed window reads as null.
    QPointer<tBaseForm> Form;
    // The window's class for createSection(); empty for a heading or an item without a window.
    QString FormClass;
    QString Caption;
    bool Created = false;    // the window was made for the current report
    bool NotPrivate = false; // not required of an issuer with a private placement only
    bool Enabled = false;    // the item may be ticked and opened
    QString ZmistField;      // its flag field in Zmist; empty when it has none
};

inline constexpr int AnnualFormsCount = 55; // items 0-54

extern std::array<TFormRec, AnnualFormsCount> AnnualForms;

// Whether `index` names an item of AnnualForms.
inline bool IsAnnualFormIndex(int index)
{
    return index >= 0 && index < AnnualFormsCount;
}

// Frees every window the items hold and empties every item (a fresh program's contents); the
// contents indices go back to -1.
void ClearAnnualForms();

} // namespace vz
