#pragma once
// The four parts of item 17 of the quarterly report (the mortgage cover) print as one landscape
// section under one group heading (MortgageCoverGroup in QuarterGroups.h): the head of the
// replacements opens it, a later part opens it when no earlier part is ticked, and the last
// ticked part closes it. Parts 2, 3 and 4 begin their rows alike (framework/rules/MortgageIssue.h).

#include "framework/rules/MortgageIssue.h"
#include "quarterly/QuarterGroups.h"
