// The actions behind the "Object Spawning" pages (page code 26), by SelSub:
// the prop list and the typed name spawn an object, "Edit Selected" acts on
// the selected slot by SelItem, "Delete All Objects" empties the table, and
// the two file entries save and load the table in the file SelItem names.
#pragma once

void RunObjectSpawning();
