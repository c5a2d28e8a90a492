// The menu frame: the title and the three columns.
#pragma once
#include "menu/menu_categories.h"

constexpr const char* kMenuTitle = "velmar2086's MENU";

// The menu over these categories: nothing while it is closed; else the
// title and column 1, and from MenuLevel 1 on the section of the chosen
// category (column 2 and, at MenuLevel 2, its page in column 3).
void RunMenuColumns(const CategoryTable& categories);
