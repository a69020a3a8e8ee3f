/*
 * Defines the process-wide language index, which starts at Simplified Chinese.
 */
#include "ModLanguage.h"

int LANGUAGE = 0;
