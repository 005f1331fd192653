#pragma once
// The contact list reader's problems, rejected rows and notices in the user's
// language. lists/ names catalogue keys only; the front ends word them here.
#include "lists/ContactListFile.h"

#include <QString>

namespace tarnwick {

// A whole-file problem: its catalogue text with the arguments filled in,
// numbers written the language's way.
QString listProblemText(int language, const ListProblem &problem);

// A rejected row's reason or a kept row's notice (catalogue text with the detail filled in).
QString rejectionText(int language, const ContactListRejection &r);

// What to tell after a list was read: the rows left out and the rows to check,
// each with its line, at most `shown` of each kind. Empty when there is nothing to tell.
QString listReadingReport(int language, const ContactList &list, int shown);

// A column role's name as the window offers it ("Post code").
QString columnRoleText(int language, ColumnRole role);
// What decided a column's role: "its header", "its values", "your choice".
QString roleSourceText(int language, RoleSource source);

}  // namespace tarnwick
