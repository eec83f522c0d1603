#pragma once
// An annual section from 2010 that is one text in one memo: its heading prints over an empty
// text too, an empty text (or none) is the check's one finding, and last year's text comes over.

#include "framework/sections/SectionSpec.h"

namespace vz::annual854 {

struct TextItem {
    QString className;
    int slot;
    QString caption;
    QString itemCode;
    QString table;
    QString field;
    QString checkHeader;
    QString printHeading;                       // the paragraph's first line
    const section::PrintGroup* group = nullptr; // the group whose opening it may print
};

section::SectionSpec textRecord(const TextItem& item);

} // namespace vz::annual854
