// Categories whose pages are not in the menu yet: an empty column 2. Each
// category moves its section out of here into a file of its own when its
// pages arrive.
#include "menu/menu_categories.h"

constinit const CategorySection MiscSection{};
