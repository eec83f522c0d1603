#pragma once
// Part IV of the annual report from 2010 (items 50 to 99, "IV. Нефінансова інформація"): what every
// one of its sections shares, so that each is its record and its own rules alone.
//
// A Part IV section is a standard annual section (section::annualSection) of one of two shapes:
// one row (texts, counters or a questionnaire in one record, edited in boxes) or a list (rows of a
// grid with its navigator). Beside the standard annual section it
// - prints its layout also when its table has no row: a one-row section with every value empty,
//   a list its head without rows;
// - checks a one-row section on the row the window shows, a list on every row, and finds a list
//   without rows ("   Таблиця не заповнена"); a one-row block opens with an empty line, a list's not
//   (a record that differs says `lead`);
// - comes over from last year's folder row by row, fields its table names in `carrySkip` apart,
//   unless its data belong to one report year (`carried` false: the item stays unticked);
// - closes its window with "&OK".
// Its XML element is "z:DTS" with its dataset's name (the names table maps a long dataset name to
// its eight-character file and renames fields both ways); personal numbers are never printed.

#include "framework/sections/SectionSpec.h"

#include <QList>
#include <QString>
#include <utility>

namespace vz::partfour {

enum class Shape { OneRow, List };

// Whether a check block opens with an empty line.
enum class Lead { ByShape, EmptyLine, NoEmptyLine };

struct Conventions {
    Shape shape = Shape::OneRow;
    bool carried = true; // false: the data belong to this report year only
    Lead lead = Lead::ByShape;
};

// What every Part IV section names of itself.
struct Item {
    QString className;
    int slot;
    QString code;
    QString table;
    QString dataSet; // empty: "adods" + table
    QString caption; // the window title, repeated as its heading
    QString checkHeader;
};
// The record of these names, its window headed by its caption; the rest is the section's own.
section::SectionSpec itemRecord(const Item& item);

// The record made a Part IV section of these conventions (with what its controls declare).
section::SectionSpec partFourSection(section::SectionSpec spec, Conventions how = {});

// A yes/no answer: stored "1" and "2", shown and printed "так" and "ні".
const QList<std::pair<QString, QString>>& YesNo();
// A yes/no field as it prints: "так", "ні", or nothing for any other value.
section::PrintField yesNoField(const QString& field);

// A one-row section's free text: a memo under its label, printed escaped at `print`, checked at
// `check` when that is not 0.
form::Control memo(const QString& field, const QString& label, int print, int check = 0,
                   const QString& checkLabel = {});

// A one-row section of one free text filling its window under the caption: printed by the memo
// paragraph under `heading`, its empty text the one finding ("   Заповніть інформацію") of a block
// without an empty line before it.
section::SectionSpec textSection(const Item& item, const QString& field, const QString& heading, QSize minimumSize);

} // namespace vz::partfour
