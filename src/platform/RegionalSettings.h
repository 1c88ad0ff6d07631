#pragma once

// Numbers and dates follow the workstation's regional settings (LC_NUMERIC, LC_TIME), each category
// by its own setting; a system that names none (C or POSIX) gets the shop's German ones.
void UseRegionalSettings();
