// The two "Trainer Settings" entries of the menu font, "Menu Font" and "Font
// Size". Each deliverable draws its text its own way, so each brings its own
// pages for them.
#pragma once

void RunMenuFontPage();
void RunFontSizePage();
