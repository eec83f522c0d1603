#pragma once
// Item 3 of the quarterly report before the 2010 edition: the issuer's officials, natural persons
// and legal entities, one per row of a grid. A table of the still older shape (with a passport
// series) is brought up to the template when the section reads it.

#include "framework/sections/Section.h"

namespace vz {

class TfQPerson_p final : public Section {
    Q_OBJECT
public:
    explicit TfQPerson_p(QWidget* parent = nullptr);
    ~TfQPerson_p() override;

    static const section::SectionSpec& record();

    // What both editions of the officials section share.
    // The printout's opening: its section and its heading.
    static void printHead(QStringList& list);
    // The check rules in the order they run; the current edition asks for the previous employer
    // by its own fields and no longer for the kind of official.
    static QList<section::CheckRule> checkRules(bool currentEdition);
};

} // namespace vz
