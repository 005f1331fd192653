#pragma once
// Dates of birth as people type them, read into one form.
#include <QStringView>

namespace tarnwick::dedupe {

// yyyymmdd as a number, 0 for anything that is not a real date between the
// year 1000 and next year (registers of historical persons hold old births). Read: y-m-d (also / and .), yyyymmdd, d/m/y, d.m.y, d-m-y
// with two- or four-digit years, m/d/y when the day is over 12, and a month's
// name in any of the five languages ("12 March 1980", "March 12, 1980",
// "12. März 1980", "1er mars 1980", "12 de marzo de 1980", "12 mar 80"). A
// two-digit year is the latest year that is not in the future. When both
// readings are possible the day comes first, as in the five languages.
int parseDateOfBirth(QStringView text);

// The same readings: how a column of dates is recognised.
int parseWrittenDate(QStringView text);

}  // namespace tarnwick::dedupe
