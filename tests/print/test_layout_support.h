#pragma once
// What the layout tests of every family share: numbered dummy values and the check that a
// layout's text placeholders take them in order.

#include "framework/LayoutValues.h"
#include "platform/Error.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace vz::test {

// Values "<1>", "<2>" ... one per placeholder.
inline QVariantList numberedValues(int count)
{
    QVariantList values;
    for (int i = 1; i <= count; ++i)
        values << QStringLiteral("<%1>").arg(i);
    return values;
}

// The layout's lines hold `count` text placeholders and no other percent sign; filled with
// numbered values they stand in order, and one value more is refused.
inline void expectTextPlaceholdersInOrder(const QStringList& list, int count, const char* name)
{
    static const QRegularExpression percent(QStringLiteral("%(.?)"));
    for (const auto& m : percent.globalMatch(layout::text(list)))
        EXPECT_EQ(m.captured(1), QStringLiteral("s")) << name << ": a percent sign that is no text placeholder";
    ASSERT_EQ(layout::placeholderCount(list), count) << name;

    const QString filled = layout::fill(list, numberedValues(count));
    qsizetype at = 0;
    for (int i = 1; i <= count; ++i) {
        const qsizetype next = filled.indexOf(QStringLiteral("<%1>").arg(i), at);
        ASSERT_GE(next, at) << name << ": value " << i;
        at = next;
    }
    EXPECT_THROW(layout::fill(list, numberedValues(count + 1)), PlatformError) << name;
}

} // namespace vz::test
