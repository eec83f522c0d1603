#pragma once
// The current annual report's sections on securities, dividends and income: share issues,
// restrictions on shares, bonds, other and derivative securities, the acquisition of own shares
// (its row serves the older edition too), income by kind of activity, the security of debt
// securities issues and the dividends. The tables are landscape-wide; none opens a section.

#include <QStringList>

namespace vz {

// Formatted once: for each of the six single lines the ordinary and the preferred shares, then
// for the two transfer lines the reporting and previous period of ordinary, then of preferred
// shares; last the description.
void LayoutADyvidend854Table(QStringList& list); // 21 values

void LayoutAPapery_aHead(QStringList& list);
// The ten columns, then the description.
void LayoutAPapery_aRow(QStringList& list); // 11 values

void LayoutAObmcpHead(QStringList& list);
// Securities code, shares (voting ones), bought-back shares, other non-voting shares.
void LayoutAObmcpRow(QStringList& list); // 4 values

// The section is the current edition's alone, so the year never changes the head.
void LayoutAOblig854Head(QStringList& list, int year);
// The thirteen columns, then the description.
void LayoutAOblig854Row(QStringList& list); // 14 values

void LayoutAPaper_dr854Head(QStringList& list);
// The seven columns, then the description.
void LayoutAPaper_dr854Row(QStringList& list); // 8 values

void LayoutAPohidcp854Head(QStringList& list);
// Nine texts, the number of securities and the volume (%g), the underlying asset; the
// additional information.
void LayoutAPohidcp854Row(QStringList& list); // 13 values

void LayoutAVykup854Head(QStringList& list);
// The nine columns, then the additional information.
void LayoutAVykupRow(QStringList& list); // 10 values

void LayoutADohid_vdHead(QStringList& list);
// The activity's code and name, the income, the percentage (%g).
void LayoutADohid_vdRow(QStringList& list); // 4 values

void LayoutAGar_to854Head(QStringList& list);
// The eight columns, then the additional information.
void LayoutAGar_to854Row(QStringList& list); // 9 values

} // namespace vz
