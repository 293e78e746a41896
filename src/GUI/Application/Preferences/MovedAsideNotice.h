#pragma once
// The note that tells the user, once, that damaged settings files (the preferences, the
// effects) were kept aside under new names and made afresh, so nothing they held is lost
// without a word. The text is item 5 of the preferences' string list, with ^0 the kept names;
// the note is alert 1060.

#include <string>
#include <vector>

// Shows one note naming every kept file (Mac Roman names); nothing for an empty list. Answers
// whether the note came up.
bool TellMovedAside(const std::vector<std::string>& keptNames);

// The note's text for the names: the template with ^0 replaced, cut to 255 characters.
std::string MovedAsideText(const std::string& textTemplate,
                           const std::vector<std::string>& keptNames);
