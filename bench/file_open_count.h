// Files opened while a benchmark measures: fopen and open of the whole
// program, counted while g_countingFileOpens is set.
#pragma once

extern bool g_countingFileOpens;
extern long g_fileOpens;
