#pragma once
// A contact list as the reader gives it, made the de-duplication's input.
#include "lists/ContactListFile.h"
#include "lists/Dedupe.h"

namespace tarnwick::dedupe {

// Each contact's ID is the list's own ID column (its row-ID column by the
// roles; for a list without roles one named ID, Rec ID, Record ID or Contact
// ID, in the five languages' spelling of ID) when every contact has one and no
// two share it; otherwise the row number counted from 1 after the
// header, rejected rows included, so it points at the row in the file.
ListInput toListInput(const ContactList &list, int engineLanguage);

}  // namespace tarnwick::dedupe
