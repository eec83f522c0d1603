#pragma once
// RTF escaping of typed text and the document heads the printouts are wrapped in.

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace vz {

// Makes a user's free text safe to drop into an RTF layout: braces and backslashes cannot
// open groups or control words, and line breaks become paragraph breaks. Done in this order,
// so "}" ends as "/" and a CR LF pair yields two paragraph breaks; nothing else is touched.
QString TextToRtf(const QString& text);

// Document head shared by the printouts (code page 1251, font 0 Times New Roman CYR); the error
// list is enclosed in exactly this and a closing "}", the reports add their margins
// (print/RtfDocument.h).
inline constexpr QLatin1String RtfHead(
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fprq2\\fcharset204 Times New Roman CYR;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fswiss\\fcharset204 Arial CYR;}}"
    "{\\colortbl ;\\red0\\green255\\blue255;\\red230\\green230\\blue230;}\\viewkind1\\uc1");

// Writes a printout's bytes to `path` through a temporary file, so that a failed write leaves the
// old printout as it was; false when the file may not be written, which stands for one another
// program holds open (the caller says so).
bool WritePrintoutFile(const QString& path, const QByteArray& bytes);

// The printed error list's page, one of the quarterly layouts (declared here because the error
// list, which prints it, lies below the quarterly unit). Values: period text, issuer code, the
// list's text with every CR made "\par ".
void LayoutWrongsPage(QStringList& list);

} // namespace vz
